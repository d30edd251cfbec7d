#include "holders/HtmlHelpContents.h"

#include "holders/BuildContext.h"
#include "holders/HelpConst.h"
#include "holders/HelpMethod.h"
#include "holders/HelpProject.h"
#include "holders/HelpProperty.h"
#include "holders/HelpType.h"
#include "holders/HelpUnit.h"
#include "holders/HelpVar.h"
#include "holders/JumpId.h"
#include "holders/Templates.h"
#include "platform/NameCollation.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

/// The topics besides those of single declarations.
enum class TTopicKind : uint8_t { Item, PropertiesList, MethodsList, EventsList, Contents };

/// A topic the build writes: a declaration's (or unit's) own, a class's member list, or
/// the contents page.
struct TTopic {
    THelpItem* Item = nullptr;
    TTopicKind Kind = TTopicKind::Item;
};

/// How a topic stands in the contents: alone, as the first or the end of a branch that
/// holds the topics visited in between, or not at all (a member list, found in the index).
enum class TStep : uint8_t { Leaf, Open, Close, Unlisted };

/// Calls Visit(topic, step) for every topic the build writes, in the order of the
/// contents: the contents page, then per unit in registry order the unit (Open), its
/// visible types, constants, variables and routines, and the unit again (Close); a class,
/// object or interface opens a branch of its member lists (Unlisted) and its visible
/// properties and methods. The tree and the index walk the same topics.
class TTopicWalk {
public:
    explicit TTopicWalk(TBuildContext& Build) : FBuild(Build) {}

    template <class TVisit>
    void Run(const TVisit& Visit)
    {
        THelpProject& Project = *FBuild.Project();
        Visit(TTopic{nullptr, TTopicKind::Contents}, TStep::Unlisted);
        for (int U = 0; U < Project.UnitCount(); ++U) {
            THelpUnit& Unit = *Project.GetUnit(U);
            Visit(TTopic{&Unit, TTopicKind::Item}, TStep::Open);
            Declarations(Unit.FTypes, Visit);
            Declarations(Unit.FConsts, Visit);
            Declarations(Unit.FVars, Visit);
            Declarations(Unit.FMethods, Visit);
            Visit(TTopic{&Unit, TTopicKind::Item}, TStep::Close);
        }
    }

private:
    template <class TList, class TVisit>
    void Declarations(const TList& List, const TVisit& Visit)
    {
        for (int I = 0; I < List.Count(); ++I)
            if (auto* Item = List.Object(I); Item->IsVisible())
                Declaration(*Item, Visit);
    }

    template <class TItem, class TVisit>
    void Declaration(TItem& Item, const TVisit& Visit)
    {
        Visit(TTopic{&Item, TTopicKind::Item}, TStep::Leaf);
    }

    template <class TVisit>
    void Declaration(THelpType& Type, const TVisit& Visit)
    {
        // The same topics as the type's writer: members and lists of class-like types only.
        if (!Type.IsClassLike()) {
            Visit(TTopic{&Type, TTopicKind::Item}, TStep::Leaf);
            return;
        }
        Visit(TTopic{&Type, TTopicKind::Item}, TStep::Open);
        if (Type.TotalPropertyCount(FBuild) > 0)
            Visit(TTopic{&Type, TTopicKind::PropertiesList}, TStep::Unlisted);
        if (Type.TotalMethodCount(FBuild) > 0)
            Visit(TTopic{&Type, TTopicKind::MethodsList}, TStep::Unlisted);
        if (Type.TotalEventCount(FBuild) > 0)
            Visit(TTopic{&Type, TTopicKind::EventsList}, TStep::Unlisted);
        Declarations(Type.FProperties, Visit);
        Declarations(Type.FMethods, Visit);
        Visit(TTopic{&Type, TTopicKind::Item}, TStep::Close);
    }

    TBuildContext& FBuild;
};

const std::string NoName;

const std::string& UnitNameOf(THelpItem& Item)
{
    THelpUnit* Unit = Item.OwnerUnit();
    return Unit ? Unit->FUnitName : NoName;
}

/// The name a topic has in the tree: the declared name.
std::string EntryName(const TTopic& Topic)
{
    THelpItem* Item = Topic.Item;
    if (!Item)
        return ContentsPageId;
    if (auto* U = dynamic_cast<THelpUnit*>(Item))
        return U->FUnitName;
    if (auto* T = dynamic_cast<THelpType*>(Item))
        return T->FTypeName;
    if (auto* C = dynamic_cast<THelpConst*>(Item))
        return C->FConstName;
    if (auto* V = dynamic_cast<THelpVar*>(Item))
        return V->FVarName;
    if (auto* M = dynamic_cast<THelpMethod*>(Item))
        return M->FMethodName;
    if (auto* P = dynamic_cast<THelpProperty*>(Item))
        return P->FPropertyName;
    return std::string();
}

/// The name of the type that owns a member, or empty.
const std::string& OwnerTypeName(THelpItem& Item)
{
    THelpType* Type = Item.OwnerType();
    return Type && Type != &Item ? Type->FTypeName : NoName;
}

const char* ListWord(TTopicKind Kind)
{
    switch (Kind) {
    case TTopicKind::PropertiesList:
        return "properties";
    case TTopicKind::MethodsList:
        return "methods";
    default:
        return "events";
    }
}

const char* ListIdPrefix(TTopicKind Kind)
{
    switch (Kind) {
    case TTopicKind::PropertiesList:
        return "Properties_";
    case TTopicKind::MethodsList:
        return "Methods_";
    default:
        return "Events_";
    }
}

/// Where a topic is: its file and its id.
struct TPlace {
    std::string File;
    std::string Jump;
};

