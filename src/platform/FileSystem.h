#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

/// A file that exists but cannot be read, or an output that cannot be created or
/// written. The message names the path and the system's reason.
class EFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Builds the EFileError "Cannot <What> file "<Name>": <the system's text for Error>".
EFileError FileError(const char* What, const std::string& Name, int Error);

/// Texts longer than this cannot be scanned: token positions are 32-bit.
constexpr size_t MaxTextSize = 0x7FFFFFFE;

/// What a name is on the file system.
enum class TFileState {
    Missing,     ///< nothing of that name
    Regular,     ///< a plain file
    Directory,   ///< a folder
    Special,     ///< a pipe, device or socket: never read, it may block or never end
    Inaccessible ///< the system could not say (no right to search a folder, ...)
};

/// A text file open for writing, buffered. The file of that name is replaced whole when
/// Close succeeds, or not at all: what was written goes to a file of its own until then.
/// Errors raise EFileError naming the file.
class TTextFile {
public:
    virtual ~TTextFile() = default;
    /// Writes Text followed by CR LF.
    void WriteLine(const std::string& Text)
    {
        Write(Text);
        Write("\r\n", 2);
    }
    void Write(const std::string& Text) { Write(Text.data(), Text.size()); }
    virtual void Write(const char* Data, size_t Size) = 0;
    /// Flushes, closes and puts the file in place of any earlier one of the name; later
    /// writes are errors. Safe to call twice.
    virtual void Close() = 0;
    /// Gives up what was written; an earlier file of the name keeps its content. Raises
    /// nothing; a file destroyed without Close is discarded.
    virtual void Discard() = 0;
    /// Completes what was written without putting it in place yet: Close then only puts it
    /// there, Discard gives it up. A set of files written one after the other can so
    /// replace the earlier set together, holding no buffer or handle meanwhile.
    virtual void Finish() {}

    /// Writes at places given by the caller, from several threads at once. BeginPlaced
    /// writes what is buffered and, where the file takes such writes (a plain file, not a
    /// pipe or device), sets Offset to where the next Write would go and returns true;
    /// otherwise it returns false and the file is written in order only. Then WriteAt
    /// writes parts at places that do not overlap, each on the file when it returns, until
    /// EndPlaced(End) cuts off what lies at or beyond End and lets the next Write go on
    /// there. Errors raise EFileError naming the file.
    virtual bool BeginPlaced(uint64_t& Offset)
    {
        (void)Offset;
        return false;
    }
    virtual void WriteAt(uint64_t Offset, const char* Data, size_t Size);
    virtual void EndPlaced(uint64_t End);
};

/// Runs Steps, which write F, and puts F in place when every step succeeded; otherwise gives
/// up what was written, so that an earlier file of the name stays as it was, and lets the
/// error go on.
template <class TSteps>
void WriteWhole(TTextFile& F, TSteps&& Steps)
{
    try {
        Steps();
    } catch (...) {
        F.Discard();
        throw;
    }
    F.Close();
}

/// Where the model tests, reads and creates files. Names are given as the system keeps
/// them (backslashes); only an implementation knows how they map onto the host.
class TFileSystem {
public:
    virtual ~TFileSystem() = default;
    /// What the name is.
    virtual TFileState ProbeFile(const std::string& Name) = 0;
    /// True when a plain file of that name exists.
    bool FileExists(const std::string& Name) { return ProbeFile(Name) == TFileState::Regular; }
    /// The whole content of a plain file; raises EFileError when the file cannot be read,
    /// is no plain file, or is too large to scan (MaxTextSize).
    virtual std::string ReadFile(const std::string& Name) = 0;
    /// Creates or replaces a text file; raises EFileError when it cannot be created.
    virtual std::unique_ptr<TTextFile> CreateTextFile(const std::string& Name) = 0;
    /// The same, but the file is put in place under its name spelt as given: an earlier
    /// file whose name differs only in letter case is replaced by it, for output that
    /// other files name by that spelling.
    virtual std::unique_ptr<TTextFile> CreateTextFileAsNamed(const std::string& Name) { return CreateTextFile(Name); }
    /// A text that is the same for every name of one file (links, other spellings) and
    /// differs between files; empty when the file cannot be found.
    virtual std::string FileIdentity(const std::string& Name) = 0;
    /// While a hold lasts (holds nest), each folder looked at is listed once and its
    /// listing kept up to date as files are created in it, so that creating many files in
    /// one folder does not list it again for each; what another program changes there
    /// meanwhile may go unseen. The base keeps nothing.
    virtual void HoldListings() {}
    virtual void ReleaseListings() {}
    /// The names of the plain files in the folder Folder ("" is the current folder), each
    /// as it is spelt there, following links, in no particular order; empty when the
    /// folder does not exist or cannot be read.
    virtual std::vector<std::string> ListFiles(const std::string& Folder) = 0;
};

/// The host's file system. On POSIX every "\" becomes "/", and each path component is
/// looked up in its directory without regard to ASCII case (an exact match first, else
/// the first matching entry in byte order); a component that does not exist is used as
/// written. On Windows a name goes to the system as it is, made absolute and read in the
/// ANSI code page; the system ignores case itself.
class THostFileSystem : public TFileSystem {
public:
    TFileState ProbeFile(const std::string& Name) override;
    std::string ReadFile(const std::string& Name) override;
    /// Writes to a new file and renames it over the target at Close; a target that is a
    /// pipe or device is written directly. On POSIX the first thread to make a file in a
    /// folder makes its new files beside their targets, and every other thread in a hidden
    /// folder of its own inside the target's folder (removed when its last file has left
    /// it), so that threads that create many files in one folder do not wait for each
    /// other; where no such folder can be made, beside the target. Where the system swaps two
    /// files in one step, an earlier target of 16 MB or more is swapped out and removed on
    /// a thread of its own, which the process waits for when it ends.
    std::unique_ptr<TTextFile> CreateTextFile(const std::string& Name) override;
    std::unique_ptr<TTextFile> CreateTextFileAsNamed(const std::string& Name) override;
    std::string FileIdentity(const std::string& Name) override;
    void HoldListings() override;
    void ReleaseListings() override;
    /// On Windows a name the ANSI code page cannot hold is given by its short name where
    /// the volume keeps one, else with "?" for what is lost, which names no file.
    std::vector<std::string> ListFiles(const std::string& Folder) override;

    /// The host path that a name maps to (on Windows the full "\\?\" path).
    static std::string MapName(const std::string& Name);
};

/// The file system in use; the host's unless a test installed another.
TFileSystem& FileSystem();
/// Installs FS (not owned) as the file system in use; null restores the host's.
void SetFileSystem(TFileSystem* FS);

/// Holds the listings of the file system in use (TFileSystem::HoldListings) while it lives.
class TListingHold {
public:
    TListingHold() : FFS(FileSystem()) { FFS.HoldListings(); }
    ~TListingHold() { FFS.ReleaseListings(); }
    TListingHold(const TListingHold&) = delete;
    TListingHold& operator=(const TListingHold&) = delete;

private:
    TFileSystem& FFS;
};

/// The real path of the running program.
std::string ExecutablePath();
