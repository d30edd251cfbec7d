#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// The character that the Windows-1252 byte stands for; U+FFFD, the replacement
/// character, for the five bytes it leaves without one.
inline uint32_t Windows1252CodePoint(unsigned char Byte)
{
    static const uint16_t High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                      0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    return Byte >= 0x80 && Byte < 0xA0 ? High[Byte - 0x80] : Byte;
}

/// Appends "&#xHHHH;", the reference to the character Code.
inline void AppendHtmlReference(std::string& Result, uint32_t Code)
{
    static const char Hex[] = "0123456789ABCDEF";
    Result += "&#x";
    for (int Shift = 12; Shift >= 0; Shift -= 4)
        Result += Hex[(Code >> Shift) & 0xF];
    Result += ';';
}

/// Appends user text so that HTML reads it as text, also inside a quoted attribute value:
/// "&" becomes "&amp;", "<" "&lt;", ">" "&gt;" and a double quote "&quot;". A control
/// byte other than tab, LF and CR becomes "&#xFFFD;", the replacement character: HTML
/// and XML allow no such character, not even as a reference. A byte beyond ASCII, text in
/// Windows-1252, becomes a reference to its character, so that the pages are ASCII, which
/// reads the same as UTF-8, the only encoding an HTML page may declare.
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
        default: {
            const auto Byte = static_cast<unsigned char>(Text[I]);
            if ((Byte >= 0x20 && Byte < 0x7F) || Byte == '\t' || Byte == '\n' || Byte == '\r')
                continue;
            Result.append(Text + Run, I - Run);
            AppendHtmlReference(Result, Byte >= 0x80 ? Windows1252CodePoint(Byte) : 0xFFFD);
            Run = I + 1;
            continue;
        }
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
