#include "platform/FileSystem.h"

#include "platform/AnsiText.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

namespace {

// A drive without a disk, or a failing network drive, must give an error, not a dialog
// box that holds up the script that ran the tool.
[[maybe_unused]] const UINT PreviousErrorMode =
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX | SEM_NOGPFAULTERRORBOX);

// The reasons both systems know, in the words of the POSIX host, so that a message reads
// the same on either.
const char* SharedErrorText(int Error)
{
    switch (Error) {
    case ENOENT:
        return "No such file or directory";
    case EACCES:
        return "Permission denied";
    case EISDIR:
        return "Is a directory";
    case EFBIG:
        return "File too large";
    case ENOSPC:
        return "No space left on device";
    case EBADF:
        return "Bad file descriptor";
    case EIO:
        return "Input/output error";
    case EROFS:
        return "Read-only file system";
    case ENAMETOOLONG:
        return "File name too long";
    case ENOMEM:
        return "Cannot allocate memory";
    case EMFILE:
        return "Too many open files";
    case EEXIST:
        return "File exists";
    default:
        return nullptr;
    }
}

// The POSIX reason of a system error, or 0 where Windows has a reason of its own.
int PosixError(DWORD Error)
{
    switch (Error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_PATHNAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE:
        return EIO;
    default:
        return 0;
    }
}

// The system's own text for an error no POSIX reason matches (a file in use by another
// program, a name Windows does not allow, ...), without its line end.
std::string SystemErrorText(DWORD Error)
{
    wchar_t* Buffer = nullptr;
    const DWORD Length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, Error, 0, reinterpret_cast<wchar_t*>(&Buffer), 0, nullptr);
    std::wstring Text = Length > 0 && Buffer ? std::wstring(Buffer, Length) : std::wstring();
    if (Buffer)
        LocalFree(Buffer);
    while (!Text.empty() && (Text.back() == L'\r' || Text.back() == L'\n' || Text.back() == L' '))
        Text.pop_back();
    if (Text.empty())
        return "System error " + std::to_string(Error);
    return NarrowToAnsi(Text);
}

[[noreturn]] void RaiseFileError(const char* What, const std::string& Name, int Error)
{
    throw FileError(What, Name, Error);
}

[[noreturn]] void RaiseSystemError(const char* What, const std::string& Name, DWORD Error)
{
    if (const int Posix = PosixError(Error))
        RaiseFileError(What, Name, Posix);
    throw EFileError(std::string("Cannot ") + What + " file \"" + Name + "\": " + SystemErrorText(Error));
}

// Errors that say that nothing of the name exists, or can exist (a name the system does
// not allow).
bool IsMissingError(DWORD Error)
{
    switch (Error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_DEV_TYPE:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY:
    case ERROR_NOT_READY:
        return true;
    default:
        return false;
    }
}

bool StartsWith(const std::wstring& Text, const wchar_t* Prefix)
{
    return Text.compare(0, std::wcslen(Prefix), Prefix) == 0;
}

// "\\.\NUL", "\\.\COM1", "\\.\pipe\...": devices and pipes, which GetFullPathNameW also
// makes of the reserved names.
bool IsDevicePath(const std::wstring& Path) { return StartsWith(Path, L"\\\\.\\"); }

// The full path the system is given for Name: made absolute against the current folder,
// "/" read as "\", "." and ".." resolved as Windows does, and marked "\\?\" so that no
// length limit applies. Empty when Name cannot name a file (empty, a NUL in it, bytes the
// code page does not define).
std::wstring HostPath(const std::string& Name)
{
    std::wstring Wide;
    if (Name.empty() || !WidenAnsi(Name, Wide) || Wide.find(L'\0') != std::wstring::npos)
        return std::wstring();
    std::wstring Full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD Length = GetFullPathNameW(Wide.c_str(), static_cast<DWORD>(Full.size()), &Full[0], nullptr);
        if (Length == 0)
            return std::wstring();
        if (Length < Full.size()) {
            Full.resize(Length);
            break;
        }
        Full.resize(Length);
    }
    if (StartsWith(Full, L"\\\\?\\") || IsDevicePath(Full))
        return Full;
    if (StartsWith(Full, L"\\\\"))
        return L"\\\\?\\UNC\\" + Full.substr(2);
    return L"\\\\?\\" + Full;
}

