#include "reader/TypeBodyReader.h"

#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "platform/NameCollation.h"
#include "platform/TextTrim.h"
#include "reader/Attributes.h"
#include "reader/DeclarationSyntax.h"
#include "reader/DocCommentCollector.h"
#include "reader/MemberWords.h"
#include "reader/PropertyReader.h"
#include "reader/RoutineNames.h"
#include "reader/RoutineReader.h"
#include "reader/TypeReader.h"
#include "reader/UnitReader.h"
#include "tokenizer/ParserMark.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool TokenIs(const TmPasParser& Parser, const char* Word)
{
    return Parser.Kind() == tokIdentifier &&
           SameText(std::string_view(Parser.FToken.Data(), Parser.FToken.Size()), Word);
}

// Keywords that no body holds: met in one, they belong to the unit, and the body never
// reached its end.
bool EndsUnitPart(TTokenKind Kind)
{
    switch (Kind) {
    case tokImplementation:
    case tokInitialization:
    case tokFinalization:
    case tokBegin:
    case tokUses:
    case tokExports:
        return true;
    default:
        return false;
    }
}

// Type bodies, and variant parts in a record, nest this deep at most: a deeper one is
// passed over, so that neither the stack nor the page grows with the depth without end.
constexpr int MaxNestingDepth = 32;

// Whether the current token opens a body that its own "end" closes, with Previous the
// significant token before it; the parser is left as it was.
bool OpensBody(TmPasParser& Parser, TTokenKind Previous)
{
    switch (Parser.Kind()) {
    case tokRecord:
        return true;
    case tokObject:
        return Previous != tokOf;
    case tokInterface:
    case tokDispinterface:
        return PeekSignificant(Parser) != tokSemicolon;
    case tokClass:
    case tokType:
        break;
    default:
        return false;
    }
    // class of, class function, a forward class (with its ancestor list) and a type alias
    // open none; a helper does.
    // (bitpacked is a plain word.)
    if (Previous != tokEqual && !((Previous == tokPacked || Previous == tokIdentifier) && Parser.Kind() == tokClass))
        return false;
    const bool TypeWord = Parser.Kind() == tokType;
    const TParserMark Mark(Parser);
    Parser.NextNonJunk();
    bool Opens;
    if (TypeWord) {
        Opens = TokenIs(Parser, "helper");
    } else {
        if (Parser.Kind() == tokRoundOpen) {
            const uint8_t Depth = Parser.FRoundCount;
            while (Parser.Kind() != tokEndOfText && Parser.FRoundCount >= Depth)
                Parser.NextNonJunk();
            Parser.NextNonJunk();
        }
        Opens = Parser.Kind() != tokOf && Parser.Kind() != tokSemicolon && Parser.Kind() != tokEndOfText;
    }
    Mark.Restore(Parser);
    return Opens;
}

} // namespace

class TTypeBodyReader {
public:
    TTypeBodyReader(TUnitReader& Unit, THelpType& Type, TmPasParser& Parser, const std::string& Pending)
        : FType(Type), FParser(&Parser), FRecord(Type.FTypeKind == tkRecord), FBaseDepth(Parser.FRoundCount),
          FComment(TCommentForms::All, Pending), FUnit(Unit)
    {
    }

    /// Reads the body; while it does, an include file met in it is read as part of it.
    void Read();
    /// Reads an include file met in the body, to its end, as part of the body. False when
    /// the body ended in it (the parser is then left where the body ended).
    bool ReadIncluded(TmPasParser& Included);
    /// The reader of the body around this one (a nested type's), or null.
    TTypeBodyReader* Enclosing() const { return FEnclosing; }

private:
    /// The loop of Read: true when the body ended, false at the end of the text.
    bool ReadTokens();
    /// What a name in the body declares: a member (a field, or the property after
    /// "property"), a nested type, or a nested constant.
    enum class TSection { Members, Types, Constants };
    /// A variant part being read: the bracket depth of its labels, and the depth of its
    /// "case" line on the record's page.
    struct TVariantPart {
        uint8_t Depth;
        int RowDepth;
    };

