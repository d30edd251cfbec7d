#include "platform/Console.h"

#include "platform/AnsiText.h"

#include <cstring>

#include <windows.h>
#include <shellapi.h>

namespace {

// Standard output, written with the system's calls so that no text mode doubles a CR.
// Lines go to a console at once, each as it is written; to a file or pipe they collect in
// a large buffer and go out as the bytes they are, the same as in the output files.
class TStandardOutput {
public:
    TStandardOutput() : FHandle(GetStdHandle(STD_OUTPUT_HANDLE))
    {
        DWORD Mode;
        FConsole = FHandle != INVALID_HANDLE_VALUE && FHandle != nullptr && GetConsoleMode(FHandle, &Mode);
    }
    ~TStandardOutput() { Flush(); }

    void Write(const char* Data, size_t Size)
    {
        if (Size > sizeof FBuffer - FUsed) {
            Flush();
            if (Size >= sizeof FBuffer) {
                Send(Data, Size);
                return;
            }
        }
        std::memcpy(FBuffer + FUsed, Data, Size);
        FUsed += Size;
    }

    void EndLine()
    {
        Write("\r\n", 2);
        if (FConsole)
            Flush();
    }

    void Flush()
    {
        Send(FBuffer, FUsed);
        FUsed = 0;
    }

private:
    // A console shows characters, not bytes: the text goes in UTF-16, so that what the
    // code page of the tool's text holds appears right whatever code page the console uses.
    void Send(const char* Data, size_t Size)
    {
        if (Size == 0 || FHandle == INVALID_HANDLE_VALUE || FHandle == nullptr)
            return;
        if (FConsole) {
            std::wstring Wide;
            if (WidenAnsi(std::string(Data, Size), Wide)) {
                DWORD Written;
                for (size_t Pos = 0; Pos < Wide.size(); Pos += Written) {
                    const DWORD Chunk = Wide.size() - Pos > 16384 ? 16384 : static_cast<DWORD>(Wide.size() - Pos);
                    if (!WriteConsoleW(FHandle, Wide.data() + Pos, Chunk, &Written, nullptr) || Written == 0)
                        return;
                }
                return;
            }
        }
        // A closed pipe or a full disk: the output is lost, as on any console.
        DWORD Written;
        while (Size > 0 &&
               WriteFile(FHandle, Data, Size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(Size), &Written, nullptr) &&
               Written > 0) {
            Data += Written;
            Size -= Written;
        }
    }

    HANDLE FHandle;
    bool FConsole = false;
    char FBuffer[64 * 1024];
    size_t FUsed = 0;
};

// Made before main and ahead of any output; its destructor flushes at exit.
TStandardOutput& StandardOutput()
{
    static TStandardOutput Output;
    return Output;
}

[[maybe_unused]] TStandardOutput& OutputMade = StandardOutput();

} // namespace

std::vector<std::string> CommandLineArguments(int, char**, std::vector<bool>* Lossy)
{
    // The narrow arguments of the C runtime replace a character the code page lacks with a
    // look-alike ("ł" becomes "l"), which could name another file: the wide command line
    // is split as the system splits it, and every such character becomes "?" instead,
    // which no file name holds.
    std::vector<std::string> Arguments;
    int Count = 0;
    wchar_t** Wide = CommandLineToArgvW(GetCommandLineW(), &Count);
    if (!Wide)
        return Arguments;
    if (Lossy)
        Lossy->clear();
    for (int I = 1; I < Count; ++I) {
        bool Exact = true;
        Arguments.push_back(NarrowToAnsi(Wide[I], &Exact));
        if (Lossy)
            Lossy->push_back(!Exact);
    }
    LocalFree(Wide);
    return Arguments;
}

void ConsoleWriteLine(const std::string& Text)
{
    StandardOutput().Write(Text.data(), Text.size());
    StandardOutput().EndLine();
}

void ConsoleFlush() { StandardOutput().Flush(); }

void ConsoleReadLine()
{
    ConsoleFlush();
    // A byte at a time, so that what follows the line is left for the next reader; no
    // input at all, a closed pipe or the end of a file ends the wait at once.
    const HANDLE Input = GetStdHandle(STD_INPUT_HANDLE);
    if (Input == INVALID_HANDLE_VALUE || Input == nullptr)
        return;
    char C = 0;
    DWORD Count = 0;
    while (ReadFile(Input, &C, 1, &Count, nullptr) && Count == 1 && C != '\n') {
    }
}
