#include "model/HelpUnit.h"

#include "reader/Attributes.h"
#include "reader/DeclarationSyntax.h"
#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "console/HelpProject.h"
#include "model/HelpType.h"
#include "model/HelpVar.h"
#include "model/OperatorNames.h"
#include "reader/TypeParameters.h"
#include "platform/NameCollation.h"
#include "platform/TextTrim.h"
#include "tokenizer/ParserMark.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// What a newly registered item takes from the comment in front of it: the description,
// hiding when undocumented and its kind asks for a comment, then the directive words.
template <class TItem>
void TakeComment(TItem& Item, const std::string& Comment, bool TOptions::*RequireComment)
{
    std::string Directives;
    std::string Description;
    Item.SplitComment(Comment, Directives, Description);
    Item.SetText(Item.FDescription, Description);
    if (Item.FDescription.empty()) {
        const TOptions& Options = Item.ProjectOptions();
        if (Options.*RequireComment)
            Item.MakeInvisible();
    }
    Item.ParseDirectives(Directives);
}

// A later comment for a registered routine adds to what the interface gave it: only a
// description that says something replaces the old one.
void AddToDocumentation(THelpMethod& Method, const std::string& Comment)
{
    std::string Directives;
    std::string Description;
    Method.SplitComment(Comment, Directives, Description);
    if (!Description.empty())
        Method.SetText(Method.FDescription, Description);
    Method.ParseDirectives(Directives);
}

// The declaration of an overloaded routine that an implementation heading stands for: the
// one whose parameter list reads the same, else the first. The parser is left where it was.
THelpMethod* ImplementedOverload(TmPasParser& Parser, const TSortedNameList<THelpMethod>& Routines,
                                 THelpMethod& First, const std::string& Name)
{
    if (First.FOverloadCount <= 1)
        return &First;
    const TParserMark Mark(Parser);
    std::string Parameters;
    Parser.NextNonJunk();
    if (Parser.Kind() == tokRoundOpen)
        Parameters = First.ReadParenthesized(Parser);
    const std::string Signature = ParameterSignature(Parameters);
    Mark.Restore(Parser);
    return MatchingOverload(Routines, First, Name, Signature);
}

// ImplementedOverload among the declarations of the name that are Operators or are not:
// a free operator shares its name (Add for +) with the routines of that name. Null when the
// name has no declaration of that sort.
THelpMethod* ImplementedOfSort(TmPasParser& Parser, const TSortedNameList<THelpMethod>& Routines,
                               THelpMethod& First, const std::string& Name, bool Operators,
                               const std::string& Shown = std::string())
{
    std::vector<THelpMethod*> Sort;
    for (uint32_t N = 1; N <= First.FOverloadCount; ++N) {
        THelpMethod* Method = N == 1 ? &First : Routines.Find(OverloadKey(Name, N));
        if (Method && (Method->FMethodKind == mkOperator) == Operators &&
            (!Operators || SameText(Method->FMethodName, Shown)))
            Sort.push_back(Method);
    }
    if (Sort.size() <= 1)
        return Sort.empty() ? nullptr : Sort.front();
    const TParserMark Mark(Parser);
    std::string Parameters;
    Parser.NextNonJunk();
    if (Parser.Kind() == tokRoundOpen)
        Parameters = First.ReadParenthesized(Parser);
    const std::string Signature = ParameterSignature(Parameters);
    Mark.Restore(Parser);
    for (THelpMethod* Method : Sort)
        if (ParameterSignature(Method->FParameters) == Signature)
            return Method;
    return Sort.front();
}

// Whether a comment is a compiler directive ({$MODE OBJFPC}), which describes nothing.
bool IsDirectiveComment(const std::string& Comment)
{
    size_t First = 0;
    size_t Last = Comment.size();
    TrimBounds(Comment, First, Last);
    return Last - First >= 2 && Comment[First] == '{' && Comment[First + 1] == '$';
}

// Directive words are ordinary identifiers to the language, so they can name things.
bool IsNameToken(TTokenKind Kind)
{
    return Kind == tokIdentifier || IsDirectiveKind(Kind);
}

