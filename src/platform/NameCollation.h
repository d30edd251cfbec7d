#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Upper-cases the ASCII letters a-z only.
std::string UpperCase(std::string Text);
inline char UpperChar(char C) { return (C >= 'a' && C <= 'z') ? static_cast<char>(C - ('a' - 'A')) : C; }

/// Bit 5 of each of the eight bytes of Word that is an ASCII letter: Word without these
/// bits has its letters upper-cased, all bytes at once.
inline uint64_t LetterCaseBits(uint64_t Word)
{
    constexpr uint64_t Ones = 0x0101010101010101ULL;
    // Letters as lower case, the high bit apart so that no sum carries into the next byte.
    const uint64_t Low = (Word | 0x20 * Ones) & 0x7F * Ones;
    const uint64_t FromA = Low + (0x80 - 'a') * Ones;
    const uint64_t BeyondZ = Low + (0x80 - 'z' - 1) * Ones;
    return (FromA & ~BeyondZ & ~Word & 0x80 * Ones) >> 2;
}

/// Orders keys compared upper-cased, byte by byte: every byte below 128 that is neither a
/// digit nor a letter first (by code), then digits, then letters, then bytes of 128 and
/// above (by code); a key that is a prefix of another comes first. Returns <0, 0, >0.
int CompareNames(std::string_view A, std::string_view B);

/// The name as bytes whose plain byte order is the order of CompareNames, and which are
/// equal exactly when the names are SameText: for sorting many names by a key made once.
std::string NameSortKey(std::string_view Name);

/// True when the two names are equal without regard to ASCII letter case.
bool SameText(std::string_view A, std::string_view B);

/// Hash and equality of names without regard to ASCII letter case, for hash tables that
/// are asked with names as written.
struct TNameHash {
    size_t operator()(std::string_view Name) const;
};
struct TNameEqual {
    bool operator()(std::string_view A, std::string_view B) const { return SameText(A, B); }
};
