#include "reader/UnitReader.h"

#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpVar.h"
#include "model/OperatorNames.h"
#include "platform/FileNames.h"
#include "platform/FileSystem.h"
#include "platform/NameCollation.h"
#include "platform/TextTrim.h"
#include "reader/Attributes.h"
#include "reader/ConstReader.h"
#include "reader/DeclarationSyntax.h"
#include "reader/OperatorSyntax.h"
#include "reader/RoutineNames.h"
#include "reader/RoutineReader.h"
#include "reader/SourceText.h"
#include "reader/TypeParameters.h"
#include "reader/TypeReader.h"
#include "reader/VarReader.h"
#include "tokenizer/ConditionalFilter.h"
#include "tokenizer/DeclarationText.h"
#include "tokenizer/DefinedSymbols.h"
#include "tokenizer/ParserMark.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The declaration of an overloaded routine that an implementation heading stands for: the
// one whose parameter list reads the same, else the first. The parser is left where it was.
THelpMethod* ImplementedOverload(TmPasParser& Parser, const TSortedNameList<THelpMethod>& Routines, THelpMethod& First,
                                 const std::string& Name)
{
    if (First.FOverloadCount <= 1)
        return &First;
    const TParserMark Mark(Parser);
    std::string Parameters;
    Parser.NextNonJunk();
    if (Parser.Kind() == tokRoundOpen)
        Parameters = ReadParenthesized(Parser);
    const std::string Signature = ParameterSignature(Parameters);
    Mark.Restore(Parser);
    return MatchingOverload(Routines, First, Name, Signature);
}

// ImplementedOverload among the declarations of the name that are Operators or are not:
// a free operator shares its name (Add for +) with the routines of that name. Null when the
// name has no declaration of that sort.
THelpMethod* ImplementedOfSort(TmPasParser& Parser, const TSortedNameList<THelpMethod>& Routines, THelpMethod& First,
                               const std::string& Name, bool Operators, const std::string& Shown = std::string())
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
        Parameters = ReadParenthesized(Parser);
    const std::string Signature = ParameterSignature(Parameters);
    Mark.Restore(Parser);
    for (THelpMethod* Method : Sort)
        if (ParameterSignature(Method->FParameters) == Signature)
            return Method;
    return Sort.front();
}

} // namespace

TUnitReader::TUnitReader(THelpUnit& Unit, TReadOptions Options)
    : FUnit(Unit), FOptions(std::move(Options)), FReading(TSourceReading::Of(FOptions.Reading)),
      FComments(FOptions.Options, FReading.CommentForms()), FIncludes(FOptions, FReading, Unit.FPath)
{
}

TUnitReader::~TUnitReader() = default;

void TUnitReader::NotifyReading(int32_t Level, const std::string& Message) { FOptions.Tell(Level, Message); }

void TUnitReader::NotifyParsing(const char* Prefix, std::string_view Name)
{
    // The room stays taken while a message is out, in case its receiver parses again.
    if (!FNoticeText.empty()) {
        NotifyReading(4, std::string(Prefix).append(Name));
        return;
    }
    struct TRelease {
        std::string& Text;
        ~TRelease() { Text.clear(); }
    } Release{FNoticeText};
    Release.Text.assign(Prefix).append(Name);
    NotifyReading(4, Release.Text);
}

void TUnitReader::NotifyTooDeep(const TmPasParser& Parser, const std::string& What, int Depth)
{
    for (const std::string& Told : FToldTooDeep)
        if (Told == What)
            return;
    FToldTooDeep.push_back(What);
    const char* const Text = Parser.FToken.FBuffer ? Parser.FToken.FBuffer : "";
    size_t Line = 1;
    for (int32_t I = 0; I < Parser.FToken.FStart && Text[I]; ++I)
        Line += Text[I] == '\n';
    NotifyReading(1, "Unit " + FFileName + ": " + What + " nested deeper than " + std::to_string(Depth) + " at line " +
                         std::to_string(Line) + (FIncludes.InUnitFile() ? "" : " of an include file") +
                         " are not documented");
}

