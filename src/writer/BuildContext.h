#pragma once

#include "model/MessageLog.h"
#include "model/NameLookup.h"
#include "platform/LineList.h"
#include "platform/NameCollation.h"
#include "platform/NameIndex.h"
#include "platform/ShardedNameIndex.h"
#include "writer/BuildConfig.h"
#include "writer/HelpFormat.h"
#include "writer/ListKind.h"
#include "writer/TagFillPlan.h"
#include "writer/Templates.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class TBuildContext;
class THelpItem;
class TKeywordMark;
class THelpType;
class THelpUnit;

/// One template as a writer fills it: the lines it was last filled into, and the plan of
/// its fills, which works out at the first fill where the values land.
class TTemplateFill {
public:
    /// The template with Pairs filled in, in lines that stay this fill's until its next use;
    /// for a template that is filled with the same tags every time.
    TLineList& Fill(std::initializer_list<TTagValue> Pairs)
    {
        if (FSource)
            FPlan.FillFrom(*FSource, Pairs, FLines);
        else
            FLines.clear();
        return FLines;
    }

private:
    friend class TBuildContext;
    const TLineList* FSource = nullptr;
    TLineList FLines;
    TTagFillPlan FPlan;
};

/// What the threads of one build share, made before any of them starts: the name index
/// (the first declaration of every name: units in registry order, and within a unit
/// constants, then variables, then routines, then types, as a unit's own lookup asks) and
/// room for what each class gives its descendants' list topics. For a build on several
/// workers, making it also makes every name list of the registered units ready to be read
/// by several threads (each sorted once). The index is only read; the room is filled by whichever thread first needs
/// it, with what any thread would fill it with, and read from then on.
class TBuildShared {
public:
    /// Without the config's UseNameIndex the lookups are left to the units themselves. Up
    /// to the config's Workers threads make it; what it holds is the same for any number.
    explicit TBuildShared(const TBuildConfig& Config);
    ~TBuildShared();
    TBuildShared(const TBuildShared&) = delete;
    TBuildShared& operator=(const TBuildShared&) = delete;

    /// False when there is no index, or a name could not be held.
    bool Complete() const { return FComplete; }
    /// The first declaration of Name in registry order; in the extended reading, that of
    /// the unit nearest to From (FindInUnitList), when From is a registered unit.
    THelpItem* Find(std::string_view Name, THelpUnit* From = nullptr) const;
    /// Whether Find may give another declaration of Name for another From.
    bool HasNamesakes(std::string_view Name) const;

    /// A class's list counts and entries of each kind, by TListKind.
    struct TAncestor {
        /// -1 until counted.
        std::atomic<int> Count[ListKindCount] = {-1, -1, -1};
        /// Null until filled; owned.
        std::atomic<const TLineList*> Entries[ListKindCount] = {nullptr, nullptr, nullptr};
    };
    /// The room of a class-like type of a registered unit, or null.
    TAncestor* Ancestor(const THelpType& Type) const;

    /// The file of each topic that is not in its unit's file, by id (HTML Help's type
    /// pages); filled by the format before any thread starts.
    std::unordered_map<std::string, std::string> FTopicFiles;

private:
    /// The index's shards, each filled by one thread; false when a name could not be held.
    bool IndexShards(const TBuildConfig& Config, int Threads);
    /// The units its uses clauses name for each unit, for the nearest lookup.
    void FindNearUnits(const TBuildConfig& Config);
    void MakeAncestorRoom(const TBuildConfig& Config);

    TShardedNameIndex<THelpItem> FIndex;
    bool FComplete = false;
    // The nearest lookup costs a few steps per link whatever the number of units: only the
    // names that several units declare have more than one answer, and each unit tries a
    // short list of units before the index's.
    std::unordered_map<const THelpUnit*, uint32_t> FUnitIndex;
    /// Per registered unit: its own index, then those of the units its uses clauses name.
    std::vector<std::vector<uint32_t>> FNearUnits;
    /// Per shard, what the nearest lookup adds to it.
    struct TShardNamesakes {
        /// Per position in the shard: 0, or for a name that several units declare 1 + its
        /// place in Lists, which holds each such unit's first declaration of it with the
        /// unit's index, in registry order.
        std::vector<uint32_t> Of;
        std::vector<std::vector<std::pair<uint32_t, THelpItem*>>> Lists;
    };
    std::vector<TShardNamesakes> FNamesakes;
    /// The room of each class-like type, and an open-addressing table over it: a type's
    /// pointer and its room's index + 1 (0: a free slot).
    std::unique_ptr<TAncestor[]> FAncestorRoom;
    std::vector<std::pair<const THelpType*, uint32_t>> FAncestorSlots;
};

