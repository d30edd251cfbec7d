// The console tool end to end: each case lays out a folder with a copy of the built
// executable, its own INI and templates and the input files, runs it, and checks the exact
// bytes of standard output, the exit status and the files written.

#include "platform/ProductInfo.h"
#include "support/HostSystem.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using testsupport::Crlf;
using testsupport::ExecutableName;
using testsupport::TempDir;

namespace {

// The cases expect this line first in the output at whatever verbosity. It is put together from
// ProductInfo, so a new version number needs no change in the expected texts.
const std::string Banner = std::string("TOLMAR ") + ProductInfo::MakerNotice + "  " + ProductInfo::Version + "\r\n";

// A frame-only template set: enough to see the frame, the contents and the HPJ.
const char* const FrameIni = "[Templates]\n"
                             "Header=t\\header.txt\n"
                             "Contents=t\\contents.txt\n"
                             "UnitJump=t\\unitjump.txt\n"
                             "HPJ=t\\hpj.txt\n"
                             "UnitPage=t\\unitpage.txt\n";

// Each instance owns a fresh folder, so a case that needs a second, independent run makes a second
// instance instead of running in files the first run left behind.
class ToolFolder {
public:
    // The templates are written whatever Ini says, so a case can take one away by changing the INI
    // alone. The file names under t must stay in step with FrameIni, or the default cases lose
    // their templates.
    ToolFolder(const std::string& Ini = FrameIni)
    {
        // copy_file takes the file's permissions along, so the copy can be executed. Without an
        // error_code argument it throws on failure, which ends the case here and not in a
        // misleading output mismatch.
        std::filesystem::copy_file(testsupport::TolmarExe(), Dir.Path() + ExecutableName("tolmar"));
        Dir.Write("tolmar.ini", Ini);
        Dir.Write("t/header.txt", "{\\rtf1 header\r\n");
        Dir.Write("t/contents.txt", "contents\r\n##UnitList##\r\nend of contents\r\n");
        Dir.Write("t/unitjump.txt", "jump ##UnitName##\r\n");
        Dir.Write("t/hpj.txt", "[FILES]\r\n##FileName##\r\nHLP=##HelpFileName##\r\n");
        Dir.Write("t/unitpage.txt", "page ##UnitName##\r\n");
    }

    // Runs the copy with Dir as its working folder, so relative names in Args end up inside the
    // temporary folder. Input becomes the standard input; the exit status is returned and the
    // output is left in Out, to be read after the call.
    int Run(const std::vector<std::string>& Args, const std::string& Input = "")
    {
        return testsupport::RunExecutable(Dir.Path() + ExecutableName("tolmar"), Dir.Path(), Args, Input, Out);
    }

