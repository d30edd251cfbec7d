#include "reader/TypeReader.h"

#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "platform/LineList.h"
#include "platform/NameCollation.h"
#include "platform/TextTrim.h"
#include "reader/DeclarationSyntax.h"
#include "reader/MemberWords.h"
#include "reader/PropertyReader.h"
#include "reader/RoutineNames.h"
#include "reader/RoutineReader.h"
#include "reader/TypeBodyReader.h"
#include "reader/TypeParameters.h"
#include "reader/UnitReader.h"
#include "tokenizer/DeclarationText.h"
#include "tokenizer/ParserMark.h"

#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

/// A directive word such as Name or Index names a member only when a colon or comma
/// follows; otherwise it is a directive (overload;, default;, strict, ...).
bool StartsMemberByLookAhead(TmPasParser& Parser)
{
    const TTokenKind Next = PeekSignificant(Parser);
    return Next == tokColon || Next == tokComma;
}

/// On the word "helper" after class, record or type, when a helper's "for" or ancestor list
/// follows (a member named helper is followed by neither).
bool StartsHelper(TmPasParser& Parser)
{
    if (Parser.Kind() != tokIdentifier ||
        !SameText(std::string_view(Parser.FToken.Data(), Parser.FToken.Size()), "helper"))
        return false;
    const TTokenKind After = PeekSignificant(Parser);
    return After == tokFor || After == tokRoundOpen;
}

/// On "sealed" or "abstract" after class or object (class sealed(TBase)): the word in
/// lower case; null for anything else, a member of that name too, which a colon or a
/// comma follows.
const char* ClassModifier(TmPasParser& Parser)
{
    if (!IsNameKind(Parser.Kind()))
        return nullptr;
    const std::string_view Word(Parser.FToken.Data(), Parser.FToken.Size());
    const char* Modifier = SameText(Word, "sealed") ? "sealed" : SameText(Word, "abstract") ? "abstract" : nullptr;
    if (!Modifier)
        return nullptr;
    const TTokenKind After = PeekSignificant(Parser);
    return After != tokColon && After != tokComma ? Modifier : nullptr;
}

/// "packed" or "bitpacked" when the text between a type's "=" and its kind's keyword ends
/// with that word (packed record); null otherwise.
const char* PackingWord(std::string_view Declaration)
{
    size_t End = Declaration.size();
    while (End > 0 && static_cast<unsigned char>(Declaration[End - 1]) <= ' ')
        --End;
    size_t Begin = End;
    while (Begin > 0 && std::isalpha(static_cast<unsigned char>(Declaration[Begin - 1])))
        --Begin;
    const std::string_view Word = Declaration.substr(Begin, End - Begin);
    return SameText(Word, "packed") ? "packed" : SameText(Word, "bitpacked") ? "bitpacked" : nullptr;
}

/// On "type" after a type's "=": whether "helper" follows, beginning a type helper.
bool StartsHelperAfter(TmPasParser& Parser)
{
    const TParserMark AtType(Parser);
    Parser.NextNonJunk();
    const bool Helper = StartsHelper(Parser);
    AtType.Restore(Parser);
    return Helper;
}

/// After a helper's "for": the type it helps as written (T, System.TObject, TArray<Byte>),
/// with the parser on its last token; empty, with the parser as it was, when no name follows.
std::string ReadHelpedType(TmPasParser& Parser)
{
    std::string Helped;
    for (;;) {
        const TParserMark Before(Parser);
        Parser.NextNonJunk();
        if (!IsNameKind(Parser.Kind()) && Parser.Kind() != tokStringKeyword) {
            Before.Restore(Parser);
            break;
        }
        Parser.FToken.AppendTo(Helped);
        if (PeekSignificant(Parser) != tokPoint)
            break;
        Parser.NextNonJunk();
        Helped += '.';
    }
    if (Helped.empty() || PeekSignificant(Parser) != tokLess)
        return Helped;
    // Type arguments up to the ">" that closes them; cut short where a member would begin.
    int Depth = 0;
    do {
        const TParserMark Before(Parser);
        Parser.NextNonJunk();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokSemicolon || Kind == tokEnd || Kind == tokEndOfText || Kind == tokRoundOpen ||
            (Kind != tokComma && Kind != tokLess && Kind != tokGreater && Kind != tokPoint && !IsNameKind(Kind) &&
             Kind != tokStringKeyword)) {
            Before.Restore(Parser);
            break;
        }
        Depth += Kind == tokLess ? 1 : Kind == tokGreater ? -1 : 0;
        Parser.FToken.AppendTo(Helped);
        if (Kind == tokComma)
            Helped += ' ';
    } while (Depth > 0);
    return Helped;
}

} // namespace

