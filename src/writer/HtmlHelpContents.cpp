#include "writer/HtmlHelpContents.h"

#include "writer/BuildContext.h"
#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "model/JumpId.h"
#include "writer/Templates.h"
#include "writer/TypeTopicWriter.h"
#include "platform/NameCollation.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

/// What a topic is about.
enum class TTopicKind : uint8_t {
    Contents,
    Unit,
    Type,
    Constant,
    Variable,
    Routine,
    Property,
    PropertiesList,
    MethodsList,
    EventsList
};

/// A topic the build writes: the contents page, a unit's page, a declaration's topic, or
/// one of a class's member lists (Item the class).
struct TTopic {
    THelpItem* Item = nullptr;
    TTopicKind Kind = TTopicKind::Contents;
};

template <class TList, class TVisit>
bool VisitVisible(TBuildContext& Build, const TList& List, TTopicKind Kind, const TVisit& Visit)
{
    for (int I = 0; I < List.Count(); ++I)
        if (auto* Item = List.Object(I); Build.IsVisible(*Item) && !Visit(TTopic{Item, Kind}))
            return false;
    return true;
}

/// Calls Visit for each topic right below Topic in the contents, in order, while Visit
/// gives true: below the contents page the units in registry order; below a unit its
/// visible types, constants, variables and routines, in the order of its page; below a
/// class, object or interface its member lists when Lists (those the type's writer
/// writes) and its visible properties, events and fields, then its methods. The same
/// topics as the writers write, for the tree and the index alike.
template <class TVisit>
void ForEachBelow(TBuildContext& Build, const TTopic& Topic, bool Lists, const TVisit& Visit)
{
    switch (Topic.Kind) {
    case TTopicKind::Contents: {
        const TBuildConfig& Config = Build.Config();
        for (int U = 0; U < Config.UnitCount(); ++U)
            if (!Visit(TTopic{Config.GetUnit(U), TTopicKind::Unit}))
                return;
        return;
    }
    case TTopicKind::Unit: {
        auto& Unit = static_cast<THelpUnit&>(*Topic.Item);
        VisitVisible(Build, Unit.FTypes, TTopicKind::Type, Visit) &&
            VisitVisible(Build, Unit.FConsts, TTopicKind::Constant, Visit) &&
            VisitVisible(Build, Unit.FVars, TTopicKind::Variable, Visit) &&
            VisitVisible(Build, Unit.FMethods, TTopicKind::Routine, Visit);
        return;
    }
    case TTopicKind::Type: {
        auto& Type = static_cast<THelpType&>(*Topic.Item);
        if (!Type.IsClassLike())
            return;
        if (Lists) {
            TTypeTopicWriter Writer(Build);
            if (Writer.TotalCount(Type, TListKind::Properties) > 0 && !Visit(TTopic{&Type, TTopicKind::PropertiesList}))
                return;
            if (Writer.TotalCount(Type, TListKind::Methods) > 0 && !Visit(TTopic{&Type, TTopicKind::MethodsList}))
                return;
            if (Writer.TotalCount(Type, TListKind::Events) > 0 && !Visit(TTopic{&Type, TTopicKind::EventsList}))
                return;
        }
        VisitVisible(Build, Type.FProperties, TTopicKind::Property, Visit) &&
            VisitVisible(Build, Type.FMethods, TTopicKind::Routine, Visit);
        return;
    }
    default:
        return;
    }
}

const std::string NoName;