    // Path() ends with a separator, since names are appended to it directly. It is public because
    // the cases add units to it and read the outputs from it.
    TempDir Dir;
    std::string Out;
};

// The unit calls itself X whatever file it is written to. The expected jumps and pages carry the
// file's name instead: foo.pas gives "jump FOO".
const char* const EmptyUnit = "unit X;\ninterface\nimplementation\nend.\n";

TEST(DriverTest, NoArgumentsWritesBannerAndUsageOnly)
{
    ToolFolder T;
    // Calling the tool with nothing is a request for help and succeeds, whereas a run with
    // switches but no \H ends with status 1.
    EXPECT_EQ(T.Run({}), 0);
    EXPECT_EQ(T.Out, Banner + "Command Line: TOLMAR \\uFileName \\sScope \\vVerbosity \\hOutput \\cCompilerOpt\r\n"
                              "FileName: Name of file to parse.  Can be used multiple times.\r\n"
                              "Scope: 0-Private 1-Protected 2-Public 3-Published\r\n"
                              "Verbosity: 0-Minimum to 4-Maximium\r\n"
                              "Output: RTF and HPF file to build to\r\n"
                              "CompilerOpt: Conditional compiler option to use.  Can be used multiple times.\r\n");
}

TEST(DriverTest, ArgumentsAreUpperCasedAndUnitFoundInAnyCase)
{
    ToolFolder T;
    T.Dir.Write("foo.pas", EmptyUnit);
    EXPECT_EQ(T.Run({"\\v0", "\\ufoo.pas", "\\hout"}), 0);
    EXPECT_EQ(T.Out, Banner + "Adding unit: FOO.PAS\r\nBuilding to file: OUT.RTF\r\nBuilding to file: OUT.HPJ\r\n");
    // ##UnitList## is replaced by the filled jump template, which brings its own line end, and the
    // marker's line end stays. That makes the empty line after "jump FOO". CreditText is joined
    // outside Crlf and so is compared as it stands.
    EXPECT_EQ(T.Dir.Read("OUT.RTF"), Crlf("{\\rtf1 header\ncontents\njump FOO\n\nend of contents\n"
                                          "page FOO\n\\par\n\\s2 \\par ") +
                                         ProductInfo::CreditText + Crlf(" \\par\\pard\\plain\n}\n"));
    EXPECT_EQ(T.Dir.Read("OUT.HPJ"), Crlf("[FILES]\nOUT.RTF\nHLP=OUT.HLP\n"));
}

// Both the folder and the file differ in case from the upper-cased argument: SRC\GEO.PAS has to
// find Src/Geo.Pas, with the backslash taken as a folder separator. Without \V the "Building unit:
// " line shows, so the default level is at least 1.
TEST(DriverTest, UnitNamedInAnotherCaseThanOnDiskIsRead)
{
    ToolFolder T;
    T.Dir.Write("Src/Geo.Pas", EmptyUnit);
    EXPECT_EQ(T.Run({"\\usrc\\geo.pas", "\\hdoc"}), 0);
    EXPECT_EQ(T.Out, Banner + "Adding unit: SRC\\GEO.PAS\r\nBuilding to file: DOC.RTF\r\nBuilding unit: GEO\r\n"
                              "Building to file: DOC.HPJ\r\n");
    EXPECT_NE(T.Dir.Read("DOC.RTF").find("jump GEO\r\n"), std::string::npos);
}

TEST(DriverTest, OutputNameExtensionRules)
{
    // FileNames is what follows "[FILES]" in the project file: the RTF name, a line feed and the
    // HLP line. Both names stand there without their folder, even when the output goes into one.
    struct Case {
        const char* Arg;
        const char* Rtf;
        const char* Hpj;
        const char* FileNames;
    };
    // Only the last extension of the last path part is replaced. DOC.TXT becomes DOC.RTF,
    // NOTES.V1.TXT keeps its ".V1", and the dot in DIR.D belongs to the folder, so DOC just gains
    // an extension.
    const Case Cases[] = {
        {"\\HDOC.TXT", "DOC.RTF", "DOC.HPJ", "DOC.RTF\nHLP=DOC.HLP"},
        {"\\HDIR.D\\DOC", "DIR.D/DOC.RTF", "DIR.D/DOC.HPJ", "DOC.RTF\nHLP=DOC.HLP"},
        {"\\Hnotes.v1.txt", "NOTES.V1.RTF", "NOTES.V1.HPJ", "NOTES.V1.RTF\nHLP=NOTES.V1.HLP"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Arg);
        ToolFolder T;
        // The tool does not create output folders, so the second case needs this one in place
        // beforehand.
        std::filesystem::create_directory(T.Dir.Path() + "DIR.D");
        // Level -1 hides even the "Building to file: " lines that level 0 still shows, which
        // leaves the banner alone.
        EXPECT_EQ(T.Run({C.Arg, "\\v-1"}), 0);
        EXPECT_EQ(T.Out, Banner);
        EXPECT_TRUE(T.Dir.Exists(C.Rtf));
        EXPECT_EQ(T.Dir.Read(C.Hpj), Crlf(std::string("[FILES]\n") + C.FileNames + "\n"));
    }
}

// A second \H is ignored without a message or an error status. It is no fallback either: when the
// first output cannot be created, the run ends with 1 and GOOD.RTF is not tried.
TEST(DriverTest, OnlyFirstOutputIsBuiltEvenWhenItFails)
{
    ToolFolder T;
    EXPECT_EQ(T.Run({"\\hgood", "\\hother"}), 0);
    EXPECT_TRUE(T.Dir.Exists("GOOD.RTF"));
    EXPECT_FALSE(T.Dir.Exists("OTHER.RTF"));

    ToolFolder F;
    EXPECT_EQ(F.Run({"\\hmissing\\x", "\\hgood"}), 1);
    // rfind with position 0 can match only at the start, so this is a prefix test. The rest of the
    // message is left open because it holds the system's own wording.
    EXPECT_EQ(F.Out.rfind(Banner + "Building to file: MISSING\\X.RTF\r\nCRITICAL ERROR: ", 0), 0u) << F.Out;
    // The first and last places differ only if the name occurs at least twice: once in the
    // progress line and once more in the error.
    EXPECT_NE(F.Out.find("MISSING\\X.RTF"), F.Out.rfind("MISSING\\X.RTF")) << "the error names the file";
    EXPECT_FALSE(F.Dir.Exists("GOOD.RTF"));
    EXPECT_FALSE(F.Dir.Exists("MISSING"));
}

TEST(DriverTest, VerbosityAppliesToTheWholeRunWhereverItStands)
{
    ToolFolder T;
    T.Dir.Write("A.PAS", EmptyUnit);
    // Level 0 hides "Building unit: " (level 1), although \V comes after \U.
    EXPECT_EQ(T.Run({"\\uA.PAS", "\\hout", "\\v0"}), 0);
    EXPECT_EQ(T.Out, Banner + "Adding unit: A.PAS\r\nBuilding to file: OUT.RTF\r\nBuilding to file: OUT.HPJ\r\n");

    ToolFolder Quiet;
    Quiet.Dir.Write("A.PAS", EmptyUnit);
    // The bad value after \v-5 leaves -5 in force, so the progress lines stay hidden. The error
    // itself is shown even at that level and turns the status to 1, while the help is still built.
    EXPECT_EQ(Quiet.Run({"\\uA.PAS", "\\hout", "\\v-5", "\\vbad"}), 1);
    EXPECT_EQ(Quiet.Out, Banner + "ERROR: Bad Verbosity level: BAD\r\n");
    EXPECT_TRUE(Quiet.Dir.Exists("OUT.HPJ"));
}

TEST(DriverTest, BadSwitchValuesAreReportedAndKeepThePreviousValue)
{
    struct Case {
        std::vector<std::string> Args;
        std::string Expected;
        int Status;
    };
    // A value that is no number is reported as read, with its leading blank and upper-cased, and
    // an empty one is reported as empty. Numbers beyond the listed scopes, such as 9 or -1, pass
    // without a message, as do values with a blank, a sign or a dollar in front.
    const Case Cases[] = {
        {{"\\vx", "\\uA.PAS"}, "ERROR: Bad Verbosity level: X\r\nAdding unit: A.PAS\r\n", 1},
        {{"\\v", "\\uA.PAS"}, "ERROR: Bad Verbosity level: \r\nAdding unit: A.PAS\r\n", 1},
        {{"\\s", "\\s 2x", "\\uA.PAS"},
         "ERROR: Bad Scope level: \r\nERROR: Bad Scope level:  2X\r\nAdding unit: A.PAS\r\n",
         1},
        {{"\\s9", "\\s$10", "\\s-1", "\\uA.PAS"}, "Adding unit: A.PAS\r\n", 0},
        {{"\\v 3", "\\v+0", "\\uA.PAS"}, "Adding unit: A.PAS\r\n", 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Expected);
        ToolFolder T;
        T.Dir.Write("A.PAS", EmptyUnit);
        std::vector<std::string> Args = C.Args;
        Args.push_back("\\hout");
        EXPECT_EQ(T.Run(Args), C.Status);
        // The output is cut before the build starts because the lines after that depend on the
        // level each case ends with. If the text is missing, find returns npos and substr keeps
        // the whole output, so the comparison fails and shows it.
        EXPECT_EQ(T.Out.substr(0, T.Out.find("Building to file: ")), Banner + C.Expected);
        // The help is built all the same.
        EXPECT_TRUE(T.Dir.Exists("OUT.HPJ"));
    }
}

TEST(DriverTest, EachArgumentIsOneSwitch)
{
    ToolFolder T;
    T.Dir.Write("CX.PAS", EmptyUnit);
    // \U\SRC\A.PAS (a path from the root, absent here) is a unit path only: were its rest
    // also read as a scope switch, "RC\A.PAS" would be reported as a bad scope. \Rx is no
    // \R, and a switch the shell took the backslash from is no switch at all.
    EXPECT_EQ(T.Run({"\\u\\src\\a.pas", "\\s\\cdebug", "\\rx", "\\q", "plain", "\\ucx.pas", "uCX.PAS", "hOUT"}), 1);
    // Switch values are reported upper-cased, but unknown switches exactly as typed. The errors
    // follow the order of the arguments, and the missing output comes last because it is known
    // only once the arguments have been read.
    EXPECT_EQ(T.Out, Banner + "ERROR: Unit file not found: \\SRC\\A.PAS\r\n"
                              "ERROR: Bad Scope level: \\CDEBUG\r\n"
                              "ERROR: Unknown switch: \\rx\r\n"
                              "ERROR: Unknown switch: \\q\r\n"
                              "ERROR: Unknown switch: plain\r\n"
                              "Adding unit: CX.PAS\r\n"
                              "ERROR: Unknown switch: uCX.PAS\r\n"
                              "ERROR: Unknown switch: hOUT\r\n"
                              "ERROR: No output named: give \\HName\r\n");
}

TEST(DriverTest, FailuresAreReportedWhateverTheVerbosityAndTheHelpIsStillBuilt)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        std::string Errors;
        bool Built;
    };
    // A failed unit does not stop the build, so OUT.HPJ still appears. Without a usable \H there
    // is nothing to build to, and the file must be absent.
    const Case Cases[] = {
        {"a typo in a unit name",
         {"\\uNoSuch.pas", "\\uA.PAS", "\\hOUT"},
         "ERROR: Unit file not found: NOSUCH.PAS\r\n",
         true},
        {"a folder as unit", {"\\uFOLDER.PAS", "\\hOUT"}, "ERROR: Unit file not found: FOLDER.PAS\r\n", true},
        {"no output", {"\\uA.PAS"}, "ERROR: No output named: give \\HName\r\n", false},
        {"switches without backslashes",
         {"uA.PAS", "hHELP"},
         "ERROR: Unknown switch: uA.PAS\r\nERROR: Unknown switch: hHELP\r\nERROR: No output named: give \\HName\r\n",
         false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        ToolFolder T;
        T.Dir.Write("A.PAS", EmptyUnit);
        std::filesystem::create_directory(T.Dir.Path() + "FOLDER.PAS");
        std::vector<std::string> Args = C.Args;
        // Put last, yet it hides the progress lines of the whole run, so the output holds nothing
        // but the banner and the errors.
        Args.push_back("\\v-1");
        EXPECT_EQ(T.Run(Args), 1);
        EXPECT_EQ(T.Out, Banner + C.Errors);
        EXPECT_EQ(T.Dir.Exists("OUT.HPJ"), C.Built);
    }
}

