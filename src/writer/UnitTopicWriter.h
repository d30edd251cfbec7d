#pragma once

#include "platform/FileSystem.h"
#include "platform/LineList.h"

#include <cstddef>

class TBuildContext;
class THelpUnit;

/// A unit's page while its topics are written: the page template filled, and per kind
/// (types, constants, variables, routines) the jump lines of the declarations whose topics
/// were written, which the page lists.
struct TUnitPage {
    static constexpr int Kinds = 4;
    TLineList Page;
    TLineList Entries[Kinds];
};

/// Writes a unit's topic ("UnitPage" with its lists) and the topics of its visible
/// declarations, in the order of the page: types, constants, variables, routines.
class TUnitTopicWriter {
public:
    explicit TUnitTopicWriter(TBuildContext& Build) : FBuild(Build) {}
    /// BeginTopic, WriteDeclarations of them all and EndTopic, one after the other.
    void WriteTopic(THelpUnit& Unit, TTextFile& F);

    /// The unit's topics come in steps, which a build on several workers may share out:
    /// BeginTopic (its message and the page filled), WriteDeclarations for runs of its
    /// declarations in the order of the page, each run's jump lines gathered in a page of
    /// its own, then EndTopic with the runs' jump lines joined in order (the page with its
    /// lists, and the credit).
    static int DeclarationCount(THelpUnit& Unit);
    /// About how many topics the declaration at Index writes: a type's members count.
    static size_t DeclarationWeight(THelpUnit& Unit, int Index);
    void BeginTopic(THelpUnit& Unit, TUnitPage& Page);
    void WriteDeclarations(THelpUnit& Unit, int First, int Last, TUnitPage& Page, TTextFile& F);
    void EndTopic(THelpUnit& Unit, TUnitPage& Page, TTextFile& F);

private:
    TBuildContext& FBuild;
};
