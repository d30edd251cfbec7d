#include "writer/DocCommentWriter.h"

#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "model/JumpId.h"
#include "platform/NameCollation.h"
#include "platform/TextTrim.h"
#include "writer/BuildContext.h"
#include "writer/DescriptionToRtf.h"
#include "writer/Templates.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

TItemFields TItemFields::Of(THelpItem& Item)
{
    // One chain of casts per item: a topic asks for several of its fields.
    TItemFields F;
    if (auto* M = dynamic_cast<THelpMethod*>(&Item)) {
        F.Method = M;
        F.Name = M->FMethodName;
        F.Description = M->FDescription;
        F.Directives = M->FDirectives;
        F.Parameters = M->FParameters;
        F.TypeParameters = M->FTypeParameters;
        if (M->FParameterComments)
            F.ParameterComments = M->FParameterComments.get();
    } else if (auto* P = dynamic_cast<THelpProperty*>(&Item)) {
        F.Property = P;
        F.Name = P->FPropertyName;
        F.Description = P->FDescription;
        F.Directives = P->FDirectives;
        F.Parameters = P->FParameters;
    } else if (auto* T = dynamic_cast<THelpType*>(&Item)) {
        F.Name = T->FTypeName;
        F.Description = T->FDescription;
        F.Directives = T->FAsWritten ? std::string_view(T->FAsWritten->Directives) : std::string_view();
        F.Parameters = T->FParameters;
        F.TypeParameters = T->FTypeParameters;
        if (T->FAsWritten && !T->FAsWritten->ParameterComments.empty())
            F.ParameterComments = &T->FAsWritten->ParameterComments;
    } else if (auto* C = dynamic_cast<THelpConst*>(&Item)) {
        F.Name = C->FConstName;
        F.Description = C->FDescription;
        F.Directives = C->FDirectives;
    } else if (auto* V = dynamic_cast<THelpVar*>(&Item)) {
        F.Name = V->FVarName;
        F.Description = V->FDescription;
        F.Directives = V->FDirectives;
    } else if (auto* U = dynamic_cast<THelpUnit*>(&Item)) {
        F.Name = U->FUnitName;
        F.Description = U->FDescription;
    }
    return F;
}

