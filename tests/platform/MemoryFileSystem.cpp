/*
 * Keeps files as nodes in maps and plays the faults a test has set up. CreateTextFile makes a
 * fresh node, enters it in FPending and shares it with a TMemoryTextFile; writes go into that
 * node, and a successful Close hands it to Commit, which puts it into FNodes, where reads and
 * listings look. Capacity and failure settings are copied when the file is created, so they must
 * be set before that. FMutex guards the maps, while writes at places take a lock of their own text
 * file. The file system must outlive a text file that is still to be closed.
 */
#include "platform/MemoryFileSystem.h"

#include "platform/NameCollation.h"

#include <mutex>

namespace {

// Message("open", "A.PAS", "Is a directory") gives: Cannot open file "A.PAS": Is a directory.
std::string Message(const char* What, const std::string& Name, const char* Reason)
{
    return std::string("Cannot ") + What + " file \"" + Name + "\": " + Reason;
}

class TMemoryTextFile : public TTextFile {
public:
    TMemoryTextFile(TMemoryFileSystem& Files, std::shared_ptr<TMemoryFileSystem::TNode> Node, std::string Name,
                    bool Limited, size_t Capacity, bool CloseFails)
        : FFiles(Files), FNode(std::move(Node)), FName(std::move(Name)), FLimited(Limited), FCapacity(Capacity),
          FCloseFails(CloseFails)
    {
    }
    // A file dropped without Close is never committed, so the earlier file of its name stays in
    // FNodes.
    ~TMemoryTextFile() override { Discard(); }

    void Write(const char* Data, size_t Size) override
    {
        if (FNode->Closed)
            throw EFileError(Message("write", FName, "Bad file descriptor"));
        // What still fits is kept before the error: with a capacity of 10 and 8 bytes held, a
        // write of 5 adds 2 and then raises.
        if (FLimited && FNode->Content.size() + Size > FCapacity) {
            FNode->Content.append(Data, FCapacity - FNode->Content.size());
            throw EFileError(Message("write", FName, "No space left on device"));
        }
        FNode->Content.append(Data, Size);
    }

    // Written at places as a plain file is, from several threads at once. The device
    // counts the bytes it holds, wherever they are: a part written far ahead takes room
    // that the parts before it then lack, and the part that passes the capacity is cut.
    bool BeginPlaced(uint64_t& Offset) override
    {
        if (FNode->Closed)
            return false;
        // Placed parts start behind what Write has already appended, and those bytes count towards
        // the capacity.
        Offset = FNode->Content.size();
        FHeld = FNode->Content.size();
        return true;
    }
    void WriteAt(uint64_t Offset, const char* Data, size_t Size) override
    {
        // Growing Content can move its bytes, so even parts at separate places must be written one
        // at a time.
        std::lock_guard<std::mutex> Lock(FPlacedMutex);
        if (FNode->Closed)
            throw EFileError(Message("write", FName, "Bad file descriptor"));
        const size_t At = static_cast<size_t>(Offset);
        // With a capacity of 10, a part of 6 at offset 20 makes FHeld 6; a part of 6 at offset 0
        // then fits only 4 bytes and raises. Content is 26 long by then, which is why its size
        // cannot serve as the count.
        const bool Full = FLimited && FHeld + Size > FCapacity;
        const size_t Fits = Full ? FCapacity - FHeld : Size;
        // Fills the gap before a part that arrives early with zero bytes; replace would throw if
        // At lay past the end.
        if (FNode->Content.size() < At + Fits)
            FNode->Content.resize(At + Fits, '\0');
        FNode->Content.replace(At, Fits, Data, Fits);
        FHeld += Fits;
        if (Full)
            throw EFileError(Message("write", FName, "No space left on device"));
    }
    // The parts before End are all written when the writing at places ends.
    void EndPlaced(uint64_t End) override
    {
        std::lock_guard<std::mutex> Lock(FPlacedMutex);
        // Cuts off whatever lies past End, so that a later Write goes on from there.
        FNode->Content.resize(static_cast<size_t>(End), '\0');
        FHeld = FNode->Content.size();
    }

