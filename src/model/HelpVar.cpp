#include "model/HelpVar.h"

#include "model/HelpUnit.h"
#include "tokenizer/ParserMark.h"

THelpVar::THelpVar(TComponent* AOwner) : THelpItem(AOwner) {}

void THelpVar::Parse(TmPasParser& Parser)
{
    NotifyParsing(*this, "Parsing variable: ", FVarName);

    while (Parser.Kind() != tokColon && Parser.Kind() != tokEndOfText)
        Parser.Next();
    if (Parser.Kind() == tokEndOfText)
        return;

    // A procedural type's parameter list holds semicolons of its own; only one at the
    // depth of the ":" ends the declaration.
    const uint8_t Depth = Parser.FRoundCount;
    // So does an inline record type up to its end, in the extended reading.
    const bool Extended = ExtendedReading();
    int Records = 0;
    // Put together here, and kept with the unit's texts once complete.
    std::string Type = FVarType.str();
    for (;;) {
        const TTokenKind Before = Parser.Kind();
        if (Records > 0) {
            const TParserMark BeforeToken(Parser);
            Parser.Next();
            // A record never closed ends at the next section, which is left to be read.
            if (IsSectionKeyword(Parser) && Parser.Kind() != tokProcedure && Parser.Kind() != tokFunction) {
                BeforeToken.Restore(Parser);
                break;
            }
            if (Parser.Kind() == tokEnd)
                --Records;
        } else {
            Parser.Next();
        }
        if (Parser.Kind() == tokEndOfText)
            break;
        if (Extended && Parser.Kind() == tokRecord)
            ++Records;
        // Unlike a constant's value, the type keeps the one blank written after the ":".
        if (Parser.Kind() != tokSpace)
            Parser.FToken.AppendTo(Type);
        else if (Before != tokSpace)
            Type += ' ';
        // A stray ")" leaves the text shallower than it began, which also ends it, so the
        // rest of the section is not swallowed.
        if (Parser.Kind() == tokSemicolon && Records == 0 && static_cast<int8_t>(Parser.FRoundCount - Depth) <= 0)
            break;
    }
    SetText(FVarType, Type);
}
