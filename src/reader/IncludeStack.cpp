#include "reader/IncludeStack.h"

#include "platform/FileNames.h"
#include "platform/FileSystem.h"
#include "reader/SourceText.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Include files nest this deep at most (the unit file not counted), which also stops the
// cycles that the identity test cannot see.
constexpr size_t MaxIncludeDepth = 32;
// Include files parsed for one unit at most: a tree of files that each name the next
// twice would otherwise double the work with every level.
constexpr size_t MaxIncludeFiles = 4096;

/// Whether an include file is there to be read; one that exists but cannot be looked at
/// counts, so that reading it reports its error.
bool IsThere(const std::string& Path)
{
    const TFileState State = FileSystem().ProbeFile(Path);
    return State == TFileState::Regular || State == TFileState::Inaccessible;
}

std::string InFolder(const std::string& Folder, const std::string& FileName)
{
    if (Folder.empty() || IsPathDelimiter(Folder.back()))
        return Folder + FileName;
    return Folder + '\\' + FileName;
}

} // namespace

std::string TIncludeStack::Locate(const std::string& FileName) const
{
    std::string Path = FUnitFolder + FileName;
    if (IsThere(Path))
        return Path;
    if (FReading.LooksBesideIncluder() && FChain.size() > 1 && FFolder != FUnitFolder) {
        const std::string Beside = FFolder + FileName;
        if (IsThere(Beside))
            return Beside;
    }
    for (const std::string& Folder : FOptions.IncludeFolders) {
        const std::string InIncludeFolder = InFolder(Folder, FileName);
        if (IsThere(InIncludeFolder))
            return InIncludeFolder;
    }
    return Path;
}

std::string TIncludeStack::ShownName(const std::string& FileName, const std::string& Path) const
{
    std::string Shown = FileName;
    // Never a folder of the host (an include folder's): the help reads the same anywhere.
    if (Path != FUnitFolder + FileName && FChain.size() > 1 && Path == FFolder + FileName &&
        FFolder.compare(0, FUnitFolder.size(), FUnitFolder) == 0) {
        const std::string Below = FFolder.substr(FUnitFolder.size());
        if (!Below.empty() && !IsPathDelimiter(Below[0]) && Below.find(':') == std::string::npos)
            Shown = Below + FileName;
    }
    for (char& C : Shown)
        if (C == '/')
            C = '\\';
    return Shown;
}

bool TIncludeStack::Open(const std::string& Path, std::string& Text, std::string& Identity)
{
    auto Notify = [this](const std::string& Message) { FOptions.Tell(0, Message); };
    // A file that exists but cannot be looked at is read, so that its error is reported.
    const TFileState State = FileSystem().ProbeFile(Path);
    if (State != TFileState::Regular && State != TFileState::Inaccessible) {
        if (FReading.MissingIncludeFails())
            FOptions.Tell(FOptions.FaultLevel, "ERROR: Unable to locate include file: " + Path);
        else
            Notify("Unable to locate include file: " + Path);
        return false;
    }
    // The same file under another spelling, or through a link, is the same file.
    Identity = FileSystem().FileIdentity(Path);
    bool Recursive = false;
    for (const std::string& Open : FChain)
        if (!Identity.empty() && Open == Identity)
            Recursive = true;
    if (Recursive) {
        Notify("Skipping recursive include file: " + Path);
        return false;
    }
    if (FChain.size() > MaxIncludeDepth) {
        Notify("Skipping include file nested deeper than " + std::to_string(MaxIncludeDepth) + ": " + Path);
        return false;
    }
    if (FCount >= MaxIncludeFiles) {
        Notify("Skipping include file beyond " + std::to_string(MaxIncludeFiles) + " in one unit: " + Path);
        return false;
    }
    ++FCount;
    Notify("Adding include file: " + Path);
    std::vector<std::string> Faults;
    Text = LoadSourceText(Path, FOptions.Reading, Faults);
    for (const std::string& Fault : Faults)
        FOptions.Tell(FOptions.FaultLevel, "ERROR: Include file " + Path + ": " + Fault);
    return true;
}

TIncludeStack::TEntered::TEntered(TIncludeStack& Stack, const std::string& Identity, const std::string& Path)
    : FStack(Stack), FFolder(std::move(Stack.FFolder))
{
    FStack.FChain.push_back(Identity);
    FStack.FFolder = ExtractFilePath(Path);
}

TIncludeStack::TEntered::~TEntered()
{
    FStack.FChain.pop_back();
    FStack.FFolder = std::move(FFolder);
}