TPlace PlaceOf(const TFormatText& Format, const TTopic& Topic)
{
    if (!Topic.Item)
        return {ContentsPageFile, ContentsPageId};
    THelpItem& Item = *Topic.Item;
    TPlace Place{Format.UnitFile(UnitNameOf(Item)), std::string()};
    if (Topic.Kind == TTopicKind::Item)
        Place.Jump = JumpId(&Item);
    else
        Place.Jump = ListIdPrefix(Topic.Kind) + UnitNameOf(Item) + "_" + EntryName(Topic);
    return Place;
}

/// The title and the keywords of a topic, as the "$" and "K" footnotes of the shipped
/// WinHelp templates give them.
struct TLabels {
    std::string Title;
    std::vector<std::string> Keywords;
};

TLabels LabelsOf(const TTopic& Topic)
{
    const std::string Name = EntryName(Topic);
    if (!Topic.Item)
        return {Name, {Name}};
    THelpItem& Item = *Topic.Item;
    if (Topic.Kind != TTopicKind::Item) {
        std::string Label = Name + " " + ListWord(Topic.Kind);
        return {Label, {Label}};
    }
    if (dynamic_cast<THelpUnit*>(&Item))
        return {Name + " unit", {Name, Name + " unit"}};
    if (dynamic_cast<THelpType*>(&Item))
        return {Name + " type", {Name}};
    if (dynamic_cast<THelpConst*>(&Item))
        return {Name + " constant", {Name}};
    if (dynamic_cast<THelpVar*>(&Item))
        return {Name + " variable", {Name}};
    // Members of a type: the name and the full name; a free routine's full name is its name.
    const std::string& TypeName = OwnerTypeName(Item);
    if (TypeName.empty())
        return {Name, {Name}};
    std::string FullName = TypeName + "." + Name;
    return {FullName, {Name, FullName}};
}

/// Appends a filled entry template's lines to Entries.
void AppendEntry(TBuildContext& Build, const char* Template, const TTopic& Topic, TLineList& Entries)
{
    const TPlace Place = PlaceOf(Build.Format(), Topic);
    const TLineList& Lines = Build.FillTemplate(
        Template, {{"##EntryName##", EntryName(Topic)}, {"##EntryFile##", Place.File}, {"##EntryJump##", Place.Jump}});
    Entries.insert(Entries.end(), Lines.begin(), Lines.end());
}

} // namespace

TLineList ContentsTree(TBuildContext& Build)
{
    // One list of entries per open branch; the branch's own entry is made when it closes,
    // once it is known whether anything lies below it.
    struct TBranch {
        TTopic Topic;
        TLineList Children;
    };
    std::vector<TBranch> Open(1);
    TTopicWalk(Build).Run([&](const TTopic& Topic, TStep Step) {
        switch (Step) {
        case TStep::Unlisted:
            return;
        case TStep::Open:
            Open.push_back({Topic, {}});
            return;
        case TStep::Leaf:
            AppendEntry(Build, "ContentsEntry", Topic, Open.back().Children);
            return;
        case TStep::Close:
            break;
        }
        TBranch Branch = std::move(Open.back());
        Open.pop_back();
        TLineList& Into = Open.back().Children;
        if (Branch.Children.empty()) {
            AppendEntry(Build, "ContentsEntry", Branch.Topic, Into);
            return;
        }
        TLineList Lines;
        AppendEntry(Build, "ContentsBranch", Branch.Topic, Lines);
        ExpandTagLine("##ContentsChildren##", Branch.Children, Lines);
        Into.insert(Into.end(), Lines.begin(), Lines.end());
    });
    return std::move(Open.front().Children);
}

TLineList IndexEntries(TBuildContext& Build)
{
    struct TKeyword {
        std::string Text;
        uint32_t Topic;
    };
    std::vector<TTopic> Topics;
    std::vector<std::string> Titles;
    std::vector<TKeyword> Keywords;
    TTopicWalk(Build).Run([&](const TTopic& Topic, TStep Step) {
        if (Step == TStep::Close)
            return;
        TLabels Labels = LabelsOf(Topic);
        const auto Index = static_cast<uint32_t>(Topics.size());
        Topics.push_back(Topic);
        Titles.push_back(std::move(Labels.Title));
        for (size_t K = 0; K < Labels.Keywords.size(); ++K) {
            // A topic is listed once under a keyword that it carries twice.
            if (K > 0 && SameText(Labels.Keywords[K], Labels.Keywords[0]))
                continue;
            Keywords.push_back({std::move(Labels.Keywords[K]), Index});
        }
    });
    std::stable_sort(Keywords.begin(), Keywords.end(),
                     [](const TKeyword& A, const TKeyword& B) { return CompareNames(A.Text, B.Text) < 0; });

    TLineList Entries;
    TLineList Targets;
    for (size_t First = 0; First < Keywords.size();) {
        size_t Last = First + 1;
        while (Last < Keywords.size() && SameText(Keywords[Last].Text, Keywords[First].Text))
            ++Last;
        Targets.clear();
        for (size_t K = First; K < Last; ++K) {
            const TTopic& Topic = Topics[Keywords[K].Topic];
            const TPlace Place = PlaceOf(Build.Format(), Topic);
            const TLineList& Lines = Build.FillTemplate("IndexTarget", {{"##EntryName##", Titles[Keywords[K].Topic]},
                                                                        {"##EntryFile##", Place.File},
                                                                        {"##EntryJump##", Place.Jump}});
            Targets.insert(Targets.end(), Lines.begin(), Lines.end());
        }
        TLineList Entry = Build.FillTemplate("IndexEntry", {{"##Keyword##", Keywords[First].Text}});
        ExpandTagLine("##IndexTargets##", Targets, Entry);
        Entries.insert(Entries.end(), Entry.begin(), Entry.end());
        First = Last;
    }
    return Entries;
}
