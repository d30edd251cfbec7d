#include "model/HelpConst.h"

#include "reader/DeclarationSyntax.h"
#include "model/HelpUnit.h"
#include "tokenizer/ParserMark.h"

THelpConst::THelpConst(TComponent* AOwner) : THelpItem(AOwner) {}

void THelpConst::Parse(TmPasParser& Parser)
{
    NotifyParsing(*this, "Parsing topic: Constant ", FConstName);

    // The extended reading keeps a typed constant's type: the text up to the "=" of the
    // declaration, not one inside it (a default parameter of a procedural type).
    if (ExtendedReading() && PeekSignificant(Parser) == tokColon) {
        Parser.NextNonJunk();
        const uint8_t Round = Parser.FRoundCount;
        const uint8_t Square = Parser.FSquareCount;
        std::string Type;
        for (;;) {
            Parser.Next();
            if (Parser.Kind() == tokEndOfText ||
                (Parser.Kind() == tokEqual && Parser.FRoundCount == Round && Parser.FSquareCount == Square))
                break;
            Parser.FToken.AppendTo(Type);
        }
        SetText(FConstType, OnOneLine(Type));
    }
    while (Parser.Kind() != tokEqual && Parser.Kind() != tokEndOfText)
        Parser.Next();
    if (Parser.Kind() == tokEndOfText)
        return;

    // A record or array value holds semicolons of its own; only one at the depth of the
    // "=" ends the declaration.
    const uint8_t Depth = Parser.FRoundCount;
    // Put together here, and kept with the unit's texts once complete.
    std::string Value = FValue.str();
    for (;;) {
        const TTokenKind Before = Parser.Kind();
        Parser.Next();
        if (Parser.Kind() == tokEndOfText)
            break;
        if (Parser.Kind() != tokSpace)
            Parser.FToken.AppendTo(Value);
        else if (Before != tokSpace && !Value.empty())
            Value += ' ';
        // A ")" of a list that was already open (a default value inside a procedural
        // type) leaves the value shallower than it began, which also ends it.
        if (Parser.Kind() == tokSemicolon && static_cast<int8_t>(Parser.FRoundCount - Depth) <= 0)
            break;
    }
    SetText(FValue, Value);
}
