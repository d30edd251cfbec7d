/*
 * Runs THostFileSystem against a real temporary folder and compares what it reports with what is
 * on disk. The fixture fills the folder with names of mixed case; tests hand the host names with
 * backslashes, often in another case, and look at the result through Dir, which takes the spelling
 * on disk. Written files go through an object that leaves the target alone until Close, while
 * Discard or destruction gives the new content up. Failures arrive as EFileError, whose text
 * ErrorOf returns for comparison. The last tests cover the path of the running program and the
 * exchange of the global file system.
 */
#include "platform/FileSystem.h"

#include "platform/MemoryFileSystem.h"
#include "platform/TempFolder.h"
#include "platform/Unprivileged.h"
#include "support/HostSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Windows is given names as they are and finds them without regard to case itself; the
// Windows tests check what it makes of them.
const char* const PosixMapping = "the mapping of names onto a POSIX host";

std::string Backslashed(std::string Path)
{
    // Path is a copy, so the caller's string keeps its slashes: "/tmp/x" comes back as "\tmp\x".
    std::replace(Path.begin(), Path.end(), '/', '\\');
    return Path;
}

// The message of the EFileError that Action raises, or "<no error>".
template <class F>
std::string ErrorOf(F Action)
{
    // Only EFileError is turned into text. An exception of another type passes through and fails
    // the test, so a wrong error class cannot be taken for a matching message.
    try {
        Action();
    } catch (const EFileError& E) {
        return E.what();
    }
    return "<no error>";
}

// Makes Dir the current folder while the test runs.
class TScopedChdir {
public:
    explicit TScopedChdir(const std::string& Dir)
    {
        // The old folder has to be read before the change. If getcwd fails, FOld stays empty and
        // the destructor makes no attempt to go back.
        char Buffer[4096];
        if (getcwd(Buffer, sizeof Buffer))
            FOld = Buffer;
        if (chdir(Dir.c_str()) != 0)
            ADD_FAILURE() << "chdir " << Dir;
    }
    // An object local to a test body is destroyed before the fixture's members, so the process has
    // left the temporary folder by the time Dir goes.
    ~TScopedChdir()
    {
        if (!FOld.empty() && chdir(FOld.c_str()) != 0)
            ADD_FAILURE() << "chdir back";
    }

private:
    // Empty when the earlier folder could not be found out.
    std::string FOld;
};

// GoogleTest makes a new fixture object for each test, so a test may replace or add files without
// changing what the next one finds.
class PlatformFileSystem : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Where case counts, abc.txt and ABC.TXT are two files, which the tests of MapName need to
        // show which of them is chosen. Tests that list a folder rely on exactly this content too.
        Dir.Write("Src/Foo.pas", "unit Foo;");
        Dir.Write("Data/abc.txt", "lower");
        Dir.Write("Data/ABC.TXT", "upper");
        Dir.Write("Data/Mixed.Txt", "mixed");
        Dir.MakeDirectory("Data/Sub");
    }

    // The name as the system would keep it: the folder's path with backslashes.
    std::string Name(const std::string& Relative) const { return Backslashed(Dir.Path()) + "\\" + Relative; }

    // Looks at the disk without going through Host, so a mistake in the mapping of names cannot
    // hide itself in the check.
    TTempFolder Dir;
    THostFileSystem Host;
};

TEST_F(PlatformFileSystem, MapNameFindsEachComponentWithoutRegardToCase)
{
    SKIP_ON_WINDOWS(PosixMapping);
    struct {
        const char* Name;
        const char* Mapped;
    } const Cases[] = {
        {"SRC\\FOO.PAS", "Src/Foo.pas"},
        {"src\\foo.pas", "Src/Foo.pas"},
        {"Src\\Foo.pas", "Src/Foo.pas"},
        {"SRC/FOO.PAS", "Src/Foo.pas"},
        {"SRC\\\\FOO.PAS", "Src/Foo.pas"},
        // Written as on disk, with separators doubled or at the end.
        {"Src\\\\Foo.pas", "Src/Foo.pas"},
        {"Data/\\Sub\\\\", "Data/Sub/"},
        {"SRC\\.\\FOO.PAS", "Src/./Foo.pas"},
        {"SRC\\..\\SRC\\FOO.PAS", "Src/../Src/Foo.pas"},
        // An exact spelling wins; else the first match in byte order ("ABC.TXT" < "abc.txt").
        {"DATA\\abc.txt", "Data/abc.txt"},
        {"DATA\\ABC.TXT", "Data/ABC.TXT"},
        {"DATA\\Abc.Txt", "Data/ABC.TXT"},
        {"DATA\\MIXED.TXT", "Data/Mixed.Txt"},
        {"DATA\\SUB", "Data/Sub"},
        {"DATA\\SUB\\", "Data/Sub/"},
        // What does not exist is used as written, and so is everything below it.
        {"SRC\\NEW.RTF", "Src/NEW.RTF"},
        {"OUT\\SRC\\DOC.RTF", "OUT/SRC/DOC.RTF"},
    };
    // Both sides carry the temporary folder's path, so the rows show only what follows it. For
    // "OUT\SRC\DOC.RTF" no OUT exists, and the SRC below it stays in capitals although a Src
    // stands at the top of the folder.
    for (const auto& Case : Cases)
        EXPECT_EQ(THostFileSystem::MapName(Name(Case.Name)), Dir.At(Case.Mapped)) << Case.Name;
}

