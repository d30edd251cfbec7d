// Many units from one command line: "\U" names with wildcards, and "@FILE" arguments read
// from a file.

#include "console/Driver.h"
#include "platform/MemoryFileSystem.h"
#include "platform/ProductInfo.h"
#include "support/HostSystem.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using testsupport::ExecutableName;

namespace {

// The tests compare the tool's output from its first byte, so the two spaces and the CR LF here
// must match what it prints on each platform.
const std::string Banner = std::string("TOLMAR ") + ProductInfo::MakerNotice + "  " + ProductInfo::Version + "\r\n";

// An empty list gives an empty text, which is how the cases below state that nothing matched.
std::string Joined(const std::vector<std::string>& Names)
{
    std::string Text;
    for (const std::string& N : Names)
        Text += (Text.empty() ? "" : " ") + N;
    return Text;
}

TEST(UnitPatterns, NameTheMatchingFilesUpperCasedInNameOrder)
{
    // The memory file system lists a folder backwards: the order must not come from it.
    TMemoryFileSystem Files;
    // Gamma.pas and gamma.pas differ only in case and must come out as one SRC\GAMMA.PAS. The
    // files in DEEP and at the top show that a pattern covers its own folder alone.
    for (const char* Name : {"SRC\\Beta.pas", "SRC\\alpha.PAS", "SRC\\Gamma.pas", "SRC\\gamma.pas", "SRC\\Notes.txt",
                             "SRC\\Shape1.pas", "SRC\\Shape12.pas", "SRC\\DEEP\\Inner.pas", "Top.pas"})
        Files.AddFile(Name, "");
    // A folder whose name fits *.PAS, which must not be listed as a unit.
    Files.AddDirectory("SRC\\Folder.pas");
    // Listing goes by name: a file that cannot be opened is still expected in the result, so that
    // the error comes when it is read.
    Files.AddUnreadableFile("SRC\\Locked.pas");
    TFileSystemOverride Installed(Files);
    // "?" stands for exactly one character, so SHAPE?.PAS takes SHAPE1.PAS and leaves SHAPE12.PAS.
    // A bare "*" takes NOTES.TXT too, as no extension is implied. A missing folder gives an empty
    // list, not an error.
    struct {
        const char* Name;
        const char* Files;
    } const Cases[] = {
        {"SRC\\*.PAS", "SRC\\ALPHA.PAS SRC\\BETA.PAS SRC\\GAMMA.PAS SRC\\LOCKED.PAS SRC\\SHAPE1.PAS SRC\\SHAPE12.PAS"},
        {"SRC\\SHAPE?.PAS", "SRC\\SHAPE1.PAS"},
        {"SRC\\*", "SRC\\ALPHA.PAS SRC\\BETA.PAS SRC\\GAMMA.PAS SRC\\LOCKED.PAS SRC\\NOTES.TXT SRC\\SHAPE1.PAS "
                   "SRC\\SHAPE12.PAS"},
        {"*.PAS", "TOP.PAS"},
        {"SRC\\*.PP", ""},
        {"NONE\\*.PAS", ""},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Joined(MatchingUnitFiles(Case.Name)), Case.Files) << Case.Name;
}

// The tool in a folder of its own, with templates that show the units and their order.
struct TTool {
    // No argument of the tests names the INI, so the tool has to find it by itself: executable,
    // INI and working folder are one place here.
    TTool()
    {
        std::filesystem::copy_file(testsupport::TolmarExe(), Dir.Path() + ExecutableName("tolmar"));
        Dir.Write("tolmar.ini", "[Templates]\nContents=t\\contents.txt\nUnitJump=t\\unitjump.txt\n"
                                "UnitPage=t\\unitpage.txt\nHPJ=t\\hpj.txt\nHeader=t\\header.txt\n");
        Dir.Write("t/header.txt", "{\\rtf1\r\n");
        Dir.Write("t/contents.txt", "##UnitList##\r\n");
        Dir.Write("t/unitjump.txt", "jump ##UnitName##\r\n");
        // The RTF shows this line with the name filled in, such as "page VECTORS", which the first
        // test below searches for.
        Dir.Write("t/unitpage.txt", "page ##UnitName##\r\n");
        Dir.Write("t/hpj.txt", "[FILES]\r\n");
        // Written out of name order, so that a listing in creation order shows.
        for (const char* Name : {"src/Shapes.pas", "src/Geometry.pas", "src/Vectors.pas", "src/lists.PAS"})
            Dir.Write(Name, "unit X;\ninterface\nimplementation\nend.\n");
    }

    // Returns the exit status and leaves the console text in Out. Units and output are named
    // relative to Dir, which is passed as the folder to run in.
    int Run(const std::vector<std::string>& Args)
    {
        return testsupport::RunExecutable(Dir.Path() + ExecutableName("tolmar"), Dir.Path(), Args, "", Out);
    }