/// The declared name of the topic's item ("Contents" for the contents page).
std::string_view NameOf(const TTopic& Topic)
{
    static const std::string Contents = ContentsPageId;
    switch (Topic.Kind) {
    case TTopicKind::Contents:
        return Contents;
    case TTopicKind::Unit:
        return static_cast<THelpUnit*>(Topic.Item)->FUnitName;
    case TTopicKind::Type:
    case TTopicKind::PropertiesList:
    case TTopicKind::MethodsList:
    case TTopicKind::EventsList:
        return static_cast<THelpType*>(Topic.Item)->FTypeName;
    case TTopicKind::Constant:
        return static_cast<THelpConst*>(Topic.Item)->FConstName;
    case TTopicKind::Variable:
        return static_cast<THelpVar*>(Topic.Item)->FVarName;
    case TTopicKind::Routine:
        return static_cast<THelpMethod*>(Topic.Item)->FMethodName;
    case TTopicKind::Property:
        return static_cast<THelpProperty*>(Topic.Item)->FPropertyName;
    }
    return NoName;
}

std::string_view UnitNameOf(THelpItem& Item)
{
    THelpUnit* Unit = Item.OwnerUnit();
    return Unit ? Unit->FUnitName : NoName;
}

/// The name of the type that owns a member, or empty.
std::string_view OwnerTypeName(THelpItem& Item)
{
    THelpType* Type = Item.OwnerType();
    return Type && Type != &Item ? Type->FTypeName.View() : std::string_view();
}

/// Where a topic is: its file and its id, as the shipped templates give them.
struct TPlace {
    std::string File;
    std::string Jump;
};

TPlace PlaceOf(const THelpFormat& Format, const TTopic& Topic)
{
    if (Topic.Kind == TTopicKind::Contents)
        return {ContentsPageFile, ContentsPageId};
    THelpItem& Item = *Topic.Item;
    const std::string Unit(UnitNameOf(Item));
    // A list topic's id carries its type's overload number, as the type's own id does.
    switch (Topic.Kind) {
    case TTopicKind::PropertiesList:
        return {Format.UnitFile(Unit), "Properties_" + Unit + "_" + static_cast<THelpType*>(Topic.Item)->JumpName()};
    case TTopicKind::MethodsList:
        return {Format.UnitFile(Unit), "Methods_" + Unit + "_" + static_cast<THelpType*>(Topic.Item)->JumpName()};
    case TTopicKind::EventsList:
        return {Format.UnitFile(Unit), "Events_" + Unit + "_" + static_cast<THelpType*>(Topic.Item)->JumpName()};
    default:
        return {Format.UnitFile(Unit), JumpId(&Item)};
    }
}

const char* ListWord(TTopicKind Kind)
{
    switch (Kind) {
    case TTopicKind::PropertiesList:
        return " properties";
    case TTopicKind::MethodsList:
        return " methods";
    default:
        return " events";
    }
}

/// The topic's title, as the "$" footnotes of the shipped WinHelp templates give it.
std::string TitleOf(const TTopic& Topic)
{
    const std::string Name(NameOf(Topic));
    switch (Topic.Kind) {
    case TTopicKind::Contents:
        return Name;
    case TTopicKind::Unit:
        return Name + " unit";
    case TTopicKind::Type:
        return Name + " type";
    case TTopicKind::Constant:
        return Name + " constant";
    case TTopicKind::Variable:
        return Name + " variable";
    case TTopicKind::Routine:
    case TTopicKind::Property: {
        // Members of a type by their full name; a free routine's full name is its name.
        const std::string_view TypeName = OwnerTypeName(*Topic.Item);
        return TypeName.empty() ? Name : std::string(TypeName) + "." + Name;
    }
    default:
        return Name + ListWord(Topic.Kind);
    }
}

/// The keywords of the topic, as the "K" footnotes of the shipped WinHelp templates give
/// them, each once: the name, and for a unit "U unit" and for a member "T.M" besides.
int KeywordsOf(const TTopic& Topic, std::string (&Keywords)[2])
{
    switch (Topic.Kind) {
    case TTopicKind::Unit:
    case TTopicKind::Routine:
    case TTopicKind::Property:
        Keywords[0] = NameOf(Topic);
        Keywords[1] = TitleOf(Topic);
        return SameText(Keywords[0], Keywords[1]) ? 1 : 2;
    case TTopicKind::Type:
    case TTopicKind::Constant:
    case TTopicKind::Variable:
        Keywords[0] = NameOf(Topic);
        return 1;
    default:
        Keywords[0] = TitleOf(Topic);
        return 1;
    }
}

