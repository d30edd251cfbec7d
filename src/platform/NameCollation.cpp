#include "platform/NameCollation.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Rank of every byte in the name order, letters already folded to upper case.
struct TRankTable {
    std::array<unsigned char, 256> Rank{};

    TRankTable()
    {
        auto IsDigit = [](int C) { return C >= '0' && C <= '9'; };
        auto IsUpper = [](int C) { return C >= 'A' && C <= 'Z'; };
        auto IsLower = [](int C) { return C >= 'a' && C <= 'z'; };
        int Next = 0;
        for (int C = 0; C < 128; ++C)
            if (!IsDigit(C) && !IsUpper(C) && !IsLower(C))
                Rank[C] = static_cast<unsigned char>(Next++);
        for (int C = '0'; C <= '9'; ++C)
            Rank[C] = static_cast<unsigned char>(Next++);
        for (int C = 'A'; C <= 'Z'; ++C) {
            Rank[C] = static_cast<unsigned char>(Next);
            Rank[C + ('a' - 'A')] = static_cast<unsigned char>(Next++);
        }
        for (int C = 128; C < 256; ++C)
            Rank[C] = static_cast<unsigned char>(Next++);
    }
};

const TRankTable RankTable;

} // namespace

std::string UpperCase(std::string Text)
{
    for (char& C : Text)
        C = UpperChar(C);
    return Text;
}

int CompareNames(const std::string& A, const std::string& B)
{
    const auto& Rank = RankTable.Rank;
    const size_t N = A.size() < B.size() ? A.size() : B.size();
    const unsigned char* PA = reinterpret_cast<const unsigned char*>(A.data());
    const unsigned char* PB = reinterpret_cast<const unsigned char*>(B.data());
    for (size_t I = 0; I < N; ++I) {
        if (PA[I] == PB[I])
            continue;
        const int D = Rank[PA[I]] - Rank[PB[I]];
        if (D != 0)
            return D;
    }
    if (A.size() == B.size())
        return 0;
    return A.size() < B.size() ? -1 : 1;
}

bool SameText(const std::string& A, const std::string& B)
{
    if (A.size() != B.size())
        return false;
    for (size_t I = 0; I < A.size(); ++I)
        if (UpperChar(A[I]) != UpperChar(B[I]))
            return false;
    return true;
}

size_t TNameHash::operator()(const std::string& Name) const
{
    // Eight bytes at a time, each with bit 5 cleared: the two cases of a letter hash
    // alike (so do a few pairs of other bytes, which the equality test tells apart).
    constexpr uint64_t Fold = 0xDFDFDFDFDFDFDFDFull;
    constexpr uint64_t Multiplier = 0x9E3779B97F4A7C15ull;
    const char* P = Name.data();
    size_t Left = Name.size();
    uint64_t Hash = 14695981039346656037ull ^ Left;
    for (; Left >= 8; P += 8, Left -= 8) {
        uint64_t Word;
        std::memcpy(&Word, P, 8);
        Hash = (Hash ^ (Word & Fold)) * Multiplier;
        Hash ^= Hash >> 32;
    }
    uint64_t Tail = 0;
    for (size_t I = 0; I < Left; ++I)
        Tail |= static_cast<uint64_t>(static_cast<unsigned char>(P[I])) << (8 * I);
    Hash = (Hash ^ (Tail & Fold)) * Multiplier;
    // The table takes the low bits; the multiplications leave the mixing in the high ones.
    Hash ^= Hash >> 29;
    return static_cast<size_t>(Hash);
}
