/*
 * Checks that file names are split and changed purely as text, with backslash, slash and colon all
 * counting as separators on whatever host the tests run. Tables pair each name with its expected
 * parts, including empty names and names that end in a separator.
 */
#include "platform/FileNames.h"

#include <gtest/gtest.h>

namespace {

// A dot counts only behind the last separator: "DIR.D\DOC" has no extension and gains one, and
// "A.B:DOC" likewise.
TEST(PlatformFileNames, ChangeFileExtReplacesOnlyTheLastComponentsExtension)
{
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
    // An empty extension takes the dot away too.
    EXPECT_EQ(ChangeFileExt("TOOL.EXE", ""), "TOOL");
    EXPECT_EQ(ChangeFileExt("/opt/tolmar", ".ini"), "/opt/tolmar.ini");
}

// The path keeps its separator, so path and file name put together give the name back.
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
    for (const auto& Case : Cases) {
        EXPECT_EQ(ExtractFilePath(Case.Name), Case.Path) << Case.Name;
        EXPECT_EQ(ExtractFileName(Case.Name), Case.File) << Case.Name;
    }
}

TEST(PlatformFileNames, SeparatorsAreBackslashColonAndSlash)
{
    for (char C : std::string("\\:/"))
        EXPECT_TRUE(IsPathDelimiter(C)) << C;
    // The length is given because the text ends in a zero character, which would otherwise be left
    // out.
    for (char C : std::string(".a_ \0", 5))
        EXPECT_FALSE(IsPathDelimiter(C)) << int(C);
}

} // namespace
