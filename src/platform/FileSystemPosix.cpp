#include "platform/FileSystem.h"

#include "platform/NameCollation.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <thread>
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
    throw FileError(What, Name, Error);
}

// A listing of one directory, kept while the directory is unchanged: every entry, and for
// each name folded to upper case the first matching entry in byte order.
struct TDirListing {
    dev_t Device = 0;
    ino_t Inode = 0;
    struct timespec Modified {};
    /// When the directory was last seen unchanged (monotonic, nanoseconds).
    std::atomic<int64_t> Checked{0};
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
    // Looks Component up in the listing of Prefix ("" is the working directory): true when
    // the listing could be kept, with Found and Resolved as ResolveComponent gives them.
    // Units are read on several threads at once: the listings are shared, and only looking
    // at them is done under the lock, not the system calls.
    bool Lookup(const std::string& Prefix, const std::string& Component, bool& Found, std::string& Resolved)
    {
        if (LookupHeld(Prefix, Component, Found, Resolved))
            return true;
        // A listing seen unchanged a moment ago is taken as it is: a path names a directory
        // for each of its components, and looking at all of them again for every name
        // costs more than reading the files. Only a change made while the tool runs, which
        // races with the run anyway, can go unseen for that moment.
        const int64_t Now = MonotonicNanoseconds();
        {
            std::shared_lock<std::shared_mutex> Lock(FMutex);
            auto It = FListings.find(Prefix);
            if (It != FListings.end() && Now - It->second->Checked.load(std::memory_order_relaxed) < TrustNanoseconds) {
                Answer(*It->second, Component, Found, Resolved);
                return true;
            }
        }
        struct stat Info;
        if (stat(Prefix.empty() ? "." : Prefix.c_str(), &Info) != 0 || !S_ISDIR(Info.st_mode))
            return false;
        {
            std::unique_lock<std::shared_mutex> Lock(FMutex);
            auto It = FListings.find(Prefix);
            if (It != FListings.end()) {
                TDirListing& L = *It->second;
                if (L.Device == Info.st_dev && L.Inode == Info.st_ino && SameTime(L.Modified, Info.st_mtim)) {
                    L.Checked.store(Now, std::memory_order_relaxed);
                    Answer(L, Component, Found, Resolved);
                    return true;
                }
                FListings.erase(It);
            }
        }
        struct timespec Clock;
        if (clock_gettime(CLOCK_REALTIME, &Clock) != 0 || Info.st_mtim.tv_sec + SettleSeconds > Clock.tv_sec)
            return false;
        DIR* Dir = opendir(Prefix.empty() ? "." : Prefix.c_str());
        if (!Dir)
            return false;
        auto Listing = std::make_unique<TDirListing>();
        TDirListing& L = *Listing;
        L.Device = Info.st_dev;
        L.Inode = Info.st_ino;
        L.Modified = Info.st_mtim;
        L.Checked.store(Now, std::memory_order_relaxed);
        while (const dirent* Entry = readdir(Dir)) {
            const std::string Name = Entry->d_name;
            if (Name != "." && Name != "..")
                Add(L, Name);
        }
        closedir(Dir);
        Answer(L, Component, Found, Resolved);
        std::unique_lock<std::shared_mutex> Lock(FMutex);
        if (FListings.size() >= MaxListings)
            FListings.clear();
        // Another thread may have read the same directory meanwhile; either listing serves.
        FListings.emplace(Prefix, std::move(Listing));
        return true;
    }

    void Hold()
    {
        std::unique_lock<std::shared_mutex> Lock(FMutex);
        ++FHolds;
    }
    void Release()
    {
        std::unique_lock<std::shared_mutex> Lock(FMutex);
        if (FHolds > 0 && --FHolds == 0)
            FHeld.clear();
    }

    // The file at Path (a host path) was just created: the held listings of its folder,
    // under whatever name they were read, have it from now on.
    void Created(const std::string& Path)
    {
        {
            std::unique_lock<std::shared_mutex> Lock(FMutex);
            if (FHolds == 0)
                return;
            ++FCreations;
        }
        ForHeldListingsOf(Path, [](TDirListing& L, const std::string& Name) { Add(L, Name); });
    }