    void Close() override
    {
        if (FNode->Closed)
            return;
        // Set before the failure is raised: a second Close then returns quietly, and the node is
        // neither committed nor open to more writes.
        FNode->Closed = true;
        if (FCloseFails)
            throw EFileError(Message("write", FName, "No space left on device"));
        FFiles.Commit(FName, FNode);
    }

    void Discard() override { FNode->Closed = true; }

private:
    TMemoryFileSystem& FFiles;
    std::shared_ptr<TMemoryFileSystem::TNode> FNode;
    std::string FName;
    bool FLimited;
    size_t FCapacity;
    bool FCloseFails;
    // Guards Content and FHeld in WriteAt and EndPlaced only; Write, BeginPlaced and Close must
    // not run at the same time as those.
    std::mutex FPlacedMutex;
    size_t FHeld = 0;
};

} // namespace

TFileState TMemoryFileSystem::ProbeFile(const std::string& Name)
{
    std::lock_guard<std::mutex> Lock(FMutex);
    auto It = FNodes.find(Name);
    if (It == FNodes.end())
        return TFileState::Missing;
    switch (It->second->Kind) {
    case TNode::nkDirectory:
        return TFileState::Directory;
    case TNode::nkSpecial:
        return TFileState::Special;
    // An unreadable file counts as Regular here; only ReadFile refuses it.
    default:
        return TFileState::Regular;
    }
}

std::string TMemoryFileSystem::FileIdentity(const std::string& Name)
{
    std::lock_guard<std::mutex> Lock(FMutex);
    // As the host maps names: letter case and the kind of separator do not tell files apart.
    if (FNodes.count(Name) == 0)
        return std::string();
    std::string Identity = UpperCase(Name);
    for (char& C : Identity)
        if (C == '/')
            C = '\\';
    return Identity;
}

std::vector<std::string> TMemoryFileSystem::ListFiles(const std::string& Folder)
{
    std::lock_guard<std::mutex> Lock(FMutex);
    std::vector<std::string> Names;
    for (auto It = FNodes.rbegin(); It != FNodes.rend(); ++It) {
        const std::string& Name = It->first;
        const TNode::TKind Kind = It->second->Kind;
        // Folder is compared as a plain prefix and must end with its separator: "Src\" lists
        // "Src\A.PAS" as "A.PAS" but not "Src\Sub\B.PAS", while "Src" finds neither.
        if (Name.size() > Folder.size() && Name.compare(0, Folder.size(), Folder) == 0 &&
            Name.find_first_of("\\/", Folder.size()) == std::string::npos &&
            (Kind == TNode::nkFile || Kind == TNode::nkUnreadable))
            Names.push_back(Name.substr(Folder.size()));
    }
    return Names;
}

std::string TMemoryFileSystem::ReadFile(const std::string& Name)
{
    std::lock_guard<std::mutex> Lock(FMutex);
    FRead.push_back(Name);
    auto It = FNodes.find(Name);
    if (It == FNodes.end())
        throw EFileError(Message("open", Name, "No such file or directory"));
    switch (It->second->Kind) {
    case TNode::nkDirectory:
        throw EFileError(Message("open", Name, "Is a directory"));
    case TNode::nkUnreadable:
        throw EFileError(Message("open", Name, "Permission denied"));
    case TNode::nkSpecial:
        throw EFileError(Message("open", Name, "Not a plain file"));
    case TNode::nkFile:
        break;
    }
    return It->second->Content;
}

