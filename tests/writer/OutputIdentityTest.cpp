#include "support/CodeBase.h"
#include "support/RtfCheck.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

size_t Count(const std::string& Text, const std::string& Part)
{
    size_t N = 0;
    for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1))
        ++N;
    return N;
}

/// Builds the code base in Dir with the shipped templates and returns the RTF and HPJ
/// bytes; Folder is where the output goes.
std::string BuildCodeBase(const TempDir& Dir, int Units, bool UseNameIndex, const std::string& Folder)
{
    TRecordingProject Project;
    Project.ReadConfiguration(std::string(TOLMAR_SOURCE_DIR) + "/config/tolmar");
    Project.FUseNameIndex = UseNameIndex;
    // Added last first: the registry orders the units by name, not by arrival.
    for (int I = Units - 1; I >= 0; --I)
        EXPECT_NE(nullptr, Project.AddUnit(Dir.Path() + "Gen" + Num(I) + ".pas"));
    Dir.Write(Folder + "/.keep", "");
    Project.Build(Dir.Path() + Folder + "/HELP");
    return Dir.Read(Folder + "/HELP.RTF") + Dir.Read(Folder + "/HELP.HPJ");
}

TEST(OutputIdentity, NameIndexChangesNoByteOfAGeneratedCodeBase)
{
    TempDir Dir;
    TRandom Random(7);
    const int Units = 24;
    for (int I = 0; I < Units; ++I)
        Dir.Write("Gen" + Num(I) + ".pas", UnitText(I, Random));

    const std::string Indexed = BuildCodeBase(Dir, Units, true, "INDEXED");
    const std::string Scanned = BuildCodeBase(Dir, Units, false, "SCANNED");
    ASSERT_GT(Indexed.size(), 100000u);
    // A plain comparison would print megabytes; the first difference says enough.
    size_t First = 0;
    while (First < Indexed.size() && First < Scanned.size() && Indexed[First] == Scanned[First])
        ++First;
    EXPECT_EQ(Indexed.size(), Scanned.size());
    EXPECT_EQ(Indexed.size(), First) << "first difference at byte " << First << ": "
                                     << Indexed.substr(First > 80 ? First - 80 : 0, 200) << "\n----\n"
                                     << Scanned.substr(First > 80 ? First - 80 : 0, 200);
    const TRtfReport Report = CheckRtf(Dir.Read("INDEXED/HELP.RTF"));
    EXPECT_TRUE(Report.Problems.empty()) << Report.Problems.front();

    // The clashing names resolve to the first unit in registry order (Gen000, although it
    // was added last) and within it to the constant before the variable or routine of that
    // name. The losers appear only in their own unit page's list. An ancestor in another
    // unit links to that unit's class.
    EXPECT_GE(Count(Indexed, "{\\uldb Common}{\\v Constant_Gen000_Common}"), 24u);
    EXPECT_EQ(1u, Count(Indexed, "{\\uldb Common}{\\v Variable_Gen000_Common}"));
    EXPECT_EQ(1u, Count(Indexed, "{\\uldb Common}{\\v Constant_Gen002_Common}"));
    EXPECT_GE(Count(Indexed, "{\\uldb SharedName}{\\v Constant_Gen000_SHAREDNAME}"), 24u);
    EXPECT_GE(Count(Indexed, "{\\uldb TGen000Kind}{\\v Type_Gen000_TGen000Kind}"), 24u);
    EXPECT_EQ(1u, Count(Indexed, "{\\uldb TGen000Kind}{\\v Variable_Gen003_TGen000Kind}"));
    EXPECT_NE(std::string::npos, Indexed.find("({\\uldb TGen000Item"));
}

} // namespace
