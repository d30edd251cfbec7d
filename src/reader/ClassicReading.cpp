#include "reader/ClassicReading.h"

#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "reader/DeclarationSyntax.h"
#include "reader/DocCommentCollector.h"
#include "reader/MemberWords.h"
#include "reader/PropertyReader.h"
#include "reader/RoutineNames.h"
#include "reader/RoutineReader.h"
#include "reader/UnitReader.h"
#include "tokenizer/DeclarationText.h"
#include "tokenizer/ParserMark.h"

#include <string>

namespace {

/// A directive word such as Name or Index names a member only when a colon or comma
/// follows; otherwise it is a directive (overload;, default;, strict, ...).
bool StartsMemberByLookAhead(TmPasParser& Parser)
{
    const TTokenKind Next = PeekSignificant(Parser);
    return Next == tokColon || Next == tokComma;
}

} // namespace

bool TClassicReading::IsSectionKeyword(TmPasParser& Parser) const { return IsCommonSectionKeyword(Parser.Kind()); }

bool TClassicReading::ReadEscapedName(TmPasParser&) const { return false; }

bool TClassicReading::KeepsOverloads() const { return false; }

bool TClassicReading::ReadSectionDeclaration(TUnitReader& Unit, TmPasParser& Parser, TUnitSection Section,
                                             const std::string& Pending) const
{
    if (!StartsSectionDeclaration(Parser))
        return false;
    THelpItem* Item = Unit.AddSectionItem(Section, Parser.GetText(), Pending, Parser.FToken.FStart);
    Unit.ParseSectionItem(Section, *Item, Parser);
    return true;
}

void TClassicReading::ReadTypeBody(TUnitReader& Unit, THelpType& Type, TmPasParser& Parser,
                                   const std::string& FirstPending) const
{
    TDocCommentCollector Comment(FirstPending);
    TLevel Scope = lvPublic;
    bool InVariant = false;
    bool InProperty = false;
    for (;;) {
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Unit.Collect(Comment, Parser))
            continue;
        switch (Kind) {
        case tokPrivate:
        case tokProtected:
        case tokPublic:
        case tokPublished:
            Scope = ScopeOf(Kind);
            Comment.Clear();
            break;
        case tokProcedure:
        case tokFunction:
        case tokConstructor:
        case tokDestructor: {
            const TMethodKind MethodKind = RoutineKind(Kind);
            Parser.NextNonJunk();
            if (Parser.Kind() == tokEndOfText)
                return;
            // Only a word can name a method: a stray "}" or backslash would go raw into the RTF.
            if (!IsNameKind(Parser.Kind())) {
                Comment.Clear();
                break;
            }
            THelpMethod* Method =
                Unit.AddMethod(Type, Parser.GetText(), Comment.Pending(), Scope, Parser.FToken.FStart);
            Method->FMethodKind = MethodKind;
            TRoutineReader(Unit).Parse(*Method, Parser);
            Comment.Clear();
            break;
        }
        case tokProperty:
            InProperty = true;
            break;
        case tokCase:
            InVariant = true;
            break;
        case tokEnd:
            InVariant = false;
            break;
        default:
            if (IsNameKind(Kind) && !InVariant && (InProperty || StartsMemberByLookAhead(Parser))) {
                const std::string Name = Parser.GetText();
                THelpProperty* Member = Unit.AddProperty(Type, Name, Comment.Pending(), Scope, Parser.FToken.FStart);
                TPropertyReader(Unit).Parse(*Member, Parser);
                Comment.Clear();
                Member->FIsField = !InProperty;
                InProperty = false;
                if (!Member->FIsField && NamesEvent(Name))
                    Member->FIsEvent = true;
            }
            break;
        }
        if ((Parser.Kind() == tokEnd && !InVariant) || Parser.Kind() == tokEndOfText)
            return;
    }
}

void TClassicReading::ReadRoutineDirectives(THelpMethod& Method, TmPasParser& Parser) const
{
    // Looking for a directive scans ahead; whichever way we go back, the brackets seen on
    // the way (an attribute such as [Weak]) must not stay counted, or every later reader
    // waits for a bracket that never closes.
    const int32_t AfterHeading = Parser.FRunPos;
    const uint8_t Round = Parser.FRoundCount;
    const uint8_t Square = Parser.FSquareCount;
    const TCommentState Comment = Parser.FCommentState;
    Parser.NextNonJunk();
    if (IsDirectiveKind(Parser.Kind())) {
        Parser.SetRunPos(AfterHeading);
        Parser.FRoundCount = Round;
        Parser.FSquareCount = Square;
        Method.SetText(Method.FDirectives, ReadToSemicolon(Parser));
    } else {
        // A comment left open at the end of the text must not swallow the heading's ";".
        Parser.FCommentState = Comment;
        Parser.SetRunPos(AfterHeading - 1);
        Parser.FRoundCount = Round;
        Parser.FSquareCount = Square;
    }
}

void TClassicReading::ReadPropertyDirectives(THelpProperty&, TmPasParser&) const {}

std::string TClassicReading::ReadMemberType(TmPasParser& Parser, bool) const { return ReadToKeyword(Parser); }

std::string TClassicReading::ReadSpecifiers(TmPasParser& Parser) const { return ReadToSemicolon(Parser); }

bool TClassicReading::LooksBesideIncluder() const { return false; }

bool TClassicReading::MissingIncludeFails() const { return false; }

void TClassicReading::ReadAncestorList(THelpType& Type, TmPasParser& Parser) const
{
    // The last identifier inside the brackets wins.
    do {
        Parser.NextNonJunk();
        if (Parser.Kind() == tokIdentifier)
            Type.SetText(Type.FAncestor, Parser.FToken.View());
    } while (Parser.Kind() != tokRoundClose && Parser.Kind() != tokEndOfText);
}

void TClassicReading::ReadProceduralDirectives(THelpType&, TmPasParser& Parser) const
{
    // A calling convention after the declaration belongs to it and is dropped.
    const TSavedPosition AfterSemicolon(Parser);
    Parser.NextNonJunk();
    if (IsDirectiveKind(Parser.Kind()))
        ReadToSemicolon(Parser);
    else
        AfterSemicolon.StepBackOneCharacter(Parser);
}

void TClassicReading::ReadConstantType(THelpConst&, TmPasParser&) const {}

void TClassicReading::ReadEnumeration(const TDeclarationComments&, THelpType&, TmPasParser&, std::string&) const {}

void TClassicReading::ReadParameterComments(const TDeclarationComments&, const TParserMark&, TmPasParser&,
                                            std::vector<TParameterComment>&) const
{
}
