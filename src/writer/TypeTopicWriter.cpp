#include "writer/TypeTopicWriter.h"

#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "platform/LineList.h"
#include "platform/NameCollation.h"
#include "platform/TextTrim.h"
#include "writer/BuildContext.h"
#include "writer/DescriptionToRtf.h"
#include "writer/DocCommentWriter.h"
#include "writer/SourcePlace.h"
#include "writer/Templates.h"
#include "writer/TopicWalk.h"
#include "writer/TopicWriters.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

std::string UnitNameOf(THelpItem& Item)
{
    THelpUnit* Unit = Item.OwnerUnit();
    return Unit ? Unit->FUnitName : std::string();
}

/// A member as a list entry shows it: its name, and the name its jump id is built from;
/// and for a method, the method, whose parameters tell it from an overload.
struct TListedMember {
    std::string_view Name;
    std::string JumpName;
    THelpMethod* Method;
    /// The member itself, whose abstract the entry shows.
    THelpItem* Item;
};

/// The visible members of T that belong in the list, in T's list order.
std::vector<TListedMember> ListedMembers(TBuildContext& Build, THelpType& T, TListKind Kind)
{
    std::vector<TListedMember> Members;
    if (Kind == TListKind::Methods) {
        for (int I = 0; I < T.MethodCount(); ++I)
            if (Build.IsVisible(*T.GetMethod(I)))
                Members.push_back(
                    {T.GetMethod(I)->FMethodName, T.GetMethod(I)->JumpName(), T.GetMethod(I), T.GetMethod(I)});
        return Members;
    }
    const bool Events = Kind == TListKind::Events;
    for (int I = 0; I < T.PropertyCount(); ++I) {
        THelpProperty* P = T.GetProperty(I);
        if (P->FIsEvent == Events && T.ListsMember(*P) && Build.IsVisible(*P))
            Members.push_back({P->FPropertyName, P->FPropertyName.str(), nullptr, P});
    }
    return Members;
}

/// What a redeclaration of a member shares with it: the name, and for a method the
/// parameter list too, so that an overload with other parameters is a member of its own.
std::string RedeclarationKey(const TListedMember& Member)
{
    std::string Key = UpperCase(std::string(Member.Name));
    if (Member.Method)
        Key.append("(").append(ParameterSignature(Member.Method->FParameters));
    return Key;
}

/// A method declared with reintroduce (and not overload) hides every ancestor's method of
/// its name, whatever their parameters.
bool Hides(const TListedMember& Member) { return Member.Method && Member.Method->HidesAncestors(); }

/// The key under which a hiding method is listed beside its RedeclarationKey, which no
/// such key can equal.
std::string HidingKey(const TListedMember& Member) { return UpperCase(std::string(Member.Name)) + ")"; }

struct TListTopic {
    TListKind Kind;
    const char* Message;
    const char* PageTemplate;
    const char* Placeholder;
    const char* ItemArea;
};

const TListTopic ListTopics[] = {
    {TListKind::Properties, "Building properties list: ", "PropertiesList", "##Properties##", "Property"},
    {TListKind::Methods, "Building methods list: ", "MethodsList", "##Methods##", "Method"},
    {TListKind::Events, "Building events list: ", "EventsList", "##Events##", "Property"},
};

/// Appends the header and the entries of Members, members of chain member T, to Entries:
/// T's own ("InheritLocal") when Local, else as an ancestor ("InheritRemote"). Nothing
/// when there are no members.
void AppendChainEntries(TBuildContext& Build, THelpType& T, bool Local, const TListTopic& List,
                        const std::vector<TListedMember>& Members, TLineList& Entries)
{
    if (Members.empty())
        return;
    // Jumps to an ancestor's members must name the unit that declares it.
    const std::string UnitName = UnitNameOf(T);
    const std::string TypeJumpName = T.JumpName();
    Entries.push_back(
        JoinedText(Build.FillTemplate(Local ? "InheritLocal" : "InheritRemote",
                                      {{"##UnitName##", UnitName},
                                       {"##TypeName##", Build.Format().Shown(T.FTypeName)},
                                       {"##TypeTitle##", Build.Format().Shown(T.FTypeName + T.FTypeParameters)},
                                       {"##TypeJumpName##", TypeJumpName}})));
    const TShownName TypeName = Build.Format().Shown(T.FTypeName);
    TDocCommentWriter Doc(Build);
    for (const TListedMember& Member : Members) {
        // Worked out before the fill: it may fill templates of its own.
        const std::string Abstract = Doc.Abstract(*Member.Item);
        Entries.push_back(
            JoinedText(Build.FillTemplate("TypeListItem", {{"##ItemName##", Build.Format().Shown(Member.Name)},
                                                           {"##ItemArea##", List.ItemArea},
                                                           {"##UnitName##", UnitName},
                                                           {"##TypeName##", TypeName},
                                                           {"##TypeJumpName##", TypeJumpName},
                                                           {"##ItemJumpName##", Member.JumpName},
                                                           {"##Abstract##", Abstract}})));
    }
}