    /// Acts on the token just read; true when it ended the body.
    bool Step(TTokenKind Kind);
    /// A ")" that closes a variant's fields gives the page a line; one that closes the
    /// list around a nested variant part also ends that part.
    void TrackVariants();
    bool AtVariantLabels() const { return !FVariants.empty() && FParser->FRoundCount == FVariants.back().Depth; }
    /// Tabs in front of a field or constant line on the record's page.
    int FieldDepth() const { return FVariants.empty() ? 1 : FVariants.back().RowDepth + 2; }
    void AddRow(THelpProperty* Member, std::string Text, int Depth);
    /// A member that begins at the current token: a property, or the fields of a comma
    /// list, each with the type and the directives after its ";".
    void ReadMember();
    /// A nested type's declaration that may begin at the current token. True when it
    /// ended the body.
    bool ReadNestedType();
    /// Passes over a nested type's declaration, from its name to its ";", or up to the end
    /// of the body it stands in, which is left to be read.
    void PassOverNestedType();
    /// Passes over a variant part from its "case" up to the ")" or end that ends the
    /// variant it stands in, which is left to be read.
    void PassOverVariantPart();
    /// A nested constant's declaration that may begin at the current token.
    void ReadNestedConstant();
    /// A routine after its keyword (the current token).
    void ReadRoutine(TMethodKind Kind);
    /// On "class": class var begins a var section, class operator an operator, and
    /// anything else is a class member (class function, class property, ...).
    void ReadClassPrefix();
    /// On the "case" of a variant part: a named tag (case Tag: T of) is a field of type T.
    /// True when the part's "of" was reached, which leaves the parser on it; false for a
    /// part spoiled before it (the parser is left on the ";" or end that ends it).
    bool ReadVariantTag();
    /// Passes over what cannot be read, up to its ";" or end, documenting nothing.
    void Spoiled();

    THelpType& FType;
    /// The unit file's parser, or an include file's while one is read.
    TmPasParser* FParser;
    const bool FRecord;
    uint8_t FBaseDepth;
    TDocCommentCollector FComment;
    TUnitReader& FUnit;
    TTypeBodyReader* FEnclosing = nullptr;
    /// How many bodies this one stands in, itself counted.
    int FDepth = 1;
    /// Whether the body ended in an include file, which ends it here too.
    bool FEndedInInclude = false;
    std::string FLabel;
    TLevel FScope = lvPublic;
    TSection FSection = TSection::Members;
    bool FInProperty = false;
    bool FClassMethod = false;
    /// The property being read was declared "class property".
    bool FClassProperty = false;
    /// Fields are read in a class var section.
    bool FClassVar = false;
    std::vector<TVariantPart> FVariants;
};

void TTypeBodyReader::Read()
{
    // A record declared again (an include read twice) shows its last layout, once.
    if (FRecord)
        FType.FRecordLayout = std::make_unique<THelpType::TRecordLayout>();
    FEnclosing = FUnit.FBodyReader;
    FDepth = FEnclosing ? FEnclosing->FDepth + 1 : 1;
    FUnit.FBodyReader = this;
    struct TRestore {
        TUnitReader& Unit;
        TTypeBodyReader* Reader;
        ~TRestore() { Unit.FBodyReader = Reader; }
    } Restore{FUnit, FEnclosing};
    ReadTokens();
}

bool TTypeBodyReader::ReadTokens()
{
    for (;;) {
        const TParserMark Before(*FParser);
        FParser->Next();
        const TTokenKind Kind = FParser->Kind();
        if (Kind == tokEndOfText)
            return false;
        if (Kind == tokEnd)
            return true;
        if (EndsUnitPart(Kind)) {
            Before.Restore(*FParser);
            return true;
        }
        TrackVariants();
        if (Step(Kind) || FEndedInInclude)
            return true;
    }
}