// Whether the current token of a section is the name that starts a declaration.
bool StartsDeclaration(TmPasParser& Parser)
{
    const TTokenKind Kind = Parser.Kind();
    if (Kind == tokIdentifier)
        return true;
    if (!IsDirectiveKind(Kind))
        return false;
    const TTokenKind Following = PeekSignificant(Parser);
    return Following == tokEqual || Following == tokColon || Following == tokComma;
}

} // namespace

void NotifyParsing(THelpItem& Item, const char* Prefix, std::string_view Name)
{
    THelpProject* Project = Item.Project();
    if (!Project)
        return;
    THelpUnit* Unit = Item.OwnerUnit();
    // The room stays taken while a message is out, in case its receiver parses again.
    if (!Unit || !Unit->FNoticeText.empty()) {
        const std::string Message = std::string(Prefix).append(Name);
        if (Unit)
            Unit->NotifyReading(4, Message);
        else
            Project->Notify(4, Message);
        return;
    }
    struct TRelease {
        std::string& Text;
        ~TRelease() { Text.clear(); }
    } Release{Unit->FNoticeText};
    Release.Text.assign(Prefix).append(Name);
    Unit->NotifyReading(4, Release.Text);
}

void THelpUnit::NotifyReading(int32_t Level, const std::string& Message)
{
    if (FParseLog)
        FParseLog->Add(Level, Message);
    else if (THelpProject* P = Project())
        P->Notify(Level, Message);
}

THelpUnit::THelpUnit(TComponent* AOwner) : THelpItem(AOwner)
{
    FUnitLink = this;
}

THelpUnit::~THelpUnit()
{
    // The declarations go before the store that holds their texts.
    DestroyOwned();
}

THelpConst* THelpUnit::GetConst(int Index) { return FConsts.Object(Index); }
int THelpUnit::ConstCount() { return FConsts.Count(); }
THelpMethod* THelpUnit::GetMethod(int Index) { return FMethods.Object(Index); }
int THelpUnit::MethodCount() { return FMethods.Count(); }
THelpType* THelpUnit::GetType(int Index) { return FTypes.Object(Index); }
int THelpUnit::TypeCount() { return FTypes.Count(); }
THelpVar* THelpUnit::GetVar(int Index) { return FVars.Object(Index); }
int THelpUnit::VarCount() { return FVars.Count(); }

void THelpUnit::ParseConstSection(TmPasParser& Parser) { ParseSection(Parser, scConst); }
void THelpUnit::ParseTypeSection(TmPasParser& Parser) { ParseSection(Parser, scType); }
void THelpUnit::ParseVarSection(TmPasParser& Parser) { ParseSection(Parser, scVar); }

THelpConst* THelpUnit::AddConst(const std::string& Name, const std::string& Comment)
{
    auto* Item = new THelpConst(this);
    FConsts.Add(Name, Item);
    Item->SetText(Item->FConstName, Trim(Name));
    TakeComment(*Item, Comment, &TOptions::ConstRequireComment);
    return Item;
}

THelpMethod* THelpUnit::AddMethod(const std::string& Name, const std::string& Comment)
{
    auto* Item = new THelpMethod(this);
    AddRoutine(FMethods, Name, *Item, ExtendedReading());
    Item->SetText(Item->FMethodName, Trim(Name));
    TakeComment(*Item, Comment, &TOptions::MethodRequireComment);
    return Item;
}

THelpType* THelpUnit::AddType(const std::string& Name, const std::string& Comment)
{
    // A forward declaration (TName = class;) and the full one make one type.
    THelpType* Item = FindType(Name);
    if (!Item) {
        Item = new THelpType(this);
        FTypes.Add(Name, Item);
    }
    Item->SetText(Item->FTypeName, Trim(Name));
    TakeComment(*Item, Comment, &TOptions::TypeRequireComment);
    return Item;
}

THelpType* THelpUnit::AddNestedType(THelpType& Enclosing, const std::string& Name, const std::string& Comment,
                                     TLevel Scope)
{
    const std::string FullName = Enclosing.FTypeName + "." + Trim(Name);
    // A nested forward declaration and the full one make one type, as at unit level.
    THelpType* Item = FindType(FullName);
    if (!Item) {
        Item = new THelpType(this);
        FTypes.Add(FullName, Item);
    }
    Item->SetText(Item->FTypeName, FullName);
    Item->FEnclosing = &Enclosing;
    // Before the comment's directive words, which may give another scope.
    Item->FScope = Scope;
    TakeComment(*Item, Comment, &TOptions::TypeRequireComment);
    Enclosing.FHasNestedTypes = true;
    return Item;
}