TEST(DriverTest, ScopeAndCompilerOptionsCountAtBuildTimeWhereverTheyStand)
{
    // Each marker counts for the next declaration only: Pub follows {!#1} and Prot, yet it shows
    // at the default scope where Prot does not. Dbg shows either through \cdebug or through scope
    // 0.
    const char* Unit = "unit X;\ninterface\n{!#0 #CADEBUG}\nprocedure Dbg;\n{!#1}\nprocedure Prot;\n"
                       "procedure Pub;\nimplementation\nend.\n";
    struct Case {
        std::vector<std::string> Args;
        std::string Topics;
    };
    // The third case gives \s1 after the unit and the output and still gets Prot, so the scope is
    // not fixed when the unit is added. At \s4 even Pub is left out. A repeated option and an
    // empty \c are accepted with status 0.
    const Case Cases[] = {
        {{"\\uX.PAS", "\\hout"}, "Pub"},
        {{"\\uX.PAS", "\\cdebug", "\\CDEBUG", "\\hout"}, "Dbg Pub"},
        {{"\\uX.PAS", "\\hout", "\\s1"}, "Prot Pub"},
        {{"\\s0", "\\uX.PAS", "\\hout", "\\s$0"}, "Dbg Prot Pub"},
        {{"\\uX.PAS", "\\hout", "\\s4", "\\c"}, ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Topics);
        ToolFolder T;
        T.Dir.Write("X.PAS", Unit);
        std::vector<std::string> Args = C.Args;
        // The topic lines that the loop below collects are not shown at level 0, so the level is
        // raised here.
        Args.push_back("\\v2");
        EXPECT_EQ(T.Run(Args), 0);
        std::string Topics;
        for (size_t At = T.Out.find("Building method topic: "); At != std::string::npos;
             At = T.Out.find("Building method topic: ", At + 1)) {
            // 23 is the length of "Building method topic: " and must change with that text. The
            // name runs from there to the carriage return, and the names are joined with blanks in
            // the order of the output.
            const size_t Start = At + 23;
            Topics += (Topics.empty() ? "" : " ") + T.Out.substr(Start, T.Out.find('\r', Start) - Start);
        }
        EXPECT_EQ(Topics, C.Topics) << T.Out;
    }
}

