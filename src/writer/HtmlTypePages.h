#pragma once

#include "platform/FileSystem.h"
#include "writer/TopicWriters.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TBuildContext;
class TBuildShared;
struct TBuildConfig;
class THelpItem;
class THelpType;
class TMessageLog;

/// HTML Help gives every visible type a page of its own (THtmlHelpFormat::TypeFile), so a
/// unit's file holds its other topics: the writers of the unit's file, which leave out its
/// types' topics and ask Inner for every other.
class THtmlUnitFileWriters : public TTopicWriters {
public:
    explicit THtmlUnitFileWriters(const TTopicWriters& Inner) : FInner(Inner) {}

    void WriteUnit(TBuildContext& Build, THelpUnit& Unit, TTextFile& F) const override;
    void WriteType(TBuildContext&, THelpType&, TTextFile&) const override {}
    void WriteConst(TBuildContext& Build, THelpConst& Const, TTextFile& F) const override;
    void WriteVar(TBuildContext& Build, THelpVar& Var, TTextFile& F) const override;
    void WriteMethod(TBuildContext& Build, THelpMethod& Method, TTextFile& F) const override;
    void WriteProperty(TBuildContext& Build, THelpProperty& Property, TTextFile& F) const override;

private:
    const TTopicWriters& FInner;
};

/// Calls Visit(Type) for each visible type of the registered units, in registry order and
/// the order of each unit's page: the types that have pages.
void ForEachPageType(TBuildContext& Build, const std::function<void(THelpType&)>& Visit);

/// Records in Shared the file of every topic on a type's page, by id, so that a link that
/// names only the id and the unit (a description's) lands there.
void MapTypePageTopics(TBuildContext& Build, TBuildShared& Shared);

/// What a summary says of an item: the abstract of its doc comment (or of the one it
/// inherits), else the first sentence of its description (up to the first period that
/// ends a word, or the first <P>), converted as descriptions are; empty without either.
std::string SummaryAbstract(TBuildContext& Build, THelpItem& Item);

/// Writes the types' pages, between their "Header" and "Footer": a type's topics as the
/// build's writers write them and, for a type that writes its members' topics, its summary
/// ("TypeSummary": the ancestor chain, the known descendants, and the members with their
/// declarations and abstracts, own ones then inherited ones by ancestor) before the first
/// member's topic, or after the type's topic when it has none; no summary where the
/// configuration has no "TypeSummary". One writer per thread; the descendants, which take
/// a walk over every type to find, are worked out once and shared.
class THtmlTypePageWriter {
public:
    /// The types that name each class-like type as their ancestor, in page order.
    using TDescendants = std::unordered_map<const THelpType*, std::vector<THelpType*>>;
    static TDescendants FindDescendants(TBuildContext& Build);

    /// With the descendants Build finds.
    THtmlTypePageWriter(TBuildContext& Build, const TBuildShared& Shared);
    /// With Descendants (not owned), found before.
    THtmlTypePageWriter(TBuildContext& Build, const TBuildShared& Shared, const TDescendants& Descendants);
    ~THtmlTypePageWriter();
    THtmlTypePageWriter(const THtmlTypePageWriter&) = delete;
    THtmlTypePageWriter& operator=(const THtmlTypePageWriter&) = delete;

    void Write(THelpType& Type, TTextFile& F);
    /// The pages' messages go to Log from now on (TBuildContext::Capture); null: to the
    /// project.
    void Capture(TMessageLog* Log);

private:
    class TWriters;
    /// The summary of Type.
    void WriteSummary(THelpType& Type, TTextFile& F);

    std::unique_ptr<TWriters> FWriters;
    std::unique_ptr<TBuildConfig> FConfig;
    std::unique_ptr<TBuildContext> FContext;
    TDescendants FOwnDescendants;
    const TDescendants& FDescendants;
};

/// Writes the head of the unit's file ("UnitHead", with "##UnitName##",
/// "##UnitDescription##" and the sections of its doc comment, as "UnitPage" has them), so that its heading comes first:
/// the unit's page proper ("UnitPage") is written after its declarations' topics. Nothing where the configuration has
/// no "UnitHead".
void WriteUnitHead(TBuildContext& Build, THelpUnit& Unit, TTextFile& F);

/// Writes the summary of the unit's declarations ("UnitSummary"): per kind that has any
/// (types, constants, variables, routines) a "SummaryTable" with a "SummaryRow" for each
/// (kind, linked name and abstract); nothing where the configuration has no "UnitSummary".
void WriteUnitSummary(TBuildContext& Build, THelpUnit& Unit, TTextFile& F);