    // The file at Path was just removed: the held listings of its folder lose it.
    void Removed(const std::string& Path)
    {
        ForHeldListingsOf(Path, [](TDirListing& L, const std::string& Name) { Remove(L, Name); });
    }

private:
    // Calls Change(listing, file name) for each held listing of the folder of Path, under
    // the lock: a folder may be held under several of its spellings.
    template <class TChange>
    void ForHeldListingsOf(const std::string& Path, TChange Change)
    {
        const size_t Slash = Path.rfind('/');
        const std::string Folder = Slash == std::string::npos ? "." : Slash == 0 ? "/" : Path.substr(0, Slash);
        const std::string Name = Slash == std::string::npos ? Path : Path.substr(Slash + 1);
        struct stat Info;
        if (stat(Folder.c_str(), &Info) != 0)
            return;
        std::unique_lock<std::shared_mutex> Lock(FMutex);
        for (auto& Held : FHeld)
            if (Held.second->Device == Info.st_dev && Held.second->Inode == Info.st_ino)
                Change(*Held.second, Name);
    }

    // While listings are held, a folder is listed the first time it is looked at and then
    // only kept up to date (Created): the run itself changes the folders it writes, and
    // its own changes are known without listing the folder again.
    bool LookupHeld(const std::string& Prefix, const std::string& Component, bool& Found, std::string& Resolved)
    {
        uint64_t Creations;
        {
            std::shared_lock<std::shared_mutex> Lock(FMutex);
            if (FHolds == 0)
                return false;
            auto It = FHeld.find(Prefix);
            if (It != FHeld.end()) {
                Answer(*It->second, Component, Found, Resolved);
                return true;
            }
            Creations = FCreations;
        }
        const char* Folder = Prefix.empty() ? "." : Prefix.c_str();
        struct stat Info;
        if (stat(Folder, &Info) != 0 || !S_ISDIR(Info.st_mode))
            return false;
        DIR* Dir = opendir(Folder);
        if (!Dir)
            return false;
        auto Listing = std::make_unique<TDirListing>();
        Listing->Device = Info.st_dev;
        Listing->Inode = Info.st_ino;
        while (const dirent* Entry = readdir(Dir)) {
            const std::string Name = Entry->d_name;
            if (Name != "." && Name != "..")
                Add(*Listing, Name);
        }
        closedir(Dir);
        std::unique_lock<std::shared_mutex> Lock(FMutex);
        auto It = FHeld.find(Prefix);
        if (It == FHeld.end()) {
            // A file created while the folder was listed may be missing from the listing:
            // the lookup is left to the unheld ways.
            if (FHolds == 0 || FCreations != Creations)
                return false;
            It = FHeld.emplace(Prefix, std::move(Listing)).first;
        }
        Answer(*It->second, Component, Found, Resolved);
        return true;
    }

    static void Add(TDirListing& L, const std::string& Name)
    {
        L.Names.insert(Name);
        auto Slot = L.Folded.emplace(UpperCase(Name), Name);
        if (!Slot.second && Slot.first->second.compare(Name) > 0)
            Slot.first->second = Name;
    }

    static void Remove(TDirListing& L, const std::string& Name)
    {
        if (L.Names.erase(Name) == 0)
            return;
        const std::string Key = UpperCase(Name);
        auto It = L.Folded.find(Key);
        if (It == L.Folded.end() || It->second != Name)
            return;
        // The next spelling in byte order takes its place; removals are rare.
        L.Folded.erase(It);
        for (const std::string& Other : L.Names)
            if (UpperCase(Other) == Key) {
                auto Slot = L.Folded.emplace(Key, Other);
                if (!Slot.second && Slot.first->second.compare(Other) > 0)
                    Slot.first->second = Other;
            }
    }

    static void Answer(const TDirListing& L, const std::string& Component, bool& Found, std::string& Resolved)
    {
        Found = true;
        if (L.Names.count(Component) != 0)
            return;
        auto It = L.Folded.find(UpperCase(Component));
        Found = It != L.Folded.end();
        if (Found)
            Resolved = It->second;
    }

    static int64_t MonotonicNanoseconds()
    {
        struct timespec T;
        if (clock_gettime(CLOCK_MONOTONIC_COARSE, &T) != 0)
            return 0;
        return static_cast<int64_t>(T.tv_sec) * 1000000000 + T.tv_nsec;
    }