TEST(DriverTest, MissingUnitsAreReportedAndFoldersAreNoUnits)
{
    ToolFolder T;
    std::filesystem::create_directory(T.Dir.Path() + "FOLDER.PAS");
    EXPECT_EQ(T.Run({"\\uNOPE.PAS", "\\uFOLDER.PAS", "\\hout"}), 1);
    EXPECT_EQ(T.Out, Banner + "ERROR: Unit file not found: NOPE.PAS\r\nERROR: Unit file not found: FOLDER.PAS\r\n"
                              "Building to file: OUT.RTF\r\nBuilding to file: OUT.HPJ\r\n");
    // With no units the marker's whole line disappears, so no empty line is left between
    // "contents" and "end of contents".
    EXPECT_EQ(T.Dir.Read("OUT.RTF"), Crlf("{\\rtf1 header\ncontents\nend of contents\n}\n"));
}

TEST(DriverTest, RegistryOrderAndTheSameUnitTwice)
{
    ToolFolder T;
    for (const char* Name : {"B.PAS", "A.PAS", "C_D.PAS", "C0.PAS"})
        T.Dir.Write(Name, EmptyUnit);
    T.Dir.Write("OTHER/B.PAS", EmptyUnit);
    // A.PAS is given twice and B.PAS comes from two folders. Each is announced as added, but the
    // help has one jump and one page per unit name, since the folder is no part of the name.
    EXPECT_EQ(
        T.Run({"\\uB.PAS", "\\uA.PAS", "\\uC_D.PAS", "\\uC0.PAS", "\\uA.PAS", "\\uOTHER\\B.PAS", "\\v0", "\\hout"}), 0);
    EXPECT_EQ(T.Out, Banner + "Adding unit: B.PAS\r\nAdding unit: A.PAS\r\nAdding unit: C_D.PAS\r\n"
                              "Adding unit: C0.PAS\r\nAdding unit: A.PAS\r\nAdding unit: OTHER\\B.PAS\r\n"
                              "Building to file: OUT.RTF\r\nBuilding to file: OUT.HPJ\r\n");
    const std::string Credit = std::string("\\par\n\\s2 \\par ") + ProductInfo::CreditText + " \\par\\pard\\plain\n";
    // The units are sorted by name, not kept in argument order. C_D comes before C0, the reverse
    // of plain ASCII order, where digits precede the underscore.
    EXPECT_EQ(T.Dir.Read("OUT.RTF"),
              Crlf("{\\rtf1 header\ncontents\njump A\n\njump B\n\njump C_D\n\njump C0\n\nend of contents\n"
                   "page A\n" +
                   Credit + "page B\n" + Credit + "page C_D\n" + Credit + "page C0\n" + Credit + "}\n"));
}

