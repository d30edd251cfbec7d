#include "platform/TextStore.h"

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

// Blocks grow from small, so that a unit of a few declarations takes little, to a bound
// that keeps what the last block of a unit leaves unused small: thousands of units each
// leave one.
constexpr size_t FirstBlock = 256;
constexpr size_t LargestBlock = 4 * 1024;

/// What a text of Size characters takes: the tag, the length in front of a long one, the
/// characters and the NUL.
size_t Footprint(size_t Size) { return (Size < 0xFE ? 1 : 5) + Size + 1; }

/// Writes the tag (and length) at Room and the characters and NUL after it; returns where
/// the characters begin. Tag is the tag of a text given its length in front: a short text
/// of a store carries its length as its tag instead.
char* Put(char* Room, std::string_view Text, unsigned char Tag)
{
    const size_t Size = Text.size();
    char* Chars;
    if (Size < 0xFE && Tag != 0xFF) {
        Room[0] = static_cast<char>(Size);
        Chars = Room + 1;
    } else {
        const uint32_t Long = static_cast<uint32_t>(Size);
        std::memcpy(Room, &Long, 4);
        Room[4] = static_cast<char>(Tag);
        Chars = Room + 5;
    }
    std::memcpy(Chars, Text.data(), Size);
    Chars[Size] = '\0';
    return Chars;
}

} // namespace

TTextStore::~TTextStore() = default;

char* TTextStore::Room(size_t Size)
{
    if (Size > FLeft) {
        FBlockSize = FBlockSize == 0 ? FirstBlock : std::min(2 * FBlockSize, LargestBlock);
        // A text larger than a block gets one of its own; the block in use keeps its room.
        if (Size > FBlockSize / 2) {
            FBlocks.push_back(std::make_unique<char[]>(Size));
            FAllocated += Size;
            return FBlocks.back().get();
        }
        FBlocks.push_back(std::make_unique<char[]>(FBlockSize));
        FAllocated += FBlockSize;
        FNext = FBlocks.back().get();
        FLeft = FBlockSize;
    }
    char* Taken = FNext;
    FNext += Size;
    FLeft -= Size;
    return Taken;
}

const char* TTextStore::Add(std::string_view Text)
{
    if (!FSharing || Text.size() > MaxShared)
        return Put(Room(Footprint(Text.size())), Text, TText::LongTag);
    if (2 * (FSharedCount + 1) > FShared.size())
        GrowShared();
    const size_t Mask = FShared.size() - 1;
    for (size_t S = std::hash<std::string_view>()(Text) & Mask;; S = (S + 1) & Mask) {
        const char* Chars = FShared[S];
        if (!Chars) {
            Chars = Put(Room(Footprint(Text.size())), Text, TText::LongTag);
            FShared[S] = Chars;
            ++FSharedCount;
            return Chars;
        }
        // A short text carries its length as its tag.
        if (static_cast<unsigned char>(Chars[-1]) == Text.size() && std::memcmp(Chars, Text.data(), Text.size()) == 0)
            return Chars;
    }
}

void TTextStore::GrowShared()
{
    std::vector<const char*> Old(FShared.empty() ? 64 : 2 * FShared.size(), nullptr);
    Old.swap(FShared);
    const size_t Mask = FShared.size() - 1;
    for (const char* Chars : Old) {
        if (!Chars)
            continue;
        const std::string_view Text(Chars, static_cast<unsigned char>(Chars[-1]));
        size_t S = std::hash<std::string_view>()(Text) & Mask;
        while (FShared[S])
            S = (S + 1) & Mask;
        FShared[S] = Chars;
    }
}

void TTextStore::EndSharing()
{
    FSharing = false;
    FSharedCount = 0;
    std::vector<const char*>().swap(FShared);
}

TText& TText::operator=(std::string_view Text)
{
    // Text may lie in what this one holds.
    const char* const Old = FData;
    const bool Owned = Old && static_cast<unsigned char>(Old[-1]) == OwnedTag;
    FData = nullptr;
    SetOwned(Text);
    if (Owned)
        delete[](Old - 5);
    return *this;
}

void TText::Assign(TTextStore& Store, std::string_view Text)
{
    const char* const Old = FData;
    const bool Owned = Old && static_cast<unsigned char>(Old[-1]) == OwnedTag;
    FData = Text.empty() ? nullptr : Store.Add(Text);
    if (Owned)
        delete[](Old - 5);
}

void TText::SetOwned(std::string_view Text)
{
    if (Text.empty()) {
        FData = nullptr;
        return;
    }
    char* Block = new char[5 + Text.size() + 1];
    FData = Put(Block, Text, OwnedTag);
}

std::string operator+(const TText& A, std::string_view B)
{
    std::string Result;
    Result.reserve(A.size() + B.size());
    Result.append(A.View()).append(B);
    return Result;
}

std::string operator+(std::string_view A, const TText& B)
{
    std::string Result;
    Result.reserve(A.size() + B.size());
    Result.append(A).append(B.View());
    return Result;
}

std::string operator+(const TText& A, const TText& B) { return A + B.View(); }
std::string operator+(const TText& A, char B) { return A + std::string_view(&B, 1); }
std::string operator+(char A, const TText& B) { return std::string_view(&A, 1) + B; }

std::ostream& operator<<(std::ostream& Stream, const TText& Text) { return Stream << Text.View(); }
