#pragma once

#include "platform/FileSystem.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

/// An in-memory file system for tests. Names are compared exactly as given (no case
/// folding, no separator mapping). Files created through CreateTextFile can be read back
/// with Content; writes go straight into the content, without a buffer. An open text
/// file shares its content with the system, so either may outlive the other.
class TMemoryFileSystem : public TFileSystem {
public:
    bool FileExists(const std::string& Name) override;
    std::string ReadFile(const std::string& Name) override;
    std::unique_ptr<TTextFile> CreateTextFile(const std::string& Name) override;

    /// Adds or replaces a readable file.
    void AddFile(const std::string& Name, const std::string& Content);
    /// A directory: FileExists is false, ReadFile raises "Is a directory".
    void AddDirectory(const std::string& Name);
    /// A file that exists but cannot be read: ReadFile raises "Permission denied".
    void AddUnreadableFile(const std::string& Name);
    /// CreateTextFile of Name raises "No such file or directory" (its folder is missing).
    void BlockCreate(const std::string& Name);
    /// CreateTextFile of Name succeeds, but the device holds only Capacity bytes: the
    /// Write that passes it keeps what fits and raises "No space left on device".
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
    /// Names given to CreateTextFile, in call order (also the failed ones).
    const std::vector<std::string>& CreatedNames() const { return FCreated; }
    /// Names given to ReadFile, in call order (also the failed ones).
    const std::vector<std::string>& ReadNames() const { return FRead; }

    struct TNode {
        enum TKind { nkFile, nkDirectory, nkUnreadable } Kind = nkFile;
        std::string Content;
        bool Created = false;
        bool Closed = false;
    };

private:
    struct TCreatePolicy {
        bool Blocked = false;
        bool Limited = false;
        size_t Capacity = 0;
        bool CloseFails = false;
    };

    std::map<std::string, std::shared_ptr<TNode>> FNodes;
    std::map<std::string, TCreatePolicy> FPolicies;
    std::vector<std::string> FCreated;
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
