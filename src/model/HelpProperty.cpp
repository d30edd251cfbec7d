#include "model/HelpProperty.h"

#include "reader/DeclarationSyntax.h"
#include "console/HelpProject.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"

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
        SetText(FParameters, ReadParenthesized(Parser));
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
        SetText(FPropertyType, Extended ? ReadMemberText(Parser, !FIsField) : ReadToKeyword(Parser));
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
    SetText(FSpecifiers, Extended ? ReadMemberText(Parser, false) : ReadToSemicolon(Parser));
    ReadDirectives(Parser);
}

void THelpProperty::ReadDirectives(TmPasParser& Parser)
{
    // Fields have theirs read by the type, with the rules of variables.
    if (Parser.Kind() == tokSemicolon && !FIsField && ExtendedReading())
        SetText(FDirectives, ReadHeadingDirectives(*this, Parser));
}