namespace {

/// The name a message or a notice calls Item by: TFoo.Bar for a member.
std::string FullName(THelpItem& Item, std::string_view Name)
{
    std::string Full(Name);
    THelpType* Type = Item.OwnerType();
    if (Type && Type != &Item)
        Full.insert(0, Type->FTypeName.str() + ".");
    return Full;
}

/// The text after directive Word in Directives ("deprecated 'Use Area'" gives "'Use
/// Area'"); whether Directives holds it at all.
bool FindDirective(std::string_view Directives, std::string_view Word, std::string& Rest)
{
    // Asked for every member of every list: no copies of the directives.
    auto Blank = [](char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; };
    for (size_t At = 0; At < Directives.size();) {
        size_t End = Directives.find(';', At);
        if (End == std::string_view::npos)
            End = Directives.size();
        std::string_view Directive = Directives.substr(At, End - At);
        while (!Directive.empty() && Blank(Directive.front()))
            Directive.remove_prefix(1);
        while (!Directive.empty() && Blank(Directive.back()))
            Directive.remove_suffix(1);
        size_t WordEnd = 0;
        while (WordEnd < Directive.size() && !Blank(Directive[WordEnd]))
            ++WordEnd;
        if (SameText(Directive.substr(0, WordEnd), Word)) {
            std::string_view After = Directive.substr(WordEnd);
            while (!After.empty() && Blank(After.front()))
                After.remove_prefix(1);
            Rest.assign(After.data(), After.size());
            return true;
        }
        At = End + 1;
    }
    return false;
}

/// A string literal's text ('Use ''Area''' gives Use 'Area'); other text as it is.
std::string LiteralText(const std::string& Text)
{
    if (Text.size() < 2 || Text.front() != '\'' || Text.back() != '\'')
        return Text;
    std::string Result;
    for (size_t I = 1; I + 1 < Text.size(); ++I) {
        if (Text[I] == '\'' && Text[I + 1] == '\'')
            ++I;
        Result += Text[I];
    }
    return Result;
}

/// The names a parameter list declares, in order: "const A, B: Integer; var C" gives A,
/// B, C. Type parameters ("<K, V: class>") are read the same way.
std::vector<std::string> DeclaredNames(std::string_view List)
{
    std::vector<std::string> Names;
    if (!List.empty() && List.front() == '<')
        List.remove_prefix(1);
    if (!List.empty() && List.back() == '>')
        List.remove_suffix(1);
    int Depth = 0;
    bool InNames = true;
    std::string Name;
    auto Take = [&] {
        std::string Word = Trim(Name);
        Name.clear();
        // Modifiers in front of the first name of a group.
        for (const char* Modifier : {"const ", "var ", "out ", "constref "})
            if (Word.size() > std::char_traits<char>::length(Modifier) &&
                SameText(std::string_view(Word).substr(0, std::char_traits<char>::length(Modifier)), Modifier))
                Word = Trim(Word.substr(std::char_traits<char>::length(Modifier)));
        if (!Word.empty())
            Names.push_back(Word);
    };
    bool Quoted = false;
    for (const char C : List) {
        // A default value's string may hold any bracket or separator ('(', ';').
        if (C == '\'' || Quoted) {
            Quoted = C == '\'' ? !Quoted : Quoted;
            continue;
        }
        if (C == '(' || C == '[' || C == '<') {
            ++Depth;
            continue;
        }
        if (C == ')' || C == ']' || C == '>') {
            Depth = Depth > 0 ? Depth - 1 : 0;
            continue;
        }
        if (Depth > 0)
            continue;
        if (C == ';') {
            if (InNames)
                Take();
            InNames = true;
        } else if (!InNames) {
            continue;
        } else if (C == ':' || C == '=') {
            Take();
            InNames = false;
        } else if (C == ',') {
            Take();
        } else {
            Name += C;
        }
    }
    if (InNames)
        Take();
    return Names;
}

std::string_view UnitNameOf(THelpItem& Item)
{
    THelpUnit* Unit = Item.OwnerUnit();
    return Unit ? std::string_view(Unit->FUnitName) : std::string_view();
}

/// Whether a doc comment describes anything itself rather than asking for its ancestor's.
bool DescribesItself(const TDocComment& Doc) { return !Doc.FInheritDoc || !Doc.FSummary.Empty(); }

bool Describes(THelpItem& Item)
{
    return Item.Doc() ? DescribesItself(*Item.Doc()) : !TItemFields::Of(Item).Description.empty();
}

/// An override, or a property redeclared without a type (to publish it, say).
bool Overrides(const TItemFields& Fields)
{
    std::string Rest;
    if (Fields.Method)
        return FindDirective(Fields.Directives, "override", Rest);
    if (Fields.Property)
        return !Fields.Property->FIsField && Fields.Property->FPropertyType.empty();
    return false;
}

/// The lines of a filled inline template, run on without a line end after the last: the
/// text around it goes on on its line.
std::string InlineText(const TLineList& Lines)
{
    std::string Text;
    for (size_t I = 0; I < Lines.size(); ++I) {
        if (I > 0)
            Text += "\r\n";
        Text += Lines[I];
    }
    return Text;
}

/// Writes the pieces of one text; a nested range is written into a string of its own and
/// then put into its inline template. Deeper than MaxDepth nested ranges the text runs on
/// without their templates, so that a comment of a hundred thousand nested lists cannot exhaust the
/// stack.
class TPieceWriter {
public:
    TPieceWriter(TBuildContext& Build, THelpItem& Item, const TDocText& Text, bool Plain)
        : FBuild(Build), FItem(Item), FText(Text), FPlain(Plain)
    {
    }

    void Write(std::string& Out)
    {
        size_t I = 0;
        while (I < FText.FPieces.size())
            WriteOne(I, Out);
    }

private:
    /// Pieces from I to the first End at this level, which is passed over.
    void WriteUntil(size_t& I, TDocPieceKind End, std::string& Out)
    {
        while (I < FText.FPieces.size()) {
            if (FText.FPieces[I].FKind == End) {
                ++I;
                return;
            }
            WriteOne(I, Out);
        }
    }

    void Escaped(std::string& Out, std::string_view Text) const { FBuild.Format().AppendEscaped(Out, Text); }

    /// Inner in template Name's "##Text##"; as it is without the template, or as plain text.
    void Wrap(const char* Name, const std::string& Inner, std::string& Out)
    {
        if (FPlain || !FBuild.HasTemplate(Name))
            Out += Inner;
        else
            Out += InlineText(FBuild.FillTemplate(Name, {{"##Text##", Inner}}));
    }

