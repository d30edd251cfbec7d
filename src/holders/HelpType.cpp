#include "holders/HelpType.h"

#include "holders/DeclarationSyntax.h"
#include "holders/HelpMethod.h"
#include "holders/HelpProject.h"
#include "holders/HelpProperty.h"
#include "holders/HelpUnit.h"
#include "holders/TypeParameters.h"
#include "platform/NameCollation.h"
#include "platform/TextTrim.h"
#include "tokenizer/ParserMark.h"

#include <string>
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

// The extended reading of a member that may begin at the current token: a property, or
// the fields of a comma list, each with the type and the directives after its ";". What
// cannot be read is passed over up to its ";" or end, documenting nothing.
void ParseMember(THelpType& Type, TmPasParser& Parser, std::string& Pending, TLevel Scope, bool& InProperty)
{
    if (!ReadEscapedName(Parser) && !IsMemberWord(Parser.Kind()))
        return;
    if (InProperty) {
        InProperty = false;
        const std::string Name = Parser.GetText();
        THelpProperty* Member = Type.AddProperty(Name, Pending, Scope);
        Member->Parse(Parser);
        Member->FIsEvent = StartsWithOn(Name);
        Pending.clear();
        return;
    }
    const TTokenKind After = PeekSignificant(Parser);
    if (After != tokColon && After != tokComma)
        return;
    std::vector<std::string> Names{Parser.GetText()};
    if (After == tokComma && !ReadNameList(Parser, Names)) {
        SkipSpoiledDeclaration(Type, Parser);
        Pending.clear();
        return;
    }
    THelpProperty* First = Type.AddProperty(Names.front(), Pending, Scope);
    First->FIsField = true;
    First->Parse(Parser);
    if (Parser.Kind() == tokSemicolon) {
        // Shown after the type: "Pointer; deprecated" and the topic's own ";".
        const std::string Directives = ReadTrailingDirectives(Type, Parser, true);
        if (!Directives.empty())
            First->FPropertyType.append(";").append(Directives, 0, Directives.size() - 1);
    }
    for (size_t I = 1; I < Names.size(); ++I) {
        THelpProperty* Member = Type.AddProperty(Names[I], Pending, Scope);
        NotifyParsing(*Member, "Parsing property: ", Member->FPropertyName);
        Member->FIsField = true;
        Member->FPropertyType = First->FPropertyType;
    }
    Pending.clear();
}

