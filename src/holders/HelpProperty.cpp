#include "holders/HelpProperty.h"

#include "holders/DeclarationSyntax.h"
#include "holders/HelpProject.h"
#include "holders/HelpType.h"
#include "holders/HelpUnit.h"
#include "holders/TagFillPlan.h"
#include "holders/Templates.h"

THelpProperty::THelpProperty(TComponent* AOwner) : THelpItem(AOwner) {}

const char* THelpProperty::TypeSeparator() const
{
    return FIsConstant && !FPropertyType.empty() && FPropertyType[0] == '=' ? " " : ": ";
}

void THelpProperty::Parse(TmPasParser& Parser)
{
    NotifyParsing(*this, "Parsing property: ", FPropertyName);

    Parser.NextNonJunk();
    if (Parser.Kind() == tokSquareOpen)
        FParameters = ReadParenthesized(Parser);
    while (Parser.Kind() != tokColon && Parser.Kind() != tokSemicolon && Parser.Kind() != tokEndOfText)
        Parser.NextNonJunk();
    if (Parser.Kind() == tokSemicolon || Parser.Kind() == tokEndOfText)
        return;

    // The extended reading also ends a member at the end or ")" around it, and reads a
    // field's inline record or procedural type whole.
    const bool Extended = ExtendedReading();
    FPropertyType = Extended ? ReadMemberText(Parser, !FIsField) : ReadToKeyword(Parser);
    if (Parser.Kind() == tokSemicolon || Parser.Kind() == tokEndOfText)
        return;
    if (Extended && !IsDirectiveKind(Parser.Kind()))
        return;

    // Step back one character so that the directive keyword itself is read into the
    // specifiers; the character scanned again must not count as a second bracket.
    const uint8_t Round = Parser.FRoundCount;
    const uint8_t Square = Parser.FSquareCount;
    Parser.SetRunPos(Parser.FToken.FStart - 1);
    Parser.FRoundCount = Round;
    Parser.FSquareCount = Square;
    FSpecifiers = Extended ? ReadMemberText(Parser, false) : ReadToSemicolon(Parser);
}

void THelpProperty::WriteTopic(TTextFile& F)
{
    THelpProject* P = Project();
    if (P) {
        P->Notify(2, "Building property topic: " + FPropertyName);

        std::string Declaration = FPropertyName;
        if (!FParameters.empty())
            Declaration += "[" + LinkDeclaration(FParameters) + "]";
        Declaration += TypeSeparator();
        if (!FPropertyType.empty())
            Declaration += DescriptionToRtf(FPropertyType, true);
        // Written even without specifiers, which leaves a blank before the ";".
        if (FStorage)
            Declaration += " " + DescriptionToRtf(FSpecifiers, true);
        Declaration += ";";

        const TOptions& Options = ProjectOptions();
        THelpUnit* U = OwnerUnit();
        THelpType* T = OwnerType();
        // Kept between topics, so that one page's buffers serve the next.
        static thread_local TLineList Page;
        // The page is filled with the same tags every time: where the values land is
        // worked out once.
        static thread_local TTagFillPlan Plan;
        P->GetTemplate("PropertyPage", Page);
        Plan.Fill({{"##UnitName##", U ? std::string_view(U->FUnitName) : std::string_view()},
                   {"##TypeName##", T ? std::string_view(T->FTypeName) : std::string_view()},
                   {"##PropertyName##", FPropertyName},
                   {"##PropertyDeclaration##", Declaration},
                   {"##PropertyDescription##", DescriptionToRtf(FDescription, Options.TypeLinkSearchProperties)}},
                  Page);
        WriteLines(Page, F);
    }
    THelpItem::WriteTopic(F);
}
