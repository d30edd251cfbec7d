// Files that are not what a unit, include file, template or configuration should be: pipes
// that would block the open, devices that never end, folders that cannot be searched, files
// too large to scan, include files that name themselves under other spellings. Each run ends
// at once with a clear line: a unit that cannot be read ends the run with status 1, any other
// such file counts as missing, with its message.

#include "platform/Unprivileged.h"
#include "robustness/ShippedTool.h"
#include "support/HostSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using robustness::Banner;
using robustness::CountOf;
using robustness::ShippedTool;

namespace fs = std::filesystem;

namespace {

const std::string Unit = "unit U;\r\ninterface\r\nconst\r\n  C = 1;\r\nimplementation\r\nend.\r\n";

TEST(HostileFilesTest, AUnitThatIsNoPlainFileEndsTheRun)
{
    SKIP_ON_WINDOWS("named pipes and /dev devices; the Windows tests name NUL instead");
    struct Case {
        const char* What;
        const char* Target; // null: a pipe
    };
    for (const Case& C :
         {Case{"a pipe", nullptr}, Case{"an endless device", "/dev/zero"}, Case{"a random device", "/dev/urandom"}}) {
        SCOPED_TRACE(C.What);
        ShippedTool T;
        if (C.Target)
            fs::create_symlink(C.Target, T.Dir.Path() + "F.PAS");
        else
            ASSERT_EQ(testsupport::MakePipe((T.Dir.Path() + "F.PAS")), true);
        EXPECT_EQ(T.Run({"\\uF.PAS", "\\hX"}), 1);
        EXPECT_EQ(T.Out, Banner() + "Adding unit: F.PAS\r\n"
                                    "ERROR: EFileError: Cannot open file \"F.PAS\": Not a plain file\r\n");
        EXPECT_FALSE(T.Dir.Exists("X.RTF"));
    }
}

TEST(HostileFilesTest, AnIncludeTemplateOrConfigurationThatIsNoPlainFileCountsAsMissing)
{
    SKIP_ON_WINDOWS("named pipes and /dev devices");
    ShippedTool T;
    T.Dir.Write("U.PAS", "unit U;\r\ninterface\r\n{$I PIPE.INC}\r\n{$I /dev/zero}\r\nconst C = 1;\r\n");
    ASSERT_EQ(testsupport::MakePipe((T.Dir.Path() + "PIPE.INC")), true);
    fs::remove(T.Dir.Path() + "templates/UnitJump.rtf");
    ASSERT_EQ(testsupport::MakePipe((T.Dir.Path() + "templates/UnitJump.rtf")), true);
    // The shipped configuration reads the extended way, where a missing include file fails.
    EXPECT_EQ(T.Run({"\\uU.PAS", "\\hOUT", "\\v0"}), 1);
    EXPECT_EQ(T.Out.substr(0, T.Out.find("Building to file: ")),
              Banner() + "Unable to load template file: UnitJump\r\nAdding unit: U.PAS\r\n"
                         "ERROR: Unable to locate include file: PIPE.INC\r\n"
                         "ERROR: Unable to locate include file: /dev/zero\r\n");
    EXPECT_TRUE(T.Dir.Exists("OUT.HPJ"));

    fs::remove(T.Dir.Path() + "tolmar.ini");
    ASSERT_EQ(testsupport::MakePipe((T.Dir.Path() + "tolmar.ini")), true);
    EXPECT_EQ(T.Run({"\\uU.PAS", "\\hOUT", "\\v-1"}), 1);
    EXPECT_EQ(T.Out.rfind(Banner() + "ERROR: Configuration file not found: ", 0), 0u) << T.Out;
}

TEST(HostileFilesTest, AFolderThatCannotBeSearchedIsNoMissingUnit)
{
    SKIP_ON_WINDOWS("POSIX permissions and dropping root's rights");
    ShippedTool T;
    T.Dir.Write("LOCKED/U.PAS", Unit);
    fs::permissions(T.Dir.Path(), fs::perms::all);
    fs::permissions(T.Dir.Path() + "LOCKED", fs::perms::none);
    std::string Result;
    ASSERT_TRUE(RunUnprivileged(
        [&] {
            std::string Out;
            const int Status = testsupport::RunExecutable(T.Dir.Path() + "tolmar", T.Dir.Path(),
                                                          {"\\uLOCKED\\U.PAS", "\\hOUT", "\\v-1"}, "", Out);
            return std::to_string(Status) + "\n" + Out;
        },
        Result));
    fs::permissions(T.Dir.Path() + "LOCKED", fs::perms::all);
    EXPECT_EQ(Result,
              "1\n" + Banner() + "ERROR: EFileError: Cannot open file \"LOCKED\\U.PAS\": Permission denied\r\n");
}

TEST(HostileFilesTest, AUnitOfTwoGibibytesIsRefusedBeforeItIsRead)
{
    // Sparse: it takes no room on the disk, and the tool must not read it to refuse it.
    ShippedTool T;
    {
        std::ofstream Huge(T.Dir.Path() + "HUGE.PAS", std::ios::binary);
        Huge << "unit HUGE;";
    }
    fs::resize_file(T.Dir.Path() + "HUGE.PAS", 2ull * 1024 * 1024 * 1024);
    EXPECT_EQ(T.Run({"\\uHUGE.PAS", "\\hOUT", "\\v-1"}), 1);
    EXPECT_EQ(T.Out, Banner() + "ERROR: EFileError: Cannot read file \"HUGE.PAS\": File too large\r\n");
}

TEST(HostileFilesTest, AnIncludeFileUnderAnotherSpellingIsTheSameFile)
{
    SKIP_ON_WINDOWS("symbolic links, which need a privilege there");
    // Compared by their text, these nine names would each parse the file again, nine levels
    // deep and nine wide.
    ShippedTool T;
    std::string Includes;
    for (const char* Name : {"INC.PAS", ".\\INC.PAS", "inc.pas", "SUB\\..\\INC.PAS", ".\\.\\INC.PAS", "LINK.PAS",
                             "SUB\\LINK.PAS", ".\\inc.PAS", "SUB\\..\\LINK.PAS"})
        Includes += std::string("{$I ") + Name + "}\r\n";
    T.Dir.Write("INC.PAS", Includes);
    fs::create_directory(T.Dir.Path() + "SUB");
    fs::create_symlink("INC.PAS", T.Dir.Path() + "LINK.PAS");
    fs::create_symlink("../INC.PAS", T.Dir.Path() + "SUB/LINK.PAS");
    T.Dir.Write("U.PAS", "unit U;\r\ninterface\r\n{$I INC.PAS}\r\nimplementation\r\nend.\r\n");
    EXPECT_EQ(T.Run({"\\uU.PAS", "\\hOUT", "\\v0"}), 0);
    EXPECT_EQ(CountOf(T.Out, "Adding include file: "), 1u) << T.Out;
    EXPECT_EQ(CountOf(T.Out, "Skipping recursive include file: "), 9u) << T.Out;
}

TEST(HostileFilesTest, IncludeFilesOfOneUnitAreCapped)
{
    // Each of 32 files names the next twice: 2^32 parses without a cap.
    ShippedTool T;
    for (int I = 1; I <= 32; ++I) {
        const std::string Next = "F" + std::to_string(I + 1) + ".INC";
        T.Dir.Write("F" + std::to_string(I) + ".INC", I < 32 ? "{$I " + Next + "}\r\n{$I " + Next + "}\r\n" : "");
    }
    T.Dir.Write("U.PAS", "unit U;\r\ninterface\r\n{$I F1.INC}\r\nconst\r\n  C = 1;\r\nimplementation\r\nend.\r\n");
    EXPECT_EQ(T.Run({"\\uU.PAS", "\\hOUT", "\\v0"}), 0);
    EXPECT_EQ(CountOf(T.Out, "Adding include file: "), 4096u);
    EXPECT_NE(T.Out.find("Skipping include file beyond 4096 in one unit: "), std::string::npos);
    // The unit's own declarations after the includes are still read.
    EXPECT_NE(T.Dir.Read("OUT.RTF").find("Constant_U_C"), std::string::npos);
}

} // namespace
