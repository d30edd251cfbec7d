#include "reader/VarReader.h"

#include "model/HelpVar.h"
#include "reader/UnitReader.h"
#include "tokenizer/ParserMark.h"

#include <string>

void TVarReader::Parse(THelpVar& Variable, TmPasParser& Parser)
{
    FUnit.NotifyParsing("Parsing variable: ", Variable.FVarName);

    while (Parser.Kind() != tokColon && Parser.Kind() != tokEndOfText)
        Parser.Next();
    if (Parser.Kind() == tokEndOfText)
        return;

    // A procedural type's parameter list holds semicolons of its own; only one at the
    // depth of the ":" ends the declaration.
    const uint8_t Depth = Parser.FRoundCount;
    // So does an inline record type up to its end, in the extended reading.
    const bool Extended = FUnit.Extended();
    int Records = 0;
    // Put together here, and kept with the unit's texts once complete.
    std::string Type = Variable.FVarType.str();
    for (;;) {
        const TTokenKind Before = Parser.Kind();
        if (Records > 0) {
            const TParserMark BeforeToken(Parser);
            Parser.Next();
            // A record never closed ends at the next section, which is left to be read.
            if (FUnit.IsSectionKeyword(Parser) && Parser.Kind() != tokProcedure && Parser.Kind() != tokFunction) {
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
    Variable.SetText(Variable.FVarType, Type);
}