bool TTypeBodyReader::ReadIncluded(TmPasParser& Included)
{
    // The include file's brackets and variant parts are its own.
    TmPasParser* const Outer = FParser;
    const uint8_t OuterBase = FBaseDepth;
    std::vector<TVariantPart> OuterVariants;
    OuterVariants.swap(FVariants);
    FParser = &Included;
    FBaseDepth = Included.FRoundCount;
    const bool Ended = ReadTokens();
    FParser = Outer;
    FBaseDepth = OuterBase;
    FVariants.swap(OuterVariants);
    FEndedInInclude = FEndedInInclude || Ended;
    return !Ended;
}

void TTypeBodyReader::TrackVariants()
{
    while (!FVariants.empty() && FParser->FRoundCount < FVariants.back().Depth)
        FVariants.pop_back();
    if (FParser->Kind() == tokRoundClose && AtVariantLabels())
        AddRow(nullptr, ")", FVariants.back().RowDepth + 1);
}

void TTypeBodyReader::AddRow(THelpProperty* Member, std::string Text, int Depth)
{
    if (!FRecord)
        return;
    THelpType::TRecordLayout& Layout = *FType.FRecordLayout;
    uint32_t Line = THelpType::TRecordRow::NoLine;
    if (!Text.empty()) {
        Line = static_cast<uint32_t>(Layout.Lines.size());
        Layout.Lines.push_back(std::move(Text));
    }
    Layout.Rows.push_back({Member, Line, static_cast<uint32_t>(Depth)});
}

bool TTypeBodyReader::Step(TTokenKind Kind)
{
    const bool AtBase = FParser->FRoundCount == FBaseDepth && FVariants.empty();
    if (FUnit.Collect(FComment, *FParser))
        return false;
    switch (Kind) {
    case tokPrivate:
    case tokProtected:
    case tokPublic:
    case tokPublished:
        FScope = ScopeOf(Kind);
        FComment.Clear();
        FSection = TSection::Members;
        FInProperty = false;
        FClassMethod = false;
        FClassVar = false;
        return false;
    case tokProcedure:
    case tokFunction:
    case tokConstructor:
    case tokDestructor:
        FSection = TSection::Members;
        FClassVar = false;
        ReadRoutine(RoutineKind(Kind));
        return FParser->Kind() == tokEnd;
    case tokProperty:
        FSection = TSection::Members;
        FInProperty = true;
        FClassProperty = FClassMethod;
        FClassMethod = false;
        FClassVar = false;
        return false;
    case tokClass:
        FSection = TSection::Members;
        FClassVar = false;
        ReadClassPrefix();
        return FParser->Kind() == tokEnd;
    case tokCase:
        FSection = TSection::Members;
        if (FVariants.size() >= MaxNestingDepth) {
            FUnit.NotifyTooDeep(*FParser, "variant parts", MaxNestingDepth);
            PassOverVariantPart();
            FComment.Clear();
            return false;
        }
        if (ReadVariantTag()) {
            const int RowDepth = FRecord ? static_cast<int>(FType.FRecordLayout->Rows.back().Depth) : 0;
            FVariants.push_back({FParser->FRoundCount, RowDepth});
        }
        FComment.Clear();
        return FParser->Kind() == tokEnd;
    case tokSquareOpen:
        // In front of a member: an attribute, which names nothing. (Members read their own
        // brackets.)
        if (!SkipAttributes(*FParser)) {
            FComment.Clear();
            return FParser->Kind() == tokEnd;
        }
        return false;
    case tokType:
    case tokConst:
    case tokResourcestring:
    case tokVar:
    case tokThreadvar:
        if (AtBase) {
            FSection = Kind == tokType                                 ? TSection::Types
                       : Kind == tokConst || Kind == tokResourcestring ? TSection::Constants
                                                                       : TSection::Members;
            FInProperty = false;
            FClassMethod = false;
            FClassVar = false;
        }
        return false;
    default:
        break;
    }

    if (!FVariants.empty()) {
        const TVariantPart& Part = FVariants.back();
        // A variant's label ("0, 1:") names nothing; with its "(" it is a line of the page.
        if (Kind == tokRoundOpen && FParser->FRoundCount == Part.Depth + 1) {
            AddRow(nullptr, Trim(FLabel) + " (", Part.RowDepth + 1);
            FLabel.clear();
            return false;
        }
        if (AtVariantLabels()) {
            if (Kind == tokSemicolon)
                FLabel.clear();
            // A brace comment among the labels is written with them.
            else if (!IsJunkKind(Kind) || Kind == tokBraceComment)
                FParser->FToken.AppendTo(FLabel);
            else if (!FLabel.empty() && FLabel.back() != ' ')
                FLabel += ' ';
            return false;
        }
    }
    // A member begins only where the body lists them, or among a variant's fields: never
    // inside brackets that something else opened.
    if (FParser->FRoundCount != (FVariants.empty() ? FBaseDepth : FVariants.back().Depth + 1))
        return false;
    // strict private and strict protected are the private and protected scopes.
    if (TokenIs(*FParser, "strict")) {
        const TTokenKind After = PeekSignificant(*FParser);
        if (After == tokPrivate || After == tokProtected)
            return false;
    }
    switch (FSection) {
    case TSection::Types:
        return ReadNestedType();
    case TSection::Constants:
        ReadNestedConstant();
        break;
    case TSection::Members:
        ReadMember();
        break;
    }
    // A ")" that ended a member's text closes the variant it stands in.
    if (FParser->Kind() == tokRoundClose)
        TrackVariants();
    return FParser->Kind() == tokEnd;
}