THelpVar* THelpUnit::AddVar(const std::string& Name, const std::string& Comment)
{
    auto* Item = new THelpVar(this);
    FVars.Add(Name, Item);
    Item->SetText(Item->FVarName, Trim(Name));
    TakeComment(*Item, Comment, &TOptions::VarRequireComment);
    return Item;
}

THelpConst* THelpUnit::FindConst(const std::string& Name) { return FConsts.Find(Name); }
THelpMethod* THelpUnit::FindMethod(const std::string& Name) { return FMethods.Find(Name); }
THelpType* THelpUnit::FindType(const std::string& Name) { return FTypes.Find(Name); }
THelpVar* THelpUnit::FindVar(const std::string& Name) { return FVars.Find(Name); }

THelpType* THelpUnit::FindTypeOverload(const std::string& Name, int Count)
{
    THelpType* First = FindType(Name);
    if (!First || TypeParameterCount(First->FTypeParameters) == Count)
        return First;
    for (uint32_t N = 2; N <= First->FOverloadCount; ++N) {
        THelpType* Overload = FTypes.Find(OverloadKey(Name, N));
        if (Overload && TypeParameterCount(Overload->FTypeParameters) == Count)
            return Overload;
    }
    return nullptr;
}

THelpType* THelpUnit::AddTypeDeclaration(const std::string& Name, const std::string& TypeParameters,
                                         const std::string& Comment)
{
    THelpType* First = FindType(Name);
    THelpType* Item = First ? FindTypeOverload(Name, TypeParameterCount(TypeParameters)) : nullptr;
    if (!Item) {
        Item = new THelpType(this);
        if (First) {
            Item->FOverload = ++First->FOverloadCount;
            FTypes.Add(OverloadKey(Name, Item->FOverload), Item);
        } else {
            FTypes.Add(Name, Item);
        }
    }
    Item->SetText(Item->FTypeName, Trim(Name));
    Item->SetText(Item->FTypeParameters, TypeParameters);
    TakeComment(*Item, Comment, &TOptions::TypeRequireComment);
    return Item;
}

THelpItem* THelpUnit::FindItem(const std::string& Name, const TNameLookup*)
{
    if (THelpItem* Item = FindConst(Name))
        return Item;
    if (THelpItem* Item = FindVar(Name))
        return Item;
    if (THelpItem* Item = FindMethod(Name))
        return Item;
    return FindType(Name);
}

THelpItem* THelpUnit::AddSectionItem(TUnitSection Section, const std::string& Name, const std::string& Comment)
{
    switch (Section) {
    case scType: return AddType(Name, Comment);
    case scConst: return AddConst(Name, Comment);
    default: return AddVar(Name, Comment);
    }
}

void THelpUnit::RunSection(TmPasParser& Parser, TUnitSection Section)
{
    switch (Section) {
    case scType: ParseTypeSection(Parser); break;
    case scConst: ParseConstSection(Parser); break;
    case scVar: ParseVarSection(Parser); break;
    default: break;
    }
}

void THelpUnit::ParseSection(TmPasParser& Parser, TUnitSection Section)
{
    const bool Extended = ExtendedReading();
    std::string Pending;
    std::string Piece;
    int32_t Position = Parser.FRunPos;
    for (;;) {
        Parser.Next();
        if (Parser.Kind() == tokEndOfText || IsSectionKeyword(Parser))
            break;
        if (Parser.Kind() == tokBraceComment) {
            Parser.FToken.AssignTo(Piece);
            AddComment(Piece, Pending);
        } else if (Extended) {
            if (ParseDeclaration(Parser, Section, Pending))
                Pending.clear();
        } else if (StartsDeclaration(Parser)) {
            THelpItem* Item = AddSectionItem(Section, Parser.GetText(), Pending);
            Item->Parse(Parser);
            Pending.clear();
        }
        Position = Parser.FRunPos;
    }
    // Stepping back rescans the character before the ending keyword, whose bracket (if it
    // is one) the counters hold already.
    const uint8_t Round = Parser.FRoundCount;
    const uint8_t Square = Parser.FSquareCount;
    Parser.SetRunPos(Position - 1);
    Parser.FRoundCount = Round;
    Parser.FSquareCount = Square;
    // What stood after the last declaration belongs to whatever follows the section.
    FSectionComment = std::move(Pending);
}

