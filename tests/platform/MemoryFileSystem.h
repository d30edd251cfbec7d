#pragma once

#include "platform/FileSystem.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

/// An in-memory file system for tests. Names are compared exactly as given (no case
/// folding, no separator mapping). A text file collects what is written, without a
/// buffer, and takes the place of the file of its name at Close, as on the host; until
/// then Content shows the earlier file and Written what the open one holds so far. Units
/// are read on several threads at once: its operations take a lock, as the host's do.
class TMemoryFileSystem : public TFileSystem {
public:
    TFileState ProbeFile(const std::string& Name) override;
    std::string ReadFile(const std::string& Name) override;
    std::unique_ptr<TTextFile> CreateTextFile(const std::string& Name) override;
    /// The name upper-cased with "\\" for "/", as if the names were mapped as on the host.
    std::string FileIdentity(const std::string& Name) override;
    /// The files (readable or not) whose name is Folder followed by a name without a
    /// separator, in reverse order of their names, so that a caller relying on the order
    /// of a listing shows.
    std::vector<std::string> ListFiles(const std::string& Folder) override;

    /// Adds or replaces a readable file.
    void AddFile(const std::string& Name, const std::string& Content);
    /// A directory: FileExists is false, ReadFile raises "Is a directory".
    void AddDirectory(const std::string& Name);
    /// A pipe or device: FileExists is false, ReadFile raises "Not a plain file".
    void AddSpecialFile(const std::string& Name);
    /// A file that exists but cannot be read: ReadFile raises "Permission denied".
    void AddUnreadableFile(const std::string& Name);
    /// CreateTextFile of Name raises "No such file or directory" (its folder is missing).
    void BlockCreate(const std::string& Name);
    /// CreateTextFile of Name succeeds, but the device holds only Capacity bytes: the
    /// Write that passes it raises "No space left on device".
    void SetCapacity(const std::string& Name, size_t Capacity);
    /// CreateTextFile of Name succeeds and writes are kept, but Close raises "No space
    /// left on device" as a buffered file does when its last flush fails. The destructor
    /// of a file that was not closed raises nothing, as on the host.
    void FailAtClose(const std::string& Name);

    /// True when a file or directory of that name is known.
    bool Contains(const std::string& Name) const;
    /// The content of a file (added or created); empty for an unknown name.
    std::string Content(const std::string& Name) const;
    /// True when a file was created under Name and has been closed since.
    bool IsClosed(const std::string& Name) const;
    /// What the text file last created under Name holds (also after a failure), and
    /// whether it is still open.
    std::string Written(const std::string& Name) const;
    bool IsOpen(const std::string& Name) const;
    /// Names given to CreateTextFile, in call order (also the failed ones).
    const std::vector<std::string>& CreatedNames() const { return FCreated; }
    /// Names of the text files put in place (Close), in the order they were.
    std::vector<std::string> CommittedNames() const
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        return FCommitted;
    }
    /// Names given to ReadFile, in call order (also the failed ones).
    const std::vector<std::string>& ReadNames() const { return FRead; }

    struct TNode {
        enum TKind { nkFile, nkDirectory, nkUnreadable, nkSpecial } Kind = nkFile;
        std::string Content;
        bool Created = false;
        bool Closed = false;
    };
    /// Puts Node in place under Name (what a text file's Close does).
    void Commit(const std::string& Name, std::shared_ptr<TNode> Node)
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        FNodes[Name] = std::move(Node);
        FCommitted.push_back(Name);
    }

private:
    mutable std::mutex FMutex;
    struct TCreatePolicy {
        bool Blocked = false;
        bool Limited = false;
        size_t Capacity = 0;
        bool CloseFails = false;
    };

    std::map<std::string, std::shared_ptr<TNode>> FNodes;
    /// The text file last created under each name, committed or not.
    std::map<std::string, std::shared_ptr<TNode>> FPending;
    std::map<std::string, TCreatePolicy> FPolicies;
    std::vector<std::string> FCreated;
    std::vector<std::string> FCommitted;
    std::vector<std::string> FRead;
};

/// Installs a file system for the lifetime of the guard and restores the host's after.
class TFileSystemOverride {
public:
    explicit TFileSystemOverride(TFileSystem& FS) { SetFileSystem(&FS); }
    ~TFileSystemOverride() { SetFileSystem(nullptr); }
    TFileSystemOverride(const TFileSystemOverride&) = delete;
    TFileSystemOverride& operator=(const TFileSystemOverride&) = delete;
};
