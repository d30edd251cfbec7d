#include "reader/PropertyReader.h"

#include "model/HelpProperty.h"
#include "reader/DeclarationSyntax.h"
#include "reader/UnitReader.h"
#include "tokenizer/DeclarationText.h"

#include <string>

void TPropertyReader::Parse(THelpProperty& Member, TmPasParser& Parser)
{
    FUnit.NotifyParsing("Parsing property: ", Member.FPropertyName);

    Parser.NextNonJunk();
    if (Parser.Kind() == tokSquareOpen)
        Member.SetText(Member.FParameters, ReadParenthesized(Parser));
    // A property declared again without its type (property Color default clRed;) has its
    // specifiers all the same, which the extended reading keeps.
    const bool Extended = FUnit.Extended();
    const bool Redeclarable = Extended && !Member.FIsField;
    while (Parser.Kind() != tokColon && Parser.Kind() != tokSemicolon && Parser.Kind() != tokEndOfText &&
           !(Redeclarable && IsDirectiveKind(Parser.Kind())))
        Parser.NextNonJunk();
    if (Parser.Kind() == tokSemicolon || Parser.Kind() == tokEndOfText) {
        ReadDirectives(Member, Parser);
        return;
    }

    if (Parser.Kind() == tokColon) {
        Member.SetText(Member.FPropertyType, FUnit.Reading().ReadMemberType(Parser, Member.FIsField));
        if (Parser.Kind() == tokSemicolon || Parser.Kind() == tokEndOfText) {
            ReadDirectives(Member, Parser);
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
    Member.SetText(Member.FSpecifiers, FUnit.Reading().ReadSpecifiers(Parser));
    ReadDirectives(Member, Parser);
}

void TPropertyReader::ReadDirectives(THelpProperty& Member, TmPasParser& Parser)
{
    // Fields have theirs read by the type, with the rules of variables.
    if (Parser.Kind() == tokSemicolon && !Member.FIsField)
        FUnit.Reading().ReadPropertyDirectives(Member, Parser);
}
