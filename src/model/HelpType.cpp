#include "model/HelpType.h"

#include "reader/DeclarationSyntax.h"
#include "model/HelpMethod.h"
#include "console/HelpProject.h"
#include "model/HelpProperty.h"
#include "model/HelpUnit.h"
#include "reader/TypeBodyReader.h"
#include "reader/TypeParameters.h"
#include "platform/NameCollation.h"
#include "platform/TextTrim.h"
#include "tokenizer/ParserMark.h"

#include <cctype>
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

/// On "sealed" or "abstract" after class or object (class sealed(TBase)): the word in
/// lower case; null for anything else, a member of that name too, which a colon or a
/// comma follows.
const char* ClassModifier(TmPasParser& Parser)
{
    if (!IsMemberWord(Parser.Kind()))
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

bool IsJunk(TTokenKind Kind)
{
    return Kind == tokSpace || Kind == tokLineBreak || Kind == tokCommentLineBreak || Kind == tokBraceComment ||
           Kind == tokParenComment || Kind == tokSlashComment;
}

// Called on the "(" of a class-like type's ancestor list; leaves the parser on its ")".
void ReadAncestorList(THelpType& Type, TmPasParser& Parser)
{
    if (!Type.ExtendedReading()) {
        // The last identifier inside the brackets wins.
        do {
            Parser.NextNonJunk();
            if (Parser.Kind() == tokIdentifier)
                Type.SetText(Type.FAncestor, Parser.FToken.View());
        } while (Parser.Kind() != tokRoundClose && Parser.Kind() != tokEndOfText);
        return;
    }
    // The list is kept as written; the names inside a specialization's "<...>"
    // (specialize TFPGList<TShape>) are its type arguments, not ancestors, and the names
    // after the first comma are the interfaces the type implements.
    std::string List;
    int Angle = 0;
    bool Blank = false;
    bool Interfaces = false;
    for (;;) {
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokRoundClose || Kind == tokEndOfText)
            break;
        if (IsJunk(Kind)) {
            Blank = true;
            continue;
        }
        if (Blank && !List.empty() && Kind != tokComma)
            List += ' ';
        Blank = false;
        if (Kind == tokLess)
            ++Angle;
        else if (Kind == tokGreater && Angle > 0)
            --Angle;
        else if (Kind == tokComma && Angle == 0)
            Interfaces = true;
        else if (Kind == tokIdentifier && Angle == 0 && !Interfaces && !IsWord(Parser, "specialize"))
            Type.SetText(Type.FAncestor, Parser.FToken.View());
        Parser.FToken.AppendTo(List);
    }
    if (!List.empty() || Type.FAsWritten)
        Type.AsWritten().AncestorList = std::move(List);
}