TEST(DriverTest, MissingTemplatesAreReportedEveryTime)
{
    // The key is reported as written; the lower-case key "header" still serves "Header".
    ToolFolder T("[templates]\nheader=t\\header.txt\nContents=t\\contents.txt\nunitJump=t\\none.txt\n"
                 "HPJ=t\\hpj.txt\nUnitPage=\n");
    for (const char* Name : {"A.PAS", "B.PAS", "C.PAS"})
        T.Dir.Write(Name, EmptyUnit);
    // A missing template gives messages but leaves the status at 0. It is reported once on
    // loading, under the key as the INI writes it, and again at each use under the program's own
    // spelling: three units give three lines for each template.
    EXPECT_EQ(T.Run({"\\uA.PAS", "\\uB.PAS", "\\uC.PAS", "\\hout", "\\v0"}), 0);
    EXPECT_EQ(T.Out, Banner + "Unable to load template file: unitJump\r\nUnable to load template file: UnitPage\r\n"
                              "Adding unit: A.PAS\r\nAdding unit: B.PAS\r\nAdding unit: C.PAS\r\n"
                              "Building to file: OUT.RTF\r\n"
                              "Unable to locate template: UnitJump\r\nUnable to locate template: UnitJump\r\n"
                              "Unable to locate template: UnitJump\r\n"
                              "Unable to locate template: UnitPage\r\nUnable to locate template: UnitPage\r\n"
                              "Unable to locate template: UnitPage\r\n"
                              "Building to file: OUT.HPJ\r\n");
    // Each unit still adds its (empty) jump entry, so the list becomes three empty lines.
    EXPECT_EQ(T.Dir.Read("OUT.RTF").rfind(Crlf("{\\rtf1 header\ncontents\n\n\n\nend of contents\n\\par\n"), 0), 0u)
        << T.Dir.Read("OUT.RTF");
}

