#include "reader/ExtendedReading.h"

#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "reader/Attributes.h"
#include "reader/DeclarationComments.h"
#include "reader/DeclarationSyntax.h"
#include "reader/DocCommentCollector.h"
#include "reader/OperatorSyntax.h"
#include "reader/ParameterComments.h"
#include "reader/TypeBodyReader.h"
#include "reader/TypeParameters.h"
#include "reader/TypeReader.h"
#include "reader/UnitReader.h"
#include "tokenizer/DeclarationText.h"
#include "tokenizer/ParserMark.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The name an enumeration value's declaration begins with ("green" of "green = 2").
std::string ValueName(const std::string& Declaration)
{
    const size_t Start = !Declaration.empty() && Declaration[0] == '&' ? 1 : 0;
    const size_t End = Declaration.find_first_of(" :=", Start);
    return Declaration.substr(Start, End == std::string::npos ? std::string::npos : End - Start);
}

// Called on the "=" of a type declaration whose next token is "(": reads an enumeration's values, each with the comment
// written in front of it, and gives its declaration as a list of them, "(red, green = 2, blue)"; leaves the parser on
// the
// ")". False, the parser as it was, for anything but an enumeration (a subrange that begins
// with a bracket, a list that never closes).
bool ReadEnumeration(const TDeclarationComments& Comments, TmPasParser& Parser,
                     std::vector<THelpType::TAsWritten::TEnumValue>& Values, std::string& Declaration)
{
    const TParserMark Start(Parser);
    Parser.NextNonJunk();
    const uint8_t Depth = Parser.FRoundCount;
    Values.clear();
    TDocCommentCollector Comment(TCommentForms::All);
    // Whether the value being read is still open: its name read, its "," or ")" not yet.
    bool Open = false;
    bool Blank = false;
    for (;;) {
        // What stands behind a value (its name, its "," or what it is given) on its line, or
        // points back, describes it.
        if (!Values.empty() && !IsJunkKind(Parser.Kind()))
            for (const std::string& Trailing : TDocCommentCollector::ReadTrailing(Parser))
                Comments.AddDescription(Trailing, Values.back().Description, Values.back().Text);
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokEndOfText || Kind == tokSemicolon || Kind == tokEnd) {
            Start.Restore(Parser);
            Values.clear();
            return false;
        }
        if (Parser.FRoundCount < Depth)
            break;
        // A value's comment names no include file: the directive is left as it stands.
        std::string IncludeFile;
        // Behind a value, what ReadTrailing left is no comment of the next one.
        if (!Open && Comment.Feed(Parser, IncludeFile))
            continue;
        if (IsJunkKind(Kind)) {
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
            Comments.AddDescription(Comment.Pending(), Values.back().Description, Values.back().Text);
            Comment.Clear();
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

bool TExtendedReading::IsSectionKeyword(TmPasParser& Parser) const
{
    switch (Parser.Kind()) {
    // Read as a const and a var section.
    case tokResourcestring:
    case tokThreadvar:
        return true;
    // A section also ends where FPC's generic routines and free operators begin.
    case tokIdentifier:
        if (IsWord(Parser, "generic")) {
            const TTokenKind Next = PeekSignificant(Parser);
            return Next == tokProcedure || Next == tokFunction;
        }
        return IsWord(Parser, "operator") && StartsOperatorDeclaration(Parser);
    default:
        return IsCommonSectionKeyword(Parser.Kind());
    }
}

bool TExtendedReading::ReadEscapedName(TmPasParser& Parser) const { return ::ReadEscapedName(Parser); }

bool TExtendedReading::KeepsOverloads() const { return true; }

bool TExtendedReading::ReadSectionDeclaration(TUnitReader& Unit, TmPasParser& Parser, TUnitSection Section,
                                              const std::string& Pending) const
{
    // An attribute in front of a declaration names nothing; its comment stays pending. One
    // never closed spoils what it stands in front of.
    if (Parser.Kind() == tokSquareOpen)
        return !SkipAttributes(Parser);
    const bool Escaped = ReadEscapedName(Parser);
    if (Section == scType) {
        if (!Escaped && !StartsSectionDeclaration(Parser))
            return false;
        return ReadTypeDeclaration(Unit, Parser, Pending, Escaped);
    }
    if (!Escaped && !IsNameKind(Parser.Kind()))
        return false;

    // A const names one constant; a var may name several, which share the type.
    std::vector<std::string> Names{Parser.GetText()};
    std::vector<int32_t> Starts{Parser.FToken.FStart};
    std::vector<std::vector<std::string>> NameComments;
    const TTokenKind After = PeekSignificant(Parser);
    const bool Sound = Section == scConst  ? After == tokEqual || After == tokColon
                       : After == tokComma ? ReadNameList(Parser, Names, &NameComments, &Starts)
                                           : After == tokColon;
    if (!Sound) {
        // Nothing is documented of what cannot be read.
        SkipSpoiledDeclaration(Unit, Parser);
        return true;
    }

    THelpItem* First = Unit.AddSectionItem(Section, Names.front(), Pending, Starts.front());
    Unit.ParseSectionItem(Section, *First, Parser);
    TText* Text =
        Section == scConst ? &static_cast<THelpConst*>(First)->FValue : &static_cast<THelpVar*>(First)->FVarType;
    if (Parser.Kind() == tokSemicolon) {
        const std::string Directives = ReadTrailingDirectives(Parser, false);
        if (!Directives.empty())
            First->SetText(*Text, *Text + Directives);
    }
    // The hints stay in the text shown, as a routine's stay in its heading.
    const std::string Hints = HintDirectives(Text->str());
    if (!Hints.empty()) {
        if (Section == scConst)
            First->SetText(static_cast<THelpConst*>(First)->FDirectives, Hints);
        else
            First->SetText(static_cast<THelpVar*>(First)->FDirectives, Hints);
    }
    std::vector<THelpItem*> Items{First};
    for (size_t I = 1; I < Names.size(); ++I) {
        auto* Var = static_cast<THelpVar*>(Unit.AddSectionItem(Section, Names[I], Pending, Starts[I]));
        Unit.NotifyParsing("Parsing variable: ", Var->FVarName);
        Var->SetText(Var->FVarType, *Text);
        Var->SetText(Var->FDirectives, Hints);
        Items.push_back(Var);
    }
    // Each name takes the comments behind its ","; all share what stands behind the ";",
    // unless the names have comments of their own: it is then the last name's, on its line.
    const TOptions& Options = Unit.Options().Options;
    auto Give = [&](THelpItem* Item, const std::string& Comment) {
        if (Section == scConst)
            Unit.Comments().AddTrailing(*static_cast<THelpConst*>(Item), Comment, Options.ConstRequireComment);
        else
            Unit.Comments().AddTrailing(*static_cast<THelpVar*>(Item), Comment, Options.VarRequireComment);
    };
    for (size_t I = 0; I < NameComments.size() && I < Items.size(); ++I)
        for (const std::string& Comment : NameComments[I])
            Give(Items[I], Comment);
    bool Own = false;
    for (const std::vector<std::string>& Comments : NameComments)
        Own = Own || !Comments.empty();
    for (const std::string& Comment : Unit.ReadTrailing(Parser))
        for (size_t I = Own ? Items.size() - 1 : 0; I < Items.size(); ++I)
            Give(Items[I], Comment);
    return true;
}

bool TExtendedReading::ReadTypeDeclaration(TUnitReader& Unit, TmPasParser& Parser, const std::string& Pending,
                                           bool Escaped) const
{
    // FPC writes "generic" in front of a generic type's name.
    if (!Escaped && IsWord(Parser, "generic")) {
        const TParserMark AtWord(Parser);
        Parser.NextNonJunk();
        if (!ReadEscapedName(Parser) && !IsNameKind(Parser.Kind()))
            AtWord.Restore(Parser);
    }
    const std::string Name = Parser.GetText();
    const int32_t At = Parser.FToken.FStart;
    std::string TypeParameters;
    if (!ReadTypeParameters(Parser, TypeParameters)) {
        PassSpoiledType(Unit, Parser, Name);
        return true;
    }
    // Only a name followed by its "=" declares a type: any other word is passed over, so
    // that nothing is documented under it.
    if (PeekSignificant(Parser) != tokEqual)
        return false;
    THelpType* Type = Unit.AddTypeDeclaration(Name, TypeParameters, Pending, At);
    TTypeReader(Unit).Parse(*Type, Parser);
    Unit.ReadTrailingComments(Parser, *Type, Unit.Options().Options.TypeRequireComment);
    return true;
}

void TExtendedReading::PassSpoiledType(TUnitReader& Unit, TmPasParser& Parser, const std::string& Name) const
{
    const uint8_t Depth = Parser.FRoundCount;
    for (;;) {
        const TParserMark Before(Parser);
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokEndOfText || Kind == tokEnd || Unit.IsSectionKeyword(Parser)) {
            Before.Restore(Parser);
            return;
        }
        const bool AtDepth = static_cast<int8_t>(Parser.FRoundCount - Depth) <= 0;
        if (Kind == tokSemicolon && AtDepth)
            return;
        if (Kind == tokEqual && AtDepth) {
            Before.Restore(Parser);
            // Read and shown nowhere: it is in none of the unit's lists. It stays among the
            // unit's components, hidden, because the nested types its body declares are
            // listed and ask it whether they are shown.
            auto* Spoiled = new THelpType(&Unit.Unit());
            Spoiled->SetText(Spoiled->FTypeName, Name);
            Spoiled->MakeInvisible();
            TTypeReader(Unit).Parse(*Spoiled, Parser);
            return;
        }
    }
}

void TExtendedReading::ReadTypeBody(TUnitReader& Unit, THelpType& Type, TmPasParser& Parser,
                                    const std::string& Pending) const
{
    ::ReadTypeBody(Unit, Type, Parser, Pending);
}

void TExtendedReading::ReadRoutineDirectives(THelpMethod& Method, TmPasParser& Parser) const
{
    Method.SetText(Method.FDirectives, ReadHeadingDirectives(Parser));
}

void TExtendedReading::ReadPropertyDirectives(THelpProperty& Member, TmPasParser& Parser) const
{
    Member.SetText(Member.FDirectives, ReadHeadingDirectives(Parser));
}

std::string TExtendedReading::ReadMemberType(TmPasParser& Parser, bool Field) const
{
    // Also ends a member at the end or ")" around it, and reads a field's inline record or
    // procedural type whole.
    return ReadMemberText(Parser, !Field);
}

std::string TExtendedReading::ReadSpecifiers(TmPasParser& Parser) const { return ReadMemberText(Parser, false); }

bool TExtendedReading::LooksBesideIncluder() const { return true; }

bool TExtendedReading::MissingIncludeFails() const { return true; }

void TExtendedReading::ReadAncestorList(THelpType& Type, TmPasParser& Parser) const
{
    // The list is kept as written; the names inside a specialization's "<...>"
    // (specialize TFPGList<TShape>) are its type arguments, not ancestors, and the names
    // after the first comma are the interfaces the type implements.
    std::string List;
    int Angle = 0;
    bool Blank = false;
    bool Interfaces = false;
    uint32_t Arguments = 0;
    // The ancestor's name with the units that qualify it, and whether a point ends it.
    std::string Path;
    bool AfterPoint = false;
    for (;;) {
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokRoundClose || Kind == tokEndOfText)
            break;
        if (IsJunkKind(Kind)) {
            Blank = true;
            continue;
        }
        if (Blank && !List.empty() && Kind != tokComma)
            List += ' ';
        Blank = false;
        if (Kind == tokLess) {
            if (++Angle == 1 && !Interfaces)
                Arguments = 1;
        } else if (Kind == tokGreater && Angle > 0) {
            --Angle;
        } else if (Kind == tokComma && Angle == 1 && !Interfaces) {
            ++Arguments;
        } else if (Kind == tokComma && Angle == 0) {
            Interfaces = true;
        } else if (Kind == tokIdentifier && Angle == 0 && !Interfaces && !IsWord(Parser, "specialize")) {
            Type.SetText(Type.FAncestor, Parser.FToken.View());
            if (!AfterPoint)
                Path.clear();
            Parser.FToken.AppendTo(Path);
        } else if (Kind == tokPoint && Angle == 0 && !Interfaces && !Path.empty()) {
            Path += '.';
        }
        AfterPoint = Kind == tokPoint;
        Parser.FToken.AppendTo(List);
    }
    if (!List.empty() || Type.FAsWritten) {
        Type.AsWritten().AncestorList = std::move(List);
        Type.AsWritten().AncestorArguments = Arguments;
        const size_t Point = Path.rfind('.');
        Type.AsWritten().AncestorUnit = Point == std::string::npos ? std::string() : Path.substr(0, Point);
    }
}

