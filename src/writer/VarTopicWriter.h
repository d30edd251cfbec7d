#pragma once

#include "platform/FileSystem.h"

class TBuildContext;
class THelpVar;

/// Writes a variable's topic: its page ("VarPage") and the credit.
class TVarTopicWriter {
public:
    explicit TVarTopicWriter(TBuildContext& Build) : FBuild(Build) {}
    void WriteTopic(THelpVar& Var, TTextFile& F);

private:
    TBuildContext& FBuild;
};