TEST(DriverTest, WithoutConfigurationEveryTemplateIsMissing)
{
    ToolFolder T;
    std::filesystem::remove(T.Dir.Path() + "tolmar.ini");
    // An absent INI counts as an error and gives status 1, unlike single missing templates.
    // UnitJump and UnitPage are not reported because without units they are not asked for.
    EXPECT_EQ(T.Run({"\\hout", "\\v0"}), 1);
    // The folder as the system names it, which may differ from the path the test made.
    const std::string Ini = (std::filesystem::canonical(T.Dir.Path()) / "tolmar.ini").string();
    EXPECT_EQ(T.Out, Banner + "ERROR: Configuration file not found: " + Ini +
                         "\r\n"
                         "Building to file: OUT.RTF\r\nUnable to locate template: Header\r\n"
                         "Unable to locate template: Contents\r\nBuilding to file: OUT.HPJ\r\n"
                         "Unable to locate template: HPJ\r\n");
    // The closing brace does not come from a template, so it is written even when the header is
    // missing.
    EXPECT_EQ(T.Dir.Read("OUT.RTF"), "}\r\n");
    EXPECT_EQ(T.Dir.Read("OUT.HPJ"), "");
}

TEST(DriverTest, ExistingOutputIsReplaced)
{
    ToolFolder T;
    // The old file is far longer than the new help, so any part of it that survived would show up
    // after the closing brace.
    T.Dir.Write("OUT.RTF", std::string(100000, 'x'));
    EXPECT_EQ(T.Run({"\\hout", "\\v-1"}), 0);
    EXPECT_EQ(T.Dir.Read("OUT.RTF"), Crlf("{\\rtf1 header\ncontents\nend of contents\n}\n"));
}