/// The members of T for the list, less those that a type before T in the chain redeclares
/// (Listed holds their keys, and gains those of T's); true when none was left out.
bool MembersNotRedeclared(std::vector<TListedMember>& Members, std::set<std::string>& Listed)
{
    // T's own keys join Listed only after T: overloads of one type never hide each other.
    std::vector<std::string> Keys;
    Keys.reserve(Members.size());
    const size_t Before = Members.size();
    Members.erase(std::remove_if(Members.begin(), Members.end(),
                                 [&](const TListedMember& Member) {
                                     std::string Key = RedeclarationKey(Member);
                                     if (Listed.count(Key) || (Member.Method && Listed.count(HidingKey(Member))))
                                         return true;
                                     Keys.push_back(std::move(Key));
                                     if (Hides(Member))
                                         Keys.push_back(HidingKey(Member));
                                     return false;
                                 }),
                  Members.end());
    Listed.insert(Keys.begin(), Keys.end());
    return Members.size() == Before;
}

} // namespace

void TTypeTopicWriter::WriteListTopic(THelpType& Type, TListKind Kind, TTextFile& F)
{
    TBuildContext& Build = FBuild;
    const TListTopic& List = ListTopics[static_cast<int>(Kind)];
    Build.Notify(3, List.Message + Type.FTypeName);
    const TLineList& Page = Build.FillTemplate(
        List.PageTemplate, {{"##UnitName##", UnitNameOf(Type)},
                            {"##TypeName##", Build.Format().Shown(Type.FTypeName)},
                            {"##TypeTitle##", Build.Format().Shown(Type.FTypeName + Type.FTypeParameters)},
                            {"##TypeJumpName##", Type.JumpName()}});

    // An ancestor's entries are the same in every descendant's list, so a build fills them
    // once; not when a template is missing, whose message is due at every request.
    const bool Reuse = Build.HasTemplate("InheritRemote") && Build.HasTemplate("TypeListItem");
    // The extended reading lists a member that a type redeclares once, as that type's own.
    const bool Redeclared = Build.Config().AsWritten;
    std::set<std::string> Listed;
    // Each name is resolved by the chain member that carries it. A copy: the entries below
    // may ask for other chains. A member without entries of the kind adds nothing, so the
    // kept chain of those with entries does as well.
    std::vector<THelpType*> Chain;
    if (!Build.ListedChain(
            Type, Kind, [&](THelpType& T) { return VisibleCount(T, Kind); }, Chain))
        Chain = Build.AncestorChain(Type, false);
    // The entries go to the file from where they are kept: the type's own (and each member's
    // when they cannot be kept) from lists of this topic, reserved so that they never move.
    std::vector<TLineList> Filled;
    Filled.reserve(Chain.size());
    std::vector<const TLineList*> Entries;
    Entries.reserve(Chain.size());
    for (THelpType* T : Chain) {
        const bool Cacheable = Reuse && T != &Type;
        std::vector<TListedMember> Members;
        bool Whole = true;
        // The specified reading asks for an ancestor's members only to fill its entries.
        if (Redeclared || !Cacheable) {
            Members = ListedMembers(Build, *T, List.Kind);
            Whole = !Redeclared || MembersNotRedeclared(Members, Listed);
        }
        if (!Cacheable || !Whole) {
            Filled.emplace_back();
            AppendChainEntries(Build, *T, T == &Type, List, Members, Filled.back());
            Entries.push_back(&Filled.back());
            continue;
        }
        // The entries of all its members, which every descendant that redeclares none of
        // them shares.
        Entries.push_back(&Build.AncestorEntries(*T, List.Kind, [&](TLineList& Made) {
            AppendChainEntries(Build, *T, false, List, ListedMembers(Build, *T, List.Kind), Made);
        }));
    }
    WriteLinesExpanding(Page, List.Placeholder, Entries, F);
}