TEST_F(PlatformFileSystem, RelativeNamesResolveInTheCurrentFolder)
{
    SKIP_ON_WINDOWS(PosixMapping);
    // The expected results below have no folder in front: a relative name stays relative after
    // mapping, and a leading ".\" is kept as "./".
    TScopedChdir InDir(Dir.Path());
    EXPECT_EQ(THostFileSystem::MapName("SRC\\FOO.PAS"), "Src/Foo.pas");
    EXPECT_EQ(THostFileSystem::MapName(".\\SRC\\FOO.PAS"), "./Src/Foo.pas");
    EXPECT_EQ(THostFileSystem::MapName("DOC.RTF"), "DOC.RTF");
    // An empty name stays empty and does not turn into "." or the current folder's path.
    EXPECT_EQ(THostFileSystem::MapName(""), "");
    EXPECT_EQ(Host.ReadFile("SRC\\FOO.PAS"), "unit Foo;");
    EXPECT_TRUE(Host.FileExists("src\\foo.pas"));
}

TEST_F(PlatformFileSystem, AbsoluteNamesResolveFromTheRoot)
{
    SKIP_ON_WINDOWS(PosixMapping);
    // The folder's own components are found case-insensitively too.
    std::string Upper = Name("SRC\\FOO.PAS");
    // Raises the letters of the temporary folder's own path as well, so the search has to match
    // components from the root down, not just the last two.
    std::transform(Upper.begin(), Upper.end(), Upper.begin(), [](char C) { return C >= 'a' && C <= 'z' ? C - 32 : C; });
    EXPECT_EQ(THostFileSystem::MapName(Upper), Dir.At("Src/Foo.pas"));
    EXPECT_EQ(THostFileSystem::MapName("\\"), "/");
    // Two leading backslashes count as one root here, not as the start of a network name.
    EXPECT_EQ(THostFileSystem::MapName("\\\\PROC\\SELF\\EXE"), "/proc/self/exe");
}

TEST_F(PlatformFileSystem, FileExistsOnlyForFilesNotDirectories)
{
    EXPECT_TRUE(Host.FileExists(Name("SRC\\FOO.PAS")));
    EXPECT_TRUE(Host.FileExists(Name("data\\mixed.txt")));
    EXPECT_FALSE(Host.FileExists(Name("SRC")));
    EXPECT_FALSE(Host.FileExists(Name("DATA\\SUB")));
    // Name("") is the temporary folder's path with a separator at its end, so this asks about a
    // folder that does exist.
    EXPECT_FALSE(Host.FileExists(Name("")));
    EXPECT_FALSE(Host.FileExists(Name("SRC\\BAR.PAS")));
    // A separator at the end asks for a folder, so the name of an existing file no longer counts
    // as a file.
    EXPECT_FALSE(Host.FileExists(Name("SRC\\FOO.PAS\\")));
    EXPECT_FALSE(Host.FileExists(""));
}

TEST_F(PlatformFileSystem, ReadFileGivesTheContentByteForByte)
{
    // The length 7 keeps the NUL and what follows it in the string. Reading that stopped at NUL or
    // changed CR LF would give a different result.
    std::string Content("a\r\nb\0c\xFF", 7);
    for (int I = 0; I < 20000; ++I)
        Content += "line " + std::to_string(I) + "\r\n";
    Dir.Write("Big.pas", Content);
    EXPECT_EQ(Host.ReadFile(Name("BIG.PAS")), Content);
    Dir.Write("Empty.pas", "");
    // An empty file is a valid result, not an error.
    EXPECT_EQ(Host.ReadFile(Name("EMPTY.PAS")), "");
}

