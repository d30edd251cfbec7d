#include "platform/Console.h"
#include "support/HostSystem.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#ifndef _WIN32
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Windows has no fork: there the console is tested through tolmar.exe, in the Windows
// driver tests, which see the same bytes of standard output and the same wait.
const char* const NeedsFork = "a child process made by fork";

// Runs Body in a child process whose standard input and output are pipes. Input is
// written only after the child's output has been read up to ReadyMark (or up to its end
// when ReadyMark is empty); CloseInput closes the child's standard input instead.
struct TChildRun {
    std::string Output;
    bool TimedOut = false;
    int Status = -1;
};

#ifdef _WIN32
template <class F>
TChildRun RunInChild(F, const std::string&, const std::string&, bool = false)
{
    return TChildRun();
}
#else
template <class F>
TChildRun RunInChild(F Body, const std::string& ReadyMark, const std::string& Input, bool CloseInput = false)
{
    TChildRun Run;
    int In[2], Out[2];
    if (pipe(In) != 0 || pipe(Out) != 0) {
        ADD_FAILURE() << "pipe";
        return Run;
    }
    std::fflush(stdout);
    const pid_t Pid = fork();
    if (Pid == 0) {
        dup2(In[0], 0);
        dup2(Out[1], 1);
        close(In[0]);
        close(In[1]);
        close(Out[0]);
        close(Out[1]);
        if (CloseInput)
            close(0);
        // As the tool's own stdout on a pipe: fully buffered, whatever the test runner's is.
        std::setvbuf(stdout, nullptr, _IOFBF, 64 * 1024);
        Body();
        std::fflush(stdout);
        _exit(0);
    }
    close(In[0]);
    close(Out[1]);
    auto ReadUntil = [&](const std::string& Mark) {
        while (Mark.empty() || Run.Output.find(Mark) == std::string::npos) {
            pollfd P{Out[0], POLLIN, 0};
            if (poll(&P, 1, 5000) <= 0) {
                Run.TimedOut = true;
                return;
            }
            char Buffer[4096];
            const ssize_t N = read(Out[0], Buffer, sizeof Buffer);
            if (N <= 0)
                return;
            Run.Output.append(Buffer, static_cast<size_t>(N));
        }
    };
    if (!ReadyMark.empty())
        ReadUntil(ReadyMark);
    if (!Input.empty() && write(In[1], Input.data(), Input.size()) < 0)
        ADD_FAILURE() << "write";
    close(In[1]);
    if (!Run.TimedOut)
        ReadUntil("");
    close(Out[0]);
    if (Run.TimedOut)
        kill(Pid, SIGKILL);
    waitpid(Pid, &Run.Status, 0);
    return Run;
}
#endif

TEST(PlatformConsole, WriteLineEndsEveryLineWithCrLf)
{
    SKIP_ON_WINDOWS(NeedsFork);
    const TChildRun Run = RunInChild(
        [] {
            ConsoleWriteLine("TOLMAR");
            ConsoleWriteLine("");
            ConsoleWriteLine("last");
            ConsoleFlush();
        },
        "", "");
    EXPECT_EQ(Run.Output, "TOLMAR\r\n\r\nlast\r\n");
}

TEST(PlatformConsole, ReadLineFlushesFirstAndConsumesOneLine)
{
    SKIP_ON_WINDOWS(NeedsFork);
    // The prompt must reach the pipe before the child waits, or neither side moves.
    const TChildRun Run = RunInChild(
        [] {
            ConsoleWriteLine("Press Enter");
            ConsoleReadLine();
            ConsoleWriteLine("rest:" + std::string(1, static_cast<char>(std::getchar())));
        },
        "Press Enter\r\n", "first line\nXsecond\n");
    EXPECT_FALSE(Run.TimedOut);
    EXPECT_EQ(Run.Output, "Press Enter\r\nrest:X\r\n");
}

TEST(PlatformConsole, ReadLineReturnsAtEndOfInputAndWhenInputIsClosed)
{
    SKIP_ON_WINDOWS(NeedsFork);
    const auto Body = [] {
        ConsoleReadLine();
        ConsoleWriteLine("returned");
    };
    const TChildRun AtEnd = RunInChild(Body, "", "no line break");
    EXPECT_FALSE(AtEnd.TimedOut);
    EXPECT_EQ(AtEnd.Output, "returned\r\n");

    const TChildRun Closed = RunInChild(Body, "", "", true);
    EXPECT_FALSE(Closed.TimedOut);
    EXPECT_EQ(Closed.Output, "returned\r\n");
}

} // namespace