namespace {

/// An enumeration's values for its page: each on a line of its own, the name (and value)
/// followed by a tab and the description when it has one; empty for other types.
std::string ValuesText(TBuildContext& Build, THelpType& Type, bool LinkSearch)
{
    TDescriptionToRtf Convert(Build);
    std::string Text;
    if (!Type.FAsWritten)
        return Text;
    TDocCommentWriter Doc(Build);
    for (const THelpType::TAsWritten::TEnumValue& Value : Type.FAsWritten->Values) {
        const std::string Declaration = Convert.DeclarationToRtf(Type, Value.Declaration);
        // Doc markup is written as any item's; the comment language as a description.
        const std::string Description = !Value.Text.Empty() ? Doc.Text(Type, Value.Text)
                                        : Value.Description.empty()
                                            ? std::string()
                                            : Convert.DescriptionToRtf(Type, Value.Description, LinkSearch);
        Build.Format().AppendValue(Text, Declaration, Description);
    }
    return Text;
}

/// A record's fields and constants in source order, each on a line with its description
/// after it, and its variant part as written; hidden members are left out. A member's
/// first line carries its id, as TTopicWalk::ForEachShownField has it.
std::string RecordRows(TBuildContext& Build, THelpType& Type)
{
    const TOptions& Options = Build.Options();
    TDescriptionToRtf Convert(Build);
    std::string Rows;
    if (!Type.FRecordLayout)
        return Rows;
    std::string Text;
    // A name declared twice (bad input) is anchored once: ids stay unique on the page.
    std::unordered_set<std::string> Anchored;
    for (const THelpType::TRecordRow& Row : Type.FRecordLayout->Rows) {
        const bool Line = Row.Line != THelpType::TRecordRow::NoLine;
        if (!Line && (!Row.Member || !Build.IsVisible(*Row.Member)))
            continue;
        Text.clear();
        if (Line) {
            Text = Convert.DeclarationToRtf(Type, Type.FRecordLayout->Lines[Row.Line]);
        } else {
            const THelpProperty& Member = *Row.Member;
            if (Member.FClassMember)
                Text += Convert.Keywords("class var") + " ";
            Build.Format().AppendEscaped(Text, Member.FPropertyName);
            Text += Member.TypeSeparator();
            Text += Convert.DeclarationToRtf(Type, Member.FPropertyType);
        }
        const bool Described =
            Row.Member && (!Row.Member->FDescription.empty() || Row.Member->Doc()) && Build.IsVisible(*Row.Member);
        const std::string Description =
            Described ? TDocCommentWriter(Build).Description(*Row.Member, Row.Member->FDescription,
                                                             Options.TypeLinkSearchProperties)
                      : std::string();
        std::string Id;
        if (Row.Member && Build.IsVisible(*Row.Member))
            Id = TTopicWalk::IdOf(TTopic{Row.Member, TTopicKind::Property});
        if (!Anchored.insert(Id).second)
            Id.clear();
        Build.Format().AppendRecordRow(Rows, Row.Depth, Text, Description, Id);
    }
    return Rows;
}

} // namespace

int TTypeTopicWriter::VisibleCount(THelpType& Type, TListKind Kind)
{
    int Count = 0;
    if (Kind == TListKind::Methods) {
        for (int I = 0; I < Type.MethodCount(); ++I)
            if (FBuild.IsVisible(*Type.GetMethod(I)))
                ++Count;
        return Count;
    }
    const bool Events = Kind == TListKind::Events;
    for (int I = 0; I < Type.PropertyCount(); ++I)
        if (THelpProperty* P = Type.GetProperty(I);
            P->FIsEvent == Events && Type.ListsMember(*P) && FBuild.IsVisible(*P))
            ++Count;
    return Count;
}

