/*
 * Checks the pure name functions with tables of inputs and expected results; no file is opened, so
 * the names need not exist. Each loop prints the failing input after the check, which tells the
 * rows of a table apart. Changing an extension and splitting a name both depend on where the last
 * separator stands, and backslash, slash and colon all count as one. The wildcard table covers the
 * matching of whole names, which is separate from finding out whether a name has a wildcard at
 * all.
 */
#include "platform/FileNames.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformFileNames, ChangeFileExtReplacesOnlyTheLastComponentsExtension)
{
    // The extension starts at the last dot behind the last separator. In "DIR.D\DOC" the only dot
    // belongs to the folder, so ".RTF" is appended, while in "DIR\.HID" the whole last component
    // counts as extension and is replaced.
    struct {
        const char* Name;
        const char* Result;
    } const Cases[] = {
        {"DOC.TXT", "DOC.RTF"},
        {"DOC", "DOC.RTF"},
        {"", ".RTF"},
        {"A.B.PAS", "A.B.RTF"},
        {"DOC.", "DOC.RTF"},
        {"DIR.D\\DOC", "DIR.D\\DOC.RTF"},
        {"DIR.D\\DOC.X", "DIR.D\\DOC.RTF"},
        {"DIR.D/DOC", "DIR.D/DOC.RTF"},
        {"C:DOC", "C:DOC.RTF"},
        {"A.B:DOC", "A.B:DOC.RTF"},
        {"DIR\\", "DIR\\.RTF"},
        {"DIR\\.HID", "DIR\\.RTF"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(ChangeFileExt(Case.Name, ".RTF"), Case.Result) << Case.Name;
    // An empty extension takes the dot away too: "TOOL.EXE" becomes "TOOL", not "TOOL.".
    EXPECT_EQ(ChangeFileExt("TOOL.EXE", ""), "TOOL");
    EXPECT_EQ(ChangeFileExt("/opt/tolmar", ".ini"), "/opt/tolmar.ini");
}

TEST(PlatformFileNames, FileNameAndPathSplitAtTheLastSeparator)
{
    struct {
        const char* Name;
        const char* Path;
        const char* File;
    } const Cases[] = {
        {"C:\\DIR\\F.PAS", "C:\\DIR\\", "F.PAS"},
        {"F.PAS", "", "F.PAS"},
        {"", "", ""},
        {"C:F.PAS", "C:", "F.PAS"},
        {"DIR\\", "DIR\\", ""},
        {"/usr/lib/tolmar/tolmar", "/usr/lib/tolmar/", "tolmar"},
        {"A/B\\C", "A/B\\", "C"},
        {"A.D\\B", "A.D\\", "B"},
    };
    // Path and file put together give the name again, because the separator stays with the path:
    // "C:F.PAS" splits into "C:" and "F.PAS".
    for (const auto& Case : Cases) {
        EXPECT_EQ(ExtractFilePath(Case.Name), Case.Path) << Case.Name;
        EXPECT_EQ(ExtractFileName(Case.Name), Case.File) << Case.Name;
    }
}

TEST(PlatformFileNames, SeparatorsAreBackslashColonAndSlash)
{
    for (char C : std::string("\\:/"))
        EXPECT_TRUE(IsPathDelimiter(C)) << C;
    // The length 5 is needed to take in the NUL character; without it the string would end after
    // the space.
    for (char C : std::string(".a_ \0", 5))
        EXPECT_FALSE(IsPathDelimiter(C)) << int(C);
}

TEST(PlatformFileNames, WildcardsStandForAnyRunOrOneCharacterInAnyCase)
{
    // A pattern has to cover the whole name, so "*.PAS" refuses "Geometry.pas~". "*" may stand for
    // nothing, "?" needs exactly one character, and brackets are ordinary characters.
    struct {
        const char* Pattern;
        const char* Name;
        bool Matches;
    } const Cases[] = {
        {"*.PAS", "Geometry.pas", true},
        {"*.PAS", "GEOMETRY.PAS", true},
        {"*.PAS", ".PAS", true},
        {"*.PAS", "Geometry.pas~", false},
        {"*.PAS", "Geometry.pp", false},
        {"*", "", true},
        {"*", "anything.at.all", true},
        {"?", "", false},
        {"?", "a", true},
        {"?", "ab", false},
        {"U?.PAS", "u1.pas", true},
        {"U?.PAS", "u.pas", false},
        {"U?.PAS", "u12.pas", false},
        // A later "*" must not settle for the first place that fits.
        {"*A*B", "xAyAzB", true},
        {"*A*B", "xAyAzBc", false},
        {"*AB", "aaab", true},
        {"A**B", "AB", true},
        {"*.*", "NoDot", false},
        {"SHAPE*.PAS", "shapes.pas", true},
        {"SHAPE*.PAS", "shape.pas", true},
        {"SHAPE*.PAS", "ashape.pas", false},
        // Only ASCII letters fold, as names are compared elsewhere.
        {"\xC9*", "\xE9t\xE9.pas", false},
        {"\xE9*", "\xE9t\xE9.pas", true},
        {"[AB].PAS", "A.PAS", false},
        {"[AB].PAS", "[ab].pas", true},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(MatchesWildcard(Case.Pattern, Case.Name), Case.Matches) << Case.Pattern << " " << Case.Name;
    EXPECT_TRUE(HasWildcard("SRC\\*.PAS"));
    EXPECT_TRUE(HasWildcard("U?"));
    EXPECT_FALSE(HasWildcard("SRC\\U.PAS"));
}

} // namespace