// Another program may read, write, rename or delete a file while the tool has it open.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens Path to look at it (no right to read or write asked for, folders too).
HANDLE OpenToInspect(const std::wstring& Path)
{
    return CreateFileW(Path.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                       nullptr);
}

// What Path is, following a link to its target as the POSIX host does.
TFileState ProbePath(const std::wstring& Path)
{
    if (Path.empty())
        return TFileState::Missing;
    const DWORD Attributes = GetFileAttributesW(Path.c_str());
    if (Attributes != INVALID_FILE_ATTRIBUTES && !(Attributes & FILE_ATTRIBUTE_REPARSE_POINT) && !IsDevicePath(Path))
        return Attributes & FILE_ATTRIBUTE_DIRECTORY ? TFileState::Directory : TFileState::Regular;
    if (Attributes == INVALID_FILE_ATTRIBUTES && !IsDevicePath(Path))
        return IsMissingError(GetLastError()) ? TFileState::Missing : TFileState::Inaccessible;
    const HANDLE Handle = OpenToInspect(Path);
    if (Handle == INVALID_HANDLE_VALUE) {
        if (IsMissingError(GetLastError()))
            return TFileState::Missing;
        // A device that will not be opened now (a console without one) is still no file.
        return IsDevicePath(Path) ? TFileState::Special : TFileState::Inaccessible;
    }
    TFileState State = TFileState::Special;
    BY_HANDLE_FILE_INFORMATION Info;
    if (GetFileType(Handle) == FILE_TYPE_DISK) {
        if (GetFileInformationByHandle(Handle, &Info))
            State = Info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? TFileState::Directory : TFileState::Regular;
        else
            State = TFileState::Inaccessible;
    }
    CloseHandle(Handle);
    return State;
}

// Writes through a 64 KiB buffer; every failure names the file as the system keeps it.
// With a temporary name the output goes there and replaces the target only at Close, so a
// failed run leaves an earlier file of that name as it was.
class THostTextFile : public TTextFile {
public:
    THostTextFile(HANDLE Handle, std::string Name, std::wstring TempPath, std::wstring TargetPath, DWORD Attributes)
        : FHandle(Handle), FName(std::move(Name)), FTempPath(std::move(TempPath)), FTargetPath(std::move(TargetPath)),
          FAttributes(Attributes), FBuffer(std::make_unique<char[]>(BufferSize))
    {
    }
    ~THostTextFile() override
    {
        if (FHandle != INVALID_HANDLE_VALUE || FFinished)
            Discard();
    }

    void Write(const char* Data, size_t Size) override
    {
        if (FHandle == INVALID_HANDLE_VALUE)
            RaiseFileError("write", FName, EBADF);
        if (Size > BufferSize - FUsed) {
            if (const DWORD Error = Flush())
                RaiseSystemError("write", FName, Error);
            if (Size >= BufferSize) {
                if (const DWORD Error = WriteAll(Data, Size))
                    RaiseSystemError("write", FName, Error);
                return;
            }
        }
        std::memcpy(FBuffer.get() + FUsed, Data, Size);
        FUsed += Size;
    }

    bool BeginPlaced(uint64_t& Offset) override
    {
        // A device or pipe takes its output in order only.
        if (FHandle == INVALID_HANDLE_VALUE || FTempPath.empty())
            return false;
        if (const DWORD Error = Flush())
            RaiseSystemError("write", FName, Error);
        Offset = FPosition;
        return true;
    }

