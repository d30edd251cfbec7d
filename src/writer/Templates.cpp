#include "writer/Templates.h"

#include "platform/NameCollation.h"
#include "platform/TextTrim.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Finds Tag (not empty) in texts, both with letters folded. Reads the texts in place:
// most entries hold no tag, and upper-cased copies would cost more than the search. What
// depends on the tag alone is worked out once per tag, not once per entry.
class TFoldedTag {
public:
    TFoldedTag() = default;
    explicit TFoldedTag(std::string_view Tag) : FTag(Tag.data()), FSize(Tag.size())
    {
        // The leading characters that are no letters match only as they are, so a plain
        // byte search finds the candidates (placeholders begin with "##").
        while (FPlain < FSize && !IsLetter(FTag[FPlain]))
            ++FPlain;
        FTail = UpperChar(FTag[FSize - 1]);
    }

    size_t Size() const { return FSize; }
    /// The byte every occurrence begins with as it stands; 0 when that is a letter.
    char PlainHead() const { return FPlain > 0 ? FTag[0] : '\0'; }

    // Position of the first occurrence in Text from From on; npos when there is none.
    size_t Find(std::string_view Text, size_t From) const
    {
        if (Text.size() < FSize || From > Text.size() - FSize)
            return std::string::npos;
        const char* const Base = Text.data();
        const char* const Last = Base + (Text.size() - FSize);
        for (const char* P = Base + From; P <= Last; ++P) {
            if (FPlain > 0) {
                // Entries are mostly short: a library substring search costs more to set
                // up than a byte search takes.
                P = static_cast<const char*>(std::memchr(P, FTag[0], static_cast<size_t>(Last - P) + 1));
                if (!P)
                    return std::string::npos;
            } else if (UpperChar(*P) != UpperChar(FTag[0])) {
                continue;
            }
            if (MatchesAt(P))
                return static_cast<size_t>(P - Base);
        }
        return std::string::npos;
    }

    /// Whether the tag stands at P; P[0] matches already and FSize bytes can be read.
    bool MatchesAt(const char* P) const
    {
        // The last character rejects most candidates: "##" also ends the other tags.
        if (UpperChar(P[FSize - 1]) != FTail)
            return false;
        size_t I = 1;
        while (I < FPlain && P[I] == FTag[I])
            ++I;
        if (I < FPlain)
            return false;
        while (I < FSize && UpperChar(P[I]) == UpperChar(FTag[I]))
            ++I;
        return I == FSize;
    }

private:
    static bool IsLetter(char C) { return UpperChar(C) >= 'A' && UpperChar(C) <= 'Z'; }

    const char* FTag = nullptr;
    size_t FSize = 0;
    size_t FPlain = 0;
    char FTail = '\0';
};

// Replaces every occurrence of Tag in Entry, the first of which stands at Pos. ValueHoldsTag
// is asked once per tag and value, the first time an entry holds the tag (-1: not yet).
// The result is that of replacing in place and searching again from just before each
// inserted value, but the entry is put together once, so a line of many placeholders
// costs no more than its length: only the text around the value last inserted, where a
// tag may form across the seam, is searched as a piece of its own.
void ReplaceInEntry(const TFoldedTag& Folded, std::string_view Value, int& ValueHoldsTag, size_t Pos,
                    std::string& Entry)
{
    if (ValueHoldsTag < 0)
        ValueHoldsTag = Folded.Find(Value, 0) != std::string::npos ? 1 : 0;
    const size_t TagSize = Folded.Size();
    // An entry can only shrink or grow by a bounded amount per replacement; the cap
    // stops text whose replacements keep forming the tag anew at the seams.
    size_t Budget = 4 * (Entry.size() + Value.size() + 16);
    std::string In;
    In.swap(Entry);
    std::string& Out = Entry;
    Out.assign(In, 0, Pos);
    // The entry is Out followed by In from Next on; the occurrence to replace begins at
    // Start, in Out or right at its end.
    size_t Start = Pos;
    size_t Next = Pos;
    std::string Piece;
    // The first occurrence that begins in Out at From or later, if any, into Start.
    auto FoundInOut = [&](size_t From) {
        if (From >= Out.size())
            return false;
        const size_t OutPart = Out.size() - From;
        Piece.assign(Out, From, OutPart);
        Piece.append(In, Next, std::min(TagSize - 1, In.size() - Next));
        const size_t At = Folded.Find(Piece, 0);
        if (At == std::string::npos || At >= OutPart)
            return false;
        Start = From + At;
        return true;
    };
    for (;;) {
        const size_t HeldByOut = Out.size() - Start;
        if (HeldByOut >= TagSize) {
            Out.replace(Start, TagSize, Value.data(), Value.size());
        } else {
            Next += TagSize - HeldByOut;
            Out.resize(Start);
            Out.append(Value.data(), Value.size());
        }
        if (ValueHoldsTag != 1 && --Budget != 0) {
            // Searched again from just before the value: a tag may form across its seams.
            if (FoundInOut(Start + 1 > TagSize ? Start + 1 - TagSize : 0))
                continue;
        } else {
            if (Budget == 0)
                Budget = 1;
            if (FoundInOut(Start + Value.size()))
                continue;
        }
        const size_t Found = Folded.Find(In, Next);
        if (Found == std::string::npos) {
            Out.append(In, Next, std::string::npos);
            return;
        }
        Out.append(In, Next, Found - Next);
        Next = Found;
        Start = Out.size();
    }
}