    void WriteOne(size_t& I, std::string& Out)
    {
        const TDocPiece& Piece = FText.FPieces[I++];
        switch (Piece.FKind) {
        case TDocPieceKind::Text:
            Escaped(Out, FText.Text(Piece));
            break;
        case TDocPieceKind::LineBreak:
            Out += FPlain ? std::string(" ") : FBuild.Format().LineBreak();
            break;
        case TDocPieceKind::ParagraphBreak:
            Out += FPlain ? std::string(" ") : FBuild.Format().Paragraph();
            break;
        case TDocPieceKind::Code:
        case TDocPieceKind::ParamRef: {
            std::string Inner;
            Escaped(Inner, FText.Text(Piece));
            Wrap("DocCode", Inner, Out);
            break;
        }
        case TDocPieceKind::CodeBlock: {
            const std::string_view Code = FText.Text(Piece);
            std::string Inner;
            for (size_t At = 0; At <= Code.size();) {
                size_t End = Code.find('\n', At);
                if (End == std::string_view::npos)
                    End = Code.size();
                if (At > 0)
                    Inner += FPlain ? std::string(" ") : FBuild.Format().LineBreak();
                Escaped(Inner, Code.substr(At, End - At));
                At = End + 1;
            }
            Wrap("DocCodeBlock", Inner, Out);
            break;
        }
        case TDocPieceKind::Link: {
            const std::string_view Shown = FText.Text(Piece).empty() ? FText.Target(Piece) : FText.Text(Piece);
            std::string Name;
            Escaped(Name, Shown);
            AppendLinkTo(FBuild, FItem, FText.Target(Piece), Name, FPlain, Out);
            break;
        }
        case TDocPieceKind::BoldStart:
        case TDocPieceKind::ItalicStart:
        case TDocPieceKind::ListStart:
            if (FDepth >= MaxDepth)
                break;
            ++FDepth;
            WriteNested(Piece, I, Out);
            --FDepth;
            break;
        case TDocPieceKind::Name:
            Escaped(Out, TItemFields::Of(FItem).Name);
            break;
        case TDocPieceKind::ClassName: {
            THelpType* Type = FItem.OwnerType();
            Escaped(Out, Type ? std::string_view(Type->FTypeName) : TItemFields::Of(FItem).Name);
            break;
        }
        default:
            // An end without its start, or one of a range too deep: nothing of its own.
            break;
        }
    }

    /// A bold, italic or list range from its start piece on.
    void WriteNested(const TDocPiece& Piece, size_t& I, std::string& Out)
    {
        switch (Piece.FKind) {
        case TDocPieceKind::BoldStart:
        case TDocPieceKind::ItalicStart: {
            const bool Bold = Piece.FKind == TDocPieceKind::BoldStart;
            std::string Inner;
            WriteUntil(I, Bold ? TDocPieceKind::BoldEnd : TDocPieceKind::ItalicEnd, Inner);
            Wrap(Bold ? "DocBold" : "DocItalic", Inner, Out);
            break;
        }
        default:
            WriteList(Piece.FListKind, I, Out);
            break;
        }
    }