TEST_F(PlatformFileSystem, ReadFileErrorsNameThePathAsGivenAndTheReason)
{
    // Kept in a variable because the message must repeat the name exactly as passed, with its
    // backslashes and capitals, and not the mapped path.
    const std::string Missing = Name("SRC\\NONE.PAS");
    EXPECT_EQ(ErrorOf([&] { Host.ReadFile(Missing); }),
              "Cannot open file \"" + Missing + "\": No such file or directory");
    const std::string Folder = Name("DATA\\SUB");
    EXPECT_EQ(ErrorOf([&] { Host.ReadFile(Folder); }), "Cannot open file \"" + Folder + "\": Is a directory");
#ifdef _WIN32
    // Exists but cannot be read: another program holds it open and shares nothing.
    const HANDLE Held = CreateFileA(Dir.At("Src/Foo.pas").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // Without the handle nothing blocks the read, and the checks that follow would have no
    // meaning, so the test stops here.
    ASSERT_NE(Held, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(Host.FileExists(Name("SRC\\FOO.PAS")));
    const std::string Error = ErrorOf([&] { Host.ReadFile(Name("SRC\\FOO.PAS")); });
    // The message has been captured while the file was held, so the handle can be released before
    // the text is checked.
    CloseHandle(Held);
    // Searching backwards from position 0 tries that position alone, which makes this a test of
    // the beginning. The rest of the message is the system's and is not fixed here.
    EXPECT_EQ(Error.rfind("Cannot open file \"" + Name("SRC\\FOO.PAS") + "\": ", 0), 0u) << Error;
    EXPECT_EQ(Error.find("Permission denied"), std::string::npos) << "the system's own reason: " << Error;
#else
    // Exists but cannot be read, even for root: reading at offset 0 of the own memory fails.
    EXPECT_TRUE(Host.FileExists("\\PROC\\SELF\\MEM"));
    // This file opens, and the failure comes with the first read. That is what tells "Cannot read"
    // from the "Cannot open" of the cases above.
    EXPECT_EQ(ErrorOf([&] { Host.ReadFile("\\PROC\\SELF\\MEM"); }),
              "Cannot read file \"\\PROC\\SELF\\MEM\": Input/output error");
#endif
}

TEST_F(PlatformFileSystem, ReadFileOfAFileWithoutReadPermission)
{
    SKIP_ON_WINDOWS("POSIX permissions that withhold reading; a file held by another program is its case there");
    Dir.Write("Src/Secret.pas", "x");
    ASSERT_EQ(chmod(Dir.At("Src/Secret.pas").c_str(), 0), 0);
    // The user without root's rights must still be able to enter the folder. Otherwise the file
    // would be reported as missing and the missing read permission would not be reached.
    ASSERT_EQ(chmod(Dir.Path().c_str(), 0755), 0);
    const std::string Secret = Name("SRC\\SECRET.PAS");
    std::string Result;
    // Root may read a file of mode 0, so the check runs without root's rights and hands its text
    // back through Result. A false return means that those rights could not be given up, and the
    // test is skipped.
    const bool Ran = RunUnprivileged(
        [&] {
            THostFileSystem Fs;
            // Existence and reading are checked together: a file that cannot be read still exists,
            // and only ReadFile fails.
            return std::string(Fs.FileExists(Secret) ? "exists; " : "missing; ") +
                   ErrorOf([&] { Fs.ReadFile(Secret); });
        },
        Result);
    if (!Ran)
        GTEST_SKIP() << "cannot drop root's right to read every file";
    EXPECT_EQ(Result, "exists; Cannot open file \"" + Secret + "\": Permission denied");
}

TEST_F(PlatformFileSystem, CreateTextFileUsesNewNamesAsWrittenAndReplacesExistingOnes)
{
    {
        auto File = Host.CreateTextFile(Name("src\\New.RTF"));
        File->WriteLine("{\\rtf1");
        File->Write("}");
        File->Close();
    }
    // WriteLine adds CR LF and Write adds nothing, so the closing brace ends the file without a
    // line break.
    EXPECT_EQ(Dir.Read("Src/New.RTF"), "{\\rtf1\r\n}");
    {
        auto File = Host.CreateTextFile(Name("SRC\\FOO.PAS"));
        File->WriteLine("replaced");
        File->Close();
    }
    EXPECT_EQ(Dir.Read("Src/Foo.pas"), "replaced\r\n");
    // The replaced file keeps its spelling on disk.
    std::string Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Dir.At("Src")))
        Names += Entry.path().filename().string() + " ";
    // The space after each name marks its end, so a longer name that merely begins with "Foo.pas"
    // does not match.
    EXPECT_NE(Names.find("Foo.pas "), std::string::npos) << Names;
    EXPECT_EQ(Names.find("FOO.PAS "), std::string::npos) << Names;
}

