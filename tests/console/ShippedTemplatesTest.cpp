// The shipped configuration on the shipped example: the help source must be sound WinHelp
// RTF in which every jump lands, and an RTF reader must open it.

#include "support/HostSystem.h"
#include "support/RtfCheck.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

using testsupport::CheckRtf;
using testsupport::ExecutableName;
using testsupport::TempDir;

namespace fs = std::filesystem;

namespace {

const std::string Source = TOLMAR_SOURCE_DIR;

/// A folder with the executable, the shipped INI and templates, and the example units.
class ShippedTool {
public:
    ShippedTool()
    {
        fs::copy_file(testsupport::TolmarExe(), Dir.Path() + ExecutableName("tolmar"));
        fs::copy_file(Source + "/config/tolmar.ini", Dir.Path() + "tolmar.ini");
        fs::copy(Source + "/config/templates", Dir.Path() + "templates", fs::copy_options::recursive);
        fs::copy(Source + "/examples", Dir.Path() + "examples", fs::copy_options::recursive);
        fs::remove_all(Dir.Path() + "examples/out");
        fs::create_directory(Dir.Path() + "examples/out");
    }

    int Run(const std::vector<std::string>& Args)
    {
        return testsupport::RunExecutable(Dir.Path() + ExecutableName("tolmar"), Dir.Path() + "examples/", Args, "",
                                          Out);
    }

    TempDir Dir;
    std::string Out;
};

TEST(ShippedTemplatesTest, ConfigurationNamesEveryTemplateOfTheCatalogue)
{
    ShippedTool T;
    EXPECT_EQ(T.Run({"\\hout\\EMPTY", "\\v0"}), 0);
    EXPECT_EQ(T.Out.find("Unable to"), std::string::npos) << T.Out;
}

TEST(ShippedTemplatesTest, ExampleGivesSoundHelpSourceWhoseJumpsAllLand)
{
    ShippedTool T;
    ASSERT_EQ(T.Run({"\\uGeometry.pas", "\\uShapes.pas", "\\hout\\DEMO", "\\v0"}), 0) << T.Out;
    EXPECT_EQ(T.Out.find("Unable to"), std::string::npos) << T.Out;
    const std::string Rtf = T.Dir.Read("examples/out/DEMO.RTF");
    const auto Report = CheckRtf(Rtf);
    for (const std::string& Problem : Report.Problems)
        ADD_FAILURE() << Problem;

    std::set<std::string> Titles;
    for (const auto& Topic : Report.Topics)
        for (const std::string& Title : Topic.Titles)
            Titles.insert(Title);
    for (const char* Expected :
         {"Contents", "GEOMETRY unit", "SHAPES unit", "TShape type", "TShape properties", "TShape methods",
          "TShape events", "TShape.Origin", "TShape.OnChange", "TShape.Draw", "TCircle type", "TCircle.Radius",
          "TPoint type", "MaxCoordinate constant", "UnitsPerInch constant", "LastShape variable", "Distance",
          "TShapeEvent type", "TShapeClass type", "TSquare.SetSide"})
        EXPECT_TRUE(Titles.count(Expected)) << "no topic titled " << Expected;
    EXPECT_FALSE(Titles.count("ResetCounters")) << "a routine hidden by its comment has a topic";

    const std::string Hpj = T.Dir.Read("examples/out/DEMO.HPJ");
    EXPECT_NE(Hpj.find("\r\n[FILES]\r\nDEMO.RTF\r\n"), std::string::npos) << Hpj;
    EXPECT_NE(Hpj.find("HLP=DEMO.HLP\r\n"), std::string::npos) << Hpj;
    EXPECT_NE(Hpj.find("CONTENTS=Contents\r\n"), std::string::npos) << Hpj;
}

TEST(ShippedTemplatesTest, RtfReaderOpensTheExample)
{
    SKIP_ON_WINDOWS("unrtf, a program of the build host");
    if (std::system("command -v unrtf >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "unrtf is not installed";
    ShippedTool T;
    ASSERT_EQ(T.Run({"\\uGeometry.pas", "\\uShapes.pas", "\\hout\\DEMO", "\\v0"}), 0) << T.Out;
    std::string Text;
    const int Status = testsupport::RunExecutable("/bin/sh", T.Dir.Path(),
                                                  {"-c", "unrtf --text examples/out/DEMO.RTF 2>unrtf.err"}, "", Text);
    EXPECT_EQ(Status, 0);
    EXPECT_EQ(T.Dir.Read("unrtf.err"), "");
    for (const char* Expected : {"TShape type", "TCircle properties", "GEOMETRY unit", "Distance"})
        EXPECT_NE(Text.find(Expected), std::string::npos) << "unrtf text lacks " << Expected;
}

TEST(ShippedTemplatesTest, EveryJumpLandsForUnitsWhoseAncestorsAreDocumented)
{
    ShippedTool T;
    for (const char* Name : {"Lists.pas", "Sorted.pas", "listtypes.inc"})
        fs::copy_file(Source + "/tests/holders/fixtures/golden/" + Name, T.Dir.Path() + "examples/" + Name);
    ASSERT_EQ(T.Run({"\\uSorted.pas", "\\uLists.pas", "\\uGeometry.pas", "\\uShapes.pas", "\\hout\\ALL", "\\s0", "\\v0"}), 0)
        << T.Out;
    const auto Report = CheckRtf(T.Dir.Read("examples/out/ALL.RTF"));
    for (const std::string& Problem : Report.Problems)
        ADD_FAILURE() << Problem;
    EXPECT_GT(Report.Topics.size(), 60u);
}

TEST(ShippedTemplatesTest, InstalledToolFindsItsConfiguration)
{
    SKIP_ON_WINDOWS("cmake --install on the build host; CI runs the tool from the unpacked Windows zip");
    TempDir Prefix;
    std::string Out;
    ASSERT_EQ(testsupport::RunExecutable("/bin/sh", Prefix.Path(),
                                         {"-c", std::string("cmake --install '") + TOLMAR_BINARY_DIR + "' --prefix '" +
                                                    Prefix.Path() + "inst'"},
                                         "", Out),
              0)
        << Out;
    ShippedTool T;
    ASSERT_EQ(testsupport::RunExecutable(Prefix.Path() + "inst/bin/tolmar", T.Dir.Path() + "examples/",
                                         {"\\uGeometry.pas", "\\hout\\DEMO", "\\v0"}, "", Out),
              0)
        << Out;
    EXPECT_EQ(Out.find("Unable to"), std::string::npos) << Out;
    EXPECT_TRUE(CheckRtf(T.Dir.Read("examples/out/DEMO.RTF")).Problems.empty());
}

} // namespace