    void WriteList(TDocListKind Kind, size_t& I, std::string& Out)
    {
        static const char* const ListTemplates[] = {"DocBulletList", "DocNumberList", "DocTable"};
        static const char* const ItemTemplates[] = {"DocBulletItem", "DocNumberItem", "DocTableRow"};
        const auto K = static_cast<size_t>(Kind);
        std::string Items;
        int Number = 0;
        while (I < FText.FPieces.size()) {
            const TDocPieceKind Next = FText.FPieces[I].FKind;
            if (Next == TDocPieceKind::ListEnd) {
                ++I;
                break;
            }
            // Only the pieces of a list too deep to be written as one stand between items.
            if (Next != TDocPieceKind::ItemStart) {
                WriteOne(I, Items);
                continue;
            }
            ++I;
            std::string Term, Body;
            while (I < FText.FPieces.size()) {
                const TDocPieceKind In = FText.FPieces[I].FKind;
                if (In == TDocPieceKind::ItemEnd) {
                    ++I;
                    break;
                }
                if (In == TDocPieceKind::TermStart) {
                    WriteUntil(++I, TDocPieceKind::TermEnd, Term);
                } else if (In == TDocPieceKind::DescriptionStart) {
                    WriteUntil(++I, TDocPieceKind::DescriptionEnd, Body);
                } else {
                    WriteOne(I, Body);
                }
            }
            ++Number;
            if (FPlain || !FBuild.HasTemplate(ItemTemplates[K])) {
                // Without the templates the items still stand apart.
                if (!Items.empty() || !Out.empty())
                    Items += FPlain ? std::string(" ") : FBuild.Format().LineBreak();
                Items += Term.empty() ? Body : Term + (Body.empty() ? "" : ": " + Body);
                continue;
            }
            Items += InlineText(FBuild.FillTemplate(
                ItemTemplates[K], {{"##Number##", std::to_string(Number)}, {"##Term##", Term}, {"##Text##", Body}}));
        }
        if (FPlain || !FBuild.HasTemplate(ListTemplates[K]))
            Out += Items;
        else
            Out += InlineText(FBuild.FillTemplate(ListTemplates[K], {{"##Items##", Items}}));
    }

public:
    /// The target as the automatic links find a name, each further part of a qualified
    /// name looked up in what the part before it found (a unit's declarations, a type's
    /// members); null when any part finds nothing or what it finds has no topic.
    static THelpItem* Resolve(TBuildContext& Build, THelpItem& Item, std::string_view Target)
    {
        // XMLDoc's kind prefix (T:, M:).
        if (Target.size() > 2 && Target[1] == ':')
            Target.remove_prefix(2);
        // Each part of the name, and how many type parameters it is written with: IList<T>,
        // or XMLDoc's IList{T}, names the generic and not its plain namesake.
        std::vector<std::string> Parts;
        std::vector<uint32_t> Arguments;
        std::string Part;
        uint32_t Count = 0;
        int Depth = 0;
        for (size_t At = 0;; ++At) {
            // A call's brackets end the name, and so does the end of a list never closed.
            if (At == Target.size() || (Target[At] == '(' && Depth == 0)) {
                Parts.push_back(Trim(Part));
                Arguments.push_back(Count);
                break;
            }
            const char C = Target[At];
            if (C == '<' || C == '{') {
                if (Depth++ == 0)
                    Count = 1;
            } else if (C == '>' || C == '}') {
                Depth = Depth > 0 ? Depth - 1 : 0;
            } else if (Depth == 1 && C == ',') {
                ++Count;
            } else if (Depth == 0 && C == '.') {
                Parts.push_back(Trim(Part));
                Arguments.push_back(Count);
                Part.clear();
                Count = 0;
            } else if (Depth == 0) {
                Part += C;
            }
        }
        for (const std::string& Name : Parts)
            if (Name.empty())
                return nullptr;
        // As the automatic links choose among a generic and its namesakes.
        auto Namesake = [](THelpItem* Found, uint32_t Arguments) -> THelpItem* {
            THelpType* Type = Found ? Found->OwnerType() : nullptr;
            if (Type != Found || !Type || (Type->FOverloadCount <= 1 && Type->FOverload <= 1))
                return Found;
            return Type->WithTypeParameters(Arguments);
        };
        THelpItem* Found = nullptr;
        size_t Next = 1;
        THelpUnit* Unit = Parts.size() > 1 && Build.Config().Units ? Build.Config().Units->Find(Parts[0]) : nullptr;
        if (Unit) {
            Found = Unit;
        } else if (THelpType* Type = Item.OwnerType()) {
            Found = Type->FindLinkTarget(Parts[0], &Build);
            if (!Found && Type != &Item)
                Found = Type->THelpItem::FindItem(Parts[0], &Build);
        } else {
            Found = Item.FindItem(Parts[0], &Build);
        }
        if (!Unit)
            Found = Namesake(Found, Arguments[0]);
        // A unit is named alone only where no declaration takes the name.
        if (!Found && Parts.size() == 1 && Build.Config().Units)
            Found = Build.Config().Units->Find(Parts[0]);
        for (; Found && Next < Parts.size(); ++Next) {
            if (auto* U = dynamic_cast<THelpUnit*>(Found))
                Found = Namesake(U->FindItem(Parts[Next], &Build), Arguments[Next]);
            else if (auto* T = dynamic_cast<THelpType*>(Found))
                Found = Namesake(T->FindLinkTarget(Parts[Next], &Build), Arguments[Next]);
            else
                Found = nullptr;
        }
        if (Found && !Build.IsVisible(*Found))
            Found = nullptr;
        return Found;
    }

    /// A link to Target shown as Name (escaped already), or Name alone where it finds
    /// nothing, where it is Item itself or where there is no "InternalJump" template.
    static void AppendLinkTo(TBuildContext& Build, THelpItem& Item, std::string_view Target, const std::string& Name,
                             bool Plain, std::string& Out)
    {
        THelpItem* Found = Plain ? nullptr : Resolve(Build, Item, Target);
        if (!Found || Found == &Item || !Build.HasTemplate("InternalJump")) {
            Out += Name;
            return;
        }
        const THelpFormat& Format = Build.Format();
        Format.AppendLink(Out, Format.FillLink(Build, Name, JumpId(Found), UnitNameOf(*Found)));
    }

private:
    static constexpr int MaxDepth = 32;

