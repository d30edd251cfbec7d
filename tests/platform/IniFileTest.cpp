/*
 * Checks TIniFile by writing small INI texts to a temporary folder, building a reader on the path
 * and comparing its answers. The constructor is where a bad file shows: a missing file, folder,
 * pipe or device gives an empty configuration with Found() false, while a file that exists but
 * cannot be read raises EFileError. The lookups then fall back to the caller's default, so the
 * tests pass defaults that differ from the stored values. The last test swaps the file system
 * underneath, since TIniFile is given only a path.
 */
#include "platform/IniFile.h"

#include "platform/MemoryFileSystem.h"
#include "platform/TempFolder.h"
#include "platform/Unprivileged.h"
#include "support/HostSystem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// GoogleTest builds a new fixture object for each test, so a file written by one test is not
// carried into another through Dir.
class PlatformIniFile : public ::testing::Test {
protected:
    // Writes Text as the INI file and reads it back.
    TIniFile Load(const std::string& Text) const
    {
        // The same name is reused, so a further Load in one test replaces the earlier text; the
        // table-driven test relies on this.
        Dir.Write("tolmar.ini", Text);
        return TIniFile(Dir.At("tolmar.ini"));
    }

    TTempFolder Dir;
};

TEST_F(PlatformIniFile, ReadStringFollowsTheProfileRules)
{
    // Long goes over the limit of 1023 characters. Exact fits it only once its quotes are gone:
    // with them the raw value has 1025 characters, and cutting first would lose the closing quote
    // and two of the q's.
    const std::string Long(1500, 'v');
    const std::string Exact(1023, 'q');
    struct {
        const char* Name;
        std::string Text;
        const char* Section;
        const char* Key;
        std::string Expected;
    } const Cases[] = {
        {"plain pair", "[Sec]\r\nKey=Value\r\n", "Sec", "Key", "Value"},
        {"names ignore case", "[sEc]\nkEy=v", "SEC", "KEY", "v"},
        {"blanks around names and value", "  [ Sec ]  \n  Key \t= \t a b \t\n", "Sec", "Key", "a b"},
        {"quotes removed once", "[S]\nK=\" padded \"", "S", "K", " padded "},
        {"only one pair of quotes", "[S]\nK=\"\"x\"\"", "S", "K", "\"x\""},
        {"empty quotes", "[S]\nK=\"\"", "S", "K", ""},
        {"one quote stays", "[S]\nK=\"x", "S", "K", "\"x"},
        {"inner quotes stay", "[S]\nK=a\"b\"", "S", "K", "a\"b\""},
        {"empty value is not missing", "[S]\nK=", "S", "K", ""},
        {"value keeps further equals signs", "[S]\nK=a=b", "S", "K", "a=b"},
        {"empty key name", "[S]\n=x", "S", "", "x"},
        {"comment line ignored", "[S]\n;K=1\n", "S", "K", "<default>"},
        {"indented comment ignored", "[S]\n \t;K=1\n", "S", "K", "<default>"},
        {"line without equals ignored", "[S]\nK\nK=2", "S", "K", "2"},
        {"first key counts", "[S]\nK=1\nk=2", "S", "K", "1"},
        {"later same section ignored", "[A]\nX=1\n[B]\nY=2\n[a]\nX=3\nZ=4", "A", "X", "1"},
        {"keys of a later same section lost", "[A]\nX=1\n[B]\n[A]\nZ=4", "A", "Z", "<default>"},
        {"section after a repeated one counts", "[A]\n[A]\nX=1\n[C]\nY=5", "C", "Y", "5"},
        {"key before any section belongs to none", "X=1\n[A]\n", "A", "X", "<default>"},
        {"no section name for keys before any", "X=1\n[A]\n", "", "X", "<default>"},
        {"empty section name", "[]\nX=1", "", "X", "1"},
        {"section line must end with bracket", "[A]\n[B] x\nK=1", "A", "K", "1"},
        {"bracket inside a key line", "[A]\nK=[B]", "A", "K", "[B]"},
        {"byte-order mark skipped", "\xEF\xBB\xBF[A]\nX=1", "A", "X", "1"},
        {"lone CR breaks", "[A]\rX=1\rY=2", "A", "Y", "2"},
        {"CR LF breaks", "[A]\r\nX=1\r\nY=2\r\n", "A", "X", "1"},
        {"missing section", "[A]\nX=1", "B", "X", "<default>"},
        {"missing key", "[A]\nX=1", "A", "Y", "<default>"},
        {"value cut at 1023", "[A]\nX=" + Long, "A", "X", Long.substr(0, 1023)},
        {"cut after the quotes go", "[A]\nX=\"" + Exact + "\"", "A", "X", Exact},
    };
    // "<default>" occurs in no case's text, so a missing key can be told from one whose value is
    // empty.
    for (const auto& Case : Cases)
        EXPECT_EQ(Load(Case.Text).ReadString(Case.Section, Case.Key, "<default>"), Case.Expected) << Case.Name;
}

