// Faults of the host around a run: output that cannot be written, input that exists but
// cannot be read, standard input that is closed. The tool ends with a clear line and
// status 1 where it fails, and a failed output leaves an earlier file of its name as it was.

#include "platform/ProductInfo.h"
#include "platform/Unprivileged.h"
#include "robustness/RobustBuild.h"
#include "robustness/ShippedTool.h"
#include "support/HostSystem.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

using robustness::BigUnit;
using robustness::CountOf;
using robustness::ShippedTool;

#ifdef _WIN32
#include <windows.h>
#endif

using robustness::TRobustBuild;
using testsupport::ExecutableName;
using testsupport::TempDir;

namespace fs = std::filesystem;

namespace {

const std::string Banner = robustness::Banner();

TEST(FaultsTest, FullDeviceKeepsTheEarlierFileAndWritesNoProject)
{
    // The whole RTF as it comes out when nothing fails.
    TRobustBuild Whole;
    Whole.Run(BigUnit());
    ASSERT_GT(Whole.Rtf.size(), 3u * 65536);
    for (size_t Capacity : {size_t(0), size_t(1), size_t(65535), size_t(65536), size_t(100000), Whole.Rtf.size() - 1}) {
        SCOPED_TRACE(Capacity);
        TRobustBuild B;
        B.Files.SetCapacity("OUT.RTF", Capacity);
        B.Files.AddFile("OUT.RTF", "the help built before");
        B.Files.AddFile("U.PAS", BigUnit());
        TFileSystemOverride Guard(B.Files);
        ASSERT_NE(B.Project.AddUnit("U.PAS"), nullptr);
        try {
            B.Project.Build("OUT");
            ADD_FAILURE() << "the build did not fail";
        } catch (const EFileError& E) {
            EXPECT_NE(std::string(E.what()).find("OUT.RTF"), std::string::npos) << E.what();
        }
        EXPECT_EQ(B.Files.Written("OUT.RTF"), Whole.Rtf.substr(0, Capacity));
        EXPECT_FALSE(B.Files.IsOpen("OUT.RTF"));
        EXPECT_EQ(B.Files.Content("OUT.RTF"), "the help built before");
        EXPECT_FALSE(B.Files.Contains("OUT.HPJ"));
    }
    // The last flush at close fails: the error still names the file and stops the HPJ.
    TRobustBuild B;
    B.Files.FailAtClose("OUT.RTF");
    B.Files.AddFile("U.PAS", BigUnit());
    TFileSystemOverride Guard(B.Files);
    B.Project.AddUnit("U.PAS");
    EXPECT_THROW(B.Project.Build("OUT"), EFileError);
    EXPECT_FALSE(B.Files.Contains("OUT.RTF"));
    EXPECT_FALSE(B.Files.Contains("OUT.HPJ"));
}

/// The names in the folder, sorted, one per line.
std::string Listing(const std::string& Folder)
{
    std::vector<std::string> Names;
    for (const auto& Entry : fs::directory_iterator(Folder))
        Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    std::string Text;
    for (const std::string& Name : Names)
        Text += Name + "\n";
    return Text;
}

TEST(FaultsTest, FileSizeLimitKeepsTheEarlierFile)
{
    // A host file that takes only the first 20 KiB, as a full device does: the tool
    // reports the file, ends with status 1, and the help built before is still there.
    SKIP_ON_WINDOWS("a file size limit (ulimit) of a POSIX shell");
    ShippedTool T;
    ASSERT_EQ(T.Run({"\\uBIG.PAS", "\\hCUT", "\\v-1"}), 0) << T.Out;
    const std::string Whole = T.Dir.Read("CUT.RTF");
    ASSERT_GT(Whole.size(), 3u * 65536);
    fs::remove(T.Dir.Path() + "CUT.HPJ");
    const std::string Before = Listing(T.Dir.Path());
    // The shell ignores the signal for a file grown too big, so writes fail with an error.
    EXPECT_EQ(T.Shell("trap '' XFSZ; ulimit -f 40; exec ./tolmar '\\uBIG.PAS' '\\hCUT' '\\v-1'"), 1) << T.Out;
    EXPECT_EQ(T.Out.rfind(Banner + "CRITICAL ERROR: ", 0), 0u) << T.Out;
    EXPECT_NE(T.Out.find("CUT.RTF"), std::string::npos) << T.Out;
    EXPECT_EQ(CountOf(T.Out, "\r\n"), 2u) << T.Out;
    EXPECT_EQ(T.Dir.Read("CUT.RTF"), Whole);
    EXPECT_EQ(Listing(T.Dir.Path()), Before) << "no temporary file is left, and no HPJ written";
}

TEST(FaultsTest, FullDeviceKeepsTheEarlierFile)
{
    // A small file system of its own, mounted in a mount namespace of the test's own.
    SKIP_ON_WINDOWS("a small file system mounted by a POSIX shell");
    ShippedTool T;
    ASSERT_EQ(T.Run({"\\uBIG.PAS", "\\hWHOLE", "\\v-1"}), 0) << T.Out;
    const std::string Script =
        "mkdir -p small && unshare -m sh -c '"
        "mount -t tmpfs -o size=96k tmpfs small || exit 77; "
        "printf earlier > small/OUT.RTF; "
        "./tolmar \\\\uBIG.PAS \\\\hsmall\\\\OUT \\\\v-1 > small/out.txt; echo $? >> small/out.txt; "
        "cat small/out.txt; ls -a small; cat small/OUT.RTF'";
    const int Status = T.Shell(Script);
    if (Status == 77 || T.Out.find("unshare") != std::string::npos)
        GTEST_SKIP() << "cannot mount a small file system here: " << T.Out;
    ASSERT_EQ(Status, 0) << T.Out;
    EXPECT_NE(T.Out.find("CRITICAL ERROR: Cannot write file \"SMALL\\OUT.RTF\": No space left on device\r\n1\n"),
              std::string::npos)
        << T.Out;
    EXPECT_NE(T.Out.find("\n.\n..\nOUT.RTF\nout.txt\nearlier"), std::string::npos) << T.Out;
}

TEST(FaultsTest, AFullDeviceFailsAsOneWorkerDoesForEveryWorkerCount)
{
    // Workers write the one RTF at its places and the HTML pages side by side; the device
    // fills up wherever it does, and the run must still end as the sequential one does.
    SKIP_ON_WINDOWS("a small file system mounted by a POSIX shell");
    ShippedTool T;
    std::string Units;
    for (int I = 0; I < 12; ++I) {
        std::string Unit = BigUnit();
        Unit.replace(Unit.find("BIG"), 3, "U" + std::to_string(I));
        T.Dir.Write("U" + std::to_string(I) + ".PAS", Unit);
        Units += " \\\\uU" + std::to_string(I) + ".PAS";
    }
    const std::string Html = "\\\\X" + std::string(TOLMAR_SOURCE_DIR) + "/config/htmlhelp/tolmar.ini";
    // Room for about half the output, so that the units' messages come before the failure.
    const struct {
        const char* Name;
        std::string Switch;
        const char* Size;
    } Formats[] = {{"WinHelp", "", "1600k"}, {"HTML Help", Html, "2m"}};
    for (const auto& Format : Formats) {
        SCOPED_TRACE(Format.Name);
        std::string Script = std::string("mkdir -p small && unshare -m sh -c 'mount -t tmpfs -o size=") + Format.Size +
                             " tmpfs small || exit 77; ";
        for (const char* Workers : {"1", "2", "4", "8"})
            Script += std::string("rm -rf small/* small/.[!.]*; printf earlier > small/OUT.RTF; ") +
                      "printf earlier > small/OUT.hhp; ./tolmar " + Format.Switch + Units +
                      " \\\\hsmall\\\\OUT \\\\v1 \\\\j" + Workers +
                      " > out.txt; echo $? >> out.txt; echo ===; cat out.txt; ls -a small; " +
                      "cat small/OUT.RTF small/OUT.hhp; echo; ";
        Script += "'";
        const int Status = T.Shell(Script);
        if (Status == 77 || T.Out.find("unshare") != std::string::npos)
            GTEST_SKIP() << "cannot mount a small file system here: " << T.Out;
        ASSERT_EQ(Status, 0) << T.Out;
        std::vector<std::string> Runs;
        for (size_t P = T.Out.find("===\n"); P != std::string::npos;) {
            const size_t Next = T.Out.find("===\n", P + 4);
            Runs.push_back(T.Out.substr(P + 4, Next == std::string::npos ? std::string::npos : Next - P - 4));
            P = Next;
        }
        ASSERT_EQ(Runs.size(), 4u) << T.Out;
        EXPECT_NE(Runs[0].find("Building unit: U2\r\n"), std::string::npos) << Runs[0];
        EXPECT_EQ(Runs[0].find("Building unit: U9\r\n"), std::string::npos) << Runs[0];
        EXPECT_NE(Runs[0].find("No space left on device\r\n1\n"), std::string::npos) << Runs[0];
        EXPECT_NE(Runs[0].find("\nearlierearlier\n"), std::string::npos) << Runs[0];
        for (size_t R = 1; R < Runs.size(); ++R)
            EXPECT_EQ(Runs[R], Runs[0]) << R;
    }
}

TEST(FaultsTest, TwoRunsWritingOneOutputLeaveOneCompleteFile)
{
    SKIP_ON_WINDOWS("a POSIX shell to start the runs together; the Windows driver tests start them themselves");
    ShippedTool T;
    ASSERT_EQ(T.Run({"\\uBIG.PAS", "\\hWHOLE", "\\v-1"}), 0) << T.Out;
    const std::string Whole = T.Dir.Read("WHOLE.RTF");
    for (int Round = 0; Round < 5; ++Round) {
        ASSERT_EQ(T.Shell("./tolmar '\\uBIG.PAS' '\\hOUT' '\\v-1' & ./tolmar '\\uBIG.PAS' '\\hOUT' '\\v-1' & "
                          "./tolmar '\\uBIG.PAS' '\\hOUT' '\\v-1'; wait"),
                  0);
        EXPECT_EQ(T.Dir.Read("OUT.RTF"), Whole);
    }
    EXPECT_EQ(Listing(T.Dir.Path()),
              "BIG.PAS\nOUT.HPJ\nOUT.RTF\nWHOLE.HPJ\nWHOLE.RTF\ntemplates\ntolmar\ntolmar.ini\n");
}

TEST(FaultsTest, OutputFolderThatCannotBeWritten)
{
    SKIP_ON_WINDOWS("POSIX permissions on a folder and a user without root's rights");
    ShippedTool T;
    fs::create_directory(T.Dir.Path() + "RO");
    // The user nobody runs the tool, so the folder's permissions count also for root.
    fs::permissions(T.Dir.Path(), fs::perms::all);
    fs::permissions(T.Dir.Path() + "RO", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    std::string Result;
    ASSERT_TRUE(RunUnprivileged(
        [&] {
            std::string Out;
            const int Status = testsupport::RunExecutable(T.Dir.Path() + "tolmar", T.Dir.Path(),
                                                          {"\\uBIG.PAS", "\\hRO\\OUT", "\\v-1"}, "", Out);
            return std::to_string(Status) + "\n" + Out;
        },
        Result));
    EXPECT_EQ(Result, "1\n" + Banner + "CRITICAL ERROR: Cannot create file \"RO\\OUT.RTF\": Permission denied\r\n");
    EXPECT_FALSE(T.Dir.Exists("RO/OUT.RTF"));
    EXPECT_FALSE(T.Dir.Exists("RO/OUT.HPJ"));
}

TEST(FaultsTest, InputThatExistsButCannotBeRead)
{
    // /proc/self/mem exists, but reading it from the start fails even for root.
    struct Case {
        const char* What;
        const char* Link;
        std::vector<std::string> Args;
        const char* Named;
    };
    const Case Cases[] = {
        {"unit", "LOCKED.PAS", {"\\uLOCKED.PAS", "\\hOUT"}, "LOCKED.PAS"},
        {"include file", "LOCKED.INC", {"\\uINC.PAS", "\\hOUT"}, "LOCKED.INC"},
        {"template", "templates/UnitJump.rtf", {"\\uBIG.PAS", "\\hOUT"}, "UnitJump.rtf"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        ShippedTool T;
        T.Dir.Write("INC.PAS", "unit INC;\r\ninterface\r\n{$I LOCKED.INC}\r\nimplementation\r\nend.\r\n");
#ifdef _WIN32
        // Windows has no /proc/self/mem: a file that another program holds open and shares
        // with no one exists but cannot be read.
        if (!T.Dir.Exists(C.Link))
            T.Dir.Write(C.Link, "unit LOCKED;\r\n");
        const HANDLE Held =
            CreateFileA((T.Dir.Path() + C.Link).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(Held, INVALID_HANDLE_VALUE);
        const int Status = T.Run(C.Args);
        CloseHandle(Held);
        EXPECT_EQ(Status, 1);
#else
        fs::remove(T.Dir.Path() + C.Link);
        fs::create_symlink("/proc/self/mem", T.Dir.Path() + C.Link);
        EXPECT_EQ(T.Run(C.Args), 1);
#endif
        const size_t Error = T.Out.find("ERROR: EFileError: ");
        ASSERT_NE(Error, std::string::npos) << T.Out;
        // One line, the last, and it names the file.
        EXPECT_EQ(T.Out.find("\r\n", Error), T.Out.size() - 2) << T.Out;
        EXPECT_EQ(CountOf(T.Out, "ERROR"), 1u) << T.Out;
        EXPECT_NE(T.Out.find(C.Named, Error), std::string::npos) << T.Out;
        EXPECT_FALSE(T.Dir.Exists("OUT.RTF"));
    }
}

TEST(FaultsTest, UnitWithoutReadPermission)
{
    SKIP_ON_WINDOWS("POSIX permissions that withhold reading and a user without root's rights");
    ShippedTool T;
    T.Dir.Write("SECRET.PAS", "unit SECRET;\r\ninterface\r\nimplementation\r\nend.\r\n");
    fs::permissions(T.Dir.Path(), fs::perms::all);
    ASSERT_EQ(chmod((T.Dir.Path() + "SECRET.PAS").c_str(), 0), 0);
    std::string Result;
    ASSERT_TRUE(RunUnprivileged(
        [&] {
            std::string Out;
            const int Status =
                testsupport::RunExecutable(T.Dir.Path() + "tolmar", T.Dir.Path(), {"\\uSECRET.PAS", "\\hOUT"}, "", Out);
            return std::to_string(Status) + "\n" + Out;
        },
        Result));
    EXPECT_EQ(Result, "1\n" + Banner +
                          "Adding unit: SECRET.PAS\r\n"
                          "ERROR: EFileError: Cannot open file \"SECRET.PAS\": Permission denied\r\n");
}

TEST(FaultsTest, ClosedStandardInputEndsTheWait)
{
    SKIP_ON_WINDOWS("a POSIX shell to close standard input; the Windows driver tests start the tool without one");
    ShippedTool T;
    // Standard input not even open: the wait ends at once and the run is as without it.
    EXPECT_EQ(T.Shell("./tolmar '\\r' '\\uBIG.PAS' '\\hOUT' '\\v0' <&-"), 0);
    EXPECT_EQ(T.Out, Banner + "Adding unit: BIG.PAS\r\nBuilding to file: OUT.RTF\r\nBuilding to file: OUT.HPJ\r\n");
    EXPECT_TRUE(T.Dir.Exists("OUT.HPJ"));
    // Input that ends without a line break ends the wait too.
    EXPECT_EQ(T.Shell("printf 'no line end' | ./tolmar '\\r' '\\hOUT' '\\v-1'"), 0);
    EXPECT_EQ(T.Out, Banner);
}

} // namespace
