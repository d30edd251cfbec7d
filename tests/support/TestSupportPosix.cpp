// The parts of the test support that ask the host system: temporary folders, the current
// folder, and running a program.

#include "support/TestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Creates the folder before each slash of Path, so the last component is left to the caller:
// "/tmp/t/a.txt" tries "/tmp" and "/tmp/t". Starting at 1 skips the root slash. Failures are
// ignored, since mkdir also fails for folders that exist.
void MakeDirs(const std::string& Path)
{
    for (size_t I = 1; I < Path.size(); ++I)
        if (Path[I] == '/')
            ::mkdir(Path.substr(0, I).c_str(), 0755);
}

// The shell takes single-quoted text literally but cannot escape a quote inside it, so a quote
// closes the text, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& S)
{
    std::string R = "'";
    for (char C : S) {
        if (C == '\'')
            R += "'\\''";
        else
            R += C;
    }
    return R + "'";
}

} // namespace

TempDir::TempDir()
{
    const char* Base = std::getenv("TMPDIR");
    std::string Templ = std::string(Base && *Base ? Base : "/tmp") + "/tolmar-test-XXXXXX";
    // mkdtemp overwrites the X's in place, so it needs a writable buffer with its own terminator.
    std::vector<char> Buf(Templ.begin(), Templ.end());
    Buf.push_back('\0');
    if (!::mkdtemp(Buf.data()))
        throw std::runtime_error("mkdtemp failed");
    FPath = std::string(Buf.data()) + "/";
}

TempDir::~TempDir()
{
    std::string Cmd = "rm -rf " + ShellQuote(FPath);
    if (std::system(Cmd.c_str()) != 0) {
        // Nothing more to do about a folder that will not go.
    }
}

void TempDir::Write(const std::string& Name, const std::string& Content) const
{
    const std::string Full = FPath + Name;
    MakeDirs(Full);
    std::ofstream Out(Full, std::ios::binary | std::ios::trunc);
    Out << Content;
}

std::string TempDir::Read(const std::string& Name) const
{
    std::ifstream In(FPath + Name, std::ios::binary);
    std::ostringstream S;
    // For a missing file nothing is inserted, which leaves the result empty.
    S << In.rdbuf();
    return S.str();
}

bool TempDir::Exists(const std::string& Name) const
{
    struct stat St;
    return ::stat((FPath + Name).c_str(), &St) == 0;
}

ScopedChdir::ScopedChdir(const std::string& Dir)
{
    char Buf[4096];
    // If this fails, FOld stays empty and the destructor leaves the current folder alone.
    if (::getcwd(Buf, sizeof Buf))
        FOld = Buf;
    if (::chdir(Dir.c_str()) != 0)
        throw std::runtime_error("chdir failed: " + Dir);
}

ScopedChdir::~ScopedChdir()
{
    if (!FOld.empty() && ::chdir(FOld.c_str()) != 0) {
        // The test process ends soon; nothing else depends on the folder.
    }
}

int RunExecutable(const std::string& Exe, const std::string& Dir, const std::vector<std::string>& Arguments,
                  const std::string& Input, std::string& Output)
{
    // Dir must end with a slash, as TempDir::Path does, or the two files land beside the folder.
    const std::string InFile = Dir + ".stdin";
    const std::string OutFile = Dir + ".stdout";
    {
        // The block closes the stream, so the input is on disk before the shell opens it.
        std::ofstream In(InFile, std::ios::binary | std::ios::trunc);
        In << Input;
    }
    std::string Cmd = "cd " + ShellQuote(Dir) + " && " + ShellQuote(Exe);
    for (const std::string& A : Arguments)
        Cmd += " " + ShellQuote(A);
    // Standard error follows standard output into the same file, so Output holds both.
    Cmd += " <" + ShellQuote(InFile) + " >" + ShellQuote(OutFile) + " 2>&1";
    const int Raw = std::system(Cmd.c_str());
    std::ifstream Out(OutFile, std::ios::binary);
    std::ostringstream S;
    S << Out.rdbuf();
    Output = S.str();
    std::remove(InFile.c_str());
    std::remove(OutFile.c_str());
    // The result of system is a wait status, not an exit code; an abnormal end gives -1.
    return WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
}

} // namespace testsupport

namespace testsupport {

bool MakePipe(const std::string& Path) { return ::mkfifo(Path.c_str(), 0600) == 0; }

} // namespace testsupport