TEST_F(PlatformIniFile, IntegersAndBooleansFallBackToTheirDefault)
{
    // The default 20 is none of the stored numbers, so a result of 20 proves the fallback. 0x10
    // and $10 both give 16, while a prefix without digits, a signed hex number and 0xFFFFFFFF,
    // which is beyond a signed 32-bit integer, count as no number.
    const TIniFile Ini = Load("[T]\n"
                              "Hex=0x10\nDollar=$10\nWord=abc\nSpaced= 12 \nBareX=0x\nSigned=-0x1\nWide=0xFFFFFFFF\n"
                              "Empty=\nNeg=-7\n"
                              "Two=2\nHexOne=0x1\nTrue=true\nNo=no\nZero=0\n");
    EXPECT_EQ(Ini.ReadInteger("T", "Hex", 20), 16);
    EXPECT_EQ(Ini.ReadInteger("T", "Dollar", 20), 16);
    EXPECT_EQ(Ini.ReadInteger("T", "Word", 20), 20);
    EXPECT_EQ(Ini.ReadInteger("T", "Spaced", 20), 12);
    EXPECT_EQ(Ini.ReadInteger("T", "BareX", 20), 20);
    EXPECT_EQ(Ini.ReadInteger("T", "Signed", 20), 20);
    EXPECT_EQ(Ini.ReadInteger("T", "Wide", 20), 20);
    EXPECT_EQ(Ini.ReadInteger("T", "Empty", 20), 20);
    EXPECT_EQ(Ini.ReadInteger("T", "Neg", 20), -7);
    EXPECT_EQ(Ini.ReadInteger("T", "Missing", 20), 20);

    // A boolean is read as an integer and is true when not zero, so 2 and 0x1 are true. Words such
    // as "true" or "no" are not numbers and give the default, hence the checks of True with both
    // defaults.
    EXPECT_TRUE(Ini.ReadBool("T", "Two", false));
    EXPECT_TRUE(Ini.ReadBool("T", "HexOne", false));
    EXPECT_TRUE(Ini.ReadBool("T", "True", true));
    EXPECT_FALSE(Ini.ReadBool("T", "True", false));
    EXPECT_TRUE(Ini.ReadBool("T", "No", true));
    EXPECT_FALSE(Ini.ReadBool("T", "Zero", true));
    EXPECT_FALSE(Ini.ReadBool("T", "Missing", false));
    EXPECT_TRUE(Ini.ReadBool("T", "Missing", true));
}

TEST_F(PlatformIniFile, ReadSectionListsEachKeyOnceInFileOrder)
{
    // HEADER repeats header and is dropped, with the first spelling kept. The comment and the line
    // without an equals sign give no key, "=e" gives an empty name, and Late is lost because its
    // section repeats an earlier one.
    const TIniFile Ini = Load("[Templates]\nheader=h.txt\nUnit=u.txt\nHEADER=x\n;Skip=1\nnoequals\n=e\n"
                              "[Other]\nZ=1\n[templates]\nLate=1\n");
    EXPECT_EQ(Ini.ReadSection("TEMPLATES"), (std::vector<std::string>{"header", "Unit", ""}));
    EXPECT_TRUE(Ini.ReadSection("None").empty());
}

TEST_F(PlatformIniFile, ReadSectionStopsAtTheKeyListLimit)
{
    // 81 names of 99 characters and one of 90 fill exactly 8191 places (name + 1 each).
    std::string Text = "[T]\n";
    std::vector<std::string> Expected;
    for (int I = 0; I < 82; ++I) {
        std::string Key = std::to_string(I);
        // The leading number keeps the names distinct after padding. The places add up as 81 * 100
        // + 91 = 8191.
        Key.resize(I < 81 ? 99 : 90, 'k');
        Text += Key + "=1\n";
        Expected.push_back(Key);
    }
    // Each of these short names would need two more places, so neither may appear in the result.
    Text += "X=1\nY=1\n";
    EXPECT_EQ(Load(Text).ReadSection("T"), Expected);
}

TEST_F(PlatformIniFile, MissingFileOrFolderReadsAsEmpty)
{
    const std::vector<std::string> Paths = {Dir.At("none.ini"), Dir.Path()};
    for (const std::string& Path : Paths) {
        const TIniFile Ini(Path);
        EXPECT_EQ(Ini.ReadString("A", "X", "<default>"), "<default>") << Path;
        EXPECT_EQ(Ini.ReadInteger("TypeOptions", "MaxElementsInColumn", 20), 20) << Path;
        EXPECT_TRUE(Ini.ReadSection("A").empty()) << Path;
    }
    // A folder is not read, even when it has the INI file's name.
    Dir.MakeDirectory("tool.ini");
    EXPECT_EQ(TIniFile(Dir.At("tool.ini")).ReadString("A", "X", "<default>"), "<default>");
}

