#pragma once

#include <functional>
#include <string>

#ifdef _WIN32

/// Windows has no root whose rights could be dropped, nor the file permissions these tests
/// withhold; the tests that need them are skipped there before they get here.
inline bool RunUnprivileged(const std::function<std::string()>&, std::string&) { return false; }

#else

#include <sys/wait.h>
#include <unistd.h>

/// Runs Body without the right to bypass file permissions and returns its text. Root
/// reads files that have no read permission, so there Body runs in a child process
/// that has become the user "nobody" (65534); a file to be tested must then lie in a
/// folder that user may enter. False when no such child could be made.
inline bool RunUnprivileged(const std::function<std::string()>& Body, std::string& Result)
{
    if (geteuid() != 0) {
        Result = Body();
        return true;
    }
    int Pipe[2];
    if (pipe(Pipe) != 0)
        return false;
    const pid_t Pid = fork();
    if (Pid < 0)
        return false;
    if (Pid == 0) {
        close(Pipe[0]);
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        const std::string Text = Body();
        const bool Ok = write(Pipe[1], Text.data(), Text.size()) == static_cast<ssize_t>(Text.size());
        _exit(Ok ? 0 : 3);
    }
    close(Pipe[1]);
    Result.clear();
    char Buffer[4096];
    ssize_t N;
    while ((N = read(Pipe[0], Buffer, sizeof Buffer)) > 0)
        Result.append(Buffer, static_cast<size_t>(N));
    close(Pipe[0]);
    int Status = 0;
    waitpid(Pid, &Status, 0);
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

#endif