void TUnitReader::ReadFile(const std::string& FileName)
{
    FFileName = FileName;
    std::vector<std::string> Faults;
    const std::string Text = LoadSourceText(FileName, FOptions.Reading, Faults);
    for (const std::string& Fault : Faults)
        NotifyReading(FOptions.FaultLevel, "ERROR: Unit " + FileName + ": " + Fault);
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    FIncludes.FChain.assign(1, FileSystem().FileIdentity(FileName));
    FUnit.FSourceFiles.assign(1, ExtractFileName(FileName));
    FLines.assign(1, TSourceLines(Text.c_str(), Text.size(), 0));
    // Conditional compilation starts from the options before the unit and the defines of
    // the configuration; the unit's own directives add to them as it is read.
    TDefinedSymbols Symbols;
    std::optional<TConditionalFilter> Filter;
    if (Extended()) {
        for (int I = 0; I < FOptions.CompOptions.Count(); ++I)
            Symbols.DefineOption(FOptions.CompOptions.Key(I));
        Symbols.DefineList(FOptions.Defines);
        Symbols.FOnUnknownCondition = [&](const char* In, int32_t Line, std::string_view Expression) {
            NotifyReading(1, "Unit " + FileName + ": condition not evaluated at line " + std::to_string(Line) +
                                 (In == Text.c_str() ? "" : " of an include file") +
                                 ", taken as true: " + std::string(Expression));
        };
        Filter.emplace(Text.c_str(), Symbols);
        Parser.FFilter = &*Filter;
        FDefinedSymbols = &Symbols;
    }
    // Neither the symbols nor the unit's text outlive the reading, also when it raises.
    struct TSymbolsScope {
        TUnitReader& Reader;
        ~TSymbolsScope()
        {
            Reader.FDefinedSymbols = nullptr;
            Reader.FLines.clear();
        }
    } SymbolsScope{*this};
    Parse(Parser);
    FIncludes.FChain.clear();
}

void TUnitReader::Place(THelpItem& Item, int32_t At)
{
    if (!FLines.empty())
        Item.SetSource(FLines.back().File(), FLines.back().LineOf(At));
}

void TUnitReader::ParseConstSection(TmPasParser& Parser) { ParseSection(Parser, scConst); }
void TUnitReader::ParseTypeSection(TmPasParser& Parser) { ParseSection(Parser, scType); }
void TUnitReader::ParseVarSection(TmPasParser& Parser) { ParseSection(Parser, scVar); }

THelpConst* TUnitReader::AddConst(const std::string& Name, const std::string& Comment, int32_t At)
{
    THelpConst* Item = FUnit.AddConst(Name);
    FComments.TakeComment(*Item, Comment, FOptions.Options.ConstRequireComment);
    Place(*Item, At);
    return Item;
}

THelpMethod* TUnitReader::AddMethod(const std::string& Name, const std::string& Comment, int32_t At)
{
    THelpMethod* Item = FUnit.AddMethod(Name, FReading.KeepsOverloads());
    FComments.TakeComment(*Item, Comment, FOptions.Options.MethodRequireComment);
    Place(*Item, At);
    return Item;
}

THelpType* TUnitReader::AddType(const std::string& Name, const std::string& Comment, int32_t At)
{
    THelpType* Item = FUnit.AddType(Name);
    FComments.TakeComment(*Item, Comment, FOptions.Options.TypeRequireComment);
    Place(*Item, At);
    return Item;
}

THelpVar* TUnitReader::AddVar(const std::string& Name, const std::string& Comment, int32_t At)
{
    THelpVar* Item = FUnit.AddVar(Name);
    FComments.TakeComment(*Item, Comment, FOptions.Options.VarRequireComment);
    Place(*Item, At);
    return Item;
}

THelpType* TUnitReader::AddNestedType(THelpType& Enclosing, const std::string& Name, const std::string& Comment,
                                      TLevel Scope, int32_t At)
{
    // The scope goes before the comment's directive words, which may give another.
    THelpType* Item = FUnit.AddNestedType(Enclosing, Name, Scope);
    FComments.TakeComment(*Item, Comment, FOptions.Options.TypeRequireComment);
    Place(*Item, At);
    return Item;
}

THelpType* TUnitReader::FindTypeOverload(const std::string& Name, int Count)
{
    THelpType* First = FUnit.FindType(Name);
    if (!First || TypeParameterCount(First->FTypeParameters) == Count)
        return First;
    for (uint32_t N = 2; N <= First->FOverloadCount; ++N) {
        THelpType* Overload = FUnit.FTypes.Find(OverloadKey(Name, N));
        if (Overload && TypeParameterCount(Overload->FTypeParameters) == Count)
            return Overload;
    }
    return nullptr;
}

