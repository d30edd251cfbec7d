#pragma once

#include <string>

/// Appends user text so that RTF reads it as text, not as control words or groups:
/// "\" becomes "\\", "{" becomes "\{" and "}" becomes "\}".
inline void AppendRtfEscaped(std::string& Result, const std::string& Text)
{
    for (char C : Text) {
        if (C == '\\' || C == '{' || C == '}')
            Result.push_back('\\');
        Result.push_back(C);
    }
}
