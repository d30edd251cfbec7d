// A realistic pair of units, read and built with the probe templates; the whole output is
// compared with a reviewed expected file, so any change of any byte shows.

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace testsupport;

namespace {

std::string ReadFixture(const std::string& Name)
{
    std::ifstream In(std::string(TOLMAR_SOURCE_DIR) + "/tests/writer/fixtures/golden/" + Name, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

TEST(GoldenOutputTest, TwoUnitsWithIncludeAndImplementationComments)
{
    TempDir D;
    for (const char* Name : {"Lists.pas", "Sorted.pas", "listtypes.inc"})
        D.Write(std::string("SRC/") + Name, ReadFixture(Name));
    ScopedChdir InDir(D.Path());
    TRecordingProject P;
    P.SetNotifyLevel(0);
    SetDefaultOptions(P);
    AddProbeTemplates(P);
    P.AddUnit("SRC\\SORTED.PAS");
    P.AddUnit("SRC\\LISTS.PAS");
    P.Build("OUT");

    EXPECT_EQ(P.MessageText(), "Adding unit: SRC\\SORTED.PAS\nAdding unit: SRC\\LISTS.PAS\n"
                               "Adding include file: SRC\\listtypes.inc\n"
                               "Building to file: OUT.RTF\nBuilding to file: OUT.HPJ");
    const std::string Expected = ReadFixture("expected.rtf");
    ASSERT_FALSE(Expected.empty());
    EXPECT_EQ(D.Read("OUT.RTF"), Expected);
}

} // namespace