std::unique_ptr<TTextFile> TMemoryFileSystem::CreateTextFile(const std::string& Name)
{
    std::lock_guard<std::mutex> Lock(FMutex);
    FCreated.push_back(Name);
    // Looked up without operator[], which would add an empty policy for each name created.
    const TCreatePolicy Policy = FPolicies.count(Name) ? FPolicies.at(Name) : TCreatePolicy{};
    auto It = FNodes.find(Name);
    if (Policy.Blocked)
        throw EFileError(Message("create", Name, "No such file or directory"));
    // Special and unreadable nodes do not stop creation; Close replaces them with an ordinary
    // file.
    if (It != FNodes.end() && It->second->Kind == TNode::nkDirectory)
        throw EFileError(Message("create", Name, "Is a directory"));
    // A node of its own, put in place at Close.
    auto Node = std::make_shared<TNode>();
    Node->Created = true;
    // Reached only when creation succeeds, so after a refusal Written still shows the previous
    // text file of that name.
    FPending[Name] = Node;
    return std::make_unique<TMemoryTextFile>(*this, Node, Name, Policy.Limited, Policy.Capacity, Policy.CloseFails);
}

void TMemoryFileSystem::AddFile(const std::string& Name, const std::string& Content)
{
    std::lock_guard<std::mutex> Lock(FMutex);
    auto Node = std::make_shared<TNode>();
    Node->Content = Content;
    Node->Closed = true;
    FNodes[Name] = Node;
}

void TMemoryFileSystem::AddDirectory(const std::string& Name)
{
    std::lock_guard<std::mutex> Lock(FMutex);
    auto Node = std::make_shared<TNode>();
    Node->Kind = TNode::nkDirectory;
    FNodes[Name] = Node;
}

void TMemoryFileSystem::AddSpecialFile(const std::string& Name)
{
    std::lock_guard<std::mutex> Lock(FMutex);
    auto Node = std::make_shared<TNode>();
    Node->Kind = TNode::nkSpecial;
    FNodes[Name] = Node;
}

void TMemoryFileSystem::AddUnreadableFile(const std::string& Name)
{
    std::lock_guard<std::mutex> Lock(FMutex);
    auto Node = std::make_shared<TNode>();
    Node->Kind = TNode::nkUnreadable;
    FNodes[Name] = Node;
}

void TMemoryFileSystem::BlockCreate(const std::string& Name)
{
    std::lock_guard<std::mutex> Lock(FMutex);
    // operator[] adds a default policy if there is none, so several faults can be set for one
    // name.
    FPolicies[Name].Blocked = true;
}

void TMemoryFileSystem::SetCapacity(const std::string& Name, size_t Capacity)
{
    std::lock_guard<std::mutex> Lock(FMutex);
    TCreatePolicy& Policy = FPolicies[Name];
    // A flag apart from the number, since a capacity of 0 is a real limit: the first byte written
    // already fails.
    Policy.Limited = true;
    Policy.Capacity = Capacity;
}

void TMemoryFileSystem::FailAtClose(const std::string& Name)
{
    std::lock_guard<std::mutex> Lock(FMutex);
    FPolicies[Name].CloseFails = true;
}

bool TMemoryFileSystem::Contains(const std::string& Name) const
{
    std::lock_guard<std::mutex> Lock(FMutex);
    return FNodes.count(Name) != 0;
}

std::string TMemoryFileSystem::Content(const std::string& Name) const
{
    std::lock_guard<std::mutex> Lock(FMutex);
    auto It = FNodes.find(Name);
    return It == FNodes.end() ? std::string() : It->second->Content;
}

bool TMemoryFileSystem::IsClosed(const std::string& Name) const
{
    std::lock_guard<std::mutex> Lock(FMutex);
    auto It = FPending.find(Name);
    // Also true after a failed Close or a discard; CommittedNames tells whether the file was put
    // in place. A file from AddFile alone gives false.
    return It != FPending.end() && It->second->Closed;
}

std::string TMemoryFileSystem::Written(const std::string& Name) const
{
    std::lock_guard<std::mutex> Lock(FMutex);
    auto It = FPending.find(Name);
    // FMutex covers the map, not the bytes a text file is adding, so call this while no thread is
    // writing to that file.
    return It == FPending.end() ? std::string() : It->second->Content;
}

bool TMemoryFileSystem::IsOpen(const std::string& Name) const
{
    std::lock_guard<std::mutex> Lock(FMutex);
    auto It = FPending.find(Name);
    // A name never created is neither open nor closed: both queries return false.
    return It != FPending.end() && !It->second->Closed;
}