    TBuildContext& FBuild;
    THelpItem& FItem;
    const TDocText& FText;
    bool FPlain;
    int FDepth = 0;
};

/// The section placeholders, in the order ExpandSections knows them.
enum TSection { scParameters, scTypeParameters, scReturns, scValue, scExceptions, scRemarks, scSeeAlso, scNotices };
constexpr std::string_view SectionTags[] = {"##PARAMETERS##", "##TYPEPARAMETERS##", "##RETURNS##", "##VALUE##",
                                            "##EXCEPTIONS##", "##REMARKS##",        "##SEEALSO##", "##NOTICES##"};
constexpr int SectionCount = sizeof(SectionTags) / sizeof(SectionTags[0]);

/// The section whose placeholder Entry holds alone (blanks and control characters around
/// it do not count), or -1.
int SectionOf(const std::string& Entry)
{
    // Asked for every line of every page: most are told apart by their first character,
    // the placeholders by their length and third character.
    if (Entry.size() < 9 || (Entry[0] != '#' && !IsTrimmedChar(Entry[0])))
        return -1;
    size_t B = 0, E = Entry.size();
    TrimBounds(Entry, B, E);
    if (E - B < 9 || E - B > 18 || Entry[B] != '#' || Entry[B + 1] != '#' || Entry[E - 1] != '#')
        return -1;
    const std::string_view Tag = std::string_view(Entry).substr(B, E - B);
    int S = -1;
    switch (Tag.size()) {
    case 9:
        S = scValue;
        break;
    case 11:
        switch (UpperChar(Tag[2])) {
        case 'R':
            S = UpperChar(Tag[4]) == 'T' ? scReturns : scRemarks;
            break;
        case 'S':
            S = scSeeAlso;
            break;
        case 'N':
            S = scNotices;
            break;
        }
        break;
    case 14:
        S = UpperChar(Tag[2]) == 'P' ? scParameters : scExceptions;
        break;
    case 18:
        S = scTypeParameters;
        break;
    }
    if (S < 0)
        return -1;
    const std::string_view Known = SectionTags[S];
    if (Tag.size() != Known.size())
        return -1;
    for (size_t I = 2; I + 2 < Tag.size(); ++I)
        if (UpperChar(Tag[I]) != Known[I])
            return -1;
    return Tag[Tag.size() - 2] == '#' ? S : -1;
}

} // namespace

TDescriptionSource TDocCommentWriter::Source(THelpItem& Item)
{
    // A topic asks for its item's source for the description and again for the sections.
    if (FSourceOf != &Item) {
        FSource = FindSource(Item);
        FSourceOf = &Item;
    }
    return FSource;
}

const TItemFields& TDocCommentWriter::Fields(THelpItem& Item)
{
    if (FFieldsOf != &Item) {
        FFields = TItemFields::Of(Item);
        FFieldsOf = &Item;
    }
    return FFields;
}

TDescriptionSource TDocCommentWriter::FindSource(THelpItem& Item)
{
    const TDescriptionSource Own{&Item, Item.Doc(), false};
    if (!FBuild.Config().AsWritten)
        return Own;
    // Asked for every topic and list entry: the cheap tests first.
    const bool Asked = Item.Doc() && Item.Doc()->FInheritDoc;
    if (!Asked && (Item.Doc() || !FBuild.Options().InheritDescriptions))
        return Own;
    THelpType* Type = Item.OwnerType();
    if (!Type || Type == &Item)
        return Own;
    const TItemFields& F = Fields(Item);
    if ((!Asked && !F.Description.empty()) || !Overrides(F))
        return Own;
    // The chain is a copy: a link of the description may ask for another.
    const std::vector<THelpType*> Chain = FBuild.AncestorChain(*Type, false);
    THelpMethod* Method = F.Method;
    const std::string Signature = Method ? ParameterSignature(Method->FParameters) : std::string();
    const std::string_view Name = F.Name;
    for (size_t C = 1; C < Chain.size(); ++C) {
        THelpType* Ancestor = Chain[C];
        THelpItem* Match = nullptr;
        if (Method) {
            THelpMethod* SameName = nullptr;
            for (int I = 0; I < Ancestor->MethodCount() && !Match; ++I) {
                THelpMethod* Candidate = Ancestor->GetMethod(I);
                if (!SameText(Candidate->FMethodName, Name))
                    continue;
                if (!SameName)
                    SameName = Candidate;
                if (ParameterSignature(Candidate->FParameters) == Signature)
                    Match = Candidate;
            }
            if (!Match)
                Match = SameName;
        } else {
            for (int I = 0; I < Ancestor->PropertyCount() && !Match; ++I)
                if (SameText(Ancestor->GetProperty(I)->FPropertyName, Name))
                    Match = Ancestor->GetProperty(I);
        }
        // An ancestor's member that describes nothing may itself inherit: look further up.
        if (Match && Describes(*Match))
            return {Match, Match->Doc(), true};
    }
    return Own;
}