void TTypeBodyReader::Spoiled()
{
    SkipSpoiledDeclaration(FUnit, *FParser);
    FComment.Clear();
    FInProperty = false;
    FClassMethod = false;
}

void TTypeBodyReader::ReadMember()
{
    if (!ReadEscapedName(*FParser) && !IsNameKind(FParser->Kind()))
        return;
    if (FInProperty) {
        FInProperty = false;
        const std::string Name = FParser->GetText();
        THelpProperty* Member = FUnit.AddProperty(FType, Name, FComment.Pending(), FScope, FParser->FToken.FStart);
        Member->FClassMember = FClassProperty;
        FClassProperty = false;
        TPropertyReader(FUnit).Parse(*Member, *FParser);
        Member->FIsEvent = NamesEvent(Name);
        FUnit.ReadTrailingComments(*FParser, *Member, FUnit.Options().Options.TypeRequireCommentOnProperties);
        FComment.Clear();
        if (FRecord)
            FType.FRecordMembers = true;
        return;
    }
    const TTokenKind After = PeekSignificant(*FParser);
    if (After != tokColon && After != tokComma)
        return;
    FClassMethod = false;
    std::vector<std::string> Names{FParser->GetText()};
    std::vector<int32_t> Starts{FParser->FToken.FStart};
    std::vector<std::vector<std::string>> NameComments;
    if (After == tokComma && !ReadNameList(*FParser, Names, &NameComments, &Starts)) {
        Spoiled();
        return;
    }
    const int Depth = FieldDepth();
    THelpProperty* First = FUnit.AddProperty(FType, Names.front(), FComment.Pending(), FScope, Starts.front());
    First->FIsField = true;
    First->FClassMember = FClassVar;
    TPropertyReader(FUnit).Parse(*First, *FParser);
    if (FParser->Kind() == tokSemicolon) {
        // Shown after the type: "Pointer; deprecated" and the topic's own ";".
        const std::string Directives = ReadTrailingDirectives(*FParser, true);
        if (!Directives.empty())
            First->SetText(First->FPropertyType,
                           First->FPropertyType + (";" + Directives.substr(0, Directives.size() - 1)));
    }
    First->SetText(First->FDirectives, HintDirectives(First->FPropertyType.str()));
    AddRow(First, std::string(), Depth);
    std::vector<THelpProperty*> Fields{First};
    for (size_t I = 1; I < Names.size(); ++I) {
        THelpProperty* Member = FUnit.AddProperty(FType, Names[I], FComment.Pending(), FScope, Starts[I]);
        FUnit.NotifyParsing("Parsing property: ", Member->FPropertyName);
        Member->FIsField = true;
        Member->FClassMember = FClassVar;
        Member->SetText(Member->FPropertyType, First->FPropertyType);
        Member->SetText(Member->FDirectives, First->FDirectives);
        AddRow(Member, std::string(), Depth);
        Fields.push_back(Member);
    }
    // Each field takes the comments behind its ","; all share what stands behind the ";",
    // unless the fields have comments of their own: it is then the last field's, on its line.
    const bool Require = FUnit.Options().Options.TypeRequireCommentOnProperties;
    bool Own = false;
    for (size_t I = 0; I < NameComments.size() && I < Fields.size(); ++I)
        for (const std::string& Comment : NameComments[I]) {
            FUnit.Comments().AddTrailing(*Fields[I], Comment, Require);
            Own = true;
        }
    for (const std::string& Comment : FUnit.ReadTrailing(*FParser))
        for (size_t I = Own ? Fields.size() - 1 : 0; I < Fields.size(); ++I)
            FUnit.Comments().AddTrailing(*Fields[I], Comment, Require);
    FComment.Clear();
}

