// The parts of the test support that ask the host system, on Windows: temporary folders,
// the current folder, and running a program with the system's own calls (no shell).

#include "support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include <windows.h>

namespace fs = std::filesystem;

namespace testsupport {

std::wstring Wide(const std::string& Ansi)
{
    // The conversion call rejects a length of zero, so empty text is answered here.
    if (Ansi.empty())
        return std::wstring();
    // The first call measures and the second fills. The length is passed explicitly, so no
    // terminator is counted or written.
    const int Length = MultiByteToWideChar(CP_ACP, 0, Ansi.data(), static_cast<int>(Ansi.size()), nullptr, 0);
    std::wstring W(static_cast<size_t>(Length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, Ansi.data(), static_cast<int>(Ansi.size()), &W[0], Length);
    return W;
}

std::string Ansi(const std::wstring& Wide)
{
    if (Wide.empty())
        return std::string();
    // With WC_NO_BEST_FIT_CHARS a character missing from the code page becomes "?" and sets Lost,
    // instead of turning into a similar letter. A real "?" in the text leaves Lost unset.
    BOOL Lost = FALSE;
    const int Size = static_cast<int>(Wide.size());
    const int Length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, Wide.data(), Size, nullptr, 0, "?", &Lost);
    std::string Text(static_cast<size_t>(Length > 0 ? Length : 0), '\0');
    if (Length <= 0 || Lost)
        return std::string();
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, Wide.data(), Size, &Text[0], Length, "?", &Lost);
    return Lost ? std::string() : Text;
}

