// tolmar.exe end to end on Windows: the command line as Windows splits it, names outside
// ASCII, the bad input of Windows users (forward slashes, UNC paths, long paths, read-only
// or missing outputs), standard input, and runs side by side. Each case checks the exact
// bytes of standard output, the exit status and the files written.

#include "platform/ProductInfo.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <windows.h>

using testsupport::Crlf;
using testsupport::QuoteArgument;
using testsupport::TempDir;

namespace fs = std::filesystem;

using testsupport::Ansi;
using testsupport::Wide;

namespace {

const std::string Banner = std::string("TOLMAR ") + ProductInfo::MakerNotice + "  " + ProductInfo::Version + "\r\n";
// As in the tool's other inputs here, the lines end in CR LF. The name X does not matter to the
// cases, which look for the name of the file.
const char* const EmptyUnit = "unit X;\r\ninterface\r\nimplementation\r\nend.\r\n";

/// A folder with tolmar.exe, a frame-only configuration and its templates.
class WindowsTool {
public:
    // The contents template is nothing but the list marker, so the jumps follow the header
    // directly in the expected RTF. The t folder has no subfolders, which the plain folder copy in
    // the last case relies on.
    WindowsTool()
    {
        fs::copy_file(testsupport::TolmarExe(), Dir.Path() + "tolmar.exe");
        Dir.Write("tolmar.ini", "[Templates]\r\nHeader=t\\header.txt\r\nContents=t\\contents.txt\r\n"
                                "UnitJump=t\\unitjump.txt\r\nHPJ=t\\hpj.txt\r\nUnitPage=t\\unitpage.txt\r\n");
        Dir.Write("t/header.txt", "{\\rtf1 header\r\n");
        Dir.Write("t/contents.txt", "##UnitList##\r\n");
        Dir.Write("t/unitjump.txt", "jump ##UnitName##\r\n");
        Dir.Write("t/hpj.txt", "[FILES]\r\n##FileName##\r\nHLP=##HelpFileName##\r\n");
        Dir.Write("t/unitpage.txt", "page ##UnitName##\r\n");
    }

    /// Runs the tool with the arguments as UTF-16, each quoted as a shell would pass it.
    int Run(const std::vector<std::wstring>& Args, const std::string& Input = "", bool WithInput = true)
    {
        // A Windows command line begins with the program itself. It is quoted like the arguments
        // because the temporary folder's path may hold blanks.
        std::wstring Line = QuoteArgument(Wide(Dir.Path() + "tolmar.exe"));
        for (const std::wstring& A : Args)
            Line += L" " + QuoteArgument(A);
        return RunLine(Line, Input, WithInput);
    }

    /// Runs the tool with the rest of a command line written as cmd would pass it on.
    int RunLine(const std::wstring& Line, const std::string& Input = "", bool WithInput = true)
    {
        // Line has to be complete, with the quoted program first. The working folder is Dir even
        // when the program is started from elsewhere. Out holds the output of the latest run only,
        // so check it before running again.
        return testsupport::RunExecutableW(Line, Dir.Path(), Input, Out, WithInput);
    }

    // Relative is appended as it is, because the folder's path already ends with a separator. An
    // empty Relative gives the folder itself, which serves as the working folder for
    // CreateProcessW.
    std::wstring WidePath(const std::wstring& Relative) const { return Wide(Dir.Path()) + Relative; }