bool THelpUnit::ParseDeclaration(TmPasParser& Parser, TUnitSection Section, const std::string& Pending)
{
    // An attribute in front of a declaration names nothing; its comment stays pending. One
    // never closed spoils what it stands in front of.
    if (Parser.Kind() == tokSquareOpen)
        return !SkipAttributes(Parser);
    const bool Escaped = ReadEscapedName(Parser);
    if (Section == scType) {
        if (!Escaped && !StartsDeclaration(Parser))
            return false;
        return ParseTypeDeclaration(Parser, Pending, Escaped);
    }
    if (!Escaped && !IsNameKind(Parser.Kind()))
        return false;

    // A const names one constant; a var may name several, which share the type.
    std::vector<std::string> Names{Parser.GetText()};
    const TTokenKind After = PeekSignificant(Parser);
    const bool Sound = Section == scConst ? After == tokEqual || After == tokColon
                                               : After == tokComma ? ReadNameList(Parser, Names) : After == tokColon;
    if (!Sound) {
        // Nothing is documented of what cannot be read.
        SkipSpoiledDeclaration(*this, Parser);
        return true;
    }

    THelpItem* First = AddSectionItem(Section, Names.front(), Pending);
    First->Parse(Parser);
    TText* Text = Section == scConst ? &static_cast<THelpConst*>(First)->FValue
                                          : &static_cast<THelpVar*>(First)->FVarType;
    if (Parser.Kind() == tokSemicolon) {
        const std::string Directives = ReadTrailingDirectives(*this, Parser, false);
        if (!Directives.empty())
            First->SetText(*Text, *Text + Directives);
    }
    for (size_t I = 1; I < Names.size(); ++I) {
        auto* Var = static_cast<THelpVar*>(AddSectionItem(Section, Names[I], Pending));
        NotifyParsing(*Var, "Parsing variable: ", Var->FVarName);
        Var->SetText(Var->FVarType, *Text);
    }
    return true;
}

bool THelpUnit::ParseTypeDeclaration(TmPasParser& Parser, const std::string& Pending, bool Escaped)
{
    // FPC writes "generic" in front of a generic type's name.
    if (!Escaped && IsWord(Parser, "generic")) {
        const TParserMark AtWord(Parser);
        Parser.NextNonJunk();
        if (!ReadEscapedName(Parser) && !IsNameKind(Parser.Kind()))
            AtWord.Restore(Parser);
    }
    const std::string Name = Parser.GetText();
    std::string TypeParameters;
    if (!ReadTypeParameters(Parser, TypeParameters)) {
        PassSpoiledType(Parser, Name);
        return true;
    }
    // Only a name followed by its "=" declares a type: any other word is passed over, so
    // that nothing is documented under it.
    if (PeekSignificant(Parser) != tokEqual)
        return false;
    AddTypeDeclaration(Name, TypeParameters, Pending)->Parse(Parser);
    return true;
}

void THelpUnit::PassSpoiledType(TmPasParser& Parser, const std::string& Name)
{
    const uint8_t Depth = Parser.FRoundCount;
    for (;;) {
        const TParserMark Before(Parser);
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokEndOfText || Kind == tokEnd || IsSectionKeyword(Parser)) {
            Before.Restore(Parser);
            return;
        }
        const bool AtDepth = static_cast<int8_t>(Parser.FRoundCount - Depth) <= 0;
        if (Kind == tokSemicolon && AtDepth)
            return;
        if (Kind == tokEqual && AtDepth) {
            Before.Restore(Parser);
            // Destroyed at once, which takes it out of the unit's components.
            const std::unique_ptr<THelpType> Spoiled(new THelpType(this));
            Spoiled->SetText(Spoiled->FTypeName, Name);
            Spoiled->Parse(Parser);
            return;
        }
    }
}