namespace {

// Removes Path and everything in it, read-only files too.
void RemoveAll(const fs::path& Path)
{
    std::error_code Ignored;
    // Windows refuses to delete read-only files, so the attributes are reset before remove_all.
    // The error_code overloads keep filesystem errors from throwing out of the TempDir destructor;
    // a failed step makes the iterator equal to the end and stops the loop.
    for (auto It = fs::recursive_directory_iterator(Path, Ignored); It != fs::recursive_directory_iterator();
         It.increment(Ignored))
        SetFileAttributesW(It->path().c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(Path, Ignored);
}

} // namespace

std::wstring QuoteArgument(const std::wstring& Argument)
{
    // The rules by which the C runtime and CommandLineToArgvW split a command line:
    // backslashes are literal except before a quote, where they are doubled.
    if (!Argument.empty() && Argument.find_first_of(L" \t\"") == std::wstring::npos)
        return Argument;
    std::wstring Quoted = L"\"";
    // Counts backslashes held back until the next character shows whether they must be doubled.
    size_t Backslashes = 0;
    for (wchar_t C : Argument) {
        if (C == L'\\') {
            ++Backslashes;
            continue;
        }
        // Before a quote the run is doubled and one more backslash escapes the quote: a\"b has a
        // run of 1, so 1 * 2 + 1 = 3 are written before the quote. Before other characters the run
        // stays as it is.
        Quoted.append(C == L'"' ? Backslashes * 2 + 1 : Backslashes, L'\\');
        Backslashes = 0;
        Quoted += C;
    }
    Quoted.append(Backslashes * 2, L'\\');
    return Quoted + L"\"";
}

TempDir::TempDir()
{
    // Seeded once per process, so later folders take the next numbers of one sequence.
    static std::mt19937_64 Random(std::random_device{}() ^ GetCurrentProcessId() ^ GetTickCount64());
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        const fs::path Dir = fs::temp_directory_path() / ("tolmar-test-" + std::to_string(Random()));
        std::error_code Error;
        // False also for a name that already exists, so another number is tried instead of sharing
        // a folder.
        if (fs::create_directory(Dir, Error)) {
            FPath = Dir.string() + "\\";
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() { RemoveAll(FPath); }

void TempDir::Write(const std::string& Name, const std::string& Content) const
{
    const fs::path Full = FPath + Name;
    std::error_code Ignored;
    fs::create_directories(Full.parent_path(), Ignored);
    std::ofstream Out(Full, std::ios::binary | std::ios::trunc);
    Out << Content;
}

std::string TempDir::Read(const std::string& Name) const
{
    std::ifstream In(FPath + Name, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

bool TempDir::Exists(const std::string& Name) const
{
    std::error_code Ignored;
    return fs::exists(FPath + Name, Ignored);
}

ScopedChdir::ScopedChdir(const std::string& Dir)
{
    std::error_code Error;
    FOld = fs::current_path(Error).string();
    // Success clears Error, so the check below concerns this change of folder and not the query
    // before it.
    fs::current_path(Dir, Error);
    if (Error)
        throw std::runtime_error("chdir failed: " + Dir);
}

ScopedChdir::~ScopedChdir()
{
    std::error_code Ignored;
    if (!FOld.empty())
        fs::current_path(FOld, Ignored);
}

// Standard input and output go through two files in Dir, which must end with a separator. Returns
// -1 when the program cannot be started; otherwise waits for it without a time limit.
int RunExecutableW(const std::wstring& CommandLine, const std::string& Dir, const std::string& Input,
                   std::string& Output, bool WithInput)
{
    const std::string InFile = Dir + ".stdin";
    const std::string OutFile = Dir + ".stdout";
    {
        std::ofstream In(InFile, std::ios::binary | std::ios::trunc);
        In << Input;
    }
    // TRUE makes the handles inheritable; the child receives them because CreateProcessW is also
    // told to inherit.
    SECURITY_ATTRIBUTES Inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE In = WithInput ? CreateFileW(Wide(InFile).c_str(), GENERIC_READ, FILE_SHARE_READ, &Inherit,
                                              OPEN_EXISTING, 0, nullptr)
                                : INVALID_HANDLE_VALUE;
    const HANDLE Out =
        CreateFileW(Wide(OutFile).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &Inherit, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOW Startup{};
    Startup.cb = sizeof Startup;
    Startup.dwFlags = STARTF_USESTDHANDLES;
    Startup.hStdInput = In;
    Startup.hStdOutput = Out;
    // One handle for both streams keeps errors and output in the order written.
    Startup.hStdError = Out;
    PROCESS_INFORMATION Process{};
    // CreateProcessW may modify its command line, so it gets a writable copy.
    std::wstring Line = CommandLine;
    int Status = -1;
    if (CreateProcessW(nullptr, &Line[0], nullptr, nullptr, TRUE, 0, nullptr, Wide(Dir).c_str(), &Startup, &Process)) {
        WaitForSingleObject(Process.hProcess, INFINITE);
        DWORD Code = 0;
        if (GetExitCodeProcess(Process.hProcess, &Code))
            Status = static_cast<int>(Code);
        CloseHandle(Process.hThread);
        CloseHandle(Process.hProcess);
    }
    // The parent's handles do not share deletion, so they must be closed before DeleteFileW below
    // can succeed.
    if (In != INVALID_HANDLE_VALUE)
        CloseHandle(In);
    if (Out != INVALID_HANDLE_VALUE)
        CloseHandle(Out);
    std::ifstream Result(OutFile, std::ios::binary);
    std::ostringstream S;
    S << Result.rdbuf();
    Output = S.str();
    // Closed early for the same reason: the stream would otherwise keep the file open during its
    // deletion.
    Result.close();
    DeleteFileW(Wide(InFile).c_str());
    DeleteFileW(Wide(OutFile).c_str());
    return Status;
}

int RunExecutable(const std::string& Exe, const std::string& Dir, const std::vector<std::string>& Arguments,
                  const std::string& Input, std::string& Output)
{
    // No application name is passed to CreateProcessW, so the system takes the program from the
    // first word; quoting keeps a path with blanks in one piece.
    std::wstring Line = QuoteArgument(Wide(Exe));
    for (const std::string& A : Arguments)
        Line += L" " + QuoteArgument(Wide(A));
    return RunExecutableW(Line, Dir, Input, Output, true);
}

} // namespace testsupport

namespace testsupport {

bool MakePipe(const std::string&) { return false; }

} // namespace testsupport
