#pragma once

#include "platform/FileSystem.h"
#include "writer/ListKind.h"

class TBuildContext;
class THelpType;

/// Writes a type's topic ("TypePage", with the banner of a type that writes its members'
/// topics) and the credit; for a class-like type or a record with methods then its list
/// topics and its members' topics.
class TTypeTopicWriter {
public:
    explicit TTypeTopicWriter(TBuildContext& Build) : FBuild(Build) {}
    void WriteTopic(THelpType& Type, TTextFile& F);
    /// The list topic of one kind: the type's own members and each ancestor's.
    void WriteListTopic(THelpType& Type, TListKind Kind, TTextFile& F);
    /// The type's own visible members that a list of that kind holds.
    int VisibleCount(THelpType& Type, TListKind Kind);
    /// VisibleCount over the ancestor chain: what the banner and the list topic show.
    int TotalCount(THelpType& Type, TListKind Kind);

private:
    TBuildContext& FBuild;
};