// Called on the "case" of a variant part: a named tag (case Tag: T of) is a field of type
// T. True when the part's "of" was reached, which leaves the parser on it; false for a
// part spoiled before it (the parser is left on the ";" or end that ends it).
bool ReadVariantTag(THelpType& Type, TmPasParser& Parser, const std::string& Pending, TLevel Scope)
{
    Parser.NextNonJunk();
    std::string Tag;
    if ((ReadEscapedName(Parser) || IsMemberWord(Parser.Kind())) && PeekSignificant(Parser) == tokColon) {
        Tag = Parser.GetText();
        Parser.NextNonJunk();
    }
    // Up to the "of": the tag's type (an unnamed tag's type is not kept).
    const uint8_t Depth = Parser.FRoundCount;
    std::string TagType;
    TTokenKind Previous = Parser.Kind();
    for (;;) {
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokOf && Parser.FRoundCount == Depth)
            break;
        if (Kind == tokEndOfText || Kind == tokEnd || (Kind == tokSemicolon && Parser.FRoundCount <= Depth))
            return false;
        if (Kind != tokSpace || (!TagType.empty() && Previous != tokSpace))
            Parser.FToken.AppendTo(TagType);
        Previous = Kind;
    }
    if (!Tag.empty()) {
        THelpProperty* Member = Type.AddProperty(Tag, Pending, Scope);
        NotifyParsing(*Member, "Parsing property: ", Member->FPropertyName);
        Member->FIsField = true;
        Member->FPropertyType = Trim(TagType);
    }
    return true;
}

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
                Type.FAncestor = Parser.GetText();
        } while (Parser.Kind() != tokRoundClose && Parser.Kind() != tokEndOfText);
        return;
    }
    // The list is kept as written; the names inside a specialization's "<...>"
    // (specialize TFPGList<TShape>) are its type arguments, not ancestors.
    std::string List;
    int Angle = 0;
    bool Blank = false;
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
        else if (Kind == tokIdentifier && Angle == 0 && !IsWord(Parser, "specialize"))
            Type.FAncestor = Parser.GetText();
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
        return FTypeName;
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
    if (ExtendedReading() && PeekSignificant(Parser) == tokRoundOpen) {
        std::vector<TAsWritten::TEnumValue> Values;
        if (ReadEnumeration(*this, Parser, Values, FDeclaration)) {
            Values.shrink_to_fit();
            AsWritten().Values = std::move(Values);
        }
    }
    do {
        const TTokenKind Previous = Parser.Kind();
        Parser.Next();
        switch (Parser.Kind()) {
        case tokClass:
            // A class-reference type (class of TFoo) is text like any other type.
            if (PeekSignificant(Parser) == tokOf) {
                Parser.FToken.AppendTo(FDeclaration);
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
        case tokProcedure:
            FTypeKind = 3;
            ParseProcedureType(Parser);
            break;
        case tokFunction:
            FTypeKind = 4;
            ParseProcedureType(Parser);
            break;
        case tokSemicolon:
            if (Parser.FRoundCount == 0) {
                FDeclaration = JoinLines(FDeclaration);
                // Kept until the end of the run: no room left over from appending.
                FDeclaration.shrink_to_fit();
            }
            break;
        case tokSpace:
            if (Previous != tokSpace && !FDeclaration.empty())
                FDeclaration += ' ';
            break;
        default:
            Parser.FToken.AppendTo(FDeclaration);
            break;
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
    // The extended reading reads a record's variant parts: the bracket depth of the labels
    // of each part being read, innermost last.
    std::vector<uint8_t> Variants;

    // Header: ancestor list and whatever stands before the first member.
    for (;;) {
        const TSavedPosition BeforeToken(Parser);
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokEndOfText || Kind == tokSemicolon)
            return;
        if (Kind == tokRoundOpen) {
            ReadAncestorList(*this, Parser);
            continue;
        }
        if (Kind == tokBraceComment) {
            Parser.FToken.AssignTo(Piece);
            AddComment(Piece, Pending);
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
            // So does an escaped name (&Type) in the extended reading.
            if (!BodyBegins && Extended && ReadEscapedName(Parser))
                BodyBegins = true;
            break;
        }
        if (BodyBegins) {
            BeforeToken.StepBackOneCharacter(Parser);
            break;
        }
    }

    // Body.
    // Whether the last word read was "class", which begins a class method's heading.
    bool AfterClass = false;
    for (;;) {
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        // A ")" that closes the list around a nested variant part ends that part.
        while (!Variants.empty() && Parser.FRoundCount < Variants.back())
            Variants.pop_back();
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
            std::string Name;
            std::string TypeParameters;
            if (!ReadRoutineName(*this, Parser, Name, TypeParameters)) {
                Pending.clear();
                break;
            }
            THelpMethod* Method = AddMethod(Name, Pending, Scope);
            Method->FMethodKind = MethodKind;
            Method->FTypeParameters = std::move(TypeParameters);
            Method->FClassMethod = Extended && AfterClass;
            Method->Parse(Parser);
            Pending.clear();
            break;
        }
        case tokProperty:
            InProperty = true;
            break;
        case tokCase:
            if (Extended) {
                if (ReadVariantTag(*this, Parser, Pending, Scope))
                    Variants.push_back(Parser.FRoundCount);
                Pending.clear();
            } else {
                InVariant = true;
            }
            break;
        case tokEnd:
            InVariant = false;
            break;
        default:
            if (Extended) {
                // The labels of a variant part ("0, 1:") name no members.
                if (Variants.empty() || Parser.FRoundCount != Variants.back())
                    ParseMember(*this, Parser, Pending, Scope, InProperty);
                break;
            }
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
        if (!IsJunk(Kind))
            AfterClass = Kind == tokClass;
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

THelpItem* THelpType::FindItem(const std::string& Name, const TBuildContext* Build)
{
    THelpItem* Result = FindProperty(Name);
    if (!Result)
        Result = FindMethod(Name);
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

THelpItem* THelpType::FindLinkTarget(const std::string& Name, const TBuildContext* Build)
{
    THelpItem* Result = nullptr;
    // Only class-like types write topics for their members.
    if (IsClassLike()) {
        Result = FindProperty(Name);
        if (!Result)
            Result = FindMethod(Name);
        if (Result)
            return Result;
    }
    THelpItem* Declared = THelpItem::FindItem(Name, Build);
    if (Declared && Declared != this) {
        auto* DeclaredType = dynamic_cast<THelpType*>(Declared);
        Result = DeclaredType ? DeclaredType->FindLinkTarget(Name, Build) : Declared->FindItem(Name, Build);
    }
    if (!Result && Declared != this)
        Result = Declared;
    return Result;
}
