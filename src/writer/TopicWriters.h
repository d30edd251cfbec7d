#pragma once

#include "platform/FileSystem.h"

class TBuildContext;
class THelpConst;
class THelpMethod;
class THelpProperty;
class THelpType;
class THelpUnit;
class THelpVar;

/// Which writer writes the topic of each kind of declaration: a unit's writer asks for its
/// declarations', a type's for its members'. The usual set calls the topic writers; a
/// build's config may hand another (a test's that fails where it is told to).
class TTopicWriters {
public:
    virtual ~TTopicWriters() = default;
    /// The set every build uses unless its config names another.
    static const TTopicWriters& Usual();

    virtual void WriteUnit(TBuildContext& Build, THelpUnit& Unit, TTextFile& F) const;
    virtual void WriteType(TBuildContext& Build, THelpType& Type, TTextFile& F) const;
    virtual void WriteConst(TBuildContext& Build, THelpConst& Const, TTextFile& F) const;
    virtual void WriteVar(TBuildContext& Build, THelpVar& Var, TTextFile& F) const;
    virtual void WriteMethod(TBuildContext& Build, THelpMethod& Method, TTextFile& F) const;
    virtual void WriteProperty(TBuildContext& Build, THelpProperty& Property, TTextFile& F) const;
};