bool TTypeBodyReader::ReadNestedType()
{
    if (!ReadEscapedName(*FParser) && !IsNameKind(FParser->Kind()))
        return false;
    const TTokenKind After = PeekSignificant(*FParser);
    // A field written after the nested types without a var of its own.
    if (After == tokColon || After == tokComma) {
        FSection = TSection::Members;
        ReadMember();
        return FParser->Kind() == tokEnd;
    }
    if (After != tokEqual && After != tokLess) {
        Spoiled();
        return FParser->Kind() == tokEnd;
    }
    if (FDepth >= MaxNestingDepth) {
        FUnit.NotifyTooDeep(*FParser, "types", MaxNestingDepth);
        PassOverNestedType();
        FComment.Clear();
        return false;
    }
    THelpType* Inner =
        FUnit.AddNestedType(FType, FParser->GetText(), FComment.Pending(), FScope, FParser->FToken.FStart);
    FComment.Clear();
    TTypeReader(FUnit).Parse(*Inner, *FParser);
    FUnit.ReadTrailingComments(*FParser, *Inner, FUnit.Options().Options.TypeRequireComment);
    // The nested type's own end, when the ";" after it is missing, ends nothing here.
    return false;
}

void TTypeBodyReader::PassOverNestedType()
{
    int Open = 0;
    TTokenKind Previous = FParser->Kind();
    for (;;) {
        const TParserMark Before(*FParser);
        FParser->Next();
        const TTokenKind Kind = FParser->Kind();
        if (Kind == tokEndOfText)
            return;
        if (EndsUnitPart(Kind) || (Kind == tokEnd && Open == 0)) {
            Before.Restore(*FParser);
            return;
        }
        if (IsJunkKind(Kind))
            continue;
        if (Kind == tokEnd)
            --Open;
        else if (Kind == tokSemicolon && Open == 0)
            return;
        else if (OpensBody(*FParser, Previous))
            ++Open;
        Previous = Kind;
    }
}

void TTypeBodyReader::PassOverVariantPart()
{
    // Counted here, as the tokenizer's bracket counters go round past 255.
    int Brackets = 0;
    // Inline records of the fields, open and not yet closed by their end.
    int Records = 0;
    for (;;) {
        const TParserMark Before(*FParser);
        FParser->Next();
        const TTokenKind Kind = FParser->Kind();
        if (Kind == tokEndOfText)
            return;
        if (EndsUnitPart(Kind) || (Kind == tokEnd && Records == 0) || (Kind == tokRoundClose && Brackets == 0)) {
            Before.Restore(*FParser);
            return;
        }
        if (Kind == tokRoundOpen)
            ++Brackets;
        else if (Kind == tokRoundClose)
            --Brackets;
        else if (Kind == tokRecord)
            ++Records;
        else if (Kind == tokEnd)
            --Records;
    }
}

