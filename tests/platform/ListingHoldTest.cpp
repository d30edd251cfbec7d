// Creating files while the listings are held: the folder is listed once and kept up to
// date with what the run creates, and names still match without regard to case.

#include "platform/FileSystem.h"

#include "platform/TempFolder.h"
#include "support/HostSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class PlatformListingHold : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir.Write("Out/Existing.HTML", "old");
        Dir.Write("Out/abc.txt", "lower");
        Dir.Write("Out/ABC.TXT", "upper");
    }

    std::string Name(const std::string& Relative) const
    {
        std::string Path = Dir.Path() + "/" + Relative;
        for (char& C : Path)
            if (C == '/')
                C = '\\';
        return Path;
    }
    void Create(const std::string& Relative, const std::string& Text)
    {
        auto File = Host.CreateTextFile(Name(Relative));
        File->Write(Text);
        File->Close();
    }
    std::string Names() const
    {
        std::string Names;
        for (const auto& Entry : std::filesystem::directory_iterator(Dir.At("Out")))
            Names += Entry.path().filename().string() + " ";
        return Names;
    }

    TTempFolder Dir;
    THostFileSystem Host;
};

TEST_F(PlatformListingHold, FilesCreatedWhileHeldAreFoundInAnyCase)
{
    SKIP_ON_WINDOWS("the mapping of names onto a POSIX host");
    Host.HoldListings();
    Create("out\\existing.html", "replaced");
    Create("OUT\\Abc.Txt", "first in byte order");
    Create("Out\\New.html", "new");
    Create("OUT\\NEW.HTML", "new again");
    Create("out\\abc.txt", "exact");
    EXPECT_EQ(Host.ProbeFile(Name("oUt\\nEw.HtMl")), TFileState::Regular);
    EXPECT_EQ(Host.ProbeFile(Name("Out\\Missing.html")), TFileState::Missing);
    Host.ReleaseListings();
    EXPECT_EQ(Dir.Read("Out/Existing.HTML"), "replaced");
    EXPECT_EQ(Dir.Read("Out/ABC.TXT"), "first in byte order");
    EXPECT_EQ(Dir.Read("Out/abc.txt"), "exact");
    EXPECT_EQ(Dir.Read("Out/New.html"), "new again");
    EXPECT_EQ(Names().find("NEW.HTML"), std::string::npos) << Names();
}

TEST_F(PlatformListingHold, AFileCreatedAsNamedWhileHeldLeavesNoOldSpellingBehind)
{
    SKIP_ON_WINDOWS("the mapping of names onto a POSIX host");
    Host.HoldListings();
    // Listed now, with the old spelling in it.
    EXPECT_EQ(Host.ProbeFile(Name("out\\existing.html")), TFileState::Regular);
    {
        // A spelling after the old one in byte order, which a lookup would otherwise prefer.
        auto File = Host.CreateTextFileAsNamed(Name("Out\\existing.html"));
        File->Write("renamed");
        File->Close();
    }
    // The next file of that name replaces the one that is there, not the spelling removed.
    Create("out\\EXISTING.HTML", "again");
    Host.ReleaseListings();
    EXPECT_EQ(Dir.Read("Out/existing.html"), "again");
    EXPECT_EQ(Names().find("Existing.HTML"), std::string::npos) << Names();
}

TEST_F(PlatformListingHold, AHeldListingIsReadOnceAndLetGoWithTheLastHold)
{
    SKIP_ON_WINDOWS("the mapping of names onto a POSIX host");
    Host.HoldListings();
    Host.HoldListings();
    Create("Out\\First.html", "1");
    // Made behind the tool's back after the folder was listed: the held listing does not
    // have it, so the new name is used as written.
    Dir.Write("Out/Behind.html", "outside");
    Create("OUT\\BEHIND.HTML", "unseen");
    Host.ReleaseListings();
    Dir.Write("Out/Later.html", "outside");
    Create("OUT\\LATER.HTML", "still held");
    Host.ReleaseListings();
    Dir.Write("Out/Last.html", "outside");
    Create("OUT\\LAST.HTML", "seen");
    EXPECT_EQ(Dir.Read("Out/BEHIND.HTML"), "unseen");
    EXPECT_EQ(Dir.Read("Out/LATER.HTML"), "still held");
    EXPECT_EQ(Dir.Read("Out/Last.html"), "seen");
    EXPECT_EQ(Names().find("LAST.HTML"), std::string::npos) << Names();
}

} // namespace
