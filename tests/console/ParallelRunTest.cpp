// The whole tool run with one worker and with several: the same bytes on standard output,
// in the RTF and in the HPJ, the same exit status, and the same end when a unit cannot be
// read while other workers run.

#include "platform/ProductInfo.h"
#include "support/CodeBase.h"
#include "support/HostSystem.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using testsupport::TempDir;

namespace fs = std::filesystem;

namespace {

const std::string Banner = std::string("TOLMAR ") + ProductInfo::MakerNotice + "  " + ProductInfo::Version + "\r\n";

std::string ReadSource(const std::string& Relative)
{
    std::ifstream In(std::string(TOLMAR_SOURCE_DIR) + "/" + Relative, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

/// A unit of thousands of topics, which the workers write in runs side by side.
std::string LargeUnitText()
{
    std::string S = "unit Big;\n\ninterface\n\nconst\n";
    for (int I = 0; I < 1200; ++I)
        S += "  { Limit " + std::to_string(I) + " of TBig" + std::to_string(I % 40) + ". }\n  Limit" +
             std::to_string(I) + " = " + std::to_string(I) + ";\n";
    S += "\ntype\n";
    for (int I = 0; I < 40; ++I)
        S += "  { A shape of Limit" + std::to_string(I) + ". }\n  TBig" + std::to_string(I) + " = class(TBig" +
             std::to_string(I > 0 ? I - 1 : 0) +
             ")\n  public\n    { Its size. }\n    property Size: Integer read F;\n" +
             "    { Draws it. }\n    procedure Draw" + std::to_string(I) + ";\n  end;\n";
    S += "\nvar\n";
    for (int I = 0; I < 300; ++I)
        S += "  { Count " + std::to_string(I) + ". }\n  Count" + std::to_string(I) + ": Integer;\n";
    for (int I = 0; I < 300; ++I)
        S += "\n{ Runs " + std::to_string(I) + " with TBig3. }\nprocedure Run" + std::to_string(I) + ";\n";
    return S + "\nimplementation\n\nend.\n";
}

/// A folder with the executable, the shipped configuration, a generated code base in GEN/
/// (a large unit among them) and the example and golden units in REAL/.
class TCodeBaseFolder {
public:
    static constexpr int Generated = 40;

    TCodeBaseFolder()
    {
        const std::string Source = TOLMAR_SOURCE_DIR;
        fs::copy_file(testsupport::TolmarExe(), Dir.Path() + testsupport::ExecutableName("tolmar"));
        fs::copy_file(Source + "/config/tolmar.ini", Dir.Path() + "tolmar.ini");
        fs::copy(Source + "/config/templates", Dir.Path() + "templates", fs::copy_options::recursive);
        fs::copy(Source + "/config/htmlhelp", Dir.Path() + "htmlhelp", fs::copy_options::recursive);
        testsupport::TRandom Random(11);
        for (int I = 0; I < Generated; ++I)
            Dir.Write("GEN/Gen" + testsupport::Num(I) + ".pas", testsupport::UnitText(I, Random));
        Dir.Write("GEN/Big.pas", LargeUnitText());
        for (const char* Name : {"examples/Geometry.pas", "examples/Shapes.pas", "examples/geodefs.inc",
                                 "tests/writer/fixtures/golden/Lists.pas", "tests/writer/fixtures/golden/Sorted.pas",
                                 "tests/writer/fixtures/golden/listtypes.inc"})
            Dir.Write("REAL/" + fs::path(Name).filename().string(), ReadSource(Name));
    }

    struct TRun {
        int Status = -1;
        std::string Out;
        std::string Rtf;
        std::string Hpj;
    };

    TRun Run(const std::vector<std::string>& Args)
    {
        TRun R;
        R.Status =
            testsupport::RunExecutable(Dir.Path() + testsupport::ExecutableName("tolmar"), Dir.Path(), Args, "", R.Out);
        R.Rtf = Dir.Read("OUT.RTF");
        R.Hpj = Dir.Read("OUT.HPJ");
        return R;
    }

    TempDir Dir;
};

/// Where A and B first differ, with some text around it, for a failure message.
std::string FirstDifference(const std::string& A, const std::string& B)
{
    size_t At = 0;
    while (At < A.size() && At < B.size() && A[At] == B[At])
        ++At;
    const size_t From = At > 80 ? At - 80 : 0;
    return "at byte " + std::to_string(At) + ":\n" + A.substr(From, 200) + "\n----\n" + B.substr(From, 200);
}

void ExpectSameRun(const TCodeBaseFolder::TRun& One, const TCodeBaseFolder::TRun& Many)
{
    EXPECT_EQ(One.Status, Many.Status);
    EXPECT_TRUE(One.Out == Many.Out) << FirstDifference(One.Out, Many.Out);
    EXPECT_TRUE(One.Rtf == Many.Rtf) << FirstDifference(One.Rtf, Many.Rtf);
    EXPECT_TRUE(One.Hpj == Many.Hpj) << FirstDifference(One.Hpj, Many.Hpj);
}

TEST(ParallelRunTest, EveryWorkerCountWritesTheBytesOfTheSequentialRun)
{
    TCodeBaseFolder T;
    // Units in an order that is not the registry's, options and scope between them, a unit
    // named twice, a missing unit and a switch the tool does not know, all at the highest
    // verbosity: every message of reading and building has its place on the console.
    std::vector<std::string> Args = {"\\v4", "\\uREAL\\Shapes.pas", "\\cDEBUG"};
    for (int I = TCodeBaseFolder::Generated - 1; I >= 0; --I) {
        Args.push_back("\\uGEN\\Gen" + testsupport::Num(I) + ".pas");
        if (I == 20)
            Args.insert(Args.end(), {"\\uREAL\\Missing.pas", "\\s1", "\\cWIN32", "Q", "\\uGEN\\Big.pas"});
    }
    Args.insert(Args.end(),
                {"\\uREAL\\Sorted.pas", "\\uREAL\\Lists.pas", "\\uREAL\\Geometry.pas", "\\uGEN\\Gen005.pas", "\\hOUT"});

    std::vector<std::string> Sequential = Args;
    Sequential.push_back("\\j1");
    const TCodeBaseFolder::TRun One = T.Run(Sequential);
    // The run is one that says much: it failed only for the missing unit and the switch.
    EXPECT_EQ(One.Status, 1);
    EXPECT_GT(One.Rtf.size(), 200000u);
    EXPECT_NE(One.Out.find("\r\nERROR: Unit file not found: REAL\\MISSING.PAS\r\n"), std::string::npos) << One.Out;
    EXPECT_NE(One.Out.find("\r\nAdding include file: REAL\\listtypes.inc\r\n"), std::string::npos) << One.Out;
    EXPECT_NE(One.Out.find("\r\nBuilding method topic: "), std::string::npos);

    for (const char* Workers : {"\\j2", "\\j8", "\\J15"}) {
        SCOPED_TRACE(Workers);
        std::vector<std::string> Parallel = Args;
        Parallel.push_back(Workers);
        ExpectSameRun(One, T.Run(Parallel));
    }
    // Without \J the tool takes every core, with the same result.
    ExpectSameRun(One, T.Run(Args));
}

TEST(ParallelRunTest, HtmlHelpIsTheSameForEveryWorkerCount)
{
    TCodeBaseFolder T;
    std::vector<std::string> Args = {"\\xhtmlhelp\\tolmar.ini", "\\v4", "\\uREAL\\Shapes.pas", "\\s1"};
    for (int I = TCodeBaseFolder::Generated - 1; I >= 0; --I) {
        Args.push_back("\\uGEN\\Gen" + testsupport::Num(I) + ".pas");
        if (I == 20)
            Args.push_back("\\uGEN\\Big.pas");
    }
    Args.insert(Args.end(), {"\\uREAL\\Sorted.pas", "\\uREAL\\Lists.pas", "\\uREAL\\Geometry.pas", "\\hHTML\\OUT"});
    // Every file of the help folder, by name.
    auto Run = [&](const char* Workers) {
        fs::remove_all(T.Dir.Path() + "HTML");
        fs::create_directory(T.Dir.Path() + "HTML");
        std::vector<std::string> With = Args;
        With.push_back(Workers);
        TCodeBaseFolder::TRun R = T.Run(With);
        std::map<std::string, std::string> Files;
        for (const auto& Entry : fs::directory_iterator(T.Dir.Path() + "HTML"))
            Files[Entry.path().filename().string()] = T.Dir.Read("HTML/" + Entry.path().filename().string());
        return std::make_pair(R, Files);
    };
    const auto One = Run("\\j1");
    EXPECT_EQ(One.first.Status, 0) << One.first.Out;
    // A file per unit and the five of the project; the types' pages besides.
    const auto UnitAndProjectFiles = std::count_if(One.second.begin(), One.second.end(), [](const auto& File) {
        return File.first.find('-') == std::string::npos;
    });
    EXPECT_EQ(UnitAndProjectFiles, TCodeBaseFolder::Generated + 1 + 4 + 5);
    EXPECT_GT(One.second.size(), static_cast<size_t>(UnitAndProjectFiles));
    EXPECT_NE(One.first.Out.find("\r\nBuilding to file: HTML\\OUT.hhp\r\n"), std::string::npos) << One.first.Out;
    for (const char* Workers : {"\\j2", "\\j8"}) {
        SCOPED_TRACE(Workers);
        const auto Many = Run(Workers);
        EXPECT_EQ(Many.first.Status, One.first.Status);
        EXPECT_TRUE(Many.first.Out == One.first.Out) << FirstDifference(One.first.Out, Many.first.Out);
        ASSERT_EQ(Many.second.size(), One.second.size());
        for (const auto& File : One.second)
            EXPECT_TRUE(Many.second.at(File.first) == File.second)
                << File.first << " " << FirstDifference(File.second, Many.second.at(File.first));
    }
}

TEST(ParallelRunTest, AUnitThatCannotBeReadEndsTheRunWhereTheSequentialRunEnds)
{
    TCodeBaseFolder T;
    // A pipe, or where the system keeps none among its files, a device.
    const bool Pipe = testsupport::MakePipe(T.Dir.Path() + "GEN/Pipe.pas");
    const std::string Unreadable = Pipe ? "GEN\\PIPE.PAS" : "NUL";
    T.Dir.Write("OUT.RTF", "the help built before");
    std::vector<std::string> Args = {"\\v2"};
    for (int I = 0; I < TCodeBaseFolder::Generated; ++I) {
        Args.push_back("\\uGEN\\Gen" + testsupport::Num(I) + ".pas");
        if (I == 10)
            Args.insert(Args.end(), {"\\u" + Unreadable, "Q"});
    }
    Args.push_back("\\hOUT");

    std::vector<std::string> Sequential = Args;
    Sequential.push_back("\\j1");
    const TCodeBaseFolder::TRun One = T.Run(Sequential);
    EXPECT_EQ(One.Status, 1);
    EXPECT_EQ(One.Rtf, "the help built before");
    const std::string End = "Adding unit: " + Unreadable + "\r\nERROR: EFileError: Cannot open file \"" + Unreadable +
                            "\": Not a plain file\r\n";
    ASSERT_GE(One.Out.size(), End.size());
    EXPECT_EQ(One.Out.substr(One.Out.size() - End.size()), End) << One.Out;
    EXPECT_NE(One.Out.find("Adding unit: GEN\\GEN010.PAS"), std::string::npos);

    for (const char* Workers : {"\\j3", "\\j8"}) {
        SCOPED_TRACE(Workers);
        std::vector<std::string> Parallel = Args;
        Parallel.push_back(Workers);
        ExpectSameRun(One, T.Run(Parallel));
    }
}

TEST(ParallelRunTest, AWorkerCountThatIsNoPositiveNumberIsReported)
{
    TCodeBaseFolder T;
    for (const char* Bad : {"\\j0", "\\J-2", "\\jX", "\\j"}) {
        SCOPED_TRACE(Bad);
        const TCodeBaseFolder::TRun R = T.Run({Bad, "\\uGEN\\Gen000.pas", "\\hOUT", "\\v0"});
        EXPECT_EQ(R.Status, 1);
        EXPECT_EQ(R.Out, Banner + "ERROR: Bad number of workers: " + std::string(Bad).substr(2) +
                             "\r\nAdding unit: GEN\\GEN000.PAS\r\nBuilding to file: OUT.RTF\r\n"
                             "Building to file: OUT.HPJ\r\n");
        EXPECT_FALSE(R.Rtf.empty());
    }
}

} // namespace