std::string TDocCommentWriter::Description(THelpItem& Item, TTextRef Description, bool LinkSearch)
{
    const TDescriptionSource Source = this->Source(Item);
    if (Source.Doc)
        return Text(*Source.Item, Source.Doc->FSummary);
    if (Source.Inherited)
        return TDescriptionToRtf(FBuild).DescriptionToRtf(
            *Source.Item, std::string(TItemFields::Of(*Source.Item).Description), LinkSearch);
    return TDescriptionToRtf(FBuild).DescriptionToRtf(Item, Description, LinkSearch);
}

std::string TDocCommentWriter::Text(THelpItem& Item, const TDocText& Text)
{
    std::string Out;
    TPieceWriter(FBuild, Item, Text, false).Write(Out);
    return Out;
}

std::string TDocCommentWriter::PlainText(THelpItem& Item, const TDocText& Text)
{
    std::string Out;
    TPieceWriter(FBuild, Item, Text, true).Write(Out);
    return Out;
}

std::string TDocCommentWriter::Abstract(THelpItem& Item, bool Plain)
{
    if (!Item.Doc() && !FBuild.Config().AsWritten)
        return std::string();
    const TDescriptionSource Source = this->Source(Item);
    if (!Source.Doc)
        return std::string();
    const TDocText Abstract = ::Abstract(*Source.Doc);
    if (Abstract.Empty())
        return std::string();
    const char* const Name = Plain ? "ContentsAbstract" : "ListAbstract";
    const std::string Shown = Plain ? PlainText(*Source.Item, Abstract) : Text(*Source.Item, Abstract);
    if (!FBuild.HasTemplate(Name))
        return Shown;
    return InlineText(FBuild.FillTemplate(Name, {{"##Text##", Shown}}));
}

std::string TDocCommentWriter::Badges(THelpItem& Item)
{
    std::string Badges;
    // Asked for every type and member: a set without badges looks at nothing.
    if (!FBuild.HasTemplate("Badge"))
        return Badges;
    const std::string_view Directives = Fields(Item).Directives;
    const bool DocDeprecated = Item.Doc() && Item.Doc()->FDeprecated;
    if (Directives.empty() && !DocDeprecated)
        return Badges;
    std::string Rest;
    for (const char* Hint : {"deprecated", "platform", "experimental"})
        if (FindDirective(Directives, Hint, Rest) || (DocDeprecated && Hint[0] == 'd'))
            for (const std::string& Line : FBuild.FillTemplate("Badge", {{"##BadgeName##", Hint}}))
                Badges += Line;
    return Badges;
}

