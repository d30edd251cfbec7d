#include "reader/ConstReader.h"

#include "model/HelpConst.h"
#include "reader/UnitReader.h"

#include <string>

void TConstReader::Parse(THelpConst& Constant, TmPasParser& Parser)
{
    FUnit.NotifyParsing("Parsing topic: Constant ", Constant.FConstName);

    FUnit.Reading().ReadConstantType(Constant, Parser);
    while (Parser.Kind() != tokEqual && Parser.Kind() != tokEndOfText)
        Parser.Next();
    if (Parser.Kind() == tokEndOfText)
        return;

    // A record or array value holds semicolons of its own; only one at the depth of the
    // "=" ends the declaration.
    const uint8_t Depth = Parser.FRoundCount;
    // Put together here, and kept with the unit's texts once complete.
    std::string Value = Constant.FValue.str();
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
    Constant.SetText(Constant.FValue, Value);
}
