#pragma once

#include <cstddef>
#include <string>

/// Appends user text so that HTML reads it as text, also inside a quoted attribute value:
/// "&" becomes "&amp;", "<" "&lt;", ">" "&gt;" and a double quote "&quot;". A control
/// byte other than tab, LF and CR becomes "&#xFFFD;", the replacement character: HTML
/// and XML allow no such character, not even as a reference.
inline void AppendHtmlEscaped(std::string& Result, const char* Text, size_t Length)
{
    // Runs without a special character go in one append; most text has none.
    size_t Run = 0;
    for (size_t I = 0; I < Length; ++I) {
        const char* Entity;
        switch (Text[I]) {
        case '&':
            Entity = "&amp;";
            break;
        case '<':
            Entity = "&lt;";
            break;
        case '>':
            Entity = "&gt;";
            break;
        case '"':
            Entity = "&quot;";
            break;
        default:
            if ((static_cast<unsigned char>(Text[I]) >= 0x20 && Text[I] != '\x7F') || Text[I] == '\t' ||
                Text[I] == '\n' || Text[I] == '\r')
                continue;
            Entity = "&#xFFFD;";
            break;
        }
        Result.append(Text + Run, I - Run);
        Result += Entity;
        Run = I + 1;
    }
    Result.append(Text + Run, Length - Run);
}

inline void AppendHtmlEscaped(std::string& Result, const std::string& Text)
{
    AppendHtmlEscaped(Result, Text.data(), Text.size());
}
