#pragma once

#include "holders/MessageLog.h"
#include "holders/TagFillPlan.h"
#include "holders/Templates.h"
#include "platform/LineList.h"
#include "platform/NameCollation.h"
#include "platform/NameIndex.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TBuildContext;
class THelpItem;
class THelpProject;
class THelpType;

/// One template as a writer fills it: its lines, fetched anew for each use, and the plan
/// of its fills, which works out at the first fill where the values land.
class TTemplateFill {
public:
    TLineList Lines;
    /// Fills Lines; for a template that is filled with the same tags every time.
    TLineList& Fill(std::initializer_list<TTagValue> Pairs)
    {
        FPlan.Fill(Pairs, Lines);
        return Lines;
    }

private:
    friend class TBuildContext;
    const TLineList* FSource = nullptr;
    TTagFillPlan FPlan;
};

/// The first declaration of every name in registry order: units in registry order, and
/// within a unit constants, then variables, then routines, then types, as a unit's own
/// lookup asks. Made once per build, before any writer starts, and only read after.
class TBuildNameIndex {
public:
    explicit TBuildNameIndex(THelpProject& Project);
    /// False when a name could not be held: the units must then be asked themselves.
    bool Complete() const { return FComplete; }
    THelpItem* Find(std::string_view Name) const { return FIndex.Find(Name); }

private:
    TNameIndex<THelpItem> FIndex;
    bool FComplete = false;
};

/// What a build works out once and keeps while it runs, handed to every writer: the name
/// index, the ancestor chains, the entries an ancestor gives its descendants' lists, and
/// per template a list to fill and the plan of its fills. Build makes one for every thread
/// that writes topics and drops them when it ends; nothing of it outlives the build, and
/// the model holds none of it. A writer called outside a build makes one of its own.
class TBuildContext {
public:
    /// Index: the build's name index (not owned), or null to ask the units themselves.
    /// Without a project there is nothing to look up, fill or tell.
    TBuildContext(THelpProject* Project, const TBuildNameIndex* Index);
    ~TBuildContext();
    TBuildContext(const TBuildContext&) = delete;
    TBuildContext& operator=(const TBuildContext&) = delete;

    THelpProject* Project() const { return FProject; }

    /// The project-wide lookup of the base FindItem: the first unit in registry order that
    /// declares Name.
    THelpItem* FindInUnits(const std::string& Name) const;

    /// Whether a template of that name is loaded; asks quietly.
    bool HasTemplate(std::string_view Name) const { return FSlots.count(Name) != 0; }
    /// Template Name fetched into the lines of its fill, which stay the context's and are
    /// fetched again at its next use; empty, with a message, when there is no template of
    /// that name. The message comes before anything the caller works out for its values.
    TTemplateFill& Template(std::string_view Name);
    /// Template(Name) filled with Pairs.
    TLineList& FillTemplate(std::string_view Name, std::initializer_list<TTagValue> Pairs)
    {
        return Template(Name).Fill(Pairs);
    }

    /// A message of the build: to the project's Notify at once, or, while the context
    /// writes a unit into a buffer of its own (Capture), into that unit's log.
    void Notify(int32_t Level, const std::string& Message);
    /// From now on messages go to Log, each with the size Output had when it was sent;
    /// null sends them to the project again.
    void Capture(TMessageLog* Log, const std::string* Output);

    /// A type's ancestor chain: Start, then the type its FAncestor names, and so on, each
    /// name resolved from Start when ByStart, else by the chain member that carries it.
    /// The last chain of each kind is kept for the next call; the reference is valid until
    /// the next call.
    const std::vector<THelpType*>& AncestorChain(THelpType& Start, bool ByStart);

    /// What an ancestor gives each descendant's list topic of one kind (0 properties,
    /// 1 methods, 2 events): its visible members counted, its entries filled.
    struct TListEntries {
        bool Counted = false;
        int Count = 0;
        bool Filled = false;
        TLineList Entries;
    };
    TListEntries& ListEntries(THelpType& Type, int Kind);

private:
    struct TKeptChain {
        THelpType* Start = nullptr;
        std::vector<THelpType*> Chain;
    };

    THelpProject* FProject;
    const TBuildNameIndex* FIndex;
    std::unordered_map<std::string_view, TTemplateFill, TNameHash, TNameEqual> FSlots;
    /// What a missing template gives: nothing, whatever is filled in.
    TTemplateFill FMissing;
    TMessageLog* FLog = nullptr;
    const std::string* FOutput = nullptr;
    TKeptChain FChains[2];
    std::unordered_map<const THelpType*, std::unique_ptr<TListEntries[]>> FListEntries;
};