void TTypeBodyReader::ReadNestedConstant()
{
    if (!ReadEscapedName(*FParser) && !IsNameKind(FParser->Kind()))
        return;
    const TTokenKind After = PeekSignificant(*FParser);
    if (After != tokEqual && After != tokColon) {
        Spoiled();
        return;
    }
    const int Depth = FieldDepth();
    THelpProperty* Constant =
        FUnit.AddProperty(FType, FParser->GetText(), FComment.Pending(), FScope, FParser->FToken.FStart);
    FUnit.NotifyParsing("Parsing property: ", Constant->FPropertyName);
    Constant->FIsField = true;
    Constant->FIsConstant = true;
    FParser->NextNonJunk();
    const std::string Text = ReadMemberText(*FParser, false);
    std::string Type = After == tokColon ? Text : "= " + Text;
    if (FParser->Kind() == tokSemicolon) {
        const std::string Directives = ReadTrailingDirectives(*FParser, true);
        if (!Directives.empty())
            Type.append(";").append(Directives, 0, Directives.size() - 1);
    }
    Constant->SetText(Constant->FPropertyType, Type);
    AddRow(Constant, std::string(), Depth);
    FUnit.ReadTrailingComments(*FParser, *Constant, FUnit.Options().Options.TypeRequireCommentOnProperties);
    FComment.Clear();
}

void TTypeBodyReader::ReadRoutine(TMethodKind Kind)
{
    FParser->NextNonJunk();
    if (FParser->Kind() == tokEndOfText)
        return;
    TRoutineName Name;
    const int32_t At = FParser->FToken.FStart;
    if (!ReadRoutineName(*FParser, Kind == mkOperator, Name)) {
        Spoiled();
        return;
    }
    THelpMethod* Method = FUnit.AddMethod(FType, Name.Key, FComment.Pending(), FScope, At);
    Method->FMethodKind = Kind;
    Method->SetText(Method->FShownName, Name.Shown);
    Method->SetText(Method->FTypeParameters, Name.TypeParameters);
    Method->FClassMethod = FClassMethod;
    TRoutineReader(FUnit).Parse(*Method, *FParser);
    FUnit.ReadTrailingComments(*FParser, *Method, FUnit.Options().Options.TypeRequireCommentOnMethods);
    FComment.Clear();
    FClassMethod = false;
    FInProperty = false;
    if (FRecord)
        FType.FRecordMembers = true;
}

void TTypeBodyReader::ReadClassPrefix()
{
    const TParserMark AtClass(*FParser);
    FParser->NextNonJunk();
    if (FParser->Kind() == tokVar) {
        FInProperty = false;
        FClassMethod = false;
        FClassVar = true;
        return;
    }
    if (TokenIs(*FParser, "operator")) {
        FClassMethod = true;
        ReadRoutine(mkOperator);
        return;
    }
    AtClass.Restore(*FParser);
    FClassMethod = true;
}