THelpType* TUnitReader::AddTypeDeclaration(const std::string& Name, const std::string& TypeParameters,
                                           const std::string& Comment, int32_t At)
{
    THelpType* First = FUnit.FindType(Name);
    THelpType* Item = First ? FindTypeOverload(Name, TypeParameterCount(TypeParameters)) : nullptr;
    if (!Item) {
        Item = new THelpType(&FUnit);
        if (First) {
            Item->FOverload = ++First->FOverloadCount;
            FUnit.FTypes.Add(OverloadKey(Name, Item->FOverload), Item);
        } else {
            FUnit.FTypes.Add(Name, Item);
        }
    }
    Item->SetText(Item->FTypeName, Trim(Name));
    Item->SetText(Item->FTypeParameters, TypeParameters);
    Item->FTypeParameterCount = static_cast<uint32_t>(TypeParameterCount(TypeParameters));
    FComments.TakeComment(*Item, Comment, FOptions.Options.TypeRequireComment);
    Place(*Item, At);
    return Item;
}

THelpMethod* TUnitReader::AddMethod(THelpType& Type, const std::string& Name, const std::string& Comment, TLevel Scope,
                                    int32_t At)
{
    THelpMethod* Method = Type.AddMethod(Name, Scope, FReading.KeepsOverloads());
    FComments.TakeComment(*Method, Comment, FOptions.Options.TypeRequireCommentOnMethods);
    Place(*Method, At);
    return Method;
}

THelpProperty* TUnitReader::AddProperty(THelpType& Type, const std::string& Name, const std::string& Comment,
                                        TLevel Scope, int32_t At)
{
    THelpProperty* Member = Type.AddProperty(Name, Scope);
    FComments.TakeComment(*Member, Comment, FOptions.Options.TypeRequireCommentOnProperties);
    Place(*Member, At);
    return Member;
}

void TUnitReader::ParseSectionItem(TUnitSection Section, THelpItem& Item, TmPasParser& Parser)
{
    switch (Section) {
    case scType:
        TTypeReader(*this).Parse(static_cast<THelpType&>(Item), Parser);
        break;
    case scConst:
        TConstReader(*this).Parse(static_cast<THelpConst&>(Item), Parser);
        break;
    default:
        TVarReader(*this).Parse(static_cast<THelpVar&>(Item), Parser);
        break;
    }
}

THelpItem* TUnitReader::AddSectionItem(TUnitSection Section, const std::string& Name, const std::string& Comment,
                                       int32_t At)
{
    switch (Section) {
    case scType:
        return AddType(Name, Comment, At);
    case scConst:
        return AddConst(Name, Comment, At);
    default:
        return AddVar(Name, Comment, At);
    }
}

void TUnitReader::RunSection(TmPasParser& Parser, TUnitSection Section)
{
    switch (Section) {
    case scType:
        ParseTypeSection(Parser);
        break;
    case scConst:
        ParseConstSection(Parser);
        break;
    case scVar:
        ParseVarSection(Parser);
        break;
    default:
        break;
    }
}