void THelpUnit::ParseOperator(TmPasParser& Parser, const std::string& Pending)
{
    Parser.NextNonJunk();
    const std::string Name = ReadOperatorName(Parser);
    const char* Word = OperatorIdWord(Name);
    if (!Word)
        return;
    // Registered under its word, so that its id is unique among the routines of that name.
    const std::string Shown = "operator " + Name;
    if (FInImplementation) {
        if (THelpMethod* First = FindMethod(Word))
            if (THelpMethod* Method = ImplementedOfSort(Parser, FMethods, *First, Word, true, Shown))
                AddToDocumentation(*Method, Pending);
        return;
    }
    THelpMethod* Method = AddMethod(Word, Pending);
    Method->FMethodKind = mkOperator;
    Method->SetText(Method->FMethodName, Shown);
    Method->Parse(Parser);
}

void THelpUnit::ParseRoutineName(TmPasParser& Parser, const std::string& Name, TMethodKind Kind,
                                 const std::string& Pending)
{
    const bool Extended = ExtendedReading();
    // Max<T>: a generic routine; in the implementation part also TList<T>.Add.
    std::string TypeParameters;
    if (Extended && !ReadTypeParameters(Parser, TypeParameters)) {
        if (!FInImplementation)
            SkipSpoiledDeclaration(*this, Parser);
        return;
    }
    auto DeclareRoutine = [&] {
        THelpMethod* Method = AddMethod(Name, Pending);
        Method->FMethodKind = Kind;
        Method->SetText(Method->FTypeParameters, TypeParameters);
        Method->Parse(Parser);
    };
    if (THelpMethod* Method = FindMethod(Name)) {
        if (!Extended) {
            AddToDocumentation(*Method, Pending);
            return;
        }
        // A name declared again in the interface is an overload of its own.
        if (!FInImplementation) {
            DeclareRoutine();
            return;
        }
        if (THelpMethod* Implemented = ImplementedOfSort(Parser, FMethods, *Method, Name, false))
            AddToDocumentation(*Implemented, Pending);
        return;
    }
    if (THelpType* Type = FindType(Name)) {
        // TList<T>.Add belongs to the TList that has as many type parameters.
        if (Extended)
            if (THelpType* Overload = FindTypeOverload(Name, TypeParameterCount(TypeParameters)))
                Type = Overload;
        const int32_t Position = Parser.FRunPos;
        const uint8_t Round = Parser.FRoundCount;
        const uint8_t Square = Parser.FSquareCount;
        auto GoBack = [&] {
            // The counters go back with the position. They are set before the call so that
            // the token it scans at that position counts once, even when it is a bracket.
            Parser.FRoundCount = Round;
            Parser.FSquareCount = Square;
            Parser.SetRunPos(Position);
        };
        Parser.NextNonJunk();
        if (Parser.Kind() != tokPoint) {
            GoBack();
            return;
        }
        Parser.NextNonJunk();
        if (!IsNameToken(Parser.Kind()) && !(ExtendedReading() && ReadEscapedName(Parser)))
            return;
        std::string MethodName = Parser.GetText();
        // A method of a nested type: TOuter.TInner.Name.
        while (ExtendedReading() && !Type->FindMethod(MethodName) && PeekSignificant(Parser) == tokPoint) {
            THelpType* Nested = FindType(Type->FTypeName + "." + MethodName);
            if (!Nested)
                break;
            Type = Nested;
            Parser.NextNonJunk();
            Parser.NextNonJunk();
            if (!IsNameToken(Parser.Kind()) && !ReadEscapedName(Parser))
                return;
            MethodName = Parser.GetText();
        }
        if (THelpMethod* Method = Type->FindMethod(MethodName)) {
            if (Extended) {
                // A generic method's type parameters stand between its name and its list.
                std::string MethodTypeParameters;
                ReadTypeParameters(Parser, MethodTypeParameters);
                Method = ImplementedOverload(Parser, Type->FMethods, *Method, MethodName);
            }
            AddToDocumentation(*Method, Pending);
        } else {
            GoBack();
        }
        return;
    }
    if (!FInImplementation)
        DeclareRoutine();
}

void THelpUnit::ReadUnitClause(TmPasParser& Parser)
{
    // Only names and the points between them are taken, so what follows is read as usual.
    std::string Declared;
    while (IsNameToken(PeekSignificant(Parser))) {
        Parser.NextNonJunk();
        Parser.FToken.AppendTo(Declared);
        if (PeekSignificant(Parser) != tokPoint)
            break;
        Parser.NextNonJunk();
        Declared += '.';
    }
    // The file gives the name; the clause only its letter case.
    if (SameText(Declared, FUnitName))
        FUnitName = Declared;
}