TEST_F(PlatformIniFile, FileThatCannotBeReadIsAnError)
{
    // A configuration that is there but unreadable must not pass for one of defaults.
#ifdef _WIN32
    // A file that another program holds open and shares with no one.
    Dir.Write("held.ini", "[A]\nX=1\n");
    // A share mode of 0 makes any further open fail while this handle lives, even one from the
    // same process.
    const HANDLE Held = CreateFileA(Dir.At("held.ini").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(Held, INVALID_HANDLE_VALUE);
    EXPECT_THROW(TIniFile(Dir.At("held.ini")), EFileError);
    CloseHandle(Held);
    SKIP_ON_WINDOWS("POSIX permissions that withhold reading");
#else
    // /proc/self/mem exists, but reading it fails even for root.
    EXPECT_THROW(TIniFile("/proc/self/mem"), EFileError);
#endif

    Dir.Write("secret.ini", "[A]\nX=1\n");
    ASSERT_EQ(chmod(Dir.At("secret.ini").c_str(), 0), 0);
    // Other users must be able to pass through the folder; otherwise the refusal could come from
    // the folder and the test would pass without reaching the file's own mode.
    ASSERT_EQ(chmod(Dir.Path().c_str(), 0755), 0);
    const std::string Path = Dir.At("secret.ini");
    std::string Result;
    if (!RunUnprivileged(
            [&] {
                // The exception is turned into text here because the callback hands back only a
                // string, which arrives in Result.
                try {
                    return TIniFile(Path).ReadString("A", "X", "<default>");
                } catch (const EFileError& E) {
                    return std::string(E.what());
                }
            },
            Result))
        GTEST_SKIP() << "cannot drop root's right to read every file";
    EXPECT_EQ(Result, "Cannot open file \"" + Path + "\": Permission denied");
}

TEST_F(PlatformIniFile, MissingFileFolderOrPipeReadsAsEmptyAndIsNotFound)
{
    Dir.Write("here.ini", "[A]\nX=1\n");
    Dir.MakeDirectory("folder.ini");
    // Windows keeps no pipes among the files; a device is its file that is no plain file.
#ifdef _WIN32
    const std::string Pipe = "NUL";
#else
    // Opening a pipe for reading normally blocks until a writer appears, and there is none here,
    // so a reader that simply opened the path would hang the test.
    ASSERT_EQ(mkfifo(Dir.At("pipe.ini").c_str(), 0600), 0);
    const std::string Pipe = Dir.At("pipe.ini");
#endif
    EXPECT_TRUE(TIniFile(Dir.At("here.ini")).Found());
    for (const std::string& Path : {Dir.At("none.ini"), Dir.At("folder.ini"), Pipe}) {
        SCOPED_TRACE(Path);
        const TIniFile Ini(Path);
        EXPECT_FALSE(Ini.Found());
        EXPECT_EQ(Ini.ReadString("A", "X", "<default>"), "<default>");
    }
}

TEST_F(PlatformIniFile, ManySectionsAndKeysAreReadInOnePass)
{
    // A search through the sections per line would take minutes here.
    std::string Text;
    // The first loop strains the search for sections, the second the search for keys within one
    // section.
    for (int I = 0; I < 200000; ++I)
        Text += "[S" + std::to_string(I) + "]\nK=" + std::to_string(I) + "\n";
    Text += "[Big]\n";
    for (int I = 0; I < 200000; ++I)
        Text += "Key" + std::to_string(I) + "=" + std::to_string(I) + "\n";
    Dir.Write("many.ini", Text);
    const TIniFile Ini(Dir.At("many.ini"));
    // The last section and a key deep inside Big are asked for in another case, so the lookup must
    // ignore case at this size too.
    EXPECT_EQ(Ini.ReadString("s199999", "k", ""), "199999");
    EXPECT_EQ(Ini.ReadString("BIG", "KEY123456", ""), "123456");
}

TEST_F(PlatformIniFile, IsReadThroughTheFileSystemInUse)
{
    Dir.Write("Tolmar.INI", "[A]\nX=host\n");
    // The backslash and the changed case must still lead to Tolmar.INI on the host, POSIX
    // included.
    EXPECT_EQ(TIniFile(Dir.Path() + "\\TOLMAR.ini").ReadString("A", "X", ""), "host");

    TMemoryFileSystem Memory;
    Memory.AddFile("C:\\TOOL\\TOLMAR.INI", "[A]\nX=memory\n");
    Memory.AddUnreadableFile("C:\\TOOL\\LOCKED.INI");
    // From here to the end of the scope TIniFile reads from Memory. Override is declared after
    // Memory and so is destroyed before it.
    TFileSystemOverride Override(Memory);
    EXPECT_EQ(TIniFile("C:\\TOOL\\TOLMAR.INI").ReadString("A", "X", ""), "memory");
    EXPECT_THROW(TIniFile("C:\\TOOL\\LOCKED.INI"), EFileError);
}

} // namespace
