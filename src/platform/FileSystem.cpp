#include "platform/FileSystem.h"

#include "platform/NameCollation.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void RaiseFileError(const char* What, const std::string& Name, int Error)
{
    throw EFileError(std::string("Cannot ") + What + " file \"" + Name + "\": " + std::strerror(Error));
}

// A listing of one directory, kept while the directory is unchanged: every entry, and for
// each name folded to upper case the first matching entry in byte order.
struct TDirListing {
    dev_t Device = 0;
    ino_t Inode = 0;
    struct timespec Modified {};
    std::unordered_set<std::string> Names;
    std::unordered_map<std::string, std::string> Folded;
};

bool SameTime(const struct timespec& A, const struct timespec& B)
{
    return A.tv_sec == B.tv_sec && A.tv_nsec == B.tv_nsec;
}

// Unit lists name thousands of files in a few directories, often in another case than
// on disk; reading each directory again for every file costs more than the rest of the
// run. A listing is reused only while the directory's identity and change time stay the
// same, and only when that time lay well before the listing was read, so that a change
// within the clock's granularity after the read cannot go unseen.
class TDirCache {
public:
    // The listing of Dir ("" is the working directory), or null when it cannot be kept.
    const TDirListing* Find(const std::string& Prefix)
    {
        struct stat Info;
        if (stat(Prefix.empty() ? "." : Prefix.c_str(), &Info) != 0 || !S_ISDIR(Info.st_mode))
            return nullptr;
        auto It = FListings.find(Prefix);
        if (It != FListings.end()) {
            const TDirListing& L = It->second;
            if (L.Device == Info.st_dev && L.Inode == Info.st_ino && SameTime(L.Modified, Info.st_mtim))
                return &L;
            FListings.erase(It);
        }
        struct timespec Now;
        if (clock_gettime(CLOCK_REALTIME, &Now) != 0 || Info.st_mtim.tv_sec + SettleSeconds > Now.tv_sec)
            return nullptr;
        DIR* Dir = opendir(Prefix.empty() ? "." : Prefix.c_str());
        if (!Dir)
            return nullptr;
        TDirListing L;
        L.Device = Info.st_dev;
        L.Inode = Info.st_ino;
        L.Modified = Info.st_mtim;
        while (const dirent* Entry = readdir(Dir)) {
            const std::string Name = Entry->d_name;
            if (Name == "." || Name == "..")
                continue;
            L.Names.insert(Name);
            auto Slot = L.Folded.emplace(UpperCase(Name), Name);
            if (!Slot.second && Slot.first->second.compare(Name) > 0)
                Slot.first->second = Name;
        }
        closedir(Dir);
        if (FListings.size() >= MaxListings)
            FListings.clear();
        return &FListings.emplace(Prefix, std::move(L)).first->second;
    }

private:
    static constexpr time_t SettleSeconds = 2;
    static constexpr size_t MaxListings = 4096;
    std::unordered_map<std::string, TDirListing> FListings;
};

TDirCache& DirCache()
{
    static TDirCache Cache;
    return Cache;
}

// Looks Component up below Prefix ("" or a path ending in "/"): the exact spelling
// when it exists, else the first entry in byte order that matches without regard to
// ASCII case. Resolved is the entry found, or Component when there is none (false).
bool ResolveComponent(const std::string& Prefix, const std::string& Component, std::string& Resolved)
{
    Resolved = Component;
    if (const TDirListing* Listing = DirCache().Find(Prefix)) {
        if (Listing->Names.count(Component) != 0)
            return true;
        auto It = Listing->Folded.find(UpperCase(Component));
        if (It == Listing->Folded.end())
            return false;
        Resolved = It->second;
        return true;
    }
    struct stat Info;
    if (lstat((Prefix + Component).c_str(), &Info) == 0)
        return true;
    DIR* Dir = opendir(Prefix.empty() ? "." : Prefix.c_str());
    if (!Dir)
        return false;
    bool Found = false;
    while (const dirent* Entry = readdir(Dir)) {
        const char* EntryName = Entry->d_name;
        if (SameText(EntryName, Component) && (!Found || Resolved.compare(EntryName) > 0)) {
            Resolved = EntryName;
            Found = true;
        }
    }
    closedir(Dir);
    return Found;
}

bool IsSeparator(char C)
{
    return C == '\\' || C == '/';
}

// Writes through a 64 KiB buffer; every failure names the file as the system keeps it.
class THostTextFile : public TTextFile {
public:
    THostTextFile(int Fd, std::string Name)
        : FFd(Fd), FName(std::move(Name)), FBuffer(std::make_unique<char[]>(BufferSize))
    {
    }
    ~THostTextFile() override
    {
        try {
            Close();
        } catch (const EFileError&) {
            // Destruction may run while another error passes; that one is reported.
        }
    }

    void Write(const char* Data, size_t Size) override
    {
        if (FFd < 0)
            RaiseFileError("write", FName, EBADF);
        if (Size > BufferSize - FUsed) {
            if (const int Error = Flush())
                RaiseFileError("write", FName, Error);
            if (Size >= BufferSize) {
                if (const int Error = WriteAll(Data, Size))
                    RaiseFileError("write", FName, Error);
                return;
            }
        }
        // Output is written a line and a line end at a time: a plain copy, nothing more.
        std::memcpy(FBuffer.get() + FUsed, Data, Size);
        FUsed += Size;
    }