/// What a build works out once and keeps while it runs, handed to every writer: the name
/// index, the ancestor chains, the entries an ancestor gives its descendants' lists, and
/// per template a list to fill and the plan of its fills. Build makes one for every thread
/// that writes topics and drops them when it ends; nothing of it outlives the build, and
/// the model holds none of it. It answers the model's project-wide lookups.
class TBuildContext final : public TNameLookup {
public:
    /// Config: the build's settings, which outlive the context. Shared: what the build's
    /// threads share (not owned), or null for a context that asks the units themselves and
    /// keeps all it works out to itself.
    TBuildContext(const TBuildConfig& Config, const TBuildShared* Shared);
    ~TBuildContext();
    TBuildContext(const TBuildContext&) = delete;
    TBuildContext& operator=(const TBuildContext&) = delete;

    const TBuildConfig& Config() const { return FConfig; }
    const TOptions& Options() const { return FConfig.Options; }
    /// The output format (WinHelp's when the config names none).
    const THelpFormat& Format() const { return *FFormat; }
    /// The writer of each kind of topic.
    const TTopicWriters& Writers() const { return *FWriters; }
    bool IsVisible(THelpItem& Item) const { return FConfig.IsVisible(Item); }

    /// The project-wide lookup of the base FindItem: the first unit in registry order that
    /// declares Name; in the extended reading the unit nearest to From (FindInUnitList).
    THelpItem* FindInUnits(const std::string& Name, THelpUnit* From) const override;

    /// The file of the topic Id when it is not in its unit's file, else null.
    const std::string* TopicFile(const std::string& Id) const;

    /// Whether a template of that name is loaded; asks quietly.
    bool HasTemplate(std::string_view Name) const { return Known(Name) || FSlots.count(Name) != 0; }
    /// The fill of template Name, which stays the context's; one that fills nothing, with a
    /// message, when there is no template of that name. The message comes before anything
    /// the caller works out for the values of its Fill.
    TTemplateFill& Template(std::string_view Name);
    /// Template(Name) filled with Pairs.
    TLineList& FillTemplate(std::string_view Name, std::initializer_list<TTagValue> Pairs)
    {
        return Template(Name).Fill(Pairs);
    }

    /// How reserved words of shown declarations are marked, worked out at the first call.
    const TKeywordMark& KeywordMark();

    /// A message of the build: to the config's Notify at once, or, while the context
    /// writes a unit into a buffer of its own (Capture), into that unit's log.
    void Notify(int32_t Level, const std::string& Message);
    /// From now on messages go to Log, each with the value *Written (how much the unit has
    /// written) had when it was sent; null sends them to the project again.
    void Capture(TMessageLog* Log, const size_t* Written);

    /// A type's ancestor chain: Start, then the type its FAncestor names, and so on, each
    /// name resolved from Start when ByStart, else by the chain member that carries it.
    /// The last chain of each kind is kept for the next call; the reference is valid until
    /// the next call.
    const std::vector<THelpType*>& AncestorChain(THelpType& Start, bool ByStart);

    /// What an ancestor gives each descendant's list topics of one kind, the same for
    /// every descendant: Count() its visible members,
    /// counted once per build; Fill(Entries) its entries, filled once per build.
    template <class TCount>
    int AncestorCount(const THelpType& Type, TListKind Kind, const TCount& Count);
    template <class TFill>
    const TLineList& AncestorEntries(const THelpType& Type, TListKind Kind, const TFill& Fill);

    /// The sum of Count(T) over the visible types T of AncestorChain(Start, true), Count(T)
    /// being the same for a type whatever chain it stands in; -1 when it cannot be told
    /// without walking that chain. Each type's sum over its chain is kept, so a chain of N
    /// types costs N steps in all rather than N for each of them.
    int ChainTotal(THelpType& Start, TListKind Kind, const std::function<int(THelpType&)>& Count);
    /// Start, then the types of AncestorChain(Start, false) for which Count (as for
    /// ChainTotal) is above 0, into Chain; false, with Chain as it was, when they cannot be
    /// told without walking that chain. What follows each type is kept, so the cost is in
    /// step with the types given.
    bool ListedChain(THelpType& Start, TListKind Kind, const std::function<int(THelpType&)>& Count,
                     std::vector<THelpType*>& Chain);

private:
    struct TKeptChain {
        THelpType* Start = nullptr;
        std::vector<THelpType*> Chain;
    };