int TTypeTopicWriter::TotalCount(THelpType& Start, TListKind Kind)
{
    TBuildContext& Build = FBuild;
    const int Kept = Build.ChainTotal(Start, Kind, [&](THelpType& T) { return VisibleCount(T, Kind); });
    if (Kept >= 0)
        return Kept;
    // Every name of the chain is resolved from the type whose total is asked for.
    int Total = 0;
    // A copy: a member's visibility is not meant to ask for chains, but may.
    const std::vector<THelpType*> Chain = Build.AncestorChain(Start, true);
    for (THelpType* T : Chain)
        if (Build.IsVisible(*T))
            // An ancestor's count is the same for every descendant while a build runs, so
            // it is counted once per build.
            Total += T == &Start ? VisibleCount(*T, Kind)
                                 : Build.AncestorCount(*T, Kind, [&] { return VisibleCount(*T, Kind); });
    return Total;
}

void TTypeTopicWriter::WriteTopic(THelpType& Type, TTextFile& F)
{
    TBuildContext& Build = FBuild;
    TDescriptionToRtf Convert(Build);
    Build.Notify(2, "Building type topic: " + Type.FTypeName);

    const bool Extended = Build.Config().AsWritten;
    // Type parameters are shown with their constraints linked: TList<T: TShape>.
    std::string Declaration = Convert.Keywords("type") + " " + Type.FTypeName;
    if (!Type.FTypeParameters.empty())
        Declaration += Convert.LinkDeclaration(Type, Type.FTypeParameters);
    Declaration += " = ";
    switch (Type.FTypeKind) {
    case tkClass:
    case tkObject:
    case tkInterface:
        if (Extended && Type.FAsWritten && !Type.FAsWritten->Packing.empty())
            Declaration += Convert.Keywords(Type.FAsWritten->Packing) + " ";
        Declaration += Convert.Keywords(Type.FKindWord.empty() ? std::string_view("class") : Type.FKindWord.View());
        // The extended reading shows the list as written: TInterfacedObject, IStream, or
        // specialize TFPGList<TShape>.
        if (Extended && Type.FAsWritten && !Type.FAsWritten->AncestorList.empty())
            Declaration += "(" + Convert.DeclarationToRtf(Type, Type.FAsWritten->AncestorList) + ")";
        else if (!Type.FAncestor.empty())
            Declaration += "(" + Convert.DeclarationToRtf(Type, Type.FAncestor) + ")";
        if (!Type.FHelperFor.empty())
            Declaration += " " + Convert.Keywords("for") + " " + Convert.DeclarationToRtf(Type, Type.FHelperFor);
        Declaration += ";";
        break;
    case tkRecord: {
        if (Extended && Type.FAsWritten && !Type.FAsWritten->Packing.empty())
            Declaration += Convert.Keywords(Type.FAsWritten->Packing) + " ";
        const std::string End = Convert.Keywords("end");
        Build.Format().AppendRecordStart(Declaration, Convert.Keywords("record"));
        if (Extended) {
            Declaration += RecordRows(Build, Type);
            Build.Format().AppendRecordEnd(Declaration, End);
            break;
        }
        std::unordered_set<std::string> Anchored;
        for (int I = 0; I < Type.PropertyCount(); ++I) {
            THelpProperty* P = Type.GetProperty(I);
            std::string Id = TTopicWalk::IdOf(TTopic{P, TTopicKind::Property});
            if (!Anchored.insert(Id).second)
                Id.clear();
            Build.Format().AppendRecordField(Declaration, P->FPropertyName,
                                             Convert.DescriptionToRtf(Type, P->FPropertyType, true), Id);
        }
        Build.Format().AppendRecordEnd(Declaration, End);
        break;
    }
    case tkProcedure:
    case tkFunction: {
        // The extended reading shows it as written: reference to, of object, is nested, and
        // the calling convention.
        const std::string Prefix = Extended ? Trim(JoinLines(Type.FDeclaration.str())) : std::string();
        if (!Prefix.empty())
            Declaration += Convert.DeclarationToRtf(Type, Prefix) + " ";
        Declaration += Convert.Keywords(Type.FTypeKind == tkProcedure ? "procedure" : "function");
        if (!Type.FParameters.empty())
            Declaration += "(" + Convert.LinkDeclaration(Type, Type.FParameters) + ")";
        if (Type.FTypeKind == tkFunction && !Type.FResultType.empty())
            Declaration += ": " + Convert.DeclarationToRtf(Type, Type.FResultType);
        else if (Extended && !Type.FResultType.empty())
            Declaration += " " + Convert.DeclarationToRtf(Type, Type.FResultType);
        Declaration += ";";
        if (Extended && Type.FAsWritten && !Type.FAsWritten->Directives.empty())
            Declaration += " " + Convert.DeclarationToRtf(Type, Type.FAsWritten->Directives) + ";";
        break;
    }
    default:
        Declaration += Convert.DeclarationToRtf(Type, Type.FDeclaration) + ";";
        break;
    }

    const TOptions& Options = Build.Options();
    const std::string UnitName = UnitNameOf(Type);
    TDocCommentWriter Doc(Build);
    const TSourcePlace Place(Build.Format(), Type);
    TLineList& Page =
        Build.Template("TypePage")
            .Fill({{"##UnitName##", UnitName},
                   {"##SourceFile##", Place.File},
                   {"##SourceLine##", Place.Line},
                   {"##TypeName##", Build.Format().Shown(Type.FTypeName)},
                   {"##TypeTitle##", Build.Format().Shown(Type.FTypeName + Type.FTypeParameters)},
                   {"##TypeJumpName##", Type.JumpName()},
                   {"##TypeValues##", ValuesText(Build, Type, Options.TypeLinkSearch)},
                   {"##TypeDeclaration##", Declaration},
                   {"##TypeBadges##", Doc.Badges(Type)},
                   {"##TypeDescription##", Doc.Description(Type, Type.FDescription, Options.TypeLinkSearch)}});

    static const TLineList NoBanner;
    const TLineList* Banner = &NoBanner;
    const std::string TypeJumpName = Type.JumpName();
    // The totals walk the ancestor chain; the banner and the list topics share them.
    int Totals[] = {0, 0, 0};
    if (Type.WritesMemberTopics()) {
        for (int I = 0; I < ListKindCount; ++I)
            Totals[I] = TotalCount(Type, static_cast<TListKind>(I));
        TLineList& Filled = Build.FillTemplate("TypeBanner", {});
        struct TArea {
            const char* Name;
            int Count;
            const char* Placeholder;
        };
        const TArea Areas[] = {
            {"Properties", Totals[0], "##TypeProperties##"},
            {"Methods", Totals[1], "##TypeMethods##"},
            {"Events", Totals[2], "##TypeEvents##"},
        };
        for (const TArea& Area : Areas) {
            const TLineList& Piece = Build.FillTemplate(Area.Count < 1 ? "BannerNoJump" : "BannerPop",
                                                        {{"##UnitName##", UnitName},
                                                         {"##TypeName##", Build.Format().Shown(Type.FTypeName)},
                                                         {"##TypeJumpName##", TypeJumpName},
                                                         {"##JumpArea##", Area.Name},
                                                         {"##JumpName##", Area.Name}});
            ReplaceTag(Area.Placeholder, JoinedText(Piece), Filled);
        }
        Banner = &Filled;
    }
    ExpandTagLine("##TypeBanner##", *Banner, Page);
    Doc.ExpandSections(Type, Page);
    WriteLines(Page, F);
    Build.Format().WriteCredit(F);

    // The list topics and the members' topics, as the walk has them.
    TTopicWalk(Build).ForEachBelow(TTopic{&Type, TTopicKind::Type}, true, [&](const TTopic& Below) {
        switch (Below.Kind) {
        case TTopicKind::PropertiesList:
            WriteListTopic(Type, TListKind::Properties, F);
            break;
        case TTopicKind::MethodsList:
            WriteListTopic(Type, TListKind::Methods, F);
            break;
        case TTopicKind::EventsList:
            WriteListTopic(Type, TListKind::Events, F);
            break;
        case TTopicKind::Property:
            Build.Writers().WriteProperty(Build, static_cast<THelpProperty&>(*Below.Item), F);
            break;
        default:
            Build.Writers().WriteMethod(Build, static_cast<THelpMethod&>(*Below.Item), F);
            break;
        }
        return true;
    });
}