void TExtendedReading::ReadProceduralDirectives(THelpType& Type, TmPasParser& Parser) const
{
    // Shown with the type, a macro name such as extdecl among them, which would otherwise be
    // taken for the next type.
    std::string Directives = ReadHeadingDirectives(Parser);
    if (!Directives.empty() || Type.FAsWritten)
        Type.AsWritten().Directives = std::move(Directives);
}

void TExtendedReading::ReadConstantType(THelpConst& Constant, TmPasParser& Parser) const
{
    // The text up to the "=" of the declaration, not one inside it (a default parameter of a
    // procedural type).
    if (PeekSignificant(Parser) != tokColon)
        return;
    Parser.NextNonJunk();
    const uint8_t Round = Parser.FRoundCount;
    const uint8_t Square = Parser.FSquareCount;
    std::string Type;
    for (;;) {
        Parser.Next();
        if (Parser.Kind() == tokEndOfText ||
            (Parser.Kind() == tokEqual && Parser.FRoundCount == Round && Parser.FSquareCount == Square))
            break;
        Parser.FToken.AppendTo(Type);
    }
    Constant.SetText(Constant.FConstType, OnOneLine(Type));
}

void TExtendedReading::ReadEnumeration(const TDeclarationComments& Comments, THelpType& Type, TmPasParser& Parser,
                                       std::string& Declaration) const
{
    std::vector<THelpType::TAsWritten::TEnumValue> Values;
    if (::ReadEnumeration(Comments, Parser, Values, Declaration)) {
        // The values are names of the unit: a link to one goes to its type, not to a
        // namesake of another unit.
        if (THelpUnit* Unit = Type.OwnerUnit())
            for (const THelpType::TAsWritten::TEnumValue& Value : Values) {
                const std::string Name = ValueName(Value.Declaration);
                if (!Name.empty() && !Unit->FEnumValues.Contains(Name))
                    Unit->FEnumValues.Add(Name, &Type);
            }
        Values.shrink_to_fit();
        Type.AsWritten().Values = std::move(Values);
    }
}

void TExtendedReading::ReadParameterComments(const TDeclarationComments& Comments, const TParserMark& Open,
                                             TmPasParser& Parser, std::vector<TParameterComment>& Into) const
{
    // The list is read again from its bracket; the text read the first time stays as it is.
    const TParserMark Close(Parser);
    Open.Restore(Parser);
    for (const TWrittenParameterComment& Written : ::ReadParameterComments(Parser)) {
        TParameterComment Comment = Comments.DescribeParameter(Written.Name, Written.Comment);
        if (!Comment.FDescription.empty() || !Comment.FText.Empty())
            Into.push_back(std::move(Comment));
    }
    Close.Restore(Parser);
}
