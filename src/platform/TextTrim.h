#pragma once

#include <string>

/// Whether C is removed by trimming: the characters with codes 0 to 32.
inline bool IsTrimmedChar(char C) { return static_cast<unsigned char>(C) <= 32; }

/// Text without the characters of codes 0 to 32 at both ends.
inline std::string Trim(const std::string& Text)
{
    size_t First = 0;
    size_t Last = Text.size();
    while (First < Last && IsTrimmedChar(Text[First]))
        ++First;
    while (Last > First && IsTrimmedChar(Text[Last - 1]))
        --Last;
    return Text.substr(First, Last - First);
}