    static constexpr time_t SettleSeconds = 2;
    static constexpr int64_t TrustNanoseconds = 50 * 1000 * 1000;
    static constexpr size_t MaxListings = 4096;
    std::shared_mutex FMutex;
    std::unordered_map<std::string, std::unique_ptr<TDirListing>> FListings;
    int FHolds = 0;
    /// Files created while held, so that a listing read meanwhile is known to be late.
    uint64_t FCreations = 0;
    /// The listings held, by the prefix they were looked up with.
    std::unordered_map<std::string, std::unique_ptr<TDirListing>> FHeld;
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
    bool Found = false;
    if (DirCache().Lookup(Prefix, Component, Found, Resolved))
        return Found;
    struct stat Info;
    if (lstat((Prefix + Component).c_str(), &Info) == 0)
        return true;
    DIR* Dir = opendir(Prefix.empty() ? "." : Prefix.c_str());
    if (!Dir)
        return false;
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

// A hidden folder of one thread's temporary files inside a target folder: files created
// side by side in one folder wait for each other in the system, so each thread makes its
// new files in a folder of its own, and the one folder is changed only when a file is put
// in place. Held by the files in it; the last to go removes the folder.
// Asked once: every new file's temporary name holds it.
pid_t ProcessId()
{
    static const pid_t Id = getpid();
    return Id;
}

class TTempFolder {
public:
    explicit TTempFolder(std::string Path) : FPath(std::move(Path)) {}
    ~TTempFolder() { rmdir(FPath.c_str()); }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;
    /// Ends in "/".
    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

class TTempFolders {
public:
    // The calling thread's folder in Folder ("" or ending in "/"), made when it has none;
    // null when none can be made there.
    std::shared_ptr<TTempFolder> Take(const std::string& Folder)
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        // The first thread to make a file in a folder makes its files beside their targets,
        // which costs least when it is the only one.
        const auto First = FFirst.emplace(Folder, std::this_thread::get_id()).first;
        if (First->second == std::this_thread::get_id())
            return nullptr;
        auto& Slot = FFolders[{Folder, std::this_thread::get_id()}];
        if (std::shared_ptr<TTempFolder> Held = Slot.lock())
            return Held;
        // A name of its own each time, so that a folder being removed is never taken again.
        const std::string Path =
            Folder + ".tolmar-" + std::to_string(ProcessId()) + "-" + std::to_string(++FCounter) + ".tmp";
        if (mkdir(Path.c_str(), 0700) != 0) {
            FFolders.erase({Folder, std::this_thread::get_id()});
            return nullptr;
        }
        auto Made = std::shared_ptr<TTempFolder>(new TTempFolder(Path + "/"));
        Slot = Made;
        // Forget the folders that are gone, so that the table stays small.
        for (auto It = FFolders.begin(); It != FFolders.end();)
            It = It->second.expired() ? FFolders.erase(It) : std::next(It);
        return Made;
    }

private:
    std::mutex FMutex;
    std::map<std::pair<std::string, std::thread::id>, std::weak_ptr<TTempFolder>> FFolders;
    /// Per folder, the first thread that made a file there.
    std::map<std::string, std::thread::id> FFirst;
    unsigned FCounter = 0;
};

TTempFolders& TempFolders()
{
    // Never destroyed: a file put in place at the end of the process may still ask.
    static TTempFolders* Folders = new TTempFolders;
    return *Folders;
}

// The files whose removal would hold the run up, removed on threads of their own: freeing
// the blocks of a large file takes the system a while. The process waits for them when
// it ends.
class TLateRemovals {
public:
    ~TLateRemovals()
    {
        for (std::thread& T : FThreads)
            T.join();
    }
    // Folder: what holds the file's folder until it is gone.
    void Add(const std::string& Path, std::shared_ptr<TTempFolder> Folder)
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        try {
            FThreads.emplace_back([Path, Folder] { unlink(Path.c_str()); });
        } catch (...) {
            unlink(Path.c_str());
        }
    }

private:
    std::mutex FMutex;
    std::vector<std::thread> FThreads;
};

TLateRemovals& LateRemovals()
{
    static TLateRemovals Removals;
    return Removals;
}

