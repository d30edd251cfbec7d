/*
 * Each method builds a writer of the matching kind on the given build context, for that one call,
 * and hands it the item and the output file. The set holds no data of its own, so a single shared
 * instance can serve every caller.
 */
#include "writer/TopicWriters.h"

#include "writer/ConstTopicWriter.h"
#include "writer/MethodTopicWriter.h"
#include "writer/PropertyTopicWriter.h"
#include "writer/TypeTopicWriter.h"
#include "writer/UnitTopicWriter.h"
#include "writer/VarTopicWriter.h"

const TTopicWriters& TTopicWriters::Usual()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const TTopicWriters Writers;
    return Writers;
}

void TTopicWriters::WriteUnit(TBuildContext& Build, THelpUnit& Unit, TTextFile& F) const
{
    TUnitTopicWriter(Build).WriteTopic(Unit, F);
}

void TTopicWriters::WriteType(TBuildContext& Build, THelpType& Type, TTextFile& F) const
{
    TTypeTopicWriter(Build).WriteTopic(Type, F);
}

void TTopicWriters::WriteConst(TBuildContext& Build, THelpConst& Const, TTextFile& F) const
{
    TConstTopicWriter(Build).WriteTopic(Const, F);
}

void TTopicWriters::WriteVar(TBuildContext& Build, THelpVar& Var, TTextFile& F) const
{
    TVarTopicWriter(Build).WriteTopic(Var, F);
}

void TTopicWriters::WriteMethod(TBuildContext& Build, THelpMethod& Method, TTextFile& F) const
{
    TMethodTopicWriter(Build).WriteTopic(Method, F);
}

void TTopicWriters::WriteProperty(TBuildContext& Build, THelpProperty& Property, TTextFile& F) const
{
    TPropertyTopicWriter(Build).WriteTopic(Property, F);
}
