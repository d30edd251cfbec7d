#pragma once

#include "platform/FileSystem.h"

class TBuildContext;
class THelpConst;

/// Writes a const's topic: its page ("ConstPage") and the credit.
class TConstTopicWriter {
public:
    explicit TConstTopicWriter(TBuildContext& Build) : FBuild(Build) {}
    void WriteTopic(THelpConst& Const, TTextFile& F);

private:
    TBuildContext& FBuild;
};