    testsupport::TempDir Dir;
    std::string Out;
};

TEST(ManyUnits, APatternReadsWhatItsNamesGivenOneByOneRead)
{
    // Each run has its own folder, so neither can pick up the other's output. The names are given
    // in the order the pattern must produce, and in lower case although the disk has Geometry.pas.
    TTool One;
    ASSERT_EQ(One.Run({"\\v0", "\\usrc\\geometry.pas", "\\usrc\\lists.pas", "\\usrc\\shapes.pas", "\\usrc\\vectors.pas",
                       "\\hout"}),
              0);
    TTool Pattern;
    // Were this file taken for a unit, an extra "Adding unit" line would break the comparison of
    // the two outputs.
    Pattern.Dir.Write("src/Notes.txt", "not a unit");
    ASSERT_EQ(Pattern.Run({"\\v0", "\\usrc\\*.pas", "\\hout"}), 0);
    EXPECT_EQ(Pattern.Out, One.Out);
    // Equality with the other run would also hold if both were wrong in the same way, so the text
    // is spelled out once.
    EXPECT_EQ(Pattern.Out, Banner + "Adding unit: SRC\\GEOMETRY.PAS\r\nAdding unit: SRC\\LISTS.PAS\r\n"
                                    "Adding unit: SRC\\SHAPES.PAS\r\nAdding unit: SRC\\VECTORS.PAS\r\n"
                                    "Building to file: OUT.RTF\r\nBuilding to file: OUT.HPJ\r\n");
    EXPECT_EQ(Pattern.Dir.Read("OUT.RTF"), One.Dir.Read("OUT.RTF"));
    // Two empty files would be equal as well; this shows that the pages were really written.
    EXPECT_NE(Pattern.Dir.Read("OUT.RTF").find("page VECTORS"), std::string::npos);
}

TEST(ManyUnits, ArgumentFilesAndPatternsAndWhatTheyLack)
{
    struct TCase {
        const char* Name;
        // The raw bytes of args.txt; empty means that the file is not created.
        std::string ArgumentFile;
        std::vector<std::string> Args;
        int Status;
        std::string Out;
    };
    // These lines end the output of the failing cases too: a bad argument sets the status to 1,
    // but the rest is still read and built.
    const std::string Built = "Building to file: OUT.RTF\r\nBuilding to file: OUT.HPJ\r\n";
    // Units keep the order of the arguments, so SHAPES comes before the GEOMETRY that G* finds. A
    // nested "@args.txt" is an unknown switch, so a file that names itself cannot loop.
    // S*\SHAPES.PAS is looked up literally and not found, although SRC would fit.
    const TCase Cases[] = {
        {"CR LF lines, blanks around them and blank lines",
         "\\v0\r\n\r\n  \\usrc\\shapes.pas  \r\n\t\r\n\\uSRC\\G*\r\n\\hout",
         {"@args.txt"},
         0,
         Banner + "Adding unit: SRC\\SHAPES.PAS\r\nAdding unit: SRC\\GEOMETRY.PAS\r\n" + Built},
        {"in place among the other arguments, an editor's mark before the first line",
         "\xEF\xBB\xBF\\usrc\\vectors.pas\n",
         {"\\v0", "\\usrc\\shapes.pas", "@ARGS.TXT", "\\hout"},
         0,
         Banner + "Adding unit: SRC\\SHAPES.PAS\r\nAdding unit: SRC\\VECTORS.PAS\r\n" + Built},
        {"the output named in the file counts",
         "\\hout\n\\v0\n",
         {"\\usrc\\lists.pas", "@args.txt"},
         0,
         Banner + "Adding unit: SRC\\LISTS.PAS\r\n" + Built},
        {"a missing argument file",
         "",
         {"\\v0", "@nofile.txt", "\\usrc\\lists.pas", "\\hout"},
         1,
         Banner + "ERROR: Argument file not found: NOFILE.TXT\r\nAdding unit: SRC\\LISTS.PAS\r\n" + Built},
        {"a folder as argument file",
         "",
         {"\\v0", "@src", "\\hout"},
         1,
         Banner + "ERROR: Argument file not found: SRC\r\n" + Built},
        {"a line of the file is not read as a file again",
         "@args.txt\n",
         {"\\v0", "@args.txt", "\\hout"},
         1,
         Banner + "ERROR: Unknown switch: @args.txt\r\n" + Built},
        {"a pattern that matches nothing",
         "",
         {"\\v0", "\\usrc\\*.pp", "\\unone\\*.pas", "\\usrc\\s?apes.pas", "\\hout"},
         1,
         Banner +
             "ERROR: Unit file not found: SRC\\*.PP\r\nERROR: Unit file not found: NONE\\*.PAS\r\n"
             "Adding unit: SRC\\SHAPES.PAS\r\n" +
             Built},
        {"a wildcard in a folder is no pattern",
         "",
         {"\\v0", "\\us*\\shapes.pas", "\\hout"},
         1,
         Banner + "ERROR: Unit file not found: S*\\SHAPES.PAS\r\n" + Built},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A fresh folder for each case, or args.txt of one case would still be there for the next.
        TTool T;
        if (!C.ArgumentFile.empty())
            T.Dir.Write("args.txt", C.ArgumentFile);
        EXPECT_EQ(T.Run(C.Args), C.Status);
        EXPECT_EQ(T.Out, C.Out);
    }
}

TEST(ManyUnits, AnArgumentFileThatCannotBeReadEndsTheRun)
{
    // A plain file that every reader, root too, fails to read.
    SKIP_ON_WINDOWS("/proc/self/mem");
    TTool T;
    // The link gives the file a name inside the folder, so the error is expected to speak of
    // ARGS.TXT and not of the link's target.
    std::filesystem::create_symlink("/proc/self/mem", T.Dir.Path() + "args.txt");
    EXPECT_EQ(T.Run({"\\usrc\\lists.pas", "@args.txt", "\\hout"}), 1);
    // Only the start is compared, as the reason after the colon comes from the system. No "Adding
    // unit" line stands before the error although a unit was named first: argument files are read
    // before units are.
    EXPECT_EQ(T.Out.rfind(Banner + "ERROR: EFileError: Cannot read file \"ARGS.TXT\": ", 0), 0u) << T.Out;
    // Unlike a missing argument file, which is reported while the build goes on, a failed read
    // leaves no help file.
    EXPECT_FALSE(T.Dir.Exists("OUT.RTF"));
}

} // namespace