    // A write that names its offset in an OVERLAPPED goes there on a handle opened for
    // writes in order too, and waits until done.
    void WriteAt(uint64_t Offset, const char* Data, size_t Size) override
    {
        if (FHandle == INVALID_HANDLE_VALUE)
            RaiseFileError("write", FName, EBADF);
        while (Size > 0) {
            const DWORD Chunk = Size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(Size);
            OVERLAPPED At{};
            At.Offset = static_cast<DWORD>(Offset & 0xFFFFFFFFu);
            At.OffsetHigh = static_cast<DWORD>(Offset >> 32);
            DWORD Written = 0;
            if (!WriteFile(FHandle, Data, Chunk, &Written, &At))
                RaiseSystemError("write", FName, GetLastError());
            if (Written == 0)
                RaiseSystemError("write", FName, ERROR_WRITE_FAULT);
            Data += Written;
            Size -= Written;
            Offset += Written;
        }
    }

    void EndPlaced(uint64_t End) override
    {
        if (FHandle == INVALID_HANDLE_VALUE)
            RaiseFileError("write", FName, EBADF);
        LARGE_INTEGER To;
        To.QuadPart = static_cast<LONGLONG>(End);
        if (!SetFilePointerEx(FHandle, To, nullptr, FILE_BEGIN) || !SetEndOfFile(FHandle))
            RaiseSystemError("write", FName, GetLastError());
        FPosition = End;
    }

