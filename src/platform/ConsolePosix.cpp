#include "platform/Console.h"

#include <cstdio>

#include <unistd.h>

namespace {

// Static storage, so it outlives the flush of stdout at exit.
char OutputBuffer[64 * 1024];

// Output to a file or pipe collects in a large buffer; on a terminal stdout stays line
// buffered so that progress lines appear as they are written. Runs before main, ahead
// of any output, as setvbuf requires.
[[maybe_unused]] const bool OutputBuffered = [] {
    return !isatty(fileno(stdout)) && std::setvbuf(stdout, OutputBuffer, _IOFBF, sizeof OutputBuffer) == 0;
}();

} // namespace

std::vector<std::string> CommandLineArguments(int Argc, char** Argv, std::vector<bool>* Lossy)
{
    std::vector<std::string> Arguments =
        Argc > 1 ? std::vector<std::string>(Argv + 1, Argv + Argc) : std::vector<std::string>();
    if (Lossy)
        Lossy->assign(Arguments.size(), false);
    return Arguments;
}

void ConsoleWriteLine(const std::string& Text)
{
    std::fwrite(Text.data(), 1, Text.size(), stdout);
    std::fwrite("\r\n", 1, 2, stdout);
}

void ConsoleFlush() { std::fflush(stdout); }

void ConsoleReadLine()
{
    std::fflush(stdout);
    int C;
    do
        C = std::getchar();
    while (C != '\n' && C != EOF);
}