TEST_F(PlatformFileSystem, TextFileReplacesTheTargetWholeOrNotAtAll)
{
    Dir.Write("Src/Keep.rtf", "earlier");
    if (!OnWindows) {
        // 0640 differs from the 0644 that a new file gets under the usual umask, so the check at
        // the end can tell kept permissions from default ones.
        ASSERT_EQ(chmod(Dir.At("Src/Keep.rtf").c_str(), 0640), 0);
    }
    const auto Listing = [&] {
        std::string Names;
        for (const auto& Entry : std::filesystem::directory_iterator(Dir.At("Src")))
            Names += Entry.path().filename().string() + " ";
        return Names;
    };
    // Taken before the first file is created, so a file left behind beside the target would show
    // as an additional name later.
    const std::string Before = Listing();
    {
        // Given up, explicitly or by destruction: the earlier file stays and nothing is left.
        auto File = Host.CreateTextFile(Name("SRC\\KEEP.RTF"));
        File->WriteLine("half");
        // The line is already written but the file is not closed, so readers of the target still
        // see the earlier content.
        EXPECT_EQ(Dir.Read("Src/Keep.rtf"), "earlier");
        File->Discard();
        // The returned object is a temporary and dies at the end of this statement, which gives
        // the file up without Discard or Close.
        Host.CreateTextFile(Name("SRC\\KEEP.RTF"))->WriteLine("half");
    }
    EXPECT_EQ(Dir.Read("Src/Keep.rtf"), "earlier");
    EXPECT_EQ(Listing(), Before);
    {
        auto File = Host.CreateTextFile(Name("SRC\\KEEP.RTF"));
        File->WriteLine("whole");
        File->Close();
    }
    EXPECT_EQ(Dir.Read("Src/Keep.rtf"), "whole\r\n");
    EXPECT_EQ(Listing(), Before);
    // Windows keeps no such permissions; its attributes are tested with the Windows host.
    if (OnWindows)
        return;
    struct stat Info;
    ASSERT_EQ(stat(Dir.At("Src/Keep.rtf").c_str(), &Info), 0);
    // The mask removes the bits for the file type: a plain file's 0100640 becomes 0640.
    EXPECT_EQ(Info.st_mode & 0777, 0640u) << "the new file keeps the permissions of the one it replaced";
}

TEST_F(PlatformFileSystem, FinishedFilesWaitBesideTheirTargetsUntilClosed)
{
    Dir.Write("Src/One.htm", "one before");
    Dir.Write("Src/Two.htm", "two before");
    const auto Listing = [&] {
        std::string Names;
        for (const auto& Entry : std::filesystem::directory_iterator(Dir.At("Src")))
            Names += Entry.path().filename().string() + " ";
        return Names;
    };
    const std::string Before = Listing();
    {
        // Finished and then given up, by Discard or by destruction: nothing moves.
        auto One = Host.CreateTextFile(Name("SRC\\ONE.HTM"));
        One->WriteLine("one new");
        // Finish ends the writing but leaves the target alone; the move is left to Close. A caller
        // can therefore complete several files before the first target changes.
        One->Finish();
        auto Two = Host.CreateTextFile(Name("SRC\\TWO.HTM"));
        Two->WriteLine("two new");
        Two->Finish();
        EXPECT_EQ(Dir.Read("Src/One.htm"), "one before");
        One->Discard();
        // After Finish the content is fixed, and a further Write raises an error. Two is then
        // given up by the end of the block, as One was by Discard.
        EXPECT_THROW(Two->Write("late"), EFileError);
    }
    EXPECT_EQ(Dir.Read("Src/One.htm"), "one before");
    EXPECT_EQ(Dir.Read("Src/Two.htm"), "two before");
    EXPECT_EQ(Listing(), Before);
    {
        auto One = Host.CreateTextFile(Name("SRC\\ONE.HTM"));
        One->WriteLine("one new");
        One->Finish();
        auto Two = Host.CreateTextFile(Name("SRC\\TWO.HTM"));
        Two->WriteLine("two new");
        Two->Finish();
        // Both files are complete before either is moved, so an error in writing the second would
        // still have found both targets unchanged.
        One->Close();
        Two->Close();
        // A second Close does nothing and raises nothing.
        Two->Close();
    }
    EXPECT_EQ(Dir.Read("Src/One.htm"), "one new\r\n");
    EXPECT_EQ(Dir.Read("Src/Two.htm"), "two new\r\n");
    EXPECT_EQ(Listing(), Before);
}

