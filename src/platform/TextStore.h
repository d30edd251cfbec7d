#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Room for the texts of one owner (a unit and its declarations), handed out one after the
/// other in blocks and given back all at once when the store goes: a text costs its
/// characters, a byte or five in front of them and the NUL after them, rather than a
/// string of its own and a block of the heap.
class TTextStore {
public:
    TTextStore() = default;
    TTextStore(const TTextStore&) = delete;
    TTextStore& operator=(const TTextStore&) = delete;
    ~TTextStore();

    /// A copy of Text with its length in front and a NUL after it, as TText reads it;
    /// valid as long as the store. Text must not be empty. A short text added before, until
    /// EndSharing, gives the same copy again: the texts of a store never change.
    const char* Add(std::string_view Text);
    /// Every later text gets a copy of its own, and what finding the earlier ones took goes
    /// back: for a store whose owner has its texts.
    void EndSharing();
    /// What the blocks of the store take.
    size_t Allocated() const { return FAllocated; }

    /// The longest text that is shared.
    static constexpr size_t MaxShared = 253;

private:
    char* Room(size_t Size);
    void GrowShared();

    std::vector<std::unique_ptr<char[]>> FBlocks;
    char* FNext = nullptr;
    size_t FLeft = 0;
    size_t FBlockSize = 0;
    size_t FAllocated = 0;
    // A unit writes the same types, directives and values over and over. Open addressing
    // over the short texts added so far, null for a free slot.
    std::vector<const char*> FShared;
    size_t FSharedCount = 0;
    bool FSharing = true;
};

/// A text held in eight bytes: nothing for an empty text, else a pointer to its characters,
/// which end with a NUL and have their length in front. The characters live in a
/// TTextStore (Assign), or in a heap block of their own that the text owns (every other
/// assignment and copy), so a text can be set wherever a string can.
class TText {
public:
    TText() = default;
    explicit TText(std::string_view Text) { SetOwned(Text); }
    TText(const TText& Other) { SetOwned(Other.View()); }
    TText(TText&& Other) noexcept : FData(Other.FData) { Other.FData = nullptr; }
    ~TText() { Release(); }

    TText& operator=(const TText& Other)
    {
        if (this != &Other)
            *this = Other.View();
        return *this;
    }
    TText& operator=(TText&& Other) noexcept
    {
        if (this != &Other) {
            Release();
            FData = Other.FData;
            Other.FData = nullptr;
        }
        return *this;
    }
    TText& operator=(std::string_view Text);
    TText& operator=(const char* Text) { return *this = std::string_view(Text); }
    TText& operator=(const std::string& Text) { return *this = std::string_view(Text); }

    /// Text := a copy of Text in Store, which must outlive it.
    void Assign(TTextStore& Store, std::string_view Text);
    void clear()
    {
        Release();
        FData = nullptr;
    }

    size_t size() const
    {
        if (!FData)
            return 0;
        const unsigned char Tag = static_cast<unsigned char>(FData[-1]);
        if (Tag < LongTag)
            return Tag;
        uint32_t Size;
        std::memcpy(&Size, FData - 5, 4);
        return Size;
    }
    bool empty() const { return FData == nullptr; }
    /// The characters, followed by a NUL.
    const char* c_str() const { return FData ? FData : ""; }
    const char* data() const { return c_str(); }
    const char* begin() const { return c_str(); }
    const char* end() const { return c_str() + size(); }
    char operator[](size_t Index) const { return FData[Index]; }
    char front() const { return FData[0]; }
    char back() const { return FData[size() - 1]; }

    std::string_view View() const { return std::string_view(c_str(), size()); }
    operator std::string_view() const { return View(); }
    std::string str() const { return std::string(View()); }

private:
    friend class TTextStore;
    /// The tag in front of the characters: below LongTag the length itself; LongTag and
    /// OwnedTag have the length in the four bytes before the tag.
    static constexpr unsigned char LongTag = 0xFE;
    static constexpr unsigned char OwnedTag = 0xFF;

    void SetOwned(std::string_view Text);
    void Release()
    {
        if (FData && static_cast<unsigned char>(FData[-1]) == OwnedTag)
            delete[](FData - 5);
    }

    const char* FData = nullptr;
};

inline bool operator==(const TText& A, std::string_view B) { return A.View() == B; }
inline bool operator==(std::string_view A, const TText& B) { return A == B.View(); }
inline bool operator==(const TText& A, const TText& B) { return A.View() == B.View(); }
inline bool operator!=(const TText& A, std::string_view B) { return A.View() != B; }
inline bool operator!=(std::string_view A, const TText& B) { return A != B.View(); }
inline bool operator!=(const TText& A, const TText& B) { return A.View() != B.View(); }

std::string operator+(const TText& A, std::string_view B);
std::string operator+(std::string_view A, const TText& B);
std::string operator+(const TText& A, const TText& B);
std::string operator+(const TText& A, char B);
std::string operator+(char A, const TText& B);

std::ostream& operator<<(std::ostream& Stream, const TText& Text);

/// A text that ends with a NUL, not owned: a string's, a TText's or a literal. What reads
/// text with the tokenizer takes one, which it can read in place.
class TTextRef {
public:
    TTextRef(const std::string& Text) : FData(Text.c_str()), FSize(Text.size()) {}
    TTextRef(const TText& Text) : FData(Text.c_str()), FSize(Text.size()) {}
    TTextRef(const char* Text) : FData(Text), FSize(std::strlen(Text)) {}

    const char* c_str() const { return FData; }
    const char* data() const { return FData; }
    size_t size() const { return FSize; }
    bool empty() const { return FSize == 0; }
    std::string_view View() const { return std::string_view(FData, FSize); }
    operator std::string_view() const { return View(); }

private:
    const char* FData;
    size_t FSize;
};
