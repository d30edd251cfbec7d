// The host's file system on Windows: names reach the system as they are, whatever their
// separators, length or code page, and the faults Windows has of its own (a file held by
// another program, the read-only attribute, devices among the names) end in a clear error
// with the earlier file kept.

#include "platform/FileSystem.h"

#include "platform/TempFolder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <windows.h>

using testsupport::Ansi;
using testsupport::Wide;

namespace {

std::string Backslashed(std::string Path)
{
    std::replace(Path.begin(), Path.end(), '/', '\\');
    return Path;
}

template <class F>
std::string ErrorOf(F Action)
{
    try {
        Action();
    } catch (const EFileError& E) {
        return E.what();
    }
    return "<no error>";
}

bool WriteWide(const std::wstring& Path, const std::string& Content)
{
    const HANDLE File = CreateFileW(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (File == INVALID_HANDLE_VALUE)
        return false;
    DWORD Written = 0;
    const bool Ok = WriteFile(File, Content.data(), static_cast<DWORD>(Content.size()), &Written, nullptr) &&
                    Written == Content.size();
    CloseHandle(File);
    return Ok;
}

void WriteWhole(TFileSystem& Fs, const std::string& Name, const std::string& Line)
{
    auto File = Fs.CreateTextFile(Name);
    File->WriteLine(Line);
    File->Close();
}

class WindowsFileSystem : public ::testing::Test {
protected:
    void SetUp() override { Dir.Write("Src/Geo.pas", "unit Geo;"); }

    // The name as the system would keep it: the folder's path with backslashes.
    std::string Name(const std::string& Relative) const { return Backslashed(Dir.Path()) + "\\" + Relative; }

    std::string Listing(const std::string& Folder) const
    {
        std::string Names;
        for (const auto& Entry : std::filesystem::directory_iterator(Dir.At(Folder)))
            Names += Entry.path().filename().string() + " ";
        return Names;
    }

    TTempFolder Dir;
    THostFileSystem Host;
};

TEST_F(WindowsFileSystem, NamesReachTheSystemAsTheyAre)
{
    // Separators of either kind, any case, "." and ".." as Windows reads them.
    for (const char* Spelling : {"SRC\\GEO.PAS", "src/geo.pas", "Src\\..\\SRC\\.\\Geo.pas", "SRC/../Src\\GEO.PAS"}) {
        SCOPED_TRACE(Spelling);
        EXPECT_EQ(Host.ProbeFile(Name(Spelling)), TFileState::Regular);
        EXPECT_EQ(Host.ReadFile(Name(Spelling)), "unit Geo;");
        EXPECT_EQ(Host.FileIdentity(Name(Spelling)), Host.FileIdentity(Name("SRC\\GEO.PAS")));
    }
    EXPECT_NE(Host.FileIdentity(Name("SRC\\GEO.PAS")), "");
    // The system is given the whole path, marked so that no length limit applies, and
    // nothing of the name is mapped on the way.
    EXPECT_EQ(THostFileSystem::MapName(Name("src/geo.pas")), "\\\\?\\" + Name("src\\geo.pas"));
    EXPECT_EQ(Host.ProbeFile(Name("SRC")), TFileState::Directory);
    EXPECT_EQ(Host.ProbeFile(Name("SRC\\NONE.PAS")), TFileState::Missing);
    EXPECT_EQ(Host.ProbeFile(Name("NONE\\GEO.PAS")), TFileState::Missing);
    // "?" and "*" are in no file name; a name holding them names nothing.
    EXPECT_EQ(Host.ProbeFile(Name("SRC\\GE?.PAS")), TFileState::Missing);
    EXPECT_EQ(Host.ProbeFile(Name("SRC\\*.PAS")), TFileState::Missing);
    EXPECT_EQ(Host.ProbeFile(std::string("SRC\\GEO.PAS\0X", 14)), TFileState::Missing);
}

TEST_F(WindowsFileSystem, RelativeAndDriveNamesResolveAsWindowsDoes)
{
    const std::filesystem::path Old = std::filesystem::current_path();
    std::filesystem::current_path(Dir.At("Src"));
    const std::string Drive = Dir.Path().substr(0, 2);
    const std::string Read =
        Host.ReadFile("GEO.PAS") + Host.ReadFile("..\\SRC\\GEO.PAS") + Host.ReadFile(Drive + "GEO.PAS");
    WriteWhole(Host, "NEW.RTF", "new");
    std::filesystem::current_path(Old);
    EXPECT_EQ(Read, "unit Geo;unit Geo;unit Geo;");
    EXPECT_EQ(Dir.Read("Src/NEW.RTF"), "new\r\n");
}

TEST_F(WindowsFileSystem, PathsLongerThan260Characters)
{
    std::string Relative;
    while (Relative.size() < 300)
        Relative += "Folder-with-a-rather-long-name-" + std::to_string(Relative.size()) + "\\";
    ASSERT_TRUE(std::filesystem::create_directories(L"\\\\?\\" + Wide(Name(Relative))));
    const std::string Unit = Name(Relative + "UNIT.PAS");
    ASSERT_GT(Unit.size(), 300u);

    WriteWhole(Host, Unit, "unit U;");
    EXPECT_EQ(Host.ProbeFile(Unit), TFileState::Regular);
    EXPECT_EQ(Host.ReadFile(Unit), "unit U;\r\n");
    EXPECT_NE(Host.FileIdentity(Unit), "");
    WriteWhole(Host, Unit, "replaced");
    EXPECT_EQ(Host.ReadFile(Unit), "replaced\r\n");
    // Errors name the file as given, however long.
    const std::string Missing = Name(Relative + "NONE\\OUT.RTF");
    EXPECT_EQ(ErrorOf([&] { Host.CreateTextFile(Missing); }),
              "Cannot create file \"" + Missing + "\": No such file or directory");
}

TEST_F(WindowsFileSystem, UncPaths)
{
    // A server that is not there: nothing of the name exists, as on POSIX.
    const std::string Nowhere = "\\\\NO-SUCH-SERVER-TOLMAR\\SHARE\\UNIT.PAS";
    EXPECT_EQ(THostFileSystem::MapName(Nowhere), "\\\\?\\UNC\\NO-SUCH-SERVER-TOLMAR\\SHARE\\UNIT.PAS");
    EXPECT_EQ(Host.ProbeFile(Nowhere), TFileState::Missing);
    EXPECT_EQ(Host.FileIdentity(Nowhere), "");
    EXPECT_EQ(ErrorOf([&] { Host.ReadFile(Nowhere); }).rfind("Cannot open file \"" + Nowhere + "\": ", 0), 0u);
    EXPECT_EQ(ErrorOf([&] { Host.CreateTextFile(Nowhere); }).rfind("Cannot create file \"" + Nowhere + "\": ", 0), 0u);

    // A share that is there (the Wine runner of the build makes \\tolmar-test\share).
    const std::string Share = "\\\\TOLMAR-TEST\\SHARE";
    if (Host.ProbeFile(Share) != TFileState::Directory)
        GTEST_SKIP() << "no share " << Share << " on this machine";
    const std::string Unit = Share + "\\UNC-" + std::to_string(GetCurrentProcessId()) + ".PAS";
    WriteWhole(Host, Unit, "unit UNC;");
    EXPECT_EQ(Host.ProbeFile(Unit), TFileState::Regular);
    EXPECT_EQ(Host.ReadFile(Unit), "unit UNC;\r\n");
    EXPECT_EQ(Host.FileIdentity(Unit), Host.FileIdentity("\\\\?\\UNC\\tolmar-test\\share" + Unit.substr(Share.size())));
    WriteWhole(Host, Unit, "replaced");
    EXPECT_EQ(Host.ReadFile(Unit), "replaced\r\n");
    DeleteFileW(Wide(Unit).c_str());
}

TEST_F(WindowsFileSystem, NamesInTheAnsiCodePage)
{
    // "Übung" and "Ärger" in the code page of the system's narrow names.
    const std::string Uebung = Ansi(L"\u00DCbung.pas");
    const std::string Aerger = Ansi(L"\u00C4rger.rtf");
    if (Uebung.empty() || Aerger.empty())
        GTEST_SKIP() << "the ANSI code page " << GetACP() << " has no U+00DC or U+00C4";
    ASSERT_TRUE(WriteWide(Wide(Name("Src\\")) + L"\u00DCbung.pas", "unit Uebung;"));
    EXPECT_TRUE(Host.FileExists(Name("SRC\\" + Uebung)));
    EXPECT_EQ(Host.ReadFile(Name("SRC\\" + Uebung)), "unit Uebung;");
    // Upper-casing the arguments touches ASCII letters only; the system finds "ü" as "Ü".
    const std::string LowerUe = Ansi(L"\u00FC");
    if (!LowerUe.empty()) {
        EXPECT_EQ(Host.ReadFile(Name("SRC\\" + LowerUe + "BUNG.PAS")), "unit Uebung;");
    }

    WriteWhole(Host, Name("SRC\\" + Aerger), "{\\rtf1}");
    EXPECT_NE(GetFileAttributesW((Wide(Name("Src\\")) + L"\u00C4rger.rtf").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(Dir.Read("Src/" + Aerger), "{\\rtf1}\r\n");
}

TEST_F(WindowsFileSystem, ReadOnlyOutputIsRefusedAndKept)
{
    Dir.Write("Locked.rtf", "kept");
    ASSERT_TRUE(SetFileAttributesW(Wide(Name("Locked.rtf")).c_str(), FILE_ATTRIBUTE_READONLY));
    const std::string Before = Listing("");
    EXPECT_EQ(ErrorOf([&] { Host.CreateTextFile(Name("LOCKED.RTF")); }),
              "Cannot create file \"" + Name("LOCKED.RTF") + "\": Permission denied");
    EXPECT_EQ(Dir.Read("Locked.rtf"), "kept");
    EXPECT_EQ(Listing(""), Before);
}

TEST_F(WindowsFileSystem, OutputFolderThatDoesNotExist)
{
    EXPECT_EQ(ErrorOf([&] { Host.CreateTextFile(Name("NOFOLDER\\OUT.RTF")); }),
              "Cannot create file \"" + Name("NOFOLDER\\OUT.RTF") + "\": No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(Dir.At("NOFOLDER")));
}

TEST_F(WindowsFileSystem, OutputHeldByAnotherProgramIsKept)
{
    Dir.Write("Held.rtf", "earlier");
    const std::string Before = Listing("");
    // Held for reading only, writing shared: the file cannot be replaced while it is open.
    const HANDLE Held = CreateFileW(Wide(Name("Held.rtf")).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(Held, INVALID_HANDLE_VALUE);
    const std::string Error = ErrorOf([&] { WriteWhole(Host, Name("HELD.RTF"), "new"); });
    CloseHandle(Held);
    EXPECT_EQ(Error.rfind("Cannot write file \"" + Name("HELD.RTF") + "\": ", 0), 0u) << Error;
    EXPECT_EQ(Dir.Read("Held.rtf"), "earlier");
    EXPECT_EQ(Listing(""), Before) << "no temporary file is left";

    // Held with no sharing at all: refused before anything is written.
    const HANDLE Locked =
        CreateFileW(Wide(Name("Held.rtf")).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(Locked, INVALID_HANDLE_VALUE);
    const std::string Refused = ErrorOf([&] { Host.CreateTextFile(Name("HELD.RTF")); });
    CloseHandle(Locked);
    EXPECT_EQ(Refused.rfind("Cannot create file \"" + Name("HELD.RTF") + "\": ", 0), 0u) << Refused;
    EXPECT_EQ(Refused.find("Permission denied"), std::string::npos) << "the system's own reason: " << Refused;
    EXPECT_EQ(Dir.Read("Held.rtf"), "earlier");
    EXPECT_EQ(Listing(""), Before);
}

TEST_F(WindowsFileSystem, ReplacedFileKeepsItsSpellingAndAttributes)
{
    Dir.Write("Help.Rtf", "earlier");
    ASSERT_TRUE(SetFileAttributesW(Wide(Name("Help.Rtf")).c_str(), FILE_ATTRIBUTE_HIDDEN));
    WriteWhole(Host, Name("HELP.RTF"), "whole");
    EXPECT_EQ(Dir.Read("Help.Rtf"), "whole\r\n");
    EXPECT_NE(Listing("").find("Help.Rtf "), std::string::npos) << Listing("");
    const DWORD Attributes = GetFileAttributesW(Wide(Name("Help.Rtf")).c_str());
    ASSERT_NE(Attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(Attributes & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(WindowsFileSystem, DevicesAreNoPlainFiles)
{
    // Reading a console would wait for a user; such names are never read.
    for (const char* Device : {"NUL", "CON"}) {
        SCOPED_TRACE(Device);
        EXPECT_EQ(Host.ProbeFile(Device), TFileState::Special);
        EXPECT_FALSE(Host.FileExists(Device));
        EXPECT_EQ(ErrorOf([&] { Host.ReadFile(Device); }),
                  "Cannot open file \"" + std::string(Device) + "\": Not a plain file");
    }
    // Output to a device goes to it directly.
    EXPECT_EQ(ErrorOf([&] { WriteWhole(Host, "NUL", std::string(100000, 'x')); }), "<no error>");
}

} // namespace
