#include "holders/HelpProperty.h"

#include "holders/DeclarationSyntax.h"
#include "holders/HelpProject.h"
#include "holders/HelpType.h"
#include "holders/HelpUnit.h"
#include "holders/TagFillPlan.h"
#include "holders/Templates.h"

THelpProperty::THelpProperty(TComponent* AOwner) : THelpItem(AOwner) {}

void THelpProperty::Parse(TmPasParser& Parser)
{
    NotifyParsing(*this, "Parsing property: ", FPropertyName);

    Parser.NextNonJunk();
    if (Parser.Kind() == tokSquareOpen)
        FParameters = ReadParenthesized(Parser);
    // A property declared again without its type (property Color default clRed;) has its
    // specifiers all the same, which the extended reading keeps.
    const bool Extended = ExtendedReading();
    const bool Redeclarable = Extended && !FIsField;
    while (Parser.Kind() != tokColon && Parser.Kind() != tokSemicolon && Parser.Kind() != tokEndOfText &&
           !(Redeclarable && IsDirectiveKind(Parser.Kind())))
        Parser.NextNonJunk();
    if (Parser.Kind() == tokSemicolon || Parser.Kind() == tokEndOfText) {
        ReadDirectives(Parser);
        return;
    }

    if (Parser.Kind() == tokColon) {
        // The extended reading also ends a member at the end or ")" around it, and reads a
        // field's inline record or procedural type whole.
        FPropertyType = Extended ? ReadMemberText(Parser, !FIsField) : ReadToKeyword(Parser);
        if (Parser.Kind() == tokSemicolon || Parser.Kind() == tokEndOfText) {
            ReadDirectives(Parser);
            return;
        }
        if (Extended && !IsDirectiveKind(Parser.Kind()))
            return;
    }

    // Step back one character so that the directive keyword itself is read into the
    // specifiers; the character scanned again must not count as a second bracket.
    const uint8_t Round = Parser.FRoundCount;
    const uint8_t Square = Parser.FSquareCount;
    Parser.SetRunPos(Parser.FToken.FStart - 1);
    Parser.FRoundCount = Round;
    Parser.FSquareCount = Square;
    FSpecifiers = Extended ? ReadMemberText(Parser, false) : ReadToSemicolon(Parser);
    ReadDirectives(Parser);
}

void THelpProperty::ReadDirectives(TmPasParser& Parser)
{
    // Fields have theirs read by the type, with the rules of variables.
    if (Parser.Kind() == tokSemicolon && !FIsField && ExtendedReading())
        FDirectives = ReadHeadingDirectives(*this, Parser);
}

std::string THelpProperty::SpecifiedDeclaration()
{
    std::string Declaration = FPropertyName;
    if (!FParameters.empty())
        Declaration += "[" + LinkDeclaration(FParameters) + "]";
    Declaration += ": ";
    if (!FPropertyType.empty())
        Declaration += DeclarationToRtf(FPropertyType);
    // Written even without specifiers, which leaves a blank before the ";".
    if (FStorage)
        Declaration += " " + DeclarationToRtf(FSpecifiers);
    Declaration += ";";
    return Declaration;
}

std::string THelpProperty::DeclarationAsWritten()
{
    std::string Declaration = "property " + FPropertyName;
    if (!FParameters.empty())
        Declaration += "[" + LinkDeclaration(FParameters) + "]";
    if (!FPropertyType.empty())
        Declaration += ": " + DeclarationToRtf(FPropertyType);
    if (!FSpecifiers.empty())
        Declaration += " " + DeclarationToRtf(FSpecifiers);
    Declaration += ";";
    if (!FDirectives.empty())
        Declaration += " " + DeclarationToRtf(FDirectives) + ";";
    return Declaration;
}

void THelpProperty::WriteTopic(TTextFile& F)
{
    THelpProject* P = Project();
    if (P) {
        P->Notify(2, "Building property topic: " + FPropertyName);

        const std::string Declaration =
            ExtendedReading() && !FIsField ? DeclarationAsWritten() : SpecifiedDeclaration();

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
                   {"##TypeJumpName##", T ? T->JumpName() : std::string()},
                   {"##PropertyName##", FPropertyName},
                   {"##PropertyDeclaration##", Declaration},
                   {"##PropertyDescription##", DescriptionToRtf(FDescription, Options.TypeLinkSearchProperties)}},
                  Page);
        WriteLines(Page, F);
    }
    THelpItem::WriteTopic(F);
}
