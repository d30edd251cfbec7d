#include "model/HelpConst.h"

#include "writer/BuildContext.h"
#include "reader/DeclarationSyntax.h"
#include "console/HelpProject.h"
#include "model/HelpUnit.h"
#include "writer/Templates.h"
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

void THelpConst::WriteTopic(TBuildContext& Build, TTextFile& F)
{
    THelpProject* P = Project();
    if (P) {
        Build.Notify(2, "Building constant topic: " + FConstName);
        const TOptions& Options = ProjectOptions();
        THelpUnit* U = OwnerUnit();
        TLineList& Page = Build.Template("ConstPage").Fill(
            {{"##UnitName##", U ? std::string_view(U->FUnitName) : std::string_view()},
             {"##ConstantName##", Build.Format().Shown(FConstName)},
             {"##ConstantType##", FConstType.empty() ? std::string() : ": " + DeclarationToRtf(Build, FConstType)},
             {"##ConstantValue##", DeclarationToRtf(Build, FValue)},
             {"##ConstantDescription##", DescriptionToRtf(Build, FDescription, Options.ConstLinkSearch)}});
        WriteLines(Page, F);
    }
    THelpItem::WriteTopic(Build, F);
}
