#pragma once

#include "model/Options.h"
#include "platform/LineList.h"
#include "platform/SortedNameList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class THelpFormat;
class THelpItem;
class THelpUnit;
class TTopicWriters;

/// The template store in load order: upper-cased name and its lines.
using TTemplateStore = std::vector<std::pair<std::string, std::unique_ptr<TLineList>>>;

/// Everything a build needs to know, handed down by whoever starts it: the writers never
/// climb the owner tree for a setting. A value made before the build and only read while
/// it runs, so workers share it.
struct TBuildConfig {
    /// The output format; never null once made by the project.
    const THelpFormat* Format = nullptr;
    /// Threads that write topics; 1 writes them all on the calling thread.
    int Workers = 1;
    /// The templates (not owned); null: none.
    const TTemplateStore* Templates = nullptr;
    TOptions Options;
    /// The visibility rule: a declaration below Scope is hidden, unless a \C option it adds
    /// is defined; one it removes hides it.
    TLevel Scope = lvPublic;
    TNameSet CompOptions;
    /// The extended reading's headings, ancestor lists and angle brackets are shown as
    /// written.
    bool AsWritten = false;
    /// The unit registry in registry order (not owned); null: no units.
    TSortedNameList<THelpUnit>* Units = nullptr;
    /// Whether lookups go through an index (the same answers, only faster).
    bool UseNameIndex = true;
    /// Where the build's messages go, and up to which level they are heard.
    std::function<void(int32_t, const std::string&)> Notify;
    int32_t NotifyLevel = 0;
    /// Which writer writes each kind of topic; null: the usual ones.
    const TTopicWriters* Writers = nullptr;

    int UnitCount() const { return Units ? Units->Count() : 0; }
    THelpUnit* GetUnit(int Index) const { return Units->Object(Index); }

    /// The visibility decision: forced either way by a directive, else by scope and \C
    /// options; a nested type is shown only with the type that declares it.
    bool IsVisible(THelpItem& Item) const;
};