void TUnitReader::ParseSection(TmPasParser& Parser, TUnitSection Section)
{
    TDocCommentCollector Comment = NewCollector();
    int32_t Position = Parser.FRunPos;
    for (;;) {
        Parser.Next();
        if (Parser.Kind() == tokEndOfText || IsSectionKeyword(Parser))
            break;
        if (Collect(Comment, Parser)) {
        } else if (Reading().ReadSectionDeclaration(*this, Parser, Section, Comment.Pending()))
            Comment.Clear();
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
    FSectionComment = Comment.Take();
}

void TUnitReader::ParseOperator(TmPasParser& Parser, const std::string& Pending)
{
    // Placed at its word: its name is one or two symbols after it.
    const int32_t At = Parser.FToken.FStart;
    Parser.NextNonJunk();
    const std::string Name = ReadOperatorName(Parser);
    const char* Word = OperatorIdWord(Name);
    if (!Word)
        return;
    // Registered under its word, so that its id is unique among the routines of that name.
    const std::string Shown = "operator " + Name;
    if (FInImplementation) {
        if (THelpMethod* First = FUnit.FindMethod(Word))
            if (THelpMethod* Method = ImplementedOfSort(Parser, FUnit.FMethods, *First, Word, true, Shown))
                FComments.AddToDocumentation(*Method, Pending);
        return;
    }
    THelpMethod* Method = AddMethod(Word, Pending, At);
    Method->FMethodKind = mkOperator;
    Method->SetText(Method->FMethodName, Shown);
    TRoutineReader(*this).Parse(*Method, Parser);
    ReadTrailingComments(Parser, *Method, FOptions.Options.MethodRequireComment);
}

void TUnitReader::ParseRoutineName(TmPasParser& Parser, const std::string& Name, TMethodKind Kind,
                                   const std::string& Pending)
{
    const int32_t At = Parser.FToken.FStart;
    // Max<T>: a generic routine; in the implementation part also TList<T>.Add.
    std::string TypeParameters;
    if (Extended() && !ReadTypeParameters(Parser, TypeParameters)) {
        if (!FInImplementation)
            SkipSpoiledDeclaration(*this, Parser);
        return;
    }
    auto DeclareRoutine = [&] {
        THelpMethod* Method = AddMethod(Name, Pending, At);
        Method->FMethodKind = Kind;
        Method->SetText(Method->FTypeParameters, TypeParameters);
        TRoutineReader(*this).Parse(*Method, Parser);
        ReadTrailingComments(Parser, *Method, FOptions.Options.MethodRequireComment);
    };
    if (THelpMethod* Method = FUnit.FindMethod(Name)) {
        if (!Extended()) {
            FComments.AddToDocumentation(*Method, Pending);
            return;
        }
        // A name declared again in the interface is an overload of its own.
        if (!FInImplementation) {
            DeclareRoutine();
            return;
        }
        if (THelpMethod* Implemented = ImplementedOfSort(Parser, FUnit.FMethods, *Method, Name, false))
            FComments.AddToDocumentation(*Implemented, Pending);
        return;
    }
    if (THelpType* Type = FUnit.FindType(Name)) {
        // TList<T>.Add belongs to the TList that has as many type parameters.
        if (Extended())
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
        if (!IsNameKind(Parser.Kind()) && !FReading.ReadEscapedName(Parser))
            return;
        std::string MethodName = Parser.GetText();
        // A method of a nested type: TOuter.TInner.Name.
        while (Extended() && !Type->FindMethod(MethodName) && PeekSignificant(Parser) == tokPoint) {
            THelpType* Nested = FUnit.FindType(Type->FTypeName + "." + MethodName);
            if (!Nested)
                break;
            Type = Nested;
            Parser.NextNonJunk();
            Parser.NextNonJunk();
            if (!IsNameKind(Parser.Kind()) && !ReadEscapedName(Parser))
                return;
            MethodName = Parser.GetText();
        }
        if (THelpMethod* Method = Type->FindMethod(MethodName)) {
            if (Extended()) {
                // A generic method's type parameters stand between its name and its list.
                std::string MethodTypeParameters;
                ReadTypeParameters(Parser, MethodTypeParameters);
                Method = ImplementedOverload(Parser, Type->FMethods, *Method, MethodName);
            }
            FComments.AddToDocumentation(*Method, Pending);
        } else {
            GoBack();
        }
        return;
    }
    if (!FInImplementation)
        DeclareRoutine();
}

void TUnitReader::ReadUnitClause(TmPasParser& Parser)
{
    // Only names and the points between them are taken, so what follows is read as usual.
    std::string Declared;
    while (IsNameKind(PeekSignificant(Parser))) {
        Parser.NextNonJunk();
        Parser.FToken.AppendTo(Declared);
        if (PeekSignificant(Parser) != tokPoint)
            break;
        Parser.NextNonJunk();
        Declared += '.';
    }
    // The file gives the name; the clause only its letter case.
    if (SameText(Declared, FUnit.FUnitName))
        FUnit.FUnitName = Declared;
    // And the file's, which the run names in capitals: Shapes.pas, as its author wrote it.
    if (!FUnit.FSourceFiles.empty()) {
        std::string& File = FUnit.FSourceFiles.front();
        const size_t Base = ChangeFileExt(File, "").size();
        if (!Declared.empty() && SameText(std::string_view(File).substr(0, Base), Declared)) {
            std::string Extension = File.substr(Base);
            for (char& C : Extension)
                if (C >= 'A' && C <= 'Z')
                    C = static_cast<char>(C - 'A' + 'a');
            File = Declared + Extension;
        }
    }
}

void TUnitReader::ReadUsesClause(TmPasParser& Parser)
{
    // Only what a clause can hold is read, so a clause that never ends leaves the rest of
    // the unit to be read as usual.
    std::string Name;
    bool InFile = false;
    for (;;) {
        const TTokenKind Kind = PeekSignificant(Parser);
        if (!IsNameKind(Kind) && Kind != tokPoint && Kind != tokComma && Kind != tokSemicolon && Kind != tokIn &&
            Kind != tokStringLiteral) {
            if (!Name.empty())
                FUnit.FUses.push_back(Name);
            break;
        }
        Parser.NextNonJunk();
        if (Kind == tokComma || Kind == tokSemicolon) {
            if (!Name.empty())
                FUnit.FUses.push_back(Name);
            Name.clear();
            InFile = false;
            if (Kind == tokSemicolon)
                break;
        } else if (Kind == tokIn) {
            InFile = true;
        } else if (Kind == tokPoint) {
            if (!Name.empty() && !InFile)
                Name += '.';
        } else if (Kind != tokStringLiteral && !InFile && (Name.empty() || Name.back() == '.')) {
            Parser.FToken.AppendTo(Name);
        }
    }
}

void TUnitReader::Parse(TmPasParser& Parser)
{
    NotifyReading(4, "Parsing unit file: " + FUnit.FUnitName);

    TDocCommentCollector Comment = NewCollector();
    // An include file met inside a section continues that section.
    if (!FInImplementation && FSection != scNone) {
        RunSection(Parser, FSection);
        Comment.Assign(std::move(FSectionComment));
    }
    FSection = scNone;

    int Kind = 0;
    // The extended reading describes the unit with the last comment of the unit file
    // between its unit clause and "interface" (no compiler directive is one).
    bool InUnitHeader = false;
    for (;;) {
        Parser.Next();
        const TTokenKind Token = Parser.Kind();
        if (Token == tokEndOfText)
            break;

        // A comment belongs to the declaration it stands before: every significant token
        // that is neither a routine keyword nor a routine's name makes it stale.
        if (Collect(Comment, Parser))
            continue;
        bool KeepsPending = false;
        switch (Token) {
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
            // A const and a var section where the reading knows them as such.
            if (!FReading.IsSectionKeyword(Parser))
                break;
            [[fallthrough]];
        case tokConst:
        case tokType:
        case tokVar: {
            // A const or var inside brackets belongs to a parameter list.
            const bool Enters = !FInImplementation && (Token == tokType || Parser.FRoundCount == 0);
            if (Enters) {
                FSection = Token == tokType                                  ? scType
                           : Token == tokConst || Token == tokResourcestring ? scConst
                                                                             : scVar;
                RunSection(Parser, FSection);
                FSection = scNone;
                Comment.Assign(std::move(FSectionComment));
                KeepsPending = true;
            }
            break;
        }
        case tokImplementation:
            FInImplementation = true;
            break;
        case tokUses:
            if (Extended())
                ReadUsesClause(Parser);
            break;
        case tokSquareOpen:
            // An attribute in front of a routine names nothing; the routine's comment stays.
            if (Extended() && !FInImplementation && Kind == 0)
                KeepsPending = SkipAttributes(Parser);
            break;
        case tokUnit:
            // The unit is placed at its keyword, in both readings.
            if (FIncludes.InUnitFile() && !FInImplementation && FUnit.SourceLine() == 0)
                Place(FUnit, Parser.FToken.FStart);
            if (Extended() && FIncludes.InUnitFile() && !FInImplementation) {
                ReadUnitClause(Parser);
                InUnitHeader = true;
            }
            break;
        case tokInterface:
            if (InUnitHeader) {
                std::string Directives;
                FUnit.SetDoc(FComments.Describe(Comment.Pending(), Directives, FUnit.FDescription));
                InUnitHeader = false;
            }
            break;
        default:
            if (Kind != 0 && (IsNameKind(Token) || FReading.ReadEscapedName(Parser))) {
                ParseRoutineName(Parser, Parser.GetText(), static_cast<TMethodKind>(Kind), Comment.Pending());
                Kind = 0;
            } else if (Kind == 0 && Token == tokIdentifier && Extended()) {
                if (IsWord(Parser, "operator") && StartsOperatorDeclaration(Parser)) {
                    ParseOperator(Parser, Comment.Pending());
                } else if (IsWord(Parser, "generic")) {
                    // The comment in front of a generic routine is the routine's.
                    const TTokenKind Next = PeekSignificant(Parser);
                    KeepsPending = Next == tokProcedure || Next == tokFunction;
                }
            }
            break;
        }
        if (!KeepsPending)
            Comment.Clear();
        if (Parser.Kind() == tokEndOfText)
            break;
    }
}

bool TUnitReader::IsSectionKeyword(TmPasParser& Parser) const { return FReading.IsSectionKeyword(Parser); }
