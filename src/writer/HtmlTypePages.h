#pragma once

#include "platform/FileSystem.h"
#include "writer/TopicWriters.h"

#include <functional>

class TBuildContext;
class TBuildShared;
class THelpType;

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

/// Writes what a type's page holds between "Header" and "Footer": for a type that writes
/// its members' topics its summary, then the type's topics as Writers writes them.
void WriteTypePage(TBuildContext& Build, const TTopicWriters& Writers, THelpType& Type, TTextFile& F);
