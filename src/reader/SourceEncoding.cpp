#include "reader/SourceEncoding.h"

#include <cstdint>
#include <cstring>

namespace {

/// The characters of Windows-1252 codes 128 to 159; 0 where the code is unassigned.
const uint16_t HighCodes[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

/// The length of the UTF-8 sequence at P (1 to 4), with its character in Code; 0 when
/// the bytes there are no valid UTF-8 (overlong forms and surrogates included).
size_t DecodeUtf8(const unsigned char* P, const unsigned char* End, uint32_t& Code)
{
    const unsigned char C = P[0];
    if (C < 0x80) {
        Code = C;
        return 1;
    }
    size_t Length;
    unsigned char Low = 0x80;
    unsigned char High = 0xBF;
    if (C >= 0xC2 && C <= 0xDF) {
        Length = 2;
        Code = C & 0x1F;
    } else if (C >= 0xE0 && C <= 0xEF) {
        Length = 3;
        Code = C & 0x0F;
        if (C == 0xE0)
            Low = 0xA0;
        else if (C == 0xED)
            High = 0x9F;
    } else if (C >= 0xF0 && C <= 0xF4) {
        Length = 4;
        Code = C & 0x07;
        if (C == 0xF0)
            Low = 0x90;
        else if (C == 0xF4)
            High = 0x8F;
    } else {
        return 0;
    }
    if (static_cast<size_t>(End - P) < Length)
        return 0;
    for (size_t I = 1; I < Length; ++I) {
        const unsigned char Next = P[I];
        if (Next < (I == 1 ? Low : 0x80) || Next > (I == 1 ? High : 0xBF))
            return 0;
        Code = (Code << 6) | (Next & 0x3F);
    }
    return Length;
}

char Windows1252Code(uint32_t Code)
{
    if (Code < 0x80 || (Code >= 0xA0 && Code <= 0xFF))
        return static_cast<char>(Code);
    for (uint32_t I = 0; I < 32; ++I)
        if (HighCodes[I] == Code || (HighCodes[I] == 0 && Code == 0x80 + I))
            return static_cast<char>(0x80 + I);
    return '?';
}

/// Where the first byte of the high half stands in Size bytes from Text, or Size when all
/// are ASCII. Looked at eight bytes at a time: most units are ASCII throughout.
size_t FirstHighByte(const unsigned char* Text, size_t Size)
{
    constexpr uint64_t High = 0x8080808080808080ULL;
    size_t I = 0;
    for (; I + 8 <= Size; I += 8) {
        uint64_t Word;
        std::memcpy(&Word, Text + I, 8);
        if ((Word & High) != 0)
            break;
    }
    while (I < Size && Text[I] < 0x80)
        ++I;
    return I;
}

/// Text without its UTF-16 mark, in Windows-1252; BigEndian tells the byte order.
std::string Utf16ToWindows1252(const std::string& Text, bool BigEndian)
{
    const unsigned char* const Bytes = reinterpret_cast<const unsigned char*>(Text.data());
    const size_t Size = Text.size();
    auto UnitAt = [&](size_t I) {
        return BigEndian ? static_cast<uint32_t>(Bytes[I] << 8 | Bytes[I + 1])
                         : static_cast<uint32_t>(Bytes[I + 1] << 8 | Bytes[I]);
    };
    constexpr uint32_t Replacement = 0xFFFD;
    std::string Result;
    Result.reserve(Size / 2);
    size_t I = 2;
    for (; I + 2 <= Size; I += 2) {
        uint32_t Code = UnitAt(I);
        if (Code >= 0xD800 && Code <= 0xDBFF && I + 4 <= Size) {
            const uint32_t Low = UnitAt(I + 2);
            if (Low >= 0xDC00 && Low <= 0xDFFF) {
                Code = 0x10000 + ((Code - 0xD800) << 10) + (Low - 0xDC00);
                I += 2;
            }
        }
        if (Code >= 0xD800 && Code <= 0xDFFF)
            Code = Replacement;
        Result += Windows1252Code(Code);
    }
    // A file cut off in the middle of a character still shows that something stood there.
    if (I < Size)
        Result += Windows1252Code(Replacement);
    return Result;
}

} // namespace

bool IsUtf16Text(const std::string& Text)
{
    return Text.size() >= 2 && ((Text[0] == '\xFF' && Text[1] == '\xFE') || (Text[0] == '\xFE' && Text[1] == '\xFF'));
}

std::string ToWindows1252(std::string Text)
{
    if (IsUtf16Text(Text))
        return Utf16ToWindows1252(Text, Text[0] == '\xFE');
    const unsigned char* const Begin = reinterpret_cast<const unsigned char*>(Text.data());
    const unsigned char* const End = Begin + Text.size();
    const bool Marked = Text.size() >= 3 && std::memcmp(Begin, "\xEF\xBB\xBF", 3) == 0;
    const unsigned char* const First = Begin + (Marked ? 3 : 0);
    // What comes before the first byte of the high half is ASCII, which stays as it is.
    const size_t Ascii = FirstHighByte(First, static_cast<size_t>(End - First));
    if (!Marked) {
        // Without a mark only a text that is UTF-8 throughout is taken for UTF-8; one that
        // is plain ASCII needs no change.
        if (First + Ascii == End)
            return Text;
        uint32_t Code;
        for (const unsigned char* P = First + Ascii; P < End;) {
            const size_t Length = DecodeUtf8(P, End, Code);
            if (Length == 0)
                return Text;
            P += Length;
        }
    }
    // Each character takes one byte at most as many as it took, so the text is converted
    // in place.
    if (Marked)
        Text.erase(0, 3);
    size_t Out = Ascii;
    const unsigned char* const Data = reinterpret_cast<const unsigned char*>(Text.data());
    const unsigned char* const DataEnd = Data + Text.size();
    for (const unsigned char* P = Data + Ascii; P < DataEnd;) {
        uint32_t Code;
        const size_t Length = DecodeUtf8(P, DataEnd, Code);
        if (Length == 0) {
            Text[Out++] = static_cast<char>(*P++);
            continue;
        }
        Text[Out++] = Windows1252Code(Code);
        P += Length;
    }
    Text.resize(Out);
    return Text;
}