void TTypeReader::Parse(THelpType& Type, TmPasParser& Parser)
{
    FUnit.NotifyParsing("Parsing type: ", Type.FTypeName);
    Parser.NextNonJunk();
    const bool Extended = FUnit.Extended();
    // Put together here, and kept with the unit's texts once complete.
    std::string Declaration = Type.FDeclaration.str();
    if (PeekSignificant(Parser) == tokRoundOpen)
        FUnit.Reading().ReadEnumeration(FUnit.Comments(), Type, Parser, Declaration);
    do {
        const TTokenKind Previous = Parser.Kind();
        Parser.Next();
        bool Complex = true;
        // packed record, bitpacked record, packed class: shown with the kind word.
        if (Extended && (Parser.Kind() == tokClass || Parser.Kind() == tokObject || Parser.Kind() == tokRecord)) {
            const char* Packing = PackingWord(Declaration);
            if (Packing || Type.FAsWritten)
                Type.AsWritten().Packing = Packing ? Packing : "";
        }
        switch (Parser.Kind()) {
        case tokClass:
            // A class-reference type (class of TFoo) is text like any other type.
            if (PeekSignificant(Parser) == tokOf) {
                Parser.FToken.AppendTo(Declaration);
                Complex = false;
            } else {
                Type.FTypeKind = tkClass;
                Type.SetText(Type.FKindWord, "class");
                ParseComplexType(Type, Parser);
            }
            break;
        case tokObject:
            Type.FTypeKind = tkObject;
            Type.SetText(Type.FKindWord, "object");
            ParseComplexType(Type, Parser);
            break;
        case tokInterface:
        case tokDispinterface:
            Type.FTypeKind = tkInterface;
            Type.SetText(Type.FKindWord, Parser.Kind() == tokInterface ? "interface" : "dispinterface");
            ParseComplexType(Type, Parser);
            break;
        case tokRecord:
            Type.FTypeKind = tkRecord;
            ParseComplexType(Type, Parser);
            break;
        case tokType:
            // A type helper (type helper for Integer); else a type of its own (type Integer).
            if (Extended && StartsHelperAfter(Parser)) {
                Type.FTypeKind = tkClass;
                Type.SetText(Type.FKindWord, "type");
                ParseComplexType(Type, Parser);
            } else {
                Parser.FToken.AppendTo(Declaration);
                Complex = false;
            }
            break;
        case tokProcedure:
            Type.FTypeKind = tkProcedure;
            ParseProcedureType(Type, Parser);
            Complex = false;
            break;
        case tokFunction:
            Type.FTypeKind = tkFunction;
            ParseProcedureType(Type, Parser);
            Complex = false;
            break;
        case tokSemicolon:
            Complex = false;
            if (Parser.FRoundCount == 0)
                Declaration = JoinLines(Declaration);
            break;
        case tokSpace:
            Complex = false;
            if (Previous != tokSpace && !Declaration.empty())
                Declaration += ' ';
            break;
        default:
            Complex = false;
            Parser.FToken.AppendTo(Declaration);
            break;
        }
        // The extended reading ends the declaration with its body; what follows the end
        // without the ";" is read as what it is.
        if (Complex && Extended) {
            Type.SetText(Type.FDeclaration, Declaration);
            // The hints after the end (end deprecated;) are the type's, for its notices.
            std::string Hints;
            ReadAfterBody(FUnit, Parser, &Hints);
            if (!Hints.empty())
                Type.AsWritten().Directives = std::move(Hints);
            return;
        }
    } while (Parser.Kind() != tokSemicolon && Parser.Kind() != tokEndOfText);
    Type.SetText(Type.FDeclaration, Declaration);
    // An alias or any other simple type keeps its hints (TOld = Integer deprecated;) for its
    // notices, as a class does those after its end; its declaration shows them too.
    if (Extended && Type.FTypeKind == tkOther && !(Type.FAsWritten && !Type.FAsWritten->Directives.empty()))
        if (std::string Hints = HintDirectives(Declaration); !Hints.empty())
            Type.AsWritten().Directives = std::move(Hints);
}

