#pragma once

#include <cstddef>
#include <string>

/// Appends user text so that RTF reads it as text, not as control words or groups:
/// "\" becomes "\\", "{" becomes "\{" and "}" becomes "\}".
inline void AppendRtfEscaped(std::string& Result, const char* Text, size_t Length)
{
    // Runs without a special character go in one append; most text has none.
    size_t Run = 0;
    for (size_t I = 0; I < Length; ++I) {
        const char C = Text[I];
        if (C == '\\' || C == '{' || C == '}') {
            Result.append(Text + Run, I - Run);
            Result.push_back('\\');
            Run = I;
        }
    }
    Result.append(Text + Run, Length - Run);
}

inline void AppendRtfEscaped(std::string& Result, const std::string& Text)
{
    AppendRtfEscaped(Result, Text.data(), Text.size());
}