TEST_F(PlatformFileSystem, AFileCreatedAsNamedTakesTheSpellingGiven)
{
    if (OnWindows)
        GTEST_SKIP() << PosixMapping;
    // Sorted, because a folder is listed in no fixed order and the result is compared with literal
    // text. Capitals come first: "Other.html" stands before "PAGE.html".
    const auto Listing = [&] {
        std::vector<std::string> Names;
        for (const auto& Entry : std::filesystem::directory_iterator(Dir.At("Src")))
            Names.push_back(Entry.path().filename().string());
        std::sort(Names.begin(), Names.end());
        std::string Text;
        for (const std::string& N : Names)
            Text += N + " ";
        return Text;
    };
    // The folder is found without regard to case; the file of another case goes.
    Dir.Write("Src/Page.html", "earlier");
    {
        // CreateTextFile would keep the spelling Page.html found on disk. Here the last component
        // is taken as given, while SRC still leads to the folder Src.
        auto File = Host.CreateTextFileAsNamed(Name("SRC\\PAGE.html"));
        File->WriteLine("new");
        EXPECT_EQ(Dir.Read("Src/Page.html"), "earlier") << "nothing moves before Close";
        File->Close();
    }
    // One page file is left and not two, so the file of the earlier spelling was removed and not
    // just joined by a new one.
    EXPECT_EQ(Listing(), "Foo.pas PAGE.html ");
    EXPECT_EQ(Dir.Read("Src/PAGE.html"), "new\r\n");
    // The same spelling, and a new name, as CreateTextFile has them.
    for (const char* Spelling : {"PAGE.html", "Other.html"}) {
        auto File = Host.CreateTextFileAsNamed(Name(std::string("src\\") + Spelling));
        File->WriteLine(Spelling);
        File->Close();
        EXPECT_EQ(Dir.Read(std::string("Src/") + Spelling), std::string(Spelling) + "\r\n");
    }
    EXPECT_EQ(Listing(), "Foo.pas Other.html PAGE.html ");
    // Given up: the file of the other case stays as it was.
    {
        // Names a third spelling of the existing PAGE.html. Without Close neither the new name
        // appears nor the old file goes.
        auto File = Host.CreateTextFileAsNamed(Name("SRC\\page.html"));
        File->WriteLine("lost");
    }
    EXPECT_EQ(Listing(), "Foo.pas Other.html PAGE.html ");
    EXPECT_EQ(Dir.Read("Src/PAGE.html"), "PAGE.html\r\n");
}

TEST_F(PlatformFileSystem, ALargeEarlierFileIsReplacedWholeAndRemovedSoonAfter)
{
    // 17 times 1048576 bytes, which is 17825792.
    const std::string Earlier(17u << 20, 'e');
    Dir.Write("Big.rtf", Earlier);
    {
        auto File = Host.CreateTextFile(Name("BIG.RTF"));
        File->WriteLine("new");
        EXPECT_EQ(Dir.Read("Big.rtf").size(), Earlier.size());
        File->Close();
    }
    EXPECT_EQ(Dir.Read("Big.rtf"), "new\r\n");
    // The earlier content goes on a thread of its own; nothing of it stays for long.
    size_t Names = 0;
    // Waits for at most 500 rounds of 10 ms, about 5 seconds, and stops as soon as nothing is
    // left. A single look straight after Close could still meet the file that is being removed.
    for (int Wait = 0; Wait < 500; ++Wait) {
        Names = 0;
        // Counts entries whose names begin with ".Big.rtf.", the form that names beside this
        // target take. Big.rtf itself has no leading dot and is not counted.
        for (const auto& Entry : std::filesystem::directory_iterator(Dir.Path()))
            Names += Entry.path().filename().string().rfind(".Big.rtf.", 0) == 0 ? 1 : 0;
        if (Names == 0)
            break;
        usleep(10000);
    }
    EXPECT_EQ(Names, 0u);
}

