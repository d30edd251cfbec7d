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

int CompareNames(std::string_view A, std::string_view B)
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

std::string NameSortKey(std::string_view Name)
{
    std::string Key(Name.size(), '\0');
    for (size_t I = 0; I < Name.size(); ++I)
        Key[I] = static_cast<char>(RankTable.Rank[static_cast<unsigned char>(Name[I])]);
    return Key;
}

namespace {

uint64_t LoadWord(const char* P)
{
    uint64_t Word;
    std::memcpy(&Word, P, sizeof(Word));
    return Word;
}

uint64_t FoldedWord(uint64_t Word) { return Word & ~LetterCaseBits(Word); }

// The last 1 to 7 bytes of a name, read one by one, in the low bytes of a word.
uint64_t LoadTail(const char* P, size_t Size)
{
    uint64_t Word = 0;
    for (size_t I = 0; I < Size; ++I)
        Word |= static_cast<uint64_t>(static_cast<unsigned char>(P[I])) << (8 * I);
    return Word;
}

} // namespace

bool SameText(std::string_view A, std::string_view B)
{
    if (A.size() != B.size())
        return false;
    // Eight bytes at a time: this answers every hash table lookup by name.
    const size_t Words = A.size() / sizeof(uint64_t);
    for (size_t I = 0; I < Words; ++I) {
        const uint64_t WordA = LoadWord(A.data() + I * sizeof(uint64_t));
        const uint64_t WordB = LoadWord(B.data() + I * sizeof(uint64_t));
        if (WordA != WordB && FoldedWord(WordA) != FoldedWord(WordB))
            return false;
    }
    const size_t Done = Words * sizeof(uint64_t);
    for (size_t I = Done; I < A.size(); ++I)
        if (UpperChar(A[I]) != UpperChar(B[I]))
            return false;
    return true;
}

size_t TNameHash::operator()(std::string_view Name) const
{
    // Eight upper-cased bytes at a time (names are hashed at every lookup), then mixed so
    // that the low bits, which pick the slot, depend on all of them.
    uint64_t Hash = 14695981039346656037ull ^ Name.size();
    const char* P = Name.data();
    size_t Left = Name.size();
    auto Mix = [&Hash](uint64_t Word) {
        Hash = (Hash ^ FoldedWord(Word)) * 0x9E3779B97F4A7C15ull;
        Hash ^= Hash >> 29;
    };
    for (; Left >= sizeof(uint64_t); P += sizeof(uint64_t), Left -= sizeof(uint64_t))
        Mix(LoadWord(P));
    if (Left > 0)
        Mix(LoadTail(P, Left));
    Hash ^= Hash >> 33;
    Hash *= 0xFF51AFD7ED558CCDull;
    Hash ^= Hash >> 33;
    return static_cast<size_t>(Hash);
}