    void Close() override
    {
        if (FFd < 0)
            return;
        int Error = Flush();
        if (close(FFd) != 0 && Error == 0)
            Error = errno;
        FFd = -1;
        if (Error != 0)
            RaiseFileError("write", FName, Error);
    }

private:
    static constexpr size_t BufferSize = 64 * 1024;

    // Returns 0 or the system's error. What was buffered is given up either way, so a
    // Close after a failed write does not report the same loss twice.
    int Flush()
    {
        const int Error = WriteAll(FBuffer.get(), FUsed);
        FUsed = 0;
        return Error;
    }

    int WriteAll(const char* Data, size_t Size)
    {
        while (Size > 0) {
            const ssize_t Written = ::write(FFd, Data, Size);
            if (Written < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            Data += Written;
            Size -= static_cast<size_t>(Written);
        }
        return 0;
    }

    int FFd;
    std::string FName;
    std::unique_ptr<char[]> FBuffer;
    size_t FUsed = 0;
};

// A function-local instance, so that FileSystem() works during static initialisation.
THostFileSystem& HostFileSystem()
{
    static THostFileSystem Host;
    return Host;
}

TFileSystem* CurrentFileSystem = nullptr;

} // namespace

std::string THostFileSystem::MapName(const std::string& Name)
{
    const bool Absolute = !Name.empty() && IsSeparator(Name[0]);
    std::string Path = Absolute ? "/" : "";
    bool Missing = false;
    size_t Pos = 0;
    while (Pos < Name.size()) {
        size_t End = Pos;
        while (End < Name.size() && !IsSeparator(Name[End]))
            ++End;
        if (End > Pos) {
            const std::string Component = Name.substr(Pos, End - Pos);
            std::string Resolved = Component;
            // Below a component that does not exist nothing can be found.
            if (!Missing && Component != "." && Component != "..")
                Missing = !ResolveComponent(Path, Component, Resolved);
            Path += Resolved;
            Path += '/';
        }
        Pos = End + 1;
    }
    // The trailing "/" stays only when the name itself ended in a separator, so that
    // "FILE.TXT\" does not name the file.
    if (Path.size() > 1 && !IsSeparator(Name.back()))
        Path.pop_back();
    return Path;
}

bool THostFileSystem::FileExists(const std::string& Name)
{
    struct stat Info;
    const std::string Path = MapName(Name);
    return !Path.empty() && stat(Path.c_str(), &Info) == 0 && !S_ISDIR(Info.st_mode);
}

std::string THostFileSystem::ReadFile(const std::string& Name)
{
    const std::string Path = MapName(Name);
    int Fd;
    do
        Fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    while (Fd < 0 && errno == EINTR);
    if (Fd < 0)
        RaiseFileError("open", Name, errno);
    // Opening a directory for reading succeeds here; it is still not a readable file.
    struct stat Info;
    if (fstat(Fd, &Info) != 0)
        Info.st_mode = 0;
    if (S_ISDIR(Info.st_mode)) {
        close(Fd);
        RaiseFileError("open", Name, EISDIR);
    }
    std::string Content;
    // One byte more than the size, so that the end is seen without growing.
    size_t Length = 0;
    Content.resize(S_ISREG(Info.st_mode) && Info.st_size > 0 ? static_cast<size_t>(Info.st_size) + 1 : 4096);
    for (;;) {
        if (Length == Content.size())
            Content.resize(Content.size() * 2);
        const ssize_t Count = read(Fd, &Content[Length], Content.size() - Length);
        if (Count == 0)
            break;
        if (Count < 0) {
            if (errno == EINTR)
                continue;
            const int Error = errno;
            close(Fd);
            RaiseFileError("read", Name, Error);
        }
        Length += static_cast<size_t>(Count);
    }
    Content.resize(Length);
    close(Fd);
    return Content;
}

std::unique_ptr<TTextFile> THostFileSystem::CreateTextFile(const std::string& Name)
{
    const std::string Path = MapName(Name);
    int Fd;
    do
        Fd = open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    while (Fd < 0 && errno == EINTR);
    if (Fd < 0)
        RaiseFileError("create", Name, errno);
    return std::make_unique<THostTextFile>(Fd, Name);
}

TFileSystem& FileSystem()
{
    return CurrentFileSystem ? *CurrentFileSystem : HostFileSystem();
}

void SetFileSystem(TFileSystem* FS)
{
    CurrentFileSystem = FS;
}

std::string ExecutablePath()
{
    std::vector<char> Buffer(PATH_MAX);
    for (;;) {
        const ssize_t Length = readlink("/proc/self/exe", Buffer.data(), Buffer.size());
        if (Length < 0)
            break;
        if (static_cast<size_t>(Length) < Buffer.size())
            return std::string(Buffer.data(), static_cast<size_t>(Length));
        Buffer.resize(Buffer.size() * 2);
    }
    if (char* Real = realpath("/proc/self/exe", nullptr)) {
        std::string Path = Real;
        std::free(Real);
        return Path;
    }
    return std::string();
}