void THelpUnit::Parse(TmPasParser& Parser)
{
    NotifyReading(4, "Parsing unit file: " + FUnitName);

    std::string Pending;
    // An include file met inside a section continues that section.
    if (!FInImplementation && FSection != scNone) {
        RunSection(Parser, FSection);
        Pending = std::move(FSectionComment);
    }
    FSection = scNone;

    std::string Piece;
    int Kind = 0;
    // The extended reading describes the unit with the last comment of the unit file
    // between its unit clause and "interface" that is no compiler directive.
    bool InUnitHeader = false;
    std::string UnitComment;
    for (;;) {
        Parser.Next();
        const TTokenKind Token = Parser.Kind();
        if (Token == tokEndOfText)
            break;

        // A comment belongs to the declaration it stands before: every significant token
        // that is neither a routine keyword nor a routine's name makes it stale.
        bool KeepsPending = false;
        switch (Token) {
        case tokBraceComment:
            Parser.FToken.AssignTo(Piece);
            AddComment(Piece, Pending);
            KeepsPending = true;
            if (InUnitHeader && !IsDirectiveComment(Pending))
                UnitComment = Pending;
            break;
        case tokSpace:
        case tokLineBreak:
        case tokCommentLineBreak:
        case tokParenComment:
        case tokSlashComment:
        case tokClass:
            KeepsPending = true;
            break;
        case tokProcedure:
        case tokFunction:
        case tokConstructor:
        case tokDestructor:
            Kind = RoutineKind(Token);
            KeepsPending = true;
            break;
        case tokResourcestring:
        case tokThreadvar:
            // The extended reading reads them as a const and a var section.
            if (!ExtendedReading())
                break;
            [[fallthrough]];
        case tokConst:
        case tokType:
        case tokVar: {
            // A const or var inside brackets belongs to a parameter list.
            const bool Enters =
                !FInImplementation && (Token == tokType || Parser.FRoundCount == 0);
            if (Enters) {
                FSection = Token == tokType                                  ? scType
                           : Token == tokConst || Token == tokResourcestring ? scConst
                                                                             : scVar;
                RunSection(Parser, FSection);
                FSection = scNone;
                Pending = std::move(FSectionComment);
                KeepsPending = true;
            }
            break;
        }
        case tokImplementation:
            FInImplementation = true;
            break;
        case tokSquareOpen:
            // An attribute in front of a routine names nothing; the routine's comment stays.
            if (ExtendedReading() && !FInImplementation && Kind == 0)
                KeepsPending = SkipAttributes(Parser);
            break;
        case tokUnit:
            if (ExtendedReading() && FIncludeChain.size() <= 1 && !FInImplementation) {
                ReadUnitClause(Parser);
                InUnitHeader = true;
            }
            break;
        case tokInterface:
            if (InUnitHeader) {
                std::string Directives;
                SplitComment(UnitComment, Directives, FDescription);
                InUnitHeader = false;
            }
            break;
        default:
            if (Kind != 0 && (IsNameToken(Token) || (ExtendedReading() && ReadEscapedName(Parser)))) {
                ParseRoutineName(Parser, Parser.GetText(), static_cast<TMethodKind>(Kind), Pending);
                Kind = 0;
            } else if (Kind == 0 && Token == tokIdentifier && ExtendedReading()) {
                if (IsWord(Parser, "operator") && StartsOperatorDeclaration(Parser)) {
                    ParseOperator(Parser, Pending);
                } else if (IsWord(Parser, "generic")) {
                    // The comment in front of a generic routine is the routine's.
                    const TTokenKind Next = PeekSignificant(Parser);
                    KeepsPending = Next == tokProcedure || Next == tokFunction;
                }
            }
            break;
        }
        if (!KeepsPending)
            Pending.clear();
        if (Parser.Kind() == tokEndOfText)
            break;
    }
}

void THelpUnit::CompactLists()
{
    FConsts.Compact();
    FVars.Compact();
    FMethods.Compact();
    FTypes.Compact();
    for (int I = 0; I < FTypes.Count(); ++I)
        if (THelpType* Type = FTypes.Object(I)) {
            Type->FMethods.Compact();
            Type->FProperties.Compact();
        }
}
