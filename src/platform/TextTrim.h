#pragma once

#include <cstddef>
#include <string>

/// Whether C is removed by trimming: the characters with codes 0 to 32.
inline bool IsTrimmedChar(char C) { return static_cast<unsigned char>(C) <= 32; }

/// Narrows [First, Last) of Text to the part without trimmed characters at either end,
/// for callers that look at the text in place.
inline void TrimBounds(const std::string& Text, size_t& First, size_t& Last)
{
    while (First < Last && IsTrimmedChar(Text[First]))
        ++First;
    while (Last > First && IsTrimmedChar(Text[Last - 1]))
        --Last;
}

/// Text without the characters of codes 0 to 32 at both ends.
inline std::string Trim(const std::string& Text)
{
    size_t First = 0;
    size_t Last = Text.size();
    TrimBounds(Text, First, Last);
    return Text.substr(First, Last - First);
}