// Puts the file at From in place of the one at To. An earlier file there is swapped with
// the new one in one step and then removed, a large one on a thread of its own, so that the
// run does not wait for its blocks to be freed; where the system cannot swap, a rename
// replaces it, which costs more.
// Without Earlier (no file was there when the new one was begun) it is renamed at once.
int ReplaceFile(const std::string& From, const std::string& To, const std::shared_ptr<TTempFolder>& Folder,
                bool Earlier)
{
#if defined(RENAME_EXCHANGE)
    constexpr off_t Large = 16 << 20;
    struct stat Info;
    if (Earlier && lstat(To.c_str(), &Info) == 0 && S_ISREG(Info.st_mode) &&
        renameat2(AT_FDCWD, From.c_str(), AT_FDCWD, To.c_str(), RENAME_EXCHANGE) == 0) {
        if (Info.st_size >= Large)
            LateRemovals().Add(From, Folder);
        else
            unlink(From.c_str());
        return 0;
    }
#endif
    return rename(From.c_str(), To.c_str()) == 0 ? 0 : errno;
}

bool IsSeparator(char C) { return C == '\\' || C == '/'; }

// Writes through a 64 KiB buffer; every failure names the file as the system keeps it.
// With a temporary name the output goes there and replaces the target only at Close, so a
// failed run leaves an earlier file of that name as it was.
class THostTextFile : public TTextFile {
public:
    THostTextFile(int Fd, std::string Name, std::string TempPath, std::string TargetPath,
                  std::string StalePath = std::string(), std::shared_ptr<TTempFolder> TempFolder = nullptr)
        : FFd(Fd), FName(std::move(Name)), FTempPath(std::move(TempPath)), FTargetPath(std::move(TargetPath)),
          FStalePath(std::move(StalePath)), FTempFolder(std::move(TempFolder)), FBuffer(new char[BufferSize])
    {
    }
    ~THostTextFile() override
    {
        if (FFd >= 0 || FFinished)
            Discard();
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

    /// No file of the target's name was there when this one was begun.
    void NoEarlierFile(bool None) { FEarlier = !None; }

    bool BeginPlaced(uint64_t& Offset) override
    {
        // A pipe or device takes its output in order only.
        if (FFd < 0 || FTempPath.empty())
            return false;
        if (const int Error = Flush())
            RaiseFileError("write", FName, Error);
        Offset = FPosition;
        return true;
    }

    void WriteAt(uint64_t Offset, const char* Data, size_t Size) override
    {
        if (FFd < 0)
            RaiseFileError("write", FName, EBADF);
        while (Size > 0) {
            const ssize_t Written = ::pwrite(FFd, Data, Size, static_cast<off_t>(Offset));
            if (Written < 0) {
                if (errno == EINTR)
                    continue;
                RaiseFileError("write", FName, errno);
            }
            Data += Written;
            Size -= static_cast<size_t>(Written);
            Offset += static_cast<uint64_t>(Written);
        }
    }

    void EndPlaced(uint64_t End) override
    {
        if (FFd < 0)
            RaiseFileError("write", FName, EBADF);
        if (ftruncate(FFd, static_cast<off_t>(End)) != 0 || lseek(FFd, static_cast<off_t>(End), SEEK_SET) < 0)
            RaiseFileError("write", FName, errno);
        FPosition = End;
    }

    void Finish() override
    {
        if (FFd < 0)
            return;
        int Error = Flush();
        if (close(FFd) != 0 && Error == 0)
            Error = errno;
        FFd = -1;
        FBuffer.reset();
        if (Error != 0) {
            if (!FTempPath.empty()) {
                unlink(FTempPath.c_str());
                FTempFolder.reset();
            }
            RaiseFileError("write", FName, Error);
        }
        FFinished = true;
    }

    void Close() override
    {
        Finish();
        if (!FFinished)
            return;
        FFinished = false;
        if (FTempPath.empty())
            return;
        if (const int Error = ReplaceFile(FTempPath, FTargetPath, FTempFolder, FEarlier)) {
            {
                unlink(FTempPath.c_str());
                FTempFolder.reset();
            }
            RaiseFileError("write", FName, Error);
        }
        FTempFolder.reset();
        DirCache().Created(FTargetPath);
        // The spelling of another case goes, so that only the name the links use is left.
        if (!FStalePath.empty() && unlink(FStalePath.c_str()) == 0)
            DirCache().Removed(FStalePath);
    }

    void Discard() override
    {
        if (FFd < 0 && !FFinished)
            return;
        if (FFd >= 0)
            close(FFd);
        FFd = -1;
        FFinished = false;
        if (!FTempPath.empty()) {
            unlink(FTempPath.c_str());
            FTempFolder.reset();
        }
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
            FPosition += static_cast<uint64_t>(Written);
        }
        return 0;
    }