TEST_F(PlatformFileSystem, ReadOnlyTargetIsNotReplaced)
{
    SKIP_ON_WINDOWS("a user without root's rights; the read-only attribute is tested with the Windows host");
    Dir.Write("Locked.rtf", "kept");
    ASSERT_EQ(chmod(Dir.At("Locked.rtf").c_str(), 0444), 0);
    // Everyone may write in the folder, so renaming a new file over the target would be allowed
    // there. The refusal has to come from the target's own mode 0444.
    ASSERT_EQ(chmod(Dir.Path().c_str(), 0777), 0);
    const std::string Locked = Name("LOCKED.RTF");
    std::string Result;
    if (!RunUnprivileged(
            [&] {
                THostFileSystem Fs;
                // The error is expected from CreateTextFile itself, before any content is written.
                return ErrorOf([&] { Fs.CreateTextFile(Locked); });
            },
            Result))
        GTEST_SKIP() << "cannot drop root's right to write every file";
    EXPECT_EQ(Result, "Cannot create file \"" + Locked + "\": Permission denied");
    EXPECT_EQ(Dir.Read("Locked.rtf"), "kept");
}

TEST_F(PlatformFileSystem, TargetNamedNearTheLimitIsReplacedToo)
{
    // The file written first beside the target needs a longer name than the target's.
    const std::string Long = std::string(246, 'L') + ".RTF";
    // The name has 246 + 4 = 250 characters, and common file systems allow 255 bytes, so little
    // can be added to it. The first round creates the file and the second replaces it.
    for (const char* Content : {"first", "second"}) {
        auto File = Host.CreateTextFile(Name(Long));
        File->WriteLine(Content);
        File->Close();
        EXPECT_EQ(Dir.Read(Long), std::string(Content) + "\r\n");
    }
    size_t Entries = 0;
    for (const auto& Entry : std::filesystem::directory_iterator(Dir.Path()))
        Entries += Entry.path().filename().string().size() == Long.size();
    EXPECT_EQ(Entries, 1u);
}

TEST_F(PlatformFileSystem, TextFileIsBufferedAndKeepsLargeWritesInOrder)
{
    auto File = Host.CreateTextFile(Name("OUT.RTF"));
    File->WriteLine("small");
    // "<missing>" is what Dir.Read gives for a file that does not exist.
    EXPECT_EQ(Dir.Read("OUT.RTF"), "<missing>") << "the file is in place only once complete";

    std::string Expected = "small\r\n";
    const std::string Huge(200000, 'h');
    for (int I = 0; I < 3000; ++I) {
        // Lengths run from 0 to 96 and the letter changes with each line, so lost or exchanged
        // pieces show up. For I = 100 this is "www", and for I = 97 it is a blank line.
        const std::string Line = std::string(I % 97, char('a' + I % 26));
        File->WriteLine(Line);
        Expected += Line + "\r\n";
        if (I == 1500) {
            File->Write(Huge);
            Expected += Huge;
        }
    }
    File->Close();
    File->Close();
    EXPECT_EQ(Dir.Read("OUT.RTF"), Expected);
    // Closing twice is allowed, but writing after Close is an error and not silently ignored.
    EXPECT_EQ(ErrorOf([&] { File->WriteLine("late"); }),
              "Cannot write file \"" + Name("OUT.RTF") + "\": Bad file descriptor");
}

