#include "reader/SourceText.h"

#include "reader/SourceEncoding.h"
#include "platform/FileSystem.h"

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

std::string LoadSourceText(const std::string& FileName, TReading Reading)
{
    std::string Text = FileSystem().ReadFile(FileName);
    if (Reading == TReading::Extended)
        Text = ToWindows1252(std::move(Text));
    Text = ToDosLineEnds(std::move(Text));
    // The CR put before each bare LF can take a text past what the tokenizer can scan.
    if (Text.size() > MaxTextSize)
        throw FileError("read", FileName, EFBIG);
    return Text;
}