    TempDir Dir;
    std::string Out;
};

bool WriteWide(const std::wstring& Path, const std::string& Content)
{
    const HANDLE File = CreateFileW(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (File == INVALID_HANDLE_VALUE)
        return false;
    DWORD Written = 0;
    const bool Ok = WriteFile(File, Content.data(), static_cast<DWORD>(Content.size()), &Written, nullptr) &&
                    Written == Content.size();
    // The file was opened without sharing, so the handle must be closed on success and failure
    // alike before the tool can open the file.
    CloseHandle(File);
    return Ok;
}

TEST(DriverWindowsTest, TheCommandLineIsSplitAsWindowsDoes)
{
    WindowsTool T;
    T.Dir.Write("My Units/Geo.pas", EmptyUnit);
    // As cmd passes \u"My Units\Geo.pas" on: the quotes only keep the blank in.
    EXPECT_EQ(T.RunLine(QuoteArgument(T.WidePath(L"tolmar.exe")) + L" \\u\"My Units\\Geo.pas\" \\hdoc \\v0"), 0);
    EXPECT_EQ(T.Out,
              Banner + "Adding unit: MY UNITS\\GEO.PAS\r\nBuilding to file: DOC.RTF\r\nBuilding to file: DOC.HPJ\r\n");
    EXPECT_EQ(T.Dir.Read("DOC.RTF"), Crlf("{\\rtf1 header\njump GEO\n\npage GEO\n\\par\n\\s2 \\par ") +
                                         ProductInfo::CreditText + Crlf(" \\par\\pard\\plain\n}\n"));
    EXPECT_EQ(T.Dir.Read("DOC.HPJ"), Crlf("[FILES]\nDOC.RTF\nHLP=DOC.HLP\n"));
}

TEST(DriverWindowsTest, ForwardSlashesSeparateFoldersAsOnPosix)
{
    WindowsTool T;
    T.Dir.Write("Src/Geo.pas", EmptyUnit);
    fs::create_directory(T.Dir.Path() + "Out");
    EXPECT_EQ(T.Run({L"\\usrc/geo.pas", L"\\hout/doc", L"\\v0"}), 0);
    // The messages keep the slashes as typed. They still count as separators: the project file
    // below names DOC.RTF without its folder, and the unit is called GEO, not SRC/GEO.
    EXPECT_EQ(T.Out,
              Banner +
                  "Adding unit: SRC/GEO.PAS\r\nBuilding to file: OUT/DOC.RTF\r\nBuilding to file: OUT/DOC.HPJ\r\n");
    EXPECT_NE(T.Dir.Read("Out/DOC.RTF").find("jump GEO\r\n"), std::string::npos);
    EXPECT_EQ(T.Dir.Read("Out/DOC.HPJ"), Crlf("[FILES]\nDOC.RTF\nHLP=DOC.HLP\n"));
}

TEST(DriverWindowsTest, UncPaths)
{
    WindowsTool T;
    // A server that is not there: the same message and status as for any missing unit.
    EXPECT_EQ(T.Run({L"\\u\\\\NO-SUCH-SERVER-TOLMAR\\SHARE\\A.PAS", L"\\hout", L"\\v-1"}), 1);
    EXPECT_EQ(T.Out, Banner + "ERROR: Unit file not found: \\\\NO-SUCH-SERVER-TOLMAR\\SHARE\\A.PAS\r\n");
    EXPECT_EQ(T.Run({L"\\h\\\\NO-SUCH-SERVER-TOLMAR\\SHARE\\OUT", L"\\v-1"}), 1);
    // Only the start is compared, since the reason after the colon depends on how the system
    // reports an unreachable server.
    EXPECT_EQ(
        T.Out.rfind(Banner + "CRITICAL ERROR: Cannot create file \"\\\\NO-SUCH-SERVER-TOLMAR\\SHARE\\OUT.RTF\": ", 0),
        0u)
        << T.Out;

    // A share that is there (the Wine runner of the build makes \\tolmar-test\share).
    const std::wstring Share = L"\\\\tolmar-test\\share\\";
    // INVALID_FILE_ATTRIBUTES has all bits set, so the folder test alone would also accept a share
    // that does not exist. The second comparison rules that out.
    if (!(GetFileAttributesW(Share.c_str()) & FILE_ATTRIBUTE_DIRECTORY) ||
        GetFileAttributesW(Share.c_str()) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "no share \\\\tolmar-test\\share on this machine";
    // The share is common to whatever runs on the machine, so the process id keeps test programs
    // running at the same time in separate folders.
    const std::wstring Folder = Share + L"run-" + std::to_wstring(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryW(Folder.c_str(), nullptr));
    ASSERT_TRUE(WriteWide(Folder + L"\\Geo.pas", EmptyUnit));
    EXPECT_EQ(T.Run({L"\\u" + Folder + L"\\geo.pas", L"\\h" + Folder + L"\\doc", L"\\v0"}), 0);
    const std::string Upper = "\\\\TOLMAR-TEST\\SHARE\\RUN-" + std::to_string(GetCurrentProcessId());
    EXPECT_EQ(T.Out, Banner + "Adding unit: " + Upper + "\\GEO.PAS\r\nBuilding to file: " + Upper +
                         "\\DOC.RTF\r\nBuilding to file: " + Upper + "\\DOC.HPJ\r\n");
    EXPECT_NE(GetFileAttributesW((Folder + L"\\DOC.HPJ").c_str()), INVALID_FILE_ATTRIBUTES);
    // The folder lies outside the temporary one and has to be removed here. The error code keeps a
    // failed removal from throwing and failing the case.
    std::error_code Ignored;
    fs::remove_all(Folder, Ignored);
}

TEST(DriverWindowsTest, PathsLongerThan260Characters)
{
    WindowsTool T;
    std::string Relative;
    // Each folder name ends in the length reached so far: 0, 33, 67, 101 and so on, until nine
    // folders make 311 characters. The names are already in upper case, so the expected messages
    // can repeat Relative unchanged.
    while (Relative.size() < 300)
        Relative += "FOLDER-WITH-A-RATHER-LONG-NAME-" + std::to_string(Relative.size()) + "\\";
    ASSERT_TRUE(fs::create_directories(L"\\\\?\\" + T.WidePath(Wide(Relative))));
    ASSERT_TRUE(WriteWide(L"\\\\?\\" + T.WidePath(Wide(Relative)) + L"GEO.PAS", EmptyUnit));
    EXPECT_EQ(T.Run({Wide("\\u" + Relative + "geo.pas"), Wide("\\h" + Relative + "doc"), L"\\v0"}), 0);
    EXPECT_EQ(T.Out, Banner + "Adding unit: " + Relative + "GEO.PAS\r\nBuilding to file: " + Relative +
                         "DOC.RTF\r\nBuilding to file: " + Relative + "DOC.HPJ\r\n");
    // The absolute name of the same unit.
    EXPECT_EQ(T.Run({Wide("\\u" + T.Dir.Path() + Relative + "GEO.PAS"), L"\\hshort", L"\\v0"}), 0);
    // The path is not compared in full here, because the temporary folder's part of it comes back
    // upper-cased.
    EXPECT_NE(T.Out.find("Adding unit: "), std::string::npos) << T.Out;
    EXPECT_NE(T.Dir.Read("SHORT.RTF").find("jump GEO\r\n"), std::string::npos);
    // A missing folder below the long path: the same error as for a short one.
    EXPECT_EQ(T.Run({Wide("\\h" + Relative + "NONE\\DOC"), L"\\v-1"}), 1);
    EXPECT_EQ(T.Out, Banner + "CRITICAL ERROR: Cannot create file \"" + Relative +
                         "NONE\\DOC.RTF\": No such file or directory\r\n");
}

TEST(DriverWindowsTest, NamesInTheAnsiCodePageReachTheFilesAndTheOutput)
{
    // Ansi returns an empty string for a character the code page lacks. The expected bytes are
    // taken from it because they differ from one code page to the next.
    const std::string Ue = Ansi(L"\u00FC");
    const std::string Ae = Ansi(L"\u00E4");
    if (Ue.empty() || Ae.empty())
        GTEST_SKIP() << "the ANSI code page " << GetACP() << " has no U+00FC or U+00E4";
    WindowsTool T;
    ASSERT_TRUE(WriteWide(T.WidePath(L"\u00DCbung.pas"), "unit Uebung;\r\ninterface\r\nimplementation\r\nend.\r\n"));
    // Only ASCII letters are upper-cased; the system finds "übung" as "Übung" by itself.
    EXPECT_EQ(T.Run({L"\\u\u00FCbung.pas", L"\\h\u00E4rger", L"\\v0"}), 0);
    EXPECT_EQ(T.Out, Banner + "Adding unit: " + Ue + "BUNG.PAS\r\nBuilding to file: " + Ae +
                         "RGER.RTF\r\n"
                         "Building to file: " +
                         Ae + "RGER.HPJ\r\n");
    // The names reach the project file in the code page the help compiler reads it in.
    EXPECT_NE(GetFileAttributesW(T.WidePath(L"\u00E4RGER.RTF").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(T.Dir.Read(Ae + "RGER.HPJ"), Crlf("[FILES]\n" + Ae + "RGER.RTF\nHLP=" + Ae + "RGER.HLP\n"));
}

TEST(DriverWindowsTest, ACharacterOutsideTheCodePageNamesNoOtherFile)
{
    // "Ł" is not in code page 1252, where the runtime would read it as its look-alike "L".
    if (!Ansi(L"\u0141").empty())
        GTEST_SKIP() << "the ANSI code page " << GetACP() << " holds U+0141";
    WindowsTool T;
    // The decoy: if the tool read the character as "L", it would find this unit and add it, and
    // the run would succeed.
    T.Dir.Write("L.PAS", EmptyUnit);
    ASSERT_TRUE(WriteWide(T.WidePath(L"\u0141.pas"), EmptyUnit));
    // The character becomes "?", which Windows does not allow in a file name. The unit therefore
    // counts as missing although a file with the real name exists.
    EXPECT_EQ(T.Run({L"\\u\u0141.pas", L"\\hout", L"\\v0"}), 1);
    EXPECT_EQ(T.Out,
              Banner +
                  "ERROR: Unit file not found: ?.PAS\r\nBuilding to file: OUT.RTF\r\nBuilding to file: OUT.HPJ\r\n");
    // An output so named cannot be made either, and nothing else is written in its place.
    EXPECT_EQ(T.Run({L"\\h\u0141", L"\\v0"}), 1);
    EXPECT_EQ(T.Out.rfind(Banner + "Building to file: ?.RTF\r\nCRITICAL ERROR: Cannot create file \"?.RTF\": ", 0), 0u)
        << T.Out;
    EXPECT_FALSE(T.Dir.Exists("L.RTF"));
}

TEST(DriverWindowsTest, ReadOnlyOutputFailsTheRunAndIsKept)
{
    WindowsTool T;
    T.Dir.Write("OUT.RTF", "the help built before");
    ASSERT_TRUE(SetFileAttributesW(T.WidePath(L"OUT.RTF").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(T.Run({L"\\hout", L"\\v0"}), 1);
    // The failure on the RTF ends the run, so the HPJ is not begun and the earlier help stays
    // whole.
    EXPECT_EQ(T.Out,
              Banner +
                  "Building to file: OUT.RTF\r\nCRITICAL ERROR: Cannot create file \"OUT.RTF\": Permission denied\r\n");
    EXPECT_EQ(T.Dir.Read("OUT.RTF"), "the help built before");
    EXPECT_FALSE(T.Dir.Exists("OUT.HPJ"));
}

TEST(DriverWindowsTest, MissingOutputFolderFailsTheRun)
{
    WindowsTool T;
    EXPECT_EQ(T.Run({L"\\hnofolder\\out", L"\\v0"}), 1);
    EXPECT_EQ(T.Out, Banner +
                         "Building to file: NOFOLDER\\OUT.RTF\r\n"
                         "CRITICAL ERROR: Cannot create file \"NOFOLDER\\OUT.RTF\": No such file or directory\r\n");
    EXPECT_FALSE(T.Dir.Exists("NOFOLDER"));
}

// CON is a device name that Windows finds in any folder, so the unit passes the search and is
// announced as added. Opening it is then refused, which ends the run before the build although an
// output is named.
TEST(DriverWindowsTest, AConsoleAsUnitIsNotWaitedOn)
{
    WindowsTool T;
    EXPECT_EQ(T.Run({L"\\uCON", L"\\hout"}, "unit X;\r\n"), 1);
    EXPECT_EQ(T.Out, Banner + "Adding unit: CON\r\nERROR: EFileError: Cannot open file \"CON\": Not a plain file\r\n");
}

TEST(DriverWindowsTest, WaitTakesOneLineAndLeavesTheRestOfTheInput)
{
    WindowsTool T;
    const std::string NoOutput = "ERROR: No output named: give \\HName\r\n";
    // Standard input a file shared with the test: where the tool left it shows what it read.
    T.Dir.Write("input.txt", "first\r\nsecond\r\n");
    // TRUE makes the handles inheritable. Together with the inherit flag of CreateProcessW it lets
    // the tool use these very handles as its standard streams.
    SECURITY_ATTRIBUTES Inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // An inherited handle refers to the same open file and so shares its position. What the tool
    // reads moves the position that this test asks for afterwards.
    const HANDLE In = CreateFileW(T.WidePath(L"input.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, &Inherit,
                                  OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(In, INVALID_HANDLE_VALUE);
    const HANDLE Out = CreateFileW(T.WidePath(L"output.txt").c_str(), GENERIC_WRITE, FILE_SHARE_READ, &Inherit,
                                   CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(Out, INVALID_HANDLE_VALUE);
    STARTUPINFOW Startup{};
    Startup.cb = sizeof Startup;
    Startup.dwFlags = STARTF_USESTDHANDLES;
    Startup.hStdInput = In;
    Startup.hStdOutput = Out;
    // Errors go to the same file as the output, so a stray message on standard error would also
    // break the exact comparison.
    Startup.hStdError = Out;
    PROCESS_INFORMATION Process{};
    std::wstring Line = QuoteArgument(T.WidePath(L"tolmar.exe")) + L" \\r";
    // CreateProcessW may write into the command line, so it gets the string's own buffer and not a
    // constant. With no program name passed separately, the program is taken from the start of the
    // line.
    ASSERT_TRUE(CreateProcessW(nullptr, &Line[0], nullptr, nullptr, TRUE, 0, nullptr, T.WidePath(L"").c_str(), &Startup,
                               &Process));
    WaitForSingleObject(Process.hProcess, INFINITE);
    DWORD Status = 0;
    GetExitCodeProcess(Process.hProcess, &Status);
    CloseHandle(Process.hThread);
    CloseHandle(Process.hProcess);
    LARGE_INTEGER Position{};
    // Moving by zero from the current place changes nothing and returns the position. It has to
    // happen after the tool has ended and before the handle is closed.
    SetFilePointerEx(In, LARGE_INTEGER{}, &Position, FILE_CURRENT);
    CloseHandle(In);
    CloseHandle(Out);
    EXPECT_EQ(Status, 1u);
    EXPECT_EQ(T.Dir.Read("output.txt"), Banner + NoOutput);
    // "first" and its CR LF make 7 bytes. A tool that filled a buffer would have left the position
    // at the end of the file.
    EXPECT_EQ(Position.QuadPart, 7) << "the tool read past its line";

    // Without any standard input, and with input that has no line end, the wait ends at once.
    EXPECT_EQ(T.Run({L"\\r", L"\\hout", L"\\v0"}, "", false), 0);
    EXPECT_EQ(T.Out, Banner + "Building to file: OUT.RTF\r\nBuilding to file: OUT.HPJ\r\n");
    // Input that stops without a line end also ends the wait, and the run goes on to build its
    // output with status 0.
    EXPECT_EQ(T.Run({L"\\r", L"\\hout", L"\\v-1"}, "no line end"), 0);
    EXPECT_EQ(T.Out, Banner);
}

TEST(DriverWindowsTest, RunsSideBySideLeaveOneCompleteFile)
{
    WindowsTool T;
    std::string Unit = "unit BIG;\r\ninterface\r\nconst\r\n";
    // Three thousand documented constants make a help file of more than 64 KB, which is asserted
    // below. A file that size gives overlapping runs room to disturb each other.
    for (int I = 0; I < 3000; ++I)
        Unit += "  { Constant " + std::to_string(I) + ". }\r\n  C" + std::to_string(I) + " = " + std::to_string(I) +
                ";\r\n";
    T.Dir.Write("BIG.PAS", Unit + "implementation\r\nend.\r\n");
    // One run on its own gives the reference. It can be compared with OUT.RTF because the RTF does
    // not contain the name of its output.
    ASSERT_EQ(T.Run({L"\\uBIG.PAS", L"\\hwhole", L"\\v-1"}), 0);
    const std::string Whole = T.Dir.Read("WHOLE.RTF");
    ASSERT_GT(Whole.size(), 65536u);
    SECURITY_ATTRIBUTES Inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE Nul = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &Inherit,
                                   OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(Nul, INVALID_HANDLE_VALUE);
    int Failed = 0;
    for (int Round = 0; Round < 3; ++Round) {
        std::vector<PROCESS_INFORMATION> Runs(3);
        // The three runs of a round are started before any of them is waited for, so that they
        // overlap on the same output.
        for (PROCESS_INFORMATION& Run : Runs) {
            STARTUPINFOW Startup{};
            Startup.cb = sizeof Startup;
            Startup.dwFlags = STARTF_USESTDHANDLES;
            Startup.hStdInput = Startup.hStdOutput = Startup.hStdError = Nul;
            std::wstring Line = QuoteArgument(T.WidePath(L"tolmar.exe")) + L" \\uBIG.PAS \\hout \\v-1";
            ASSERT_TRUE(CreateProcessW(nullptr, &Line[0], nullptr, nullptr, TRUE, 0, nullptr, T.WidePath(L"").c_str(),
                                       &Startup, &Run));
        }
        for (PROCESS_INFORMATION& Run : Runs) {
            WaitForSingleObject(Run.hProcess, INFINITE);
            // 99 is no status of the tool. If the exit code cannot be read, the value stays and
            // the check below fails.
            DWORD Status = 99;
            GetExitCodeProcess(Run.hProcess, &Status);
            CloseHandle(Run.hThread);
            CloseHandle(Run.hProcess);
            // A run may find the file being replaced by another; then it says so.
            EXPECT_LE(Status, 1u);
            Failed += Status != 0;
        }
        // Whichever run came last, the file must equal the reference byte for byte, so neither a
        // partial file nor a mix of two runs passes.
        EXPECT_EQ(T.Dir.Read("OUT.RTF"), Whole);
    }
    CloseHandle(Nul);
    // Three rounds of three runs make 9. Single runs may fail, but if all 9 did, the comparisons
    // above would say nothing about replacing the file.
    EXPECT_LT(Failed, 9) << "no run replaced the file";
    std::string Names;
    for (const auto& Entry : fs::directory_iterator(T.Dir.Path()))
        Names += Entry.path().filename().string() + " ";
    // Neither successful nor failed runs may leave a temporary file behind.
    EXPECT_EQ(Names.find(".tmp"), std::string::npos) << Names;
}

TEST(DriverWindowsTest, ConfigurationIsFoundInAFolderNamedOutsideTheCodePage)
{
    WindowsTool T;
    const std::wstring Folder = T.WidePath(L"\u0416-tool");
    ASSERT_TRUE(CreateDirectoryW(Folder.c_str(), nullptr));
    wchar_t Short[1024];
    const DWORD Length = GetShortPathNameW(Folder.c_str(), Short, 1024);
    // GetShortPathNameW returns 0 on failure and the size it needs when the buffer is too small.
    // On a volume without short names it gives back the long name, which Ansi cannot convert if
    // the code page lacks the letter.
    if (Length == 0 || Length >= 1024 || Ansi(std::wstring(Short, Length)).empty())
        GTEST_SKIP() << "the volume keeps no short names";
    fs::copy(T.Dir.Path() + "tolmar.exe", Folder + L"\\tolmar.exe");
    fs::copy(T.Dir.Path() + "tolmar.ini", Folder + L"\\tolmar.ini");
    // Without the recursive option, copying a folder takes the files directly in it, which is
    // enough for the templates.
    fs::copy(T.Dir.Path() + "t", Folder + L"\\t");
    EXPECT_EQ(T.RunLine(QuoteArgument(Folder + L"\\tolmar.exe") + L" \\hout \\v0"), 0);
    EXPECT_EQ(T.Out, Banner + "Building to file: OUT.RTF\r\nBuilding to file: OUT.HPJ\r\n");
    // The project file is read from the working folder: a relative output name does not follow the
    // program into its own folder.
    EXPECT_EQ(T.Dir.Read("OUT.HPJ"), Crlf("[FILES]\nOUT.RTF\nHLP=OUT.HLP\n"));
}

} // namespace