// Called on the "=" of a type declaration whose next token is "(": in the extended reading,
// reads an enumeration's values, each with the comment written in front of it, and gives
// its declaration as a list of them, "(red, green = 2, blue)"; leaves the parser on the
// ")". False, the parser as it was, for anything but an enumeration (a subrange that begins
// with a bracket, a list that never closes).
bool ReadEnumeration(THelpType& Type, TmPasParser& Parser,
                     std::vector<THelpType::TAsWritten::TEnumValue>& Values, std::string& Declaration)
{
    const TParserMark Start(Parser);
    Parser.NextNonJunk();
    const uint8_t Depth = Parser.FRoundCount;
    Values.clear();
    std::string Pending;
    std::string Directives;
    // Whether the value being read is still open: its name read, its "," or ")" not yet.
    bool Open = false;
    bool Blank = false;
    for (;;) {
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokEndOfText || Kind == tokSemicolon || Kind == tokEnd) {
            Start.Restore(Parser);
            Values.clear();
            return false;
        }
        if (Parser.FRoundCount < Depth)
            break;
        if (Kind == tokBraceComment && !Open) {
            // A comment's first piece begins with its brace; its later lines add to it.
            if (Parser.FToken.Size() > 0 && *Parser.FToken.Data() == '{')
                Pending.clear();
            else
                Pending += "\r\n";
            Parser.FToken.AppendTo(Pending);
            continue;
        }
        if (IsJunk(Kind)) {
            Blank = true;
            continue;
        }
        if (Kind == tokComma && Parser.FRoundCount == Depth) {
            Open = false;
            Blank = false;
            continue;
        }
        if (Open) {
            // What the name is given: "= 2", ":= Ord('a')".
            std::string& Text = Values.back().Declaration;
            if (Blank)
                Text += ' ';
            Parser.FToken.AppendTo(Text);
        } else if (Parser.FRoundCount == Depth && (IsNameKind(Kind) || ReadEscapedName(Parser))) {
            Values.emplace_back();
            Values.back().Declaration = Parser.GetText();
            Type.SplitComment(Pending, Directives, Values.back().Description);
            Pending.clear();
            Open = true;
        } else {
            Start.Restore(Parser);
            Values.clear();
            return false;
        }
        Blank = false;
    }
    // Only the end of the declaration, or a hint such as deprecated, may follow the list.
    const TTokenKind After = PeekSignificant(Parser);
    if (Values.empty() || (After != tokSemicolon && After != tokIdentifier)) {
        Start.Restore(Parser);
        Values.clear();
        return false;
    }
    Declaration = "(";
    for (const THelpType::TAsWritten::TEnumValue& Value : Values) {
        if (Declaration.size() > 1)
            Declaration += ", ";
        Declaration += Value.Declaration;
    }
    Declaration += ')';
    return true;
}

} // namespace

THelpType::THelpType(TComponent* AOwner) : THelpItem(AOwner)
{
    FTypeLink = this;
}

THelpType::TAsWritten& THelpType::AsWritten()
{
    if (!FAsWritten)
        FAsWritten = std::make_unique<TAsWritten>();
    return *FAsWritten;
}

std::string THelpType::JumpName() const
{
    if (FOverload <= 1)
        return FTypeName.str();
    return FTypeName + "." + std::to_string(FOverload);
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
    // Put together here, and kept with the unit's texts once complete.
    std::string Declaration = FDeclaration.str();
    if (Extended && PeekSignificant(Parser) == tokRoundOpen) {
        std::vector<TAsWritten::TEnumValue> Values;
        if (ReadEnumeration(*this, Parser, Values, Declaration)) {
            Values.shrink_to_fit();
            AsWritten().Values = std::move(Values);
        }
    }
    do {
        const TTokenKind Previous = Parser.Kind();
        Parser.Next();
        bool Complex = true;
        // packed record, bitpacked record, packed class: shown with the kind word.
        if (Extended && (Parser.Kind() == tokClass || Parser.Kind() == tokObject || Parser.Kind() == tokRecord)) {
            const char* Packing = PackingWord(Declaration);
            if (Packing || FAsWritten)
                AsWritten().Packing = Packing ? Packing : "";
        }
        switch (Parser.Kind()) {
        case tokClass:
            // A class-reference type (class of TFoo) is text like any other type.
            if (PeekSignificant(Parser) == tokOf) {
                Parser.FToken.AppendTo(Declaration);
                Complex = false;
            } else {
                FTypeKind = tkClass;
                SetText(FKindWord, "class");
                ParseComplexType(Parser);
            }
            break;
        case tokObject:
            FTypeKind = tkObject;
            SetText(FKindWord, "object");
            ParseComplexType(Parser);
            break;
        case tokInterface:
        case tokDispinterface:
            FTypeKind = tkInterface;
            SetText(FKindWord, Parser.Kind() == tokInterface ? "interface" : "dispinterface");
            ParseComplexType(Parser);
            break;
        case tokRecord:
            FTypeKind = tkRecord;
            ParseComplexType(Parser);
            break;
        case tokType:
            // A type helper (type helper for Integer); else a type of its own (type Integer).
            if (Extended && StartsHelperAfter(Parser)) {
                FTypeKind = tkClass;
                SetText(FKindWord, "type");
                ParseComplexType(Parser);
            } else {
                Parser.FToken.AppendTo(Declaration);
                Complex = false;
            }
            break;
        case tokProcedure:
            FTypeKind = tkProcedure;
            ParseProcedureType(Parser);
            Complex = false;
            break;
        case tokFunction:
            FTypeKind = tkFunction;
            ParseProcedureType(Parser);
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
            SetText(FDeclaration, Declaration);
            ReadAfterBody(*this, Parser);
            return;
        }
    } while (Parser.Kind() != tokSemicolon && Parser.Kind() != tokEndOfText);
    SetText(FDeclaration, Declaration);
}