    const TBuildConfig& FConfig;
    const TBuildShared* FShared;
    const THelpFormat* FFormat;
    const TTopicWriters* FWriters;
    std::unordered_map<std::string_view, TTemplateFill, TNameHash, TNameEqual> FSlots;
    /// What a missing template gives: nothing, whatever is filled in.
    TTemplateFill FMissing;
    /// Templates found lately, by where their name was: its text and its fill.
    struct TKnownTemplate {
        std::string Name;
        TTemplateFill* Fill = nullptr;
    };
    mutable TKnownTemplate FKnown[64];
    /// The place in FKnown for a name at that address and of that size.
    TKnownTemplate& KnownSlot(std::string_view Name) const
    {
        return FKnown[(reinterpret_cast<uintptr_t>(Name.data()) / 8 ^ Name.size()) %
                      (sizeof(FKnown) / sizeof(FKnown[0]))];
    }
    /// The fill of a template found lately under Name as written, or null.
    TTemplateFill* Known(std::string_view Name) const
    {
        const TKnownTemplate& Slot = KnownSlot(Name);
        return Slot.Fill && Slot.Name == Name ? Slot.Fill : nullptr;
    }
    TMessageLog* FLog = nullptr;
    const size_t* FWritten = nullptr;
    std::unique_ptr<TKeywordMark> FKeywordMark;
    TKeptChain FChains[2];
    /// For a type the shared room does not hold.
    struct TOwnAncestor {
        int Count[ListKindCount] = {-1, -1, -1};
        std::unique_ptr<TLineList> Entries[ListKindCount];
    };
    std::unordered_map<const THelpType*, TOwnAncestor> FOwnAncestors;
    /// What the name of Current's ancestor stands for, looked up from From.
    THelpItem* ResolveAncestor(THelpType& From, THelpType& Current);
    /// A type's place in the chains: the type its ancestor name stands for, looked up from
    /// itself, and whether every type would look it up alike.
    struct TIndexedLink {
        bool Linked = false;
        THelpType* Next = nullptr;
        /// The type declares nothing of its ancestor's name and no other unit declares that
        /// name: the lookup from any type that declares nothing of it gives Next too.
        bool FromAnywhere = false;
        /// The chain from here meets a type twice: its sums are not kept.
        bool Cycle = false;
        /// On the path being summed right now.
        bool OnPath = false;
        int Total[ListKindCount] = {-1, -1, -1};
        /// Of each kind: -1 until told, 0 when the chain from here is not the index's, 1 when
        /// NextListed is the first type after this one that Count is above 0 for.
        int8_t Listed[ListKindCount] = {-1, -1, -1};
        THelpType* NextListed[ListKindCount] = {nullptr, nullptr, nullptr};
    };
    std::unordered_map<const THelpType*, TIndexedLink> FIndexedLinks;
    /// Every ancestor name of the build's types; made at the first ChainTotal.
    std::unique_ptr<std::unordered_set<std::string_view, TNameHash, TNameEqual>> FAncestorNames;
    /// The link of T, its Next resolved the first time.
    TIndexedLink& IndexedLink(THelpType& T);
    /// Whether Start looks up no ancestor name otherwise than its chain's types do: it
    /// declares no member named like an ancestor of the build, and no nested type is in
    /// reach.
    bool LooksUpAsItsChain(THelpType& Start);
};

template <class TCount>
int TBuildContext::AncestorCount(const THelpType& Type, TListKind ListKind, const TCount& Count)
{
    const auto Kind = static_cast<size_t>(ListKind);
    if (TBuildShared::TAncestor* Shared = FShared ? FShared->Ancestor(Type) : nullptr) {
        int Kept = Shared->Count[Kind].load(std::memory_order_relaxed);
        if (Kept < 0) {
            Kept = Count();
            Shared->Count[Kind].store(Kept, std::memory_order_relaxed);
        }
        return Kept;
    }
    int& Kept = FOwnAncestors[&Type].Count[Kind];
    if (Kept < 0)
        Kept = Count();
    return Kept;
}

template <class TFill>
const TLineList& TBuildContext::AncestorEntries(const THelpType& Type, TListKind ListKind, const TFill& Fill)
{
    const auto Kind = static_cast<size_t>(ListKind);
    if (TBuildShared::TAncestor* Shared = FShared ? FShared->Ancestor(Type) : nullptr) {
        if (const TLineList* Kept = Shared->Entries[Kind].load(std::memory_order_acquire))
            return *Kept;
        auto Made = std::make_unique<TLineList>();
        Fill(*Made);
        // Another thread may have filled the same entries meanwhile; its are as good.
        const TLineList* Expected = nullptr;
        if (Shared->Entries[Kind].compare_exchange_strong(Expected, Made.get(), std::memory_order_acq_rel))
            return *Made.release();
        return *Expected;
    }
    std::unique_ptr<TLineList>& Kept = FOwnAncestors[&Type].Entries[Kind];
    if (!Kept) {
        Kept = std::make_unique<TLineList>();
        Fill(*Kept);
    }
    return *Kept;
}