    int FFd;
    /// Where the next write in order goes.
    uint64_t FPosition = 0;
    std::string FName;
    /// Empty when the target itself is written (a pipe or device).
    std::string FTempPath;
    std::string FTargetPath;
    /// A file of the target's name in another letter case, removed once the target is in
    /// place; or empty.
    std::string FStalePath;
    /// The folder that holds the temporary file, if it is not beside the target; let go
    /// once the file has left it.
    std::shared_ptr<TTempFolder> FTempFolder;
    /// Whether a file of the target's name was there when this one was begun.
    bool FEarlier = true;
    std::unique_ptr<char[]> FBuffer;
    size_t FUsed = 0;
    /// Finished: written and closed, not yet in place.
    bool FFinished = false;
};

int OpenRetrying(const char* Path, int Flags, mode_t Mode = 0)
{
    int Fd;
    do
        Fd = open(Path, Flags, Mode);
    while (Fd < 0 && errno == EINTR);
    return Fd;
}

// A name for the new content of Target that no other run picks: the process id and a
// counter, tried again while taken; in the calling thread's folder inside Target's folder
// (Folder), or beside Target where no such folder can be made.
int CreateTemporary(const std::string& Target, std::string& TempPath, std::shared_ptr<TTempFolder>& Folder)
{
    static std::atomic<unsigned> Counter{0};
    const size_t Slash = Target.rfind('/');
    const std::string Beside = Slash == std::string::npos ? std::string() : Target.substr(0, Slash + 1);
    Folder = TempFolders().Take(Beside);
    const std::string In = Folder ? Folder->Path() : Beside;
    // Cut, so that a target whose name is near the system's limit still has room beside it.
    const std::string Base = (Slash == std::string::npos ? Target : Target.substr(Slash + 1)).substr(0, 200);
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        TempPath = In + "." + Base + "." + std::to_string(ProcessId()) + "-" + std::to_string(++Counter) + ".tmp";
        const int Fd = OpenRetrying(TempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (Fd >= 0 || errno != EEXIST)
            return Fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

namespace {

// JoinComponents without looking anything up: every run of separators becomes one "/",
// put together in place. Every file the run reads or probes is named this way first.
std::string JoinAsWritten(const std::string& Name)
{
    std::string Path;
    Path.reserve(Name.size() + 1);
    if (!Name.empty() && IsSeparator(Name[0]))
        Path += '/';
    // Each component goes in whole, after a "/" unless it comes first.
    const size_t N = Name.size();
    for (size_t Pos = 0; Pos < N;) {
        if (IsSeparator(Name[Pos])) {
            ++Pos;
            continue;
        }
        size_t End = Pos + 1;
        while (End < N && !IsSeparator(Name[End]))
            ++End;
        if (!Path.empty() && Path.back() != '/')
            Path += '/';
        Path.append(Name, Pos, End - Pos);
        Pos = End;
    }
    // The trailing "/" stays only when the name itself ended in a separator.
    if (!Name.empty() && IsSeparator(Name.back()) && Path.back() != '/')
        Path += '/';
    return Path;
}

// The host path of Name with each component as ResolveComponent gives it, or, without
// Resolve, as written.
std::string JoinComponents(const std::string& Name, bool Resolve)
{
    if (!Resolve)
        return JoinAsWritten(Name);
    const bool Absolute = !Name.empty() && IsSeparator(Name[0]);
    std::string Path = Absolute ? "/" : "";
    bool Missing = !Resolve;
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

} // namespace

namespace {

// MapName, telling what it saw of the path it gives: Seen is 1 when Info holds its stat, 0
// when it does not exist, -1 when it was not looked at.
std::string MapNameSeen(const std::string& Name, struct stat& Info, int& Seen)
{
    // A name that exists as written has every component spelled as on disk, which is the
    // spelling each lookup would choose: one look at the whole path settles it.
    std::string Exact = JoinComponents(Name, false);
    Seen = -1;
    if (!Exact.empty()) {
        if (stat(Exact.c_str(), &Info) == 0) {
            Seen = 1;
            return Exact;
        }
        if (errno == ENOENT)
            Seen = 0;
    }
    std::string Path = JoinComponents(Name, true);
    if (Path != Exact)
        Seen = -1;
    return Path;
}

} // namespace

std::string THostFileSystem::MapName(const std::string& Name)
{
    struct stat Info;
    int Seen;
    return MapNameSeen(Name, Info, Seen);
}

TFileState THostFileSystem::ProbeFile(const std::string& Name)
{
    // The look that finds a name as written also tells what it names.
    const std::string Exact = JoinComponents(Name, false);
    struct stat Info;
    if (Exact.empty() || stat(Exact.c_str(), &Info) != 0) {
        const std::string Path = JoinComponents(Name, true);
        if (Path.empty())
            return TFileState::Missing;
        if (stat(Path.c_str(), &Info) != 0)
            return errno == ENOENT || errno == ENOTDIR ? TFileState::Missing : TFileState::Inaccessible;
    }
    if (S_ISREG(Info.st_mode))
        return TFileState::Regular;
    return S_ISDIR(Info.st_mode) ? TFileState::Directory : TFileState::Special;
}

std::string THostFileSystem::ReadFile(const std::string& Name)
{
    // Not blocking, so that a pipe cannot hold the open up; only plain files are read. A
    // name that opens as written is spelled as on disk already (as MapName would find).
    constexpr int OpenFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    const std::string Exact = JoinComponents(Name, false);
    int Fd = Exact.empty() ? -1 : OpenRetrying(Exact.c_str(), OpenFlags);
    if (Fd < 0) {
        const int Error = errno;
        struct stat Seen;
        // A name that is there as written but does not open says why; any other is looked up.
        if (!Exact.empty() && stat(Exact.c_str(), &Seen) == 0)
            RaiseFileError("open", Name, Error);
        Fd = OpenRetrying(JoinComponents(Name, true).c_str(), OpenFlags);
        if (Fd < 0)
            RaiseFileError("open", Name, errno);
    }
    struct stat Info;
    if (fstat(Fd, &Info) != 0)
        Info.st_mode = 0;
    if (!S_ISREG(Info.st_mode)) {
        close(Fd);
        if (S_ISDIR(Info.st_mode))
            RaiseFileError("open", Name, EISDIR);
        throw EFileError("Cannot open file \"" + Name + "\": Not a plain file");
    }
    if (static_cast<uint64_t>(Info.st_size) > MaxTextSize) {
        close(Fd);
        RaiseFileError("read", Name, EFBIG);
    }
    // O_NONBLOCK does not change how a plain file reads, so it stays set.
    std::string Content;
    // One byte more than the size, so that the end is seen without growing.
    size_t Length = 0;
    Content.resize(Info.st_size > 0 ? static_cast<size_t>(Info.st_size) + 1 : 4096);
    for (;;) {
        if (Length == Content.size()) {
            // A file that grows while it is read is held to the same bound.
            if (Length > MaxTextSize) {
                close(Fd);
                RaiseFileError("read", Name, EFBIG);
            }
            Content.resize(Content.size() * 2);
        }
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
        const bool Short = static_cast<size_t>(Count) < Content.size() - Length;
        Length += static_cast<size_t>(Count);
        // A plain file reads short only at its end.
        if (Short)
            break;
    }
    close(Fd);
    if (Length > MaxTextSize)
        RaiseFileError("read", Name, EFBIG);
    Content.resize(Length);
    return Content;
}

namespace {

// CreateTextFile, and with AsNamed CreateTextFileAsNamed: the folders are found without
// regard to case as ever, but the file goes in under its own name as written.
std::unique_ptr<TTextFile> CreateHostTextFile(const std::string& Name, bool AsNamed)
{
    struct stat Info;
    int Seen;
    const std::string Path = MapNameSeen(Name, Info, Seen);
    std::string Target = Path;
    std::string StalePath;
    if (AsNamed && !Name.empty() && !IsSeparator(Name.back())) {
        const std::string Written = JoinAsWritten(Name);
        const size_t Slash = Written.rfind('/');
        const std::string Own = Slash == std::string::npos ? Written : Written.substr(Slash + 1);
        const size_t PathSlash = Path.rfind('/');
        const std::string Found = PathSlash == std::string::npos ? Path : Path.substr(PathSlash + 1);
        if (Found != Own && Own != "." && Own != "..") {
            Target = Path.substr(0, PathSlash == std::string::npos ? 0 : PathSlash + 1) + Own;
            StalePath = Path;
        }
    }
    // A new file's name was looked at already while it was mapped.
    const bool Exists = Seen >= 0 ? Seen == 1 : !Path.empty() && stat(Path.c_str(), &Info) == 0;
    if (Exists && S_ISDIR(Info.st_mode))
        RaiseFileError("create", Name, EISDIR);
    if (Exists && !S_ISREG(Info.st_mode)) {
        // A pipe or a device takes the output as it comes; it cannot be replaced.
        const int Fd = OpenRetrying(Path.c_str(), O_WRONLY | O_CLOEXEC);
        if (Fd < 0)
            RaiseFileError("create", Name, errno);
        return std::make_unique<THostTextFile>(Fd, Name, std::string(), Path);
    }
    // A file the user may not write stays as it is, as when it was opened for writing.
    if (Exists && access(Path.c_str(), W_OK) != 0)
        RaiseFileError("create", Name, errno);
    std::string TempPath;
    std::shared_ptr<TTempFolder> TempFolder;
    const int Fd = CreateTemporary(Path, TempPath, TempFolder);
    if (Fd < 0)
        RaiseFileError("create", Name, errno);
    // The new file keeps the permissions of the one it replaces.
    if (Exists)
        fchmod(Fd, Info.st_mode & 07777);
    // Only a plain file of another case is replaced; nothing there: the name is free.
    if (!Exists)
        StalePath.clear();
    auto File = std::make_unique<THostTextFile>(Fd, Name, TempPath, Target, StalePath, std::move(TempFolder));
    File->NoEarlierFile(!Exists);
    return File;
}

} // namespace

std::unique_ptr<TTextFile> THostFileSystem::CreateTextFile(const std::string& Name)
{
    return CreateHostTextFile(Name, false);
}

std::unique_ptr<TTextFile> THostFileSystem::CreateTextFileAsNamed(const std::string& Name)
{
    return CreateHostTextFile(Name, true);
}

void THostFileSystem::HoldListings() { DirCache().Hold(); }

void THostFileSystem::ReleaseListings() { DirCache().Release(); }

std::string THostFileSystem::FileIdentity(const std::string& Name)
{
    const std::string Path = MapName(Name);
    struct stat Info;
    if (Path.empty() || stat(Path.c_str(), &Info) != 0)
        return std::string();
    return std::to_string(static_cast<unsigned long long>(Info.st_dev)) + ":" +
           std::to_string(static_cast<unsigned long long>(Info.st_ino));
}

std::vector<std::string> THostFileSystem::ListFiles(const std::string& Folder)
{
    const std::string Path = Folder.empty() ? std::string(".") : MapName(Folder);
    std::vector<std::string> Names;
    DIR* Dir = Path.empty() ? nullptr : opendir(Path.c_str());
    if (!Dir)
        return Names;
    while (const dirent* Entry = readdir(Dir)) {
        bool Plain = Entry->d_type == DT_REG;
        // A link counts as what it points to; some file systems give no type at all.
        if (Entry->d_type == DT_LNK || Entry->d_type == DT_UNKNOWN) {
            struct stat Info;
            Plain = fstatat(dirfd(Dir), Entry->d_name, &Info, 0) == 0 && S_ISREG(Info.st_mode);
        }
        if (Plain)
            Names.emplace_back(Entry->d_name);
    }
    closedir(Dir);
    return Names;
}

EFileError FileError(const char* What, const std::string& Name, int Error)
{
    return EFileError(std::string("Cannot ") + What + " file \"" + Name + "\": " + std::strerror(Error));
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