TEST(DriverTest, OutputThatCannotBeWrittenFailsTheRun)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this host";
    ToolFolder T;
    // /dev/full can be opened, but writing to it fails for lack of space. That tests a failure
    // after the file was opened, which a missing folder cannot do.
    std::filesystem::create_symlink("/dev/full", T.Dir.Path() + "FULL.RTF");
    EXPECT_EQ(T.Run({"\\hfull", "\\v-1"}), 1);
    EXPECT_EQ(T.Out.rfind(Banner + "CRITICAL ERROR: ", 0), 0u) << T.Out;
    EXPECT_NE(T.Out.find("FULL.RTF"), std::string::npos) << T.Out;
    EXPECT_FALSE(T.Dir.Exists("FULL.HPJ"));
}

TEST(DriverTest, UnreadableTemplateEndsTheRunWithAnError)
{
    // A template that names a folder's content that cannot be read: a FIFO would block, so
    // use a file that is a directory on the second level (exists check passes only for files).
    SKIP_ON_WINDOWS("/proc/self/mem; the Windows driver tests use a file another program holds");
    ToolFolder T("[Templates]\nHeader=t\\header.txt\n");
    std::filesystem::remove(T.Dir.Path() + "t/header.txt");
    // The link opens, but a read from its start fails because no memory is mapped at address 0. A
    // template that exists but cannot be read ends the run before any output is begun, while a
    // missing one lets the build go on.
    std::filesystem::create_symlink("/proc/self/mem", T.Dir.Path() + "t/header.txt");
    EXPECT_EQ(T.Run({"\\hout"}), 1);
    EXPECT_EQ(T.Out.rfind(Banner + "ERROR: EFileError: ", 0), 0u) << T.Out;
    EXPECT_NE(T.Out.find("header.txt"), std::string::npos) << T.Out;
    EXPECT_FALSE(T.Dir.Exists("OUT.RTF"));
}

TEST(DriverTest, WaitReadsOneLineOfInput)
{
    ToolFolder T;
    std::string Out;
    // The tool and cat share one standard input, so cat prints just what the tool left unread. The
    // group's status is that of cat, hence the 0 expected below although the tool itself has no
    // output named. The single quotes keep the shell from taking the backslash.
    const std::string Script = "cd '" + T.Dir.Path() + "' && { ./tolmar '\\r'; cat; }";
    const std::string NoOutput = "ERROR: No output named: give \\HName\r\n";
    // Without input at all the wait ends at once.
    EXPECT_EQ(T.Run({"\\r"}, ""), 1);
    EXPECT_EQ(T.Out, Banner + NoOutput);
    SKIP_ON_WINDOWS("a POSIX shell to hand the rest of the input on; the Windows driver tests look at the file's "
                    "position instead");
    // With \R the tool takes the first line, and the rest is left for the next reader.
    EXPECT_EQ(testsupport::RunExecutable("/bin/sh", T.Dir.Path(), {"-c", Script}, "first\nsecond\n", Out), 0);
    EXPECT_EQ(Out, Banner + NoOutput + "second\n");
}

} // namespace