/// The entry template Name filled for Topic, with Shown as "##EntryName##".
const TLineList& FillEntry(TBuildContext& Build, const char* Name, const TTopic& Topic, std::string_view Shown)
{
    const TPlace Place = PlaceOf(Build.Format(), Topic);
    return Build.FillTemplate(Name,
                              {{"##EntryName##", Shown}, {"##EntryFile##", Place.File}, {"##EntryJump##", Place.Jump}});
}

/// Writes Topic's entry of the contents tree, with the entries below it.
void WriteContentsEntry(TBuildContext& Build, const TTopic& Topic, TTextFile& F)
{
    bool Branch = false;
    ForEachBelow(Build, Topic, false, [&](const TTopic&) { return !(Branch = true); });
    if (!Branch) {
        WriteLines(FillEntry(Build, "ContentsEntry", Topic, NameOf(Topic)), F);
        return;
    }
    // A copy: the entries below fill the same template.
    const TLineList Lines = FillEntry(Build, "ContentsBranch", Topic, NameOf(Topic));
    WriteLinesExpanding(
        Lines, "##ContentsChildren##",
        [&](TTextFile& To) {
            ForEachBelow(Build, Topic, false, [&](const TTopic& Below) {
                WriteContentsEntry(Build, Below, To);
                return true;
            });
        },
        F);
}

/// A keyword of a topic, by the key it is ordered by.
struct TKeyword {
    std::string Key;
    uint32_t Topic;
    /// Which of the topic's keywords.
    uint8_t Slot;
};

void CollectKeywords(TBuildContext& Build, const TTopic& Topic, std::vector<TTopic>& Topics,
                     std::vector<TKeyword>& Keywords)
{
    const auto Index = static_cast<uint32_t>(Topics.size());
    Topics.push_back(Topic);
    std::string Texts[2];
    const int Count = KeywordsOf(Topic, Texts);
    for (int K = 0; K < Count; ++K)
        Keywords.push_back({NameSortKey(Texts[K]), Index, static_cast<uint8_t>(K)});
    ForEachBelow(Build, Topic, true, [&](const TTopic& Below) {
        CollectKeywords(Build, Below, Topics, Keywords);
        return true;
    });
}

} // namespace

void WriteContentsTree(TBuildContext& Build, TTextFile& F)
{
    ForEachBelow(Build, TTopic{}, false, [&](const TTopic& Unit) {
        WriteContentsEntry(Build, Unit, F);
        return true;
    });
}

void WriteIndexEntries(TBuildContext& Build, TTextFile& F)
{
    std::vector<TTopic> Topics;
    std::vector<TKeyword> Keywords;
    CollectKeywords(Build, TTopic{}, Topics, Keywords);
    // Keywords that are the same text list their topics in the order of the contents.
    std::stable_sort(Keywords.begin(), Keywords.end(),
                     [](const TKeyword& A, const TKeyword& B) { return A.Key < B.Key; });

    std::string Texts[2];
    for (size_t First = 0; First < Keywords.size();) {
        size_t Last = First + 1;
        while (Last < Keywords.size() && Keywords[Last].Key == Keywords[First].Key)
            ++Last;
        KeywordsOf(Topics[Keywords[First].Topic], Texts);
        const TLineList& Entry = Build.FillTemplate("IndexEntry", {{"##Keyword##", Texts[Keywords[First].Slot]}});
        WriteLinesExpanding(
            Entry, "##IndexTargets##",
            [&](TTextFile& To) {
                for (size_t K = First; K < Last; ++K) {
                    const TTopic& Topic = Topics[Keywords[K].Topic];
                    WriteLines(FillEntry(Build, "IndexTarget", Topic, TitleOf(Topic)), To);
                }
            },
            F);
        First = Last;
    }
}
