#pragma once

#include "platform/FileSystem.h"

#include <string>

class TBuildContext;
class THelpMethod;

/// Writes a routine's or method's topic: its page ("MethodPage", with "UnitInsert" for a
/// routine of the unit or "MethodInType" for a method) and the credit.
class TMethodTopicWriter {
public:
    explicit TMethodTopicWriter(TBuildContext& Build) : FBuild(Build) {}
    void WriteTopic(THelpMethod& Method, TTextFile& F);
    /// The declaration its topic shows in the specified reading: kind, name, parameters,
    /// result, and the first directive when the storage word asks for it.
    std::string SpecifiedDeclaration(THelpMethod& Method);
    /// The declaration its topic shows in the extended reading: the whole heading as
    /// written, "class", type parameters and every directive included.
    std::string HeadingAsWritten(THelpMethod& Method);

private:
    TBuildContext& FBuild;
};