    void Finish() override
    {
        if (FHandle == INVALID_HANDLE_VALUE)
            return;
        DWORD Error = Flush();
        if (!CloseHandle(FHandle) && Error == 0)
            Error = GetLastError();
        FHandle = INVALID_HANDLE_VALUE;
        FBuffer.reset();
        if (Error != 0) {
            if (!FTempPath.empty())
                DeleteFileW(FTempPath.c_str());
            RaiseSystemError("write", FName, Error);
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
        // Hidden or archive, as the file it replaces was.
        if (FAttributes != INVALID_FILE_ATTRIBUTES && (FAttributes & KeptAttributes))
            SetFileAttributesW(FTempPath.c_str(), FAttributes & KeptAttributes);
        if (const DWORD Error = ReplaceTarget()) {
            DeleteFileW(FTempPath.c_str());
            RaiseSystemError("write", FName, Error);
        }
    }

    void Discard() override
    {
        if (FHandle == INVALID_HANDLE_VALUE && !FFinished)
            return;
        if (FHandle != INVALID_HANDLE_VALUE)
            CloseHandle(FHandle);
        FHandle = INVALID_HANDLE_VALUE;
        FFinished = false;
        if (!FTempPath.empty())
            DeleteFileW(FTempPath.c_str());
    }

private:
    static constexpr size_t BufferSize = 64 * 1024;
    static constexpr DWORD KeptAttributes =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

    // Puts the written file in place of the target; returns 0 or the system's error. A
    // virus scanner or an indexer may hold a new file for a moment, which refuses the
    // replace: it is tried again for a while before the run fails.
    DWORD ReplaceTarget()
    {
        for (int Attempt = 0;; ++Attempt) {
            if (MoveFileExW(FTempPath.c_str(), FTargetPath.c_str(), MOVEFILE_REPLACE_EXISTING))
                return 0;
            const DWORD Error = GetLastError();
            if ((Error != ERROR_ACCESS_DENIED && Error != ERROR_SHARING_VIOLATION) || Attempt == 9)
                return Error;
            Sleep(20 * (Attempt + 1));
        }
    }

    // Returns 0 or the system's error. What was buffered is given up either way, so a
    // Close after a failed write does not report the same loss twice.
    DWORD Flush()
    {
        const DWORD Error = WriteAll(FBuffer.get(), FUsed);
        FUsed = 0;
        return Error;
    }

    DWORD WriteAll(const char* Data, size_t Size)
    {
        while (Size > 0) {
            const DWORD Chunk = Size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(Size);
            DWORD Written = 0;
            if (!WriteFile(FHandle, Data, Chunk, &Written, nullptr))
                return GetLastError();
            if (Written == 0)
                return ERROR_WRITE_FAULT;
            Data += Written;
            Size -= Written;
            FPosition += Written;
        }
        return 0;
    }

    HANDLE FHandle;
    /// Where the next write in order goes.
    uint64_t FPosition = 0;
    std::string FName;
    /// Empty when the target itself is written (a device or pipe).
    std::wstring FTempPath;
    std::wstring FTargetPath;
    /// The attributes of the file replaced, or INVALID_FILE_ATTRIBUTES.
    DWORD FAttributes;
    std::unique_ptr<char[]> FBuffer;
    size_t FUsed = 0;
    /// Finished: written and closed, not yet in place.
    bool FFinished = false;
};

// The existing file Path as it is spelt on disk, so that the file that replaces it keeps the
// user's spelling.
std::wstring SpellingOnDisk(const std::wstring& Path)
{
    const size_t Slash = Path.rfind(L'\\');
    // A search takes "*" and "?" as wildcards; no file is named with them anyway.
    if (Path.find_first_of(L"*?", Slash + 1) != std::wstring::npos)
        return Path;
    WIN32_FIND_DATAW Found;
    const HANDLE Search = FindFirstFileW(Path.c_str(), &Found);
    if (Search == INVALID_HANDLE_VALUE)
        return Path;
    FindClose(Search);
    return Path.substr(0, Slash + 1) + Found.cFileName;
}

// A name beside Target that no other run picks: the process id and a counter, tried again
// while taken. Returns the handle, or INVALID_HANDLE_VALUE with the system's error set.
HANDLE CreateTemporaryBeside(const std::wstring& Target, std::wstring& TempPath)
{
    static std::atomic<unsigned> Counter{0};
    const size_t Slash = Target.rfind(L'\\');
    const std::wstring Folder = Target.substr(0, Slash + 1);
    // Cut, so that a target whose name is near the system's limit still has room beside it.
    const std::wstring Base = Target.substr(Slash + 1, 200);
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        TempPath = Folder + L"." + Base + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
                   std::to_wstring(++Counter) + L".tmp";
        const HANDLE Handle = CreateFileW(TempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
        const DWORD Error = Handle == INVALID_HANDLE_VALUE ? GetLastError() : 0;
        if (Error != ERROR_FILE_EXISTS && Error != ERROR_ALREADY_EXISTS)
            return Handle;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

} // namespace

std::string THostFileSystem::MapName(const std::string& Name) { return NarrowToAnsi(HostPath(Name)); }

TFileState THostFileSystem::ProbeFile(const std::string& Name) { return ProbePath(HostPath(Name)); }

std::string THostFileSystem::ReadFile(const std::string& Name)
{
    const std::wstring Path = HostPath(Name);
    if (Path.empty())
        RaiseFileError("open", Name, ENOENT);
    // A device is not even opened for reading: a console waits for a user, a pipe or a
    // port may lose what it holds.
    if (IsDevicePath(Path) && ProbePath(Path) != TFileState::Regular)
        throw EFileError("Cannot open file \"" + Name + "\": Not a plain file");
    const HANDLE Handle =
        CreateFileW(Path.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (Handle == INVALID_HANDLE_VALUE) {
        const DWORD Error = GetLastError();
        // A folder cannot be opened as a file; say what it is rather than "Permission denied".
        if (ProbePath(Path) == TFileState::Directory)
            RaiseFileError("open", Name, EISDIR);
        RaiseSystemError("open", Name, Error);
    }
    // Only plain files are read: a console or a pipe may block or never end.
    BY_HANDLE_FILE_INFORMATION Info;
    if (GetFileType(Handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(Handle, &Info)) {
        CloseHandle(Handle);
        throw EFileError("Cannot open file \"" + Name + "\": Not a plain file");
    }
    if (Info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        CloseHandle(Handle);
        RaiseFileError("open", Name, EISDIR);
    }
    const uint64_t Size = (static_cast<uint64_t>(Info.nFileSizeHigh) << 32) | Info.nFileSizeLow;
    if (Size > MaxTextSize) {
        CloseHandle(Handle);
        RaiseFileError("read", Name, EFBIG);
    }
    std::string Content;
    // One byte more than the size, so that the end is seen without growing.
    size_t Length = 0;
    Content.resize(Size > 0 ? static_cast<size_t>(Size) + 1 : 4096);
    for (;;) {
        if (Length == Content.size()) {
            // A file that grows while it is read is held to the same bound.
            if (Length > MaxTextSize) {
                CloseHandle(Handle);
                RaiseFileError("read", Name, EFBIG);
            }
            Content.resize(Content.size() * 2);
        }
        const size_t Room = Content.size() - Length;
        const DWORD Want = Room > (1u << 30) ? (1u << 30) : static_cast<DWORD>(Room);
        DWORD Count = 0;
        if (!::ReadFile(Handle, &Content[Length], Want, &Count, nullptr)) {
            const DWORD Error = GetLastError();
            CloseHandle(Handle);
            RaiseSystemError("read", Name, Error);
        }
        if (Count == 0)
            break;
        Length += Count;
    }
    CloseHandle(Handle);
    if (Length > MaxTextSize)
        RaiseFileError("read", Name, EFBIG);
    Content.resize(Length);
    return Content;
}

namespace {

// CreateTextFile, and with AsNamed CreateTextFileAsNamed: the replacement takes the name
// as given rather than the spelling of the file it replaces.
std::unique_ptr<TTextFile> CreateHostTextFile(const std::string& Name, bool AsNamed)
{
    const std::wstring Path = HostPath(Name);
    if (Path.empty())
        RaiseFileError("create", Name, ENOENT);
    if (IsDevicePath(Path)) {
        // A device or a pipe takes the output as it comes; it cannot be replaced.
        const HANDLE Handle = CreateFileW(Path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                          OPEN_EXISTING, 0, nullptr);
        if (Handle == INVALID_HANDLE_VALUE)
            RaiseSystemError("create", Name, GetLastError());
        return std::make_unique<THostTextFile>(Handle, Name, std::wstring(), Path, INVALID_FILE_ATTRIBUTES);
    }
    const TFileState State = ProbePath(Path);
    if (State == TFileState::Directory)
        RaiseFileError("create", Name, EISDIR);
    DWORD Attributes = INVALID_FILE_ATTRIBUTES;
    std::wstring Target = Path;
    if (State != TFileState::Missing) {
        if (!AsNamed)
            Target = SpellingOnDisk(Path);
        Attributes = GetFileAttributesW(Path.c_str());
        // A file the user may not write stays as it is, as when it was opened for writing.
        if (Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_READONLY))
            RaiseFileError("create", Name, EACCES);
        // Asks now whether the file may be written, and whether another program holds it,
        // so that the run does not do all its work only to fail at the end.
        const HANDLE Probe = CreateFileW(Path.c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
        if (Probe == INVALID_HANDLE_VALUE)
            RaiseSystemError("create", Name, GetLastError());
        const DWORD Type = GetFileType(Probe);
        if (Type != FILE_TYPE_DISK)
            return std::make_unique<THostTextFile>(Probe, Name, std::wstring(), Path, INVALID_FILE_ATTRIBUTES);
        CloseHandle(Probe);
    }
    std::wstring TempPath;
    const HANDLE Handle = CreateTemporaryBeside(Path, TempPath);
    if (Handle == INVALID_HANDLE_VALUE)
        RaiseSystemError("create", Name, GetLastError());
    return std::make_unique<THostTextFile>(Handle, Name, TempPath, Target, Attributes);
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

// The system finds names without regard to case itself: there is no listing to keep.
void THostFileSystem::HoldListings() {}

void THostFileSystem::ReleaseListings() {}

std::string THostFileSystem::FileIdentity(const std::string& Name)
{
    const std::wstring Path = HostPath(Name);
    if (Path.empty())
        return std::string();
    const HANDLE Handle = OpenToInspect(Path);
    if (Handle == INVALID_HANDLE_VALUE)
        return std::string();
    BY_HANDLE_FILE_INFORMATION Info;
    const bool Known = GetFileInformationByHandle(Handle, &Info) != 0;
    CloseHandle(Handle);
    if (!Known)
        return std::string();
    const uint64_t Index = (static_cast<uint64_t>(Info.nFileIndexHigh) << 32) | Info.nFileIndexLow;
    return std::to_string(Info.dwVolumeSerialNumber) + ":" + std::to_string(Index);
}

std::vector<std::string> THostFileSystem::ListFiles(const std::string& Folder)
{
    std::vector<std::string> Names;
    std::wstring Path = HostPath(Folder.empty() ? std::string(".") : Folder);
    if (Path.empty() || IsDevicePath(Path))
        return Names;
    if (Path.back() != L'\\')
        Path += L'\\';
    // Every entry, matched by the caller: the system's own patterns also match short names
    // ("*.pas" finds "x.pasx" through "X~1.PAS").
    WIN32_FIND_DATAW Found;
    const HANDLE Search = FindFirstFileExW((Path + L"*").c_str(), FindExInfoBasic, &Found, FindExSearchNameMatch,
                                           nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (Search == INVALID_HANDLE_VALUE)
        return Names;
    do {
        if (Found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        // A link counts as what it points to, as on the POSIX host.
        if ((Found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
            ProbePath(Path + Found.cFileName) != TFileState::Regular)
            continue;
        bool Exact = false;
        std::string Name = NarrowToAnsi(Found.cFileName, &Exact);
        if (!Exact) {
            // The basic search gives no short name: ask for it.
            std::wstring Short(MAX_PATH, L'\0');
            const DWORD Length = GetShortPathNameW((Path + Found.cFileName).c_str(), &Short[0], MAX_PATH);
            if (Length > 0 && Length < MAX_PATH) {
                Short.resize(Length);
                bool ShortExact = false;
                std::string ShortName = NarrowToAnsi(Short.substr(Short.rfind(L'\\') + 1), &ShortExact);
                if (ShortExact)
                    Name = ShortName;
            }
        }
        Names.push_back(Name);
    } while (FindNextFileW(Search, &Found));
    FindClose(Search);
    return Names;
}

EFileError FileError(const char* What, const std::string& Name, int Error)
{
    const char* Text = SharedErrorText(Error);
    return EFileError(std::string("Cannot ") + What + " file \"" + Name +
                      "\": " + (Text ? Text : std::strerror(Error)));
}

std::string ExecutablePath()
{
    std::wstring Path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD Length = GetModuleFileNameW(nullptr, &Path[0], static_cast<DWORD>(Path.size()));
        if (Length == 0)
            return std::string();
        if (Length < Path.size()) {
            Path.resize(Length);
            break;
        }
        Path.resize(Path.size() * 2);
    }
    bool Exact = false;
    std::string Narrow = NarrowToAnsi(Path, &Exact);
    if (Exact)
        return Narrow;
    // A folder named in characters the code page lacks: its short name, where the volume
    // keeps one, is plain ASCII.
    const DWORD Length = GetShortPathNameW(Path.c_str(), nullptr, 0);
    if (Length > 0) {
        std::wstring Short(Length, L'\0');
        const DWORD Written = GetShortPathNameW(Path.c_str(), &Short[0], Length);
        if (Written > 0 && Written < Length) {
            Short.resize(Written);
            std::string ShortNarrow = NarrowToAnsi(Short, &Exact);
            if (Exact)
                return ShortNarrow;
        }
    }
    return Narrow;
}
