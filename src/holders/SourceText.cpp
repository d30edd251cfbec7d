/*
 * Reads a file and makes each bare line feed in it CR LF, counting them first so that the result
 * is allocated once.
 */
#include "holders/SourceText.h"

#include "platform/FileSystem.h"

#include <cstring>

namespace {

// A line feed that opens the text has nothing before it and counts as bare.
size_t BareLineFeeds(const std::string& Text)
{
    const char* const Begin = Text.data();
    const char* const End = Begin + Text.size();
    size_t Bare = 0;
    for (const char* P = Begin; (P = static_cast<const char*>(std::memchr(P, '\n', End - P))) != nullptr; ++P)
        if (P == Begin || P[-1] != '\r')
            ++Bare;
    return Bare;
}

} // namespace

std::string ToDosLineEnds(std::string Text)
{
    // Most files need no change; they go back as they came, without a copy.
    const size_t Bare = BareLineFeeds(Text);
    if (Bare == 0)
        return Text;
    const char* const Begin = Text.data();
    const char* const End = Begin + Text.size();
    // One more byte per bare line feed: "a\nb\r\n" has 5 bytes, one bare, so 6.
    std::string Result(Text.size() + Bare, '\0');
    char* Out = &Result[0];
    const char* Run = Begin;
    for (const char* P = Begin; (P = static_cast<const char*>(std::memchr(P, '\n', End - P))) != nullptr; ++P) {
        if (P == Begin || P[-1] != '\r') {
            std::memcpy(Out, Run, static_cast<size_t>(P - Run));
            Out += P - Run;
            *Out++ = '\r';
            // The line feed itself starts the next run, so it lands right after the CR.
            Run = P;
        }
    }
    // The text from the last bare line feed on is still uncopied.
    std::memcpy(Out, Run, static_cast<size_t>(End - Run));
    return Result;
}

std::string LoadSourceText(const std::string& FileName)
{
    return ToDosLineEnds(FileSystem().ReadFile(FileName));
}