bool TTypeBodyReader::ReadVariantTag()
{
    FParser->NextNonJunk();
    std::string Tag;
    int32_t TagAt = 0;
    if ((ReadEscapedName(*FParser) || IsNameKind(FParser->Kind())) && PeekSignificant(*FParser) == tokColon) {
        Tag = FParser->GetText();
        TagAt = FParser->FToken.FStart;
        FParser->NextNonJunk();
    }
    // Up to the "of": the tag's type.
    const uint8_t Depth = FParser->FRoundCount;
    std::string TagType;
    // An unnamed tag's type begins at the current token.
    if (Tag.empty() && FParser->Kind() != tokOf)
        FParser->FToken.AppendTo(TagType);
    if (FParser->Kind() != tokOf) {
        for (;;) {
            FParser->Next();
            const TTokenKind Kind = FParser->Kind();
            if (Kind == tokOf && FParser->FRoundCount == Depth)
                break;
            if (Kind == tokEndOfText || Kind == tokEnd || (Kind == tokSemicolon && FParser->FRoundCount <= Depth))
                return false;
            // Shown on one line: each run of blanks, line breaks and comments is one blank.
            if (!IsJunkKind(Kind))
                FParser->FToken.AppendTo(TagType);
            else if (!TagType.empty() && TagType.back() != ' ')
                TagType += ' ';
        }
    }
    TagType = Trim(TagType);
    THelpProperty* Member = nullptr;
    if (!Tag.empty()) {
        Member = FUnit.AddProperty(FType, Tag, FComment.Pending(), FScope, TagAt);
        FUnit.NotifyParsing("Parsing property: ", Member->FPropertyName);
        Member->FIsField = true;
        Member->SetText(Member->FPropertyType, TagType);
    }
    std::string Line = "case ";
    if (!Tag.empty())
        Line += Tag + ": ";
    AddRow(Member, Line + TagType + " of", FieldDepth());
    FLabel.clear();
    return true;
}

namespace {

// Whether the current token begins a declaration of its own, which a body's end without its
// ";" leaves to be read.
bool BeginsDeclaration(const TUnitReader& Unit, TmPasParser& Parser)
{
    switch (Parser.Kind()) {
    case tokEnd:
    case tokPrivate:
    case tokProtected:
    case tokPublic:
    case tokPublished:
    case tokProperty:
    case tokClass:
    case tokCase:
    case tokConstructor:
    case tokDestructor:
    case tokSquareOpen:
        return true;
    default:
        break;
    }
    if (Unit.IsSectionKeyword(Parser) || EndsUnitPart(Parser.Kind()))
        return true;
    if (!IsNameKind(Parser.Kind()))
        return false;
    const TTokenKind After = PeekSignificant(Parser);
    return After == tokEqual || After == tokColon || After == tokComma;
}

} // namespace

void ReadTypeBody(TUnitReader& Unit, THelpType& Type, TmPasParser& Parser, const std::string& Pending)
{
    TTypeBodyReader(Unit, Type, Parser, Pending).Read();
    // Kept for the whole run: the room left over from growing goes back.
    if (Type.FRecordLayout) {
        Type.FRecordLayout->Rows.shrink_to_fit();
        Type.FRecordLayout->Lines.shrink_to_fit();
    }
}

void ReadIncludeInBody(TUnitReader& Unit, TmPasParser& Included)
{
    // A body that ends in the include file leaves the rest of it to the body around it, or
    // to the unit.
    TTypeBodyReader* const Reader = Unit.FBodyReader;
    TTypeBodyReader* Body = Reader;
    while (Body && !Body->ReadIncluded(Included)) {
        Body = Body->Enclosing();
        Unit.FBodyReader = Body;
    }
    Unit.FBodyReader = Reader;
    if (!Body)
        Unit.Parse(Included);
}

void ReadAfterBody(const TUnitReader& Unit, TmPasParser& Parser, std::string* Hints)
{
    if (Parser.Kind() != tokEnd)
        return;
    const uint8_t Depth = Parser.FRoundCount;
    bool Blank = false;
    for (;;) {
        const TParserMark Before(Parser);
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokEndOfText || (Kind == tokSemicolon && Parser.FRoundCount == Depth))
            return;
        if (BeginsDeclaration(Unit, Parser)) {
            Before.Restore(Parser);
            return;
        }
        if (!Hints)
            continue;
        if (IsJunkKind(Kind)) {
            Blank = true;
            continue;
        }
        if (Blank && !Hints->empty())
            *Hints += ' ';
        Blank = false;
        Parser.FToken.AppendTo(*Hints);
    }
}
