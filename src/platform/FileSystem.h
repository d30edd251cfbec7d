#pragma once

#include <memory>
#include <stdexcept>
#include <string>

/// A file that exists but cannot be read, or an output that cannot be created or
/// written. The message names the path and the system's reason.
class EFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A text file open for writing, buffered. Errors raise EFileError naming the file.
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
    /// Flushes and closes; later writes are errors. Safe to call twice.
    virtual void Close() = 0;
};

/// Where the model tests, reads and creates files. Names are given as the system keeps
/// them (backslashes); only an implementation knows how they map onto the host.
class TFileSystem {
public:
    virtual ~TFileSystem() = default;
    /// True when a file (not a directory) of that name exists.
    virtual bool FileExists(const std::string& Name) = 0;
    /// The whole content; raises EFileError when the file cannot be read.
    virtual std::string ReadFile(const std::string& Name) = 0;
    /// Creates or replaces a text file; raises EFileError when it cannot be created.
    virtual std::unique_ptr<TTextFile> CreateTextFile(const std::string& Name) = 0;
};

/// The host's file system: every "\" becomes "/", and each path component is looked
/// up in its directory without regard to ASCII case (an exact match first, else the
/// first matching entry in byte order); a component that does not exist is used as
/// written.
class THostFileSystem : public TFileSystem {
public:
    bool FileExists(const std::string& Name) override;
    std::string ReadFile(const std::string& Name) override;
    std::unique_ptr<TTextFile> CreateTextFile(const std::string& Name) override;

    /// The host path that a name maps to.
    static std::string MapName(const std::string& Name);
};

/// The file system in use; the host's unless a test installed another.
TFileSystem& FileSystem();
/// Installs FS (not owned) as the file system in use; null restores the host's.
void SetFileSystem(TFileSystem* FS);

/// The real path of the running program.
std::string ExecutablePath();