void TDocCommentWriter::ExpandSections(THelpItem& Item, TLineList& Page)
{
    // Most pages hold none of the placeholders, or only empty ones; a page holds a few.
    struct THeld {
        size_t Line;
        int Section;
    };
    std::vector<THeld> Held;
    Held.reserve(SectionCount);
    for (size_t I = 0; I < Page.size(); ++I)
        if (const int S = SectionOf(Page[I]); S >= 0)
            Held.push_back({I, S});
    if (Held.empty())
        return;

    TBuildContext& Build = FBuild;
    const TDescriptionSource Source = this->Source(Item);
    const TDocComment* Doc = Source.Doc;
    THelpItem& From = *Source.Item;
    const THelpFormat& Format = Build.Format();

    // A section's template with its entries (each entry template filled in turn) put in
    // place of its "##Entries##" line; nothing without entries.
    auto EntriesSection = [&](const char* SectionName, const char* EntryName, const std::vector<TTagValue>& Values) {
        TLineList Entries;
        for (size_t V = 0; V + 1 < Values.size(); V += 2) {
            const TLineList& Entry = Build.Template(EntryName).Fill({Values[V], Values[V + 1]});
            Entries.insert(Entries.end(), Entry.begin(), Entry.end());
        }
        TLineList Section = Build.FillTemplate(SectionName, {});
        ExpandTagLine("##Entries##", Entries, Section);
        return Section;
    };
    auto TextSection = [&](const char* SectionName, const TDocText* Text) {
        if (!Text || Text->Empty())
            return TLineList();
        const std::string Value = this->Text(From, *Text);
        return TLineList(Build.FillTemplate(SectionName, {{"##Text##", Value}}));
    };
    // What a comment in the parameter list says of a parameter: the item's own, whatever
    // the source of the rest.
    auto OwnText = [&](const TParameterComment& Comment) {
        if (!Comment.FText.Empty())
            return this->Text(Item, Comment.FText);
        THelpType* Type = Item.OwnerType();
        const TOptions& Options = Build.Options();
        const bool LinkSearch = Type == &Item     ? Options.TypeLinkSearch
                                : Type != nullptr ? Options.TypeLinkSearchMethods
                                                  : Options.MethodLinkSearch;
        return TDescriptionToRtf(Build).DescriptionToRtf(Item, Comment.FDescription, LinkSearch);
    };
    auto Named = [&](const std::vector<TDocEntry>& DocEntries, std::string_view Declared, bool Report,
                     const char* SectionName, const char* EntryName, const std::vector<TParameterComment>* Own) {
        if (DocEntries.empty() && !Own)
            return TLineList();
        const std::vector<std::string> Names = DeclaredNames(Declared);
        std::vector<bool> Used(DocEntries.size(), false);
        std::vector<bool> OwnUsed(Own ? Own->size() : 0, false);
        // Names are matched without regard to case through an index of each kind of entry,
        // taken in order, so that a list of many parameters stays linear.
        struct TByName {
            std::vector<size_t> At;
            size_t Next = 0;
        };
        std::unordered_map<std::string, TByName> DocIndex;
        std::unordered_map<std::string, TByName> OwnIndex;
        for (size_t E = 0; E < DocEntries.size(); ++E)
            DocIndex[UpperCase(DocEntries[E].FName)].At.push_back(E);
        for (size_t C = 0; C < OwnUsed.size(); ++C)
            OwnIndex[UpperCase((*Own)[C].FName)].At.push_back(C);
        std::unordered_set<std::string> DeclaredKeys;
        std::vector<std::pair<std::string, std::string>> Rows;
        for (const std::string& Name : Names) {
            std::string Key = UpperCase(Name);
            // The doc comment's entry first, then what the list's comments say.
            std::string Text;
            bool Described = false;
            if (auto It = DocIndex.find(Key); It != DocIndex.end() && It->second.Next < It->second.At.size()) {
                const size_t E = It->second.At[It->second.Next++];
                Used[E] = true;
                Text = this->Text(From, DocEntries[E].FText);
                Described = true;
            }
            if (auto It = OwnIndex.find(Key); It != OwnIndex.end())
                for (; It->second.Next < It->second.At.size(); ++It->second.Next) {
                    const size_t C = It->second.At[It->second.Next];
                    OwnUsed[C] = true;
                    if (Described)
                        Text += Format.Paragraph();
                    Text += OwnText((*Own)[C]);
                    Described = true;
                }
            if (Described)
                Rows.emplace_back(std::string(std::string_view(Format.Shown(Name))), std::move(Text));
            DeclaredKeys.insert(std::move(Key));
        }
        for (size_t E = 0; E < DocEntries.size(); ++E) {
            if (Used[E])
                continue;
            // Inherited entries were reported on the ancestor's own topic; a parameter
            // described twice is no unknown one.
            const bool Listed = DeclaredKeys.count(UpperCase(DocEntries[E].FName)) > 0;
            if (Report && !Source.Inherited && !Listed) {
                const std::string_view Unit = &Item == Item.OwnerUnit() ? std::string_view() : UnitNameOf(Item);
                Build.Notify(1, (Unit.empty() ? std::string() : std::string(Unit) + ".") +
                                    FullName(Item, Fields(Item).Name) + ": no parameter named " + DocEntries[E].FName);
            }
            std::string Shown;
            Format.AppendEscaped(Shown, DocEntries[E].FName);
            Rows.emplace_back(Shown, this->Text(From, DocEntries[E].FText));
        }
        // A name the list's own reading found where the declared names have none.
        for (size_t C = 0; C < OwnUsed.size(); ++C)
            if (!OwnUsed[C]) {
                std::string Shown;
                Format.AppendEscaped(Shown, (*Own)[C].FName);
                Rows.emplace_back(Shown, OwnText((*Own)[C]));
            }
        std::vector<TTagValue> Values;
        for (const auto& Row : Rows) {
            Values.push_back({"##Name##", Row.first});
            Values.push_back({"##Text##", Row.second});
        }
        return EntriesSection(SectionName, EntryName, Values);
    };
    auto Linked = [&](const std::vector<TDocEntry>& DocEntries, bool ShowText, const char* SectionName,
                      const char* EntryName) {
        if (DocEntries.empty())
            return TLineList();
        std::vector<std::pair<std::string, std::string>> Rows;
        for (const TDocEntry& Entry : DocEntries) {
            // A see-also entry's text is what its link shows; an exception's explains it.
            std::string Shown;
            if (!ShowText && !Entry.FText.Empty())
                Shown = PlainText(From, Entry.FText);
            else
                Format.AppendEscaped(Shown, Entry.FName);
            std::string Link;
            TPieceWriter::AppendLinkTo(Build, From, Entry.FName, Shown, false, Link);
            Rows.emplace_back(Link, ShowText ? this->Text(From, Entry.FText) : std::string());
        }
        std::vector<TTagValue> Values;
        for (const auto& Row : Rows) {
            Values.push_back({"##Name##", Row.first});
            Values.push_back({"##Text##", Row.second});
        }
        return EntriesSection(SectionName, EntryName, Values);
    };
    auto Notices = [&]() {
        TLineList Lines;
        auto Add = [&](const char* Name, std::initializer_list<TTagValue> Values) {
            const TLineList& Notice = Build.Template(Name).Fill(Values);
            Lines.insert(Lines.end(), Notice.begin(), Notice.end());
        };
        if (Source.Inherited) {
            std::string Shown;
            Format.AppendEscaped(Shown, FullName(From, TItemFields::Of(From).Name));
            std::string Link;
            if (Build.IsVisible(From) && Build.HasTemplate("InternalJump"))
                Format.AppendLink(Link, Format.FillLink(Build, Shown, JumpId(&From), UnitNameOf(From)));
            else
                Link = Shown;
            Add("InheritedNotice", {{"##Source##", Link}});
        }
        // Only the extended reading keeps a declaration's hints.
        const std::string_view Directives = Build.Config().AsWritten ? Fields(Item).Directives : std::string_view();
        if (Directives.empty() && !Source.Inherited && !(Doc && Doc->FDeprecated))
            return Lines;
        std::string Rest;
        const bool Hinted = FindDirective(Directives, "deprecated", Rest);
        if (Hinted || (Doc && Doc->FDeprecated)) {
            std::string Message;
            Format.AppendEscaped(Message, LiteralText(Rest));
            if (Doc && !Doc->FDeprecatedMessage.Empty())
                Message += (Message.empty() ? "" : " ") + Text(From, Doc->FDeprecatedMessage);
            Add("DeprecatedNotice", {{"##Text##", Message}});
        }
        if (FindDirective(Directives, "platform", Rest))
            Add("PlatformNotice", {});
        if (FindDirective(Directives, "experimental", Rest))
            Add("ExperimentalNotice", {});
        return Lines;
    };

    TLineList Sections[SectionCount];
    bool Made[SectionCount] = {};
    auto Make = [&](int S) {
        if (Made[S])
            return;
        Made[S] = true;
        if (S == scNotices) {
            Sections[S] = Notices();
            return;
        }
        if (S == scParameters) {
            static const std::vector<TDocEntry> None;
            Sections[S] = Named(Doc ? Doc->FParameters : None, Fields(Item).Parameters, true, "ParametersSection",
                                "ParameterEntry", Fields(Item).ParameterComments);
            return;
        }
        if (!Doc)
            return;
        switch (S) {
        case scTypeParameters:
            Sections[S] = Named(Doc->FTypeParameters, Fields(Item).TypeParameters, false, "TypeParametersSection",
                                "TypeParameterEntry", nullptr);
            break;
        case scReturns:
            Sections[S] = TextSection("ReturnsSection", &Doc->FReturns);
            break;
        case scValue:
            // A property's @returns says what its value is.
            Sections[S] = TextSection("ValueSection",
                                      Doc->FValue.Empty() && Fields(Item).Property ? &Doc->FReturns : &Doc->FValue);
            break;
        case scExceptions:
            Sections[S] = Linked(Doc->FExceptions, true, "ExceptionsSection", "ExceptionEntry");
            break;
        case scRemarks:
            Sections[S] = TextSection("RemarksSection", &Doc->FRemarks);
            break;
        default:
            Sections[S] = Linked(Doc->FSeeAlso, false, "SeeAlsoSection", "SeeAlsoEntry");
            break;
        }
    };

    size_t Lines = 0;
    for (const THeld& H : Held) {
        Make(H.Section);
        Lines += Sections[H.Section].size();
    }
    // Most items have no section: their placeholders' lines go where they stand.
    if (Lines == 0) {
        size_t Kept = Held.front().Line;
        size_t Next = 0;
        for (size_t I = Kept; I < Page.size(); ++I) {
            if (Next < Held.size() && Held[Next].Line == I) {
                ++Next;
                continue;
            }
            Page[Kept++].swap(Page[I]);
        }
        Page.resize(Kept);
        return;
    }
    TLineList Result;
    Result.reserve(Page.size() + Lines);
    size_t Next = 0;
    for (size_t I = 0; I < Page.size(); ++I) {
        if (Next < Held.size() && Held[Next].Line == I) {
            const TLineList& Section = Sections[Held[Next++].Section];
            Result.insert(Result.end(), Section.begin(), Section.end());
        } else {
            Result.push_back(std::move(Page[I]));
        }
    }
    Page.swap(Result);
}