TEST_F(PlatformFileSystem, PartsWrittenAtTheirPlacesFromSeveralThreadsMakeTheFileInOrder)
{
    Dir.Write("Src/Placed.txt", "earlier");
    // Parts of many sizes, some larger than the buffer, each thread writing its share from
    // the last, so that no part is written after the one before it.
    std::vector<std::string> Parts;
    std::string Whole;
    for (int K = 0; K < 400; ++K) {
        // Sizes lie between 1 and 90000: part 0 has 1 byte, part 1 has 7920, and part 12 has 1 +
        // 95028 % 90000 = 5029.
        Parts.push_back(std::string(1 + (K * 7919) % 90000, static_cast<char>('a' + K % 26)));
        Whole += Parts.back();
    }
    auto F = Host.CreateTextFile(Name("SRC\\PLACED.TXT"));
    F->Write("head:");
    uint64_t Start = 0;
    ASSERT_TRUE(F->BeginPlaced(Start));
    // Start is the place behind what was written in order before, here the 5 bytes of "head:".
    EXPECT_EQ(Start, 5u);
    std::vector<uint64_t> Offsets;
    uint64_t End = Start;
    for (const std::string& Part : Parts) {
        // Each part begins where the one before it ends: offsets 5, 6 and 7926 for the first
        // three. The ranges do not overlap, so the threads can write them in any order.
        Offsets.push_back(End);
        End += Part.size();
    }
    std::vector<std::thread> Threads;
    // One string for each thread, made before the threads start, so they need no lock to record
    // their results.
    std::vector<std::string> Errors(8);
    for (size_t T = 0; T < 8; ++T)
        Threads.emplace_back([&, T] {
            // Tests K before lowering it, so the unsigned counter runs from 399 down to 0 without
            // the loop wrapping round.
            for (size_t K = Parts.size(); K-- > 0;)
                if (K % 8 == T)
                    Errors[T] += ErrorOf([&] { F->WriteAt(Offsets[K], Parts[K].data(), Parts[K].size()); }) + " ";
        });
    // All placed writes must be over before EndPlaced sets the length of the file.
    for (std::thread& T : Threads)
        T.join();
    for (const std::string& E : Errors)
        EXPECT_EQ(E.find_first_not_of("<no error> "), std::string::npos) << E;
    // What lies beyond the end is cut off, and writing in order goes on at the end.
    F->WriteAt(End, "beyond", 6);
    // Cuts off the 6 bytes of "beyond", so that ":tail" lands directly behind the last part.
    F->EndPlaced(End);
    F->Write(":tail");
    EXPECT_EQ(Dir.Read("Src/Placed.txt"), "earlier");
    F->Close();
    // Compared with == inside EXPECT_TRUE so that a failure prints the size and not many megabytes
    // of content.
    EXPECT_TRUE(Dir.Read("Src/Placed.txt") == "head:" + Whole + ":tail") << Dir.Read("Src/Placed.txt").size();
}

TEST_F(PlatformFileSystem, OnlyAPlainFileIsWrittenAtPlaces)
{
    uint64_t Start = 0;
    EXPECT_TRUE(Host.CreateTextFile(Name("Src\\New.txt"))->BeginPlaced(Start));
#ifndef _WIN32
    // A device takes its output in order, and says so.
    auto Device = Host.CreateTextFile("\\DEV\\NULL");
    Device->Write("in order");
    // The refusal is a return value and not an exception, and it leaves the file usable: the Write
    // and Close that follow go on in order.
    EXPECT_FALSE(Device->BeginPlaced(Start));
    Device->Write(" still");
    EXPECT_NO_THROW(Device->Close());
#endif
    // Nor is a file written at places once it is finished.
    auto Finished = Host.CreateTextFile(Name("Src\\Done.txt"));
    Finished->Finish();
    EXPECT_FALSE(Finished->BeginPlaced(Start));
}

TEST_F(PlatformFileSystem, CreateTextFileErrorsNameThePathAsGivenAndTheReason)
{
    // Short relative names let the expected messages be written out in full, without the temporary
    // folder's path.
    TScopedChdir InDir(Dir.Path());
    EXPECT_EQ(ErrorOf([&] { Host.CreateTextFile("OUT\\DOC.RTF"); }),
              "Cannot create file \"OUT\\DOC.RTF\": No such file or directory");
    EXPECT_EQ(ErrorOf([&] { Host.CreateTextFile("DATA\\SUB"); }), "Cannot create file \"DATA\\SUB\": Is a directory");
}

TEST_F(PlatformFileSystem, WritesToAFullDeviceFailAtWriteOrAtClose)
{
    struct stat Info;
    if (stat("/dev/full", &Info) != 0)
        GTEST_SKIP() << "no /dev/full on this host";
    const std::string Full = "\\DEV\\FULL";
    const std::string Message = "Cannot write file \"\\DEV\\FULL\": No space left on device";
    {
        auto File = Host.CreateTextFile(Full);
        File->WriteLine("fits in the buffer");
        // The short line only went into the buffer, so the device's refusal is first seen when
        // Close writes it out.
        EXPECT_EQ(ErrorOf([&] { File->Close(); }), Message);
        // The failure is reported once; after it the file counts as closed.
        EXPECT_EQ(ErrorOf([&] { File->Close(); }), "<no error>");
    }
    {
        auto File = Host.CreateTextFile(Full);
        // 70000 bytes do not fit in the buffer, so the same failure already comes from Write.
        EXPECT_EQ(ErrorOf([&] { File->Write(std::string(70000, 'x')); }), Message);
    }
    // A file destroyed without Close swallows the failure of its last flush.
    EXPECT_EQ(ErrorOf([&] { Host.CreateTextFile(Full)->WriteLine("lost"); }), "<no error>");
}

