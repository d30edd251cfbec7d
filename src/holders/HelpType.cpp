#include "holders/HelpType.h"

#include "holders/DeclarationSyntax.h"
#include "holders/HelpMethod.h"
#include "holders/HelpProject.h"
#include "holders/HelpProperty.h"
#include "holders/HelpUnit.h"
#include "holders/TypeBodyReader.h"
#include "platform/NameCollation.h"
#include "platform/TextTrim.h"
#include "tokenizer/ParserMark.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

/// A directive word such as Name or Index names a member only when a colon or comma
/// follows; otherwise it is a directive (overload;, default;, strict, ...).
bool StartsMemberByLookAhead(TmPasParser& Parser)
{
    const TTokenKind Next = PeekSignificant(Parser);
    return Next == tokColon || Next == tokComma;
}

/// Whether a property name begins with On in any letter case, which makes it an event.
bool StartsWithOn(const std::string& Name)
{
    return Name.size() >= 2 && UpperChar(Name[0]) == 'O' && UpperChar(Name[1]) == 'N';
}

bool IsMemberWord(TTokenKind Kind)
{
    return Kind == tokIdentifier || IsDirectiveKind(Kind);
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
        if (!IsMemberWord(Parser.Kind()) && Parser.Kind() != tokStringKeyword) {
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
            (Kind != tokComma && Kind != tokLess && Kind != tokGreater && Kind != tokPoint && !IsMemberWord(Kind) &&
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

/// A position to go back to, with the bracket counts that belong to it, so that a token
/// scanned again is not counted twice.
struct TSavedPosition {
    int32_t RunPos;
    uint8_t Round;
    uint8_t Square;

    explicit TSavedPosition(const TmPasParser& Parser)
        : RunPos(Parser.FRunPos), Round(Parser.FRoundCount), Square(Parser.FSquareCount)
    {
    }

    /// Scans the last character before the saved position again as the current token.
    void StepBackOneCharacter(TmPasParser& Parser) const
    {
        Parser.SetRunPos(RunPos - 1);
        Parser.FRoundCount = Round;
        Parser.FSquareCount = Square;
    }
};

} // namespace

THelpType::THelpType(TComponent* AOwner) : THelpItem(AOwner)
{
    FTypeLink = this;
}
THelpMethod* THelpType::GetMethod(int Index) { return FMethods.Object(Index); }
int THelpType::MethodCount() { return FMethods.Count(); }
THelpProperty* THelpType::GetProperty(int Index) { return FProperties.Object(Index); }
int THelpType::PropertyCount() { return FProperties.Count(); }

void THelpType::Parse(TmPasParser& Parser)
{
    NotifyParsing(*this, "Parsing type: ", FTypeName);
    Parser.NextNonJunk();
    const bool Extended = ExtendedReading();
    do {
        const TTokenKind Previous = Parser.Kind();
        Parser.Next();
        bool Complex = true;
        switch (Parser.Kind()) {
        case tokClass:
            // A class-reference type (class of TFoo) is text like any other type.
            if (PeekSignificant(Parser) == tokOf) {
                Parser.FToken.AppendTo(FDeclaration);
                Complex = false;
            } else {
                FTypeKind = 1;
                FKindWord = "class";
                ParseComplexType(Parser);
            }
            break;
        case tokObject:
            FTypeKind = 5;
            FKindWord = "object";
            ParseComplexType(Parser);
            break;
        case tokInterface:
        case tokDispinterface:
            FTypeKind = 6;
            FKindWord = Parser.Kind() == tokInterface ? "interface" : "dispinterface";
            ParseComplexType(Parser);
            break;
        case tokRecord:
            FTypeKind = 2;
            ParseComplexType(Parser);
            break;
        case tokType:
            // A type helper (type helper for Integer); else a type of its own (type Integer).
            if (Extended && StartsHelperAfter(Parser)) {
                FTypeKind = 1;
                FKindWord = "type";
                ParseComplexType(Parser);
            } else {
                Parser.FToken.AppendTo(FDeclaration);
                Complex = false;
            }
            break;
        case tokProcedure:
            FTypeKind = 3;
            ParseProcedureType(Parser);
            Complex = false;
            break;
        case tokFunction:
            FTypeKind = 4;
            ParseProcedureType(Parser);
            Complex = false;
            break;
        case tokSemicolon:
            Complex = false;
            if (Parser.FRoundCount == 0) {
                FDeclaration = JoinLines(FDeclaration);
                // Kept until the end of the run: no room left over from appending.
                FDeclaration.shrink_to_fit();
            }
            break;
        case tokSpace:
            Complex = false;
            if (Previous != tokSpace && !FDeclaration.empty())
                FDeclaration += ' ';
            break;
        default:
            Complex = false;
            Parser.FToken.AppendTo(FDeclaration);
            break;
        }
        // The extended reading ends the declaration with its body; what follows the end
        // without the ";" is read as what it is.
        if (Complex && Extended) {
            ReadAfterBody(*this, Parser);
            return;
        }
    } while (Parser.Kind() != tokSemicolon && Parser.Kind() != tokEndOfText);
}

void THelpType::ParseProcedureType(TmPasParser& Parser)
{
    FParameters.clear();
    if (PeekSignificant(Parser) == tokRoundOpen) {
        Parser.NextNonJunk();
        FParameters = ReadParenthesized(Parser);
    }
    if (FTypeKind == 4) {
        do
            Parser.Next();
        while (Parser.Kind() != tokColon && Parser.Kind() != tokEndOfText);
    }
    FResultType = Trim(ReadToSemicolon(Parser));
    if (Parser.Kind() != tokSemicolon)
        return;

    // A calling convention after the declaration belongs to it and is dropped.
    const TSavedPosition AfterSemicolon(Parser);
    Parser.NextNonJunk();
    if (IsDirectiveKind(Parser.Kind()))
        ReadToSemicolon(Parser);
    else
        AfterSemicolon.StepBackOneCharacter(Parser);
    // So do the ones after it in the extended reading, a macro name such as extdecl
    // among them, which would otherwise be taken for the next type.
    if (ExtendedReading() && Parser.Kind() == tokSemicolon)
        ReadTrailingDirectives(*this, Parser, true);
}

void THelpType::ParseComplexType(TmPasParser& Parser)
{
    NotifyParsing(*this, "Parsing complex type: ", FTypeName);
    std::string Pending;
    std::string Piece;
    TLevel Scope = lvPublic;
    bool InVariant = false;
    bool InProperty = false;
    const bool Extended = ExtendedReading();
    bool Helper = false;

    // Header: ancestor list and whatever stands before the first member.
    for (;;) {
        const TSavedPosition BeforeToken(Parser);
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokEndOfText || Kind == tokSemicolon)
            return;
        // An empty body (class end): its end is the type's, whatever follows it.
        if (Extended && Kind == tokEnd)
            return;
        if (Kind == tokRoundOpen) {
            do {
                Parser.NextNonJunk();
                if (Parser.Kind() == tokIdentifier)
                    FAncestor = Parser.GetText();
            } while (Parser.Kind() != tokRoundClose && Parser.Kind() != tokEndOfText);
            continue;
        }
        if (Kind == tokBraceComment) {
            Parser.FToken.AssignTo(Piece);
            AddComment(Piece, Pending);
            continue;
        }
        // A helper (class helper(TBase) for T) is documented as a class is.
        if (Extended && !Helper && StartsHelper(Parser)) {
            Helper = true;
            FKindWord = (FTypeKind == 2 ? std::string("record") : FKindWord) + " helper";
            FTypeKind = 1;
            continue;
        }
        if (Extended && Helper && Kind == tokFor && FHelperFor.empty()) {
            FHelperFor = ReadHelpedType(Parser);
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
                BodyBegins = ReadEscapedName(Parser) || Kind == tokSquareOpen || Kind == tokType ||
                             Kind == tokConst || Kind == tokVar || Kind == tokThreadvar ||
                             Kind == tokResourcestring;
            break;
        }
        if (BodyBegins) {
            BeforeToken.StepBackOneCharacter(Parser);
            break;
        }
    }

    if (Extended) {
        ReadTypeBody(*this, Parser, Pending);
        return;
    }

    // Body.
    for (;;) {
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        switch (Kind) {
        case tokBraceComment:
            Parser.FToken.AssignTo(Piece);
            AddComment(Piece, Pending);
            break;
        case tokPrivate:
        case tokProtected:
        case tokPublic:
        case tokPublished:
            Scope = Kind == tokPrivate     ? lvPrivate
                    : Kind == tokProtected ? lvProtected
                    : Kind == tokPublic    ? lvPublic
                                           : lvPublished;
            Pending.clear();
            break;
        case tokProcedure:
        case tokFunction:
        case tokConstructor:
        case tokDestructor: {
            const TMethodKind MethodKind = Kind == tokProcedure  ? mkProcedure
                                           : Kind == tokFunction ? mkFunction
                                           : Kind == tokConstructor ? mkConstructor
                                                                    : mkDestructor;
            Parser.NextNonJunk();
            if (Parser.Kind() == tokEndOfText)
                return;
            // Only a word can name a method: a stray "}" or backslash would go raw into the RTF.
            if (!IsMemberWord(Parser.Kind())) {
                Pending.clear();
                break;
            }
            THelpMethod* Method = AddMethod(Parser.GetText(), Pending, Scope);
            Method->FMethodKind = MethodKind;
            Method->Parse(Parser);
            Pending.clear();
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
            if (IsMemberWord(Kind) && !InVariant && (InProperty || StartsMemberByLookAhead(Parser))) {
                const std::string Name = Parser.GetText();
                THelpProperty* Member = AddProperty(Name, Pending, Scope);
                Member->Parse(Parser);
                Pending.clear();
                Member->FIsField = !InProperty;
                InProperty = false;
                if (!Member->FIsField && StartsWithOn(Name))
                    Member->FIsEvent = true;
            }
            break;
        }
        if ((Parser.Kind() == tokEnd && !InVariant) || Parser.Kind() == tokEndOfText)
            return;
    }
}

THelpMethod* THelpType::AddMethod(const std::string& Name, const std::string& Comment, TLevel Scope)
{
    auto* Method = new THelpMethod(this);
    // The list upper-cases its keys itself.
    AddRoutine(FMethods, Name, *Method, ExtendedReading());
    Method->FMethodName = Name;
    std::string Directives;
    std::string Description;
    Method->SplitComment(Comment, Directives, Description);
    Method->FDescription = std::move(Description);
    Method->FScope = Scope;
    if (Method->FDescription.empty()) {
        const TOptions& Options = Method->ProjectOptions();
        if (Options.TypeRequireCommentOnMethods)
            Method->MakeInvisible();
    }
    Method->ParseDirectives(Directives);
    return Method;
}

THelpProperty* THelpType::AddProperty(const std::string& Name, const std::string& Comment, TLevel Scope)
{
    auto* Member = new THelpProperty(this);
    FProperties.Add(Name, Member);
    Member->FPropertyName = Name;
    std::string Directives;
    std::string Description;
    Member->SplitComment(Comment, Directives, Description);
    Member->FDescription = std::move(Description);
    Member->FScope = Scope;
    if (Member->FDescription.empty()) {
        const TOptions& Options = Member->ProjectOptions();
        if (Options.TypeRequireCommentOnProperties)
            Member->MakeInvisible();
    }
    Member->ParseDirectives(Directives);
    return Member;
}

THelpMethod* THelpType::FindMethod(const std::string& Name) { return FMethods.Find(Name); }
THelpProperty* THelpType::FindProperty(const std::string& Name) { return FProperties.Find(Name); }

THelpItem* THelpType::FindItem(const std::string& Name)
{
    THelpItem* Result = FindProperty(Name);
    if (!Result)
        Result = FindMethod(Name);
    if (!Result)
        Result = FindNestedType(Name);
    if (Result)
        return Result;
    // Another type of that name first offers its own members of that name. The
    // project-wide answer is asked once: nothing here changes the registry.
    THelpItem* Declared = THelpItem::FindItem(Name);
    if (Declared && Declared != this)
        Result = Declared->FindItem(Name);
    if (!Result && Declared != this)
        Result = Declared;
    return Result;
}

THelpItem* THelpType::FindLinkTarget(const std::string& Name)
{
    THelpItem* Result = nullptr;
    // Only the members that have topics: none of most types', no field of a record's.
    if (WritesMemberTopics()) {
        THelpProperty* Member = FindProperty(Name);
        Result = Member && ListsMember(*Member) ? Member : nullptr;
        if (!Result)
            Result = FindMethod(Name);
    }
    if (!Result)
        Result = FindNestedType(Name);
    if (Result)
        return Result;
    THelpItem* Declared = THelpItem::FindItem(Name);
    if (Declared && Declared != this) {
        auto* DeclaredType = dynamic_cast<THelpType*>(Declared);
        Result = DeclaredType ? DeclaredType->FindLinkTarget(Name) : Declared->FindItem(Name);
    }
    if (!Result && Declared != this)
        Result = Declared;
    return Result;
}

THelpType* THelpType::FindNestedType(const std::string& Name)
{
    THelpUnit* Unit = OwnerUnit();
    if (!Unit)
        return nullptr;
    for (THelpType* T = this; T; T = T->FEnclosing)
        if (T->FHasNestedTypes)
            if (THelpType* Nested = Unit->FindType(T->FTypeName + "." + Name))
                return Nested;
    return nullptr;
}

bool THelpType::ListsMember(const THelpProperty& Member) const { return !(FRecordMembers && Member.FIsField); }

bool THelpType::IsVisible() { return THelpItem::IsVisible() && (!FEnclosing || FEnclosing->IsVisible()); }
