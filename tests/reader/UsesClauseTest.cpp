// What a unit's names are looked up in after itself: the units its uses clauses name, the
// interface's first, and the enumeration values its types declare. The extended reading
// records them; the specified reading records none.

#include "support/UnitDump.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;

namespace {

/// "uses A,B" and "value V of T" lines, then the unit's types, one a line.
std::string Dump(THelpUnit& U)
{
    std::string Out = "uses";
    for (const std::string& Used : U.FUses)
        Out += " " + Used;
    Out += "\n";
    for (int I = 0; I < U.FEnumValues.Count(); ++I)
        Out += "value " + std::string(U.FEnumValues.Key(I)) + " of " + U.FEnumValues.Object(I)->FTypeName + "\n";
    for (int I = 0; I < U.TypeCount(); ++I)
        Out += "type " + U.GetType(I)->FTypeName + "\n";
    return Out;
}

class UsesClause : public ::testing::TestWithParam<TReadingCase> {};

TEST_P(UsesClause, RecordsWhatTheLookupTriesNext)
{
    EXPECT_EQ(GetParam().Specified, ReadUnitDump(GetParam().Source, false, Dump)) << "specified reading";
    EXPECT_EQ(GetParam().Extended, ReadUnitDump(GetParam().Source, true, Dump)) << "extended reading";
}

const TReadingCase Cases[] = {
    // Dotted names, file names after "in", comments and conditions between the names.
    {"NamesInTheirOrder",
     "uses\n  Sys.Utils, Classes in 'classes.pas' { note }, {$IFDEF NEVER} Gone, {$ENDIF} Last;\n"
     "type\n  T = Integer;\n",
     "uses\ntype T\n", "uses Sys.Utils Classes Last\ntype T\n"},
    // The implementation's clause comes after the interface's.
    {"ImplementationAfterInterface", "uses A;\ntype\n  T = Integer;\nimplementation\nuses B, A;\n", "uses\ntype T\n",
     "uses A B A\ntype T\n"},
    // A clause that never ends leaves the section after it to be read.
    {"UnendedClause", "uses A, B\ntype\n  T = Integer;\n", "uses\ntype T\n", "uses A B\ntype T\n"},
    // The values of an enumeration, the first of two namesakes kept.
    {"EnumerationValues", "type\n  TColor = (clRed, clBlue = 4);\n  TOther = (&begin, clRed);\n",
     "uses\ntype TColor\ntype TOther\n",
     "uses\nvalue BEGIN of TOther\nvalue CLBLUE of TColor\nvalue CLRED of TColor\ntype TColor\ntype TOther\n"},
};

INSTANTIATE_TEST_SUITE_P(Reading, UsesClause, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TReadingCase>& I) { return std::string(I.param.Name); });

} // namespace
