#include "reader/SourceText.h"

#include "platform/FileSystem.h"
#include "reader/SourceEncoding.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

/// The next LF at or after From that does not follow a CR, or null.
const char* NextBareLineFeed(const char* Begin, const char* From, const char* End)
{
    for (const char* P = From; (P = static_cast<const char*>(std::memchr(P, '\n', End - P))) != nullptr; ++P)
        if (P == Begin || P[-1] != '\r')
            return P;
    return nullptr;
}

/// The line, counted from 1, that holds the byte at Pos; LF, CR LF and a lone CR each end
/// a line.
size_t LineAt(const std::string& Text, size_t Pos)
{
    size_t Line = 1;
    for (size_t I = 0; I < Pos; ++I)
        if (Text[I] == '\n' || (Text[I] == '\r' && Text[I + 1] != '\n'))
            ++Line;
    return Line;
}

} // namespace

std::string ToDosLineEnds(std::string Text)
{
    const char* const Begin = Text.data();
    const char* const End = Begin + Text.size();
    // Most files need no change; they go back as they came, without a copy.
    const char* P = NextBareLineFeed(Begin, Begin, End);
    if (!P)
        return Text;
    // Room for one CR in every twelve bytes, more than source lines usually need, so that
    // the line ends are not counted first; a file of shorter lines makes the string grow.
    std::string Result;
    Result.reserve(Text.size() + Text.size() / 12 + 16);
    const char* Run = Begin;
    for (; P; P = NextBareLineFeed(Begin, P + 1, End)) {
        Result.append(Run, static_cast<size_t>(P - Run));
        Result += '\r';
        Run = P;
    }
    Result.append(Run, static_cast<size_t>(End - Run));
    return Result;
}

std::string LoadSourceText(const std::string& FileName, TReading Reading, std::vector<std::string>& Faults)
{
    std::string Text = FileSystem().ReadFile(FileName);
    const bool Utf16 = IsUtf16Text(Text);
    if (Reading == TReading::Extended)
        Text = ToWindows1252(std::move(Text));
    else if (Utf16)
        Faults.push_back("UTF-16 text needs [Parsing] Extended=1");
    // The tokenizer would stop at the NUL without a word; what comes before it is kept.
    const size_t Nul = Text.find('\0');
    if (Nul != std::string::npos) {
        if (Reading == TReading::Extended || !Utf16)
            Faults.push_back("NUL byte at line " + std::to_string(LineAt(Text, Nul)));
        Text.resize(Nul);
    }
    Text = ToDosLineEnds(std::move(Text));
    // The CR put before each bare LF can take a text past what the tokenizer can scan.
    if (Text.size() > MaxTextSize)
        throw FileError("read", FileName, EFBIG);
    return Text;
}