void THelpType::ParseProcedureType(TmPasParser& Parser)
{
    FParameters.clear();
    if (PeekSignificant(Parser) == tokRoundOpen) {
        Parser.NextNonJunk();
        SetText(FParameters, ReadParenthesized(Parser));
    }
    if (FTypeKind == tkFunction) {
        do
            Parser.Next();
        while (Parser.Kind() != tokColon && Parser.Kind() != tokEndOfText);
    }
    SetText(FResultType, Trim(ReadToSemicolon(Parser)));
    if (Parser.Kind() != tokSemicolon)
        return;

    // The directives after the declaration belong to it: the extended reading shows them,
    // a macro name such as extdecl among them, which would otherwise be taken for the next
    // type.
    if (ExtendedReading()) {
        std::string Directives = ReadHeadingDirectives(*this, Parser);
        if (!Directives.empty() || FAsWritten)
            AsWritten().Directives = std::move(Directives);
        return;
    }
    // A calling convention after the declaration belongs to it and is dropped.
    const TSavedPosition AfterSemicolon(Parser);
    Parser.NextNonJunk();
    if (IsDirectiveKind(Parser.Kind()))
        ReadToSemicolon(Parser);
    else
        AfterSemicolon.StepBackOneCharacter(Parser);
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
    bool ListRead = false;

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
            ReadAncestorList(*this, Parser);
            ListRead = true;
            continue;
        }
        // class sealed, class abstract: shown with the kind word.
        if (Extended && !Helper && !ListRead && (FTypeKind == tkClass || FTypeKind == tkObject))
            if (const char* Modifier = ClassModifier(Parser)) {
                SetText(FKindWord, FKindWord + " " + Modifier);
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
            SetText(FKindWord, (FTypeKind == tkRecord ? std::string("record") : FKindWord.str()) + " helper");
            FTypeKind = tkClass;
            continue;
        }
        if (Extended && Helper && Kind == tokFor && FHelperFor.empty()) {
            SetText(FHelperFor, ReadHelpedType(Parser));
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
    Method->SetText(Method->FMethodName, Name);
    std::string Directives;
    std::string Description;
    Method->SplitComment(Comment, Directives, Description);
    Method->SetText(Method->FDescription, Description);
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
    Member->SetText(Member->FPropertyName, Name);
    std::string Directives;
    std::string Description;
    Member->SplitComment(Comment, Directives, Description);
    Member->SetText(Member->FDescription, Description);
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

THelpItem* THelpType::FindItem(const std::string& Name, const TNameLookup* Build)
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
    THelpItem* Declared = THelpItem::FindItem(Name, Build);
    if (Declared && Declared != this)
        Result = Declared->FindItem(Name, Build);
    if (!Result && Declared != this)
        Result = Declared;
    return Result;
}

THelpItem* THelpType::FindLinkTarget(const std::string& Name, const TNameLookup* Build)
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
    THelpItem* Declared = THelpItem::FindItem(Name, Build);
    if (Declared && Declared != this) {
        auto* DeclaredType = dynamic_cast<THelpType*>(Declared);
        Result = DeclaredType ? DeclaredType->FindLinkTarget(Name, Build) : Declared->FindItem(Name, Build);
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