TEST_F(PlatformFileSystem, ListFilesGivesThePlainFilesOfAFolderAsSpeltThere)
{
    Dir.Write("Src/Bar.PAS", "");
    Dir.Write("Src/Deep/Below.pas", "");
    Dir.Write("Top.pas", "");
    auto Listed = [&](const std::string& Folder) {
        std::vector<std::string> Names = Host.ListFiles(Folder);
        // The order in which ListFiles gives the names is not part of what is checked.
        std::sort(Names.begin(), Names.end());
        std::string Text;
        for (const std::string& N : Names)
            Text += (Text.empty() ? "" : " ") + N;
        return Text;
    };
    // Folders are named in any case and with or without a final separator.
    EXPECT_EQ(Listed(Name("SRC\\")), "Bar.PAS Foo.pas");
    EXPECT_EQ(Listed(Name("src")), "Bar.PAS Foo.pas");
    // Src and Data lie in the same folder but are left out, and so is Below.pas in the expected
    // list of Src: folders are neither listed nor entered.
    EXPECT_EQ(Listed(Name("")), "Top.pas");
    // A folder that does not exist, or a file named as a folder, gives an empty list and no error.
    EXPECT_EQ(Listed(Name("NOSUCH\\")), "");
    EXPECT_EQ(Listed(Name("TOP.PAS\\")), "");
    {
        TScopedChdir InDir(Dir.At("Src"));
        // An empty name stands for the current folder.
        EXPECT_EQ(Listed(""), "Bar.PAS Foo.pas");
        EXPECT_EQ(Listed("..\\"), "Top.pas");
    }
    if (!OnWindows) {
        // A link counts as what it points to.
        std::filesystem::create_symlink(Dir.At("Src/Foo.pas"), Dir.At("Src/Link.pas"));
        std::filesystem::create_symlink(Dir.At("Src/Deep"), Dir.At("Src/LinkDir.pas"));
        std::filesystem::create_symlink(Dir.At("Src/Gone.pas"), Dir.At("Src/Dangling.pas"));
        // Link.pas leads to a plain file and is listed under its own name. The link to a folder
        // and the one whose target is gone are left out.
        EXPECT_EQ(Listed(Name("SRC\\")), "Bar.PAS Foo.pas Link.pas");
    }
}

TEST(PlatformExecutablePath, IsTheAbsolutePathOfTheRunningProgram)
{
    const std::string Path = ExecutablePath();
    ASSERT_FALSE(Path.empty());
    EXPECT_TRUE(std::filesystem::path(Path).is_absolute()) << Path;
    EXPECT_EQ(std::filesystem::path(Path).filename().string(), testsupport::ExecutableName("tolmar_tests"));
    EXPECT_TRUE(std::filesystem::is_regular_file(Path)) << Path;
    if (OnWindows)
        return;
    struct stat Exe, Self;
    ASSERT_EQ(stat(Path.c_str(), &Exe), 0);
    ASSERT_EQ(stat("/proc/self/exe", &Self), 0);
    // The same inode shows that the path leads to the program actually running, which an equal
    // file name alone would not prove.
    EXPECT_EQ(Exe.st_ino, Self.st_ino);
}

TEST(PlatformFileSystemSwitch, InstalledFileSystemIsUsedUntilRestored)
{
    // Declared outside the block so that it outlives Override, which has the global file system
    // refer to this very object.
    TMemoryFileSystem Memory;
    Memory.AddFile("A.PAS", "unit A;");
    {
        TFileSystemOverride Override(Memory);
        EXPECT_EQ(&FileSystem(), &Memory);
        EXPECT_EQ(FileSystem().ReadFile("A.PAS"), "unit A;");
    }
    // The cast gives null for another type, so this also fails if the memory file system were
    // still installed after the block.
    EXPECT_NE(dynamic_cast<THostFileSystem*>(&FileSystem()), nullptr);
}

} // namespace
