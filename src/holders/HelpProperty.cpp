#include "holders/HelpProperty.h"

#include "holders/HelpProject.h"
#include "holders/HelpType.h"
#include "holders/HelpUnit.h"
#include "holders/Templates.h"

THelpProperty::THelpProperty(TComponent* AOwner) : THelpItem(AOwner) {}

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

    FPropertyType = ReadToKeyword(Parser);
    if (Parser.Kind() == tokSemicolon || Parser.Kind() == tokEndOfText)
        return;

    // Step back one character so that the directive keyword itself is read into the
    // specifiers; the character scanned again must not count as a second bracket.
    const uint8_t Round = Parser.FRoundCount;
    const uint8_t Square = Parser.FSquareCount;
    Parser.SetRunPos(Parser.FToken.FStart - 1);
    Parser.FRoundCount = Round;
    Parser.FSquareCount = Square;
    FSpecifiers = ReadToSemicolon(Parser);
}

void THelpProperty::WriteTopic(TTextFile& F)
{
    THelpProject* P = Project();
    if (P) {
        P->Notify(2, "Building property topic: " + FPropertyName);

        std::string Declaration = FPropertyName;
        if (!FParameters.empty())
            Declaration += "[" + LinkDeclaration(FParameters) + "]";
        Declaration += ": ";
        if (!FPropertyType.empty())
            Declaration += DescriptionToRtf(FPropertyType, true);
        // Written even without specifiers, which leaves a blank before the ";".
        if (FStorage)
            Declaration += " " + DescriptionToRtf(FSpecifiers, true);
        Declaration += ";";

        const TOptions& Options = ProjectOptions();
        THelpUnit* U = OwnerUnit();
        THelpType* T = OwnerType();
        TLineList Page;
        P->GetTemplate("PropertyPage", Page);
        ReplaceTag("##UnitName##", U ? U->FUnitName : std::string(), Page);
        ReplaceTag("##TypeName##", T ? T->FTypeName : std::string(), Page);
        ReplaceTag("##PropertyName##", FPropertyName, Page);
        ReplaceTag("##PropertyDeclaration##", Declaration, Page);
        ReplaceTag("##PropertyDescription##", DescriptionToRtf(FDescription, Options.TypeLinkSearchProperties),
                   Page);
        WriteLines(Page, F);
    }
    THelpItem::WriteTopic(F);
}