// The first tag from Next on, in their order, that Entry holds, and in Pos where it first
// stands; Count when Entry holds none of them. Head is the byte all the tags begin with (0
// when they share none), so one byte search serves them all.
size_t FirstHeldTag(const TFoldedTag* Folded, size_t Next, size_t Count, char Head, const std::string& Entry,
                    size_t& Pos)
{
    if (Head == '\0') {
        for (size_t I = Next; I < Count; ++I)
            if ((Pos = Folded[I].Find(Entry, 0)) != std::string::npos)
                return I;
        return Count;
    }
    size_t Best = Count;
    const char* const Base = Entry.data();
    const char* const End = Base + Entry.size();
    for (const char* P = Base; Best > Next && P < End; ++P) {
        P = static_cast<const char*>(std::memchr(P, Head, static_cast<size_t>(End - P)));
        if (!P)
            break;
        // Only a tag before the best one found can still come first.
        const size_t Left = static_cast<size_t>(End - P);
        for (size_t I = Next; I < Best; ++I)
            if (Folded[I].Size() <= Left && Folded[I].MatchesAt(P)) {
                Best = I;
                Pos = static_cast<size_t>(P - Base);
                break;
            }
    }
    return Best;
}

void ReplaceTagsGathered(const TFoldedTag* Folded, const std::string_view* Values, int* ValueHoldsTag, size_t Count,
                         TLineList& Lines)
{
    if (Count == 0)
        return;
    char Head = Folded[0].PlainHead();
    for (size_t I = 1; I < Count; ++I)
        if (Folded[I].PlainHead() != Head)
            Head = '\0';
    for (std::string& Entry : Lines)
        for (size_t Next = 0; Next < Count;) {
            size_t Pos = 0;
            const size_t I = FirstHeldTag(Folded, Next, Count, Head, Entry, Pos);
            if (I == Count)
                break;
            ReplaceInEntry(Folded[I], Values[I], ValueHoldsTag[I], Pos, Entry);
            Next = I + 1;
        }
}

// Whether Entry, without blanks and control characters around it, is UpperTag with
// letters folded.
bool HoldsOnlyTag(const std::string& Entry, const std::string& UpperTag)
{
    size_t B = 0, E = Entry.size();
    TrimBounds(Entry, B, E);
    if (E - B != UpperTag.size())
        return false;
    for (size_t I = 0; I < UpperTag.size(); ++I)
        if (UpperChar(Entry[B + I]) != UpperTag[I])
            return false;
    return true;
}

} // namespace

void ReplaceTag(const std::string& Tag, const std::string& Value, TLineList& Lines)
{
    ReplaceTags({{Tag, Value}}, Lines);
}

void ReplaceTags(const TTagValue* First, const TTagValue* Last, TLineList& Lines)
{
    // Entries change independently of each other, so each entry can take all the tags in
    // turn: the same result as one tag at a time over all entries, with one look through
    // an entry per tag it holds instead of one per tag.
    constexpr size_t MaxPairs = 16;
    TFoldedTag Folded[MaxPairs];
    std::string_view Values[MaxPairs];
    int ValueHoldsTag[MaxPairs];
    size_t Count = 0;
    for (const TTagValue* Pair = First; Pair != Last; ++Pair) {
        if (Pair->Tag.empty())
            continue;
        if (Count == MaxPairs) {
            // More tags than one page has: apply what is gathered and start again.
            ReplaceTagsGathered(Folded, Values, ValueHoldsTag, Count, Lines);
            Count = 0;
        }
        Folded[Count] = TFoldedTag(Pair->Tag);
        Values[Count] = Pair->Value;
        ValueHoldsTag[Count] = -1;
        ++Count;
    }
    ReplaceTagsGathered(Folded, Values, ValueHoldsTag, Count, Lines);
}

void ExpandTagLine(const std::string& Tag, const TLineList& Insert, TLineList& Lines)
{
    const std::string UpperTag = UpperCase(Tag);
    size_t Count = 0;
    for (const std::string& Entry : Lines)
        Count += HoldsOnlyTag(Entry, UpperTag) ? 1 : 0;
    if (Count == 0)
        return;
    // Most pages hold the placeholder once and most inserts are one line or none: then
    // the entry is replaced or removed where it stands.
    if (Count == 1 && Insert.size() <= 1) {
        for (size_t I = 0; I < Lines.size(); ++I)
            if (HoldsOnlyTag(Lines[I], UpperTag)) {
                if (Insert.empty())
                    Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(I));
                else
                    Lines[I] = Insert.front();
                return;
            }
    }
    TLineList Result;
    Result.reserve(Lines.size() + Insert.size());
    for (std::string& Entry : Lines) {
        if (HoldsOnlyTag(Entry, UpperTag))
            Result.insert(Result.end(), Insert.begin(), Insert.end());
        else
            Result.push_back(std::move(Entry));
    }
    Lines.swap(Result);
}

void WriteLines(const TLineList& Lines, TTextFile& F)
{
    for (const std::string& Entry : Lines)
        F.WriteLine(Entry);
}

void WriteLinesExpanding(const TLineList& Lines, const std::string& Tag, const std::vector<const TLineList*>& Inserts,
                         TTextFile& F)
{
    const std::string UpperTag = UpperCase(Tag);
    for (const std::string& Entry : Lines) {
        if (!HoldsOnlyTag(Entry, UpperTag)) {
            F.WriteLine(Entry);
            continue;
        }
        for (const TLineList* Insert : Inserts)
            WriteLines(*Insert, F);
    }
}

void WriteLinesExpanding(const TLineList& Lines, const std::string& Tag,
                         const std::function<void(TTextFile&)>& WriteInsert, TTextFile& F)
{
    const std::string UpperTag = UpperCase(Tag);
    for (const std::string& Entry : Lines) {
        if (HoldsOnlyTag(Entry, UpperTag))
            WriteInsert(F);
        else
            F.WriteLine(Entry);
    }
}