void TTypeReader::ParseProcedureType(THelpType& Type, TmPasParser& Parser)
{
    Type.FParameters.clear();
    if (PeekSignificant(Parser) == tokRoundOpen) {
        Parser.NextNonJunk();
        const TParserMark Open(Parser);
        Type.SetText(Type.FParameters, ReadParenthesized(Parser));
        std::vector<TParameterComment> Comments;
        FUnit.Reading().ReadParameterComments(FUnit.Comments(), Open, Parser, Comments);
        if (!Comments.empty())
            Type.AsWritten().ParameterComments = std::move(Comments);
    }
    if (Type.FTypeKind == tkFunction) {
        do
            Parser.Next();
        while (Parser.Kind() != tokColon && Parser.Kind() != tokEndOfText);
    }
    Type.SetText(Type.FResultType, Trim(ReadToSemicolon(Parser)));
    if (Parser.Kind() != tokSemicolon)
        return;

    FUnit.Reading().ReadProceduralDirectives(Type, Parser);
}

void TTypeReader::ParseComplexType(THelpType& Type, TmPasParser& Parser)
{
    FUnit.NotifyParsing("Parsing complex type: ", Type.FTypeName);
    TDocCommentCollector Comment = FUnit.NewCollector();
    const bool Extended = FUnit.Extended();
    bool Helper = false;
    bool ListRead = false;

    // Header: ancestor list and whatever stands before the first member. A comment on the
    // heading's line (TShape = class(TObject) // ...) describes the type, not its first member.
    bool OnHeadingLine = true;
    for (;;) {
        if (OnHeadingLine)
            FUnit.ReadTrailingComments(Parser, Type, FUnit.Options().Options.TypeRequireComment);
        const TSavedPosition BeforeToken(Parser);
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokLineBreak)
            OnHeadingLine = false;
        if (Kind == tokEndOfText || Kind == tokSemicolon)
            return;
        // An empty body (class end): its end is the type's, whatever follows it.
        if (Extended && Kind == tokEnd)
            return;
        if (Kind == tokRoundOpen) {
            FUnit.Reading().ReadAncestorList(Type, Parser);
            ListRead = true;
            continue;
        }
        // class sealed, class abstract: shown with the kind word.
        if (Extended && !Helper && !ListRead && (Type.FTypeKind == tkClass || Type.FTypeKind == tkObject))
            if (const char* Modifier = ClassModifier(Parser)) {
                Type.SetText(Type.FKindWord, Type.FKindWord + " " + Modifier);
                continue;
            }
        if (FUnit.Collect(Comment, Parser))
            continue;
        // A helper (class helper(TBase) for T) is documented as a class is.
        if (Extended && !Helper && StartsHelper(Parser)) {
            Helper = true;
            Type.SetText(Type.FKindWord,
                         (Type.FTypeKind == tkRecord ? std::string("record") : Type.FKindWord.str()) + " helper");
            Type.FTypeKind = tkClass;
            continue;
        }
        if (Extended && Helper && Kind == tokFor && Type.FHelperFor.empty()) {
            Type.SetText(Type.FHelperFor, ReadHelpedType(Parser));
            continue;
        }
        bool BodyBegins = false;
        switch (Kind) {
        case tokIdentifier:
        case tokPrivate:
        case tokProtected:
        case tokPublic:
        case tokPublished:
        case tokProcedure:
        case tokFunction:
        case tokConstructor:
        case tokDestructor:
        case tokProperty:
        case tokCase:
        case tokClass:
            BodyBegins = true;
            break;
        default:
            BodyBegins = IsDirectiveKind(Kind) && StartsMemberByLookAhead(Parser);
            // So do an escaped name (&Type), an attribute and a nested section in the
            // extended reading.
            if (!BodyBegins && Extended)
                BodyBegins = ReadEscapedName(Parser) || Kind == tokSquareOpen || Kind == tokType || Kind == tokConst ||
                             Kind == tokVar || Kind == tokThreadvar || Kind == tokResourcestring;
            break;
        }
        if (BodyBegins) {
            BeforeToken.StepBackOneCharacter(Parser);
            break;
        }
    }

    FUnit.Reading().ReadTypeBody(FUnit, Type, Parser, Comment.Pending());
}
