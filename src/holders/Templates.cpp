#include "holders/Templates.h"

#include "platform/NameCollation.h"
#include "platform/TextTrim.h"

#include <cstring>

namespace {

// Finds Tag (not empty) in texts, both with letters folded. Reads the texts in place:
// most entries hold no tag, and upper-cased copies would cost more than the search. What
// depends on the tag alone is worked out once per ReplaceTag, not once per entry.
class TFoldedTag {
public:
    explicit TFoldedTag(const std::string& Tag) : FTag(Tag.data()), FSize(Tag.size())
    {
        // The leading characters that are no letters match only as they are, so a plain
        // byte search finds the candidates (placeholders begin with "##").
        while (FPlain < FSize && !(UpperChar(FTag[FPlain]) >= 'A' && UpperChar(FTag[FPlain]) <= 'Z'))
            ++FPlain;
        FTail = UpperChar(FTag[FSize - 1]);
    }

    size_t Size() const { return FSize; }

    // Position of the first occurrence in Text from From on; npos when there is none.
    size_t Find(const std::string& Text, size_t From) const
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
            // The last character rejects most candidates: "##" also ends the other tags.
            if (UpperChar(P[FSize - 1]) != FTail)
                continue;
            size_t I = 1;
            while (I < FPlain && P[I] == FTag[I])
                ++I;
            if (I < FPlain)
                continue;
            while (I < FSize && UpperChar(P[I]) == UpperChar(FTag[I]))
                ++I;
            if (I == FSize)
                return static_cast<size_t>(P - Base);
        }
        return std::string::npos;
    }

private:
    const char* FTag;
    size_t FSize;
    size_t FPlain = 0;
    char FTail;
};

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
    if (Tag.empty())
        return;
    const TFoldedTag Folded(Tag);
    // Asked only once an entry holds the tag.
    int ValueHoldsTag = -1;
    for (std::string& Entry : Lines) {
        size_t Pos = Folded.Find(Entry, 0);
        if (Pos == std::string::npos)
            continue;
        if (ValueHoldsTag < 0)
            ValueHoldsTag = Folded.Find(Value, 0) != std::string::npos ? 1 : 0;
        // An entry can only shrink or grow by a bounded amount per replacement; the cap
        // stops text whose replacements keep forming the tag anew at the seams.
        size_t Budget = 4 * (Entry.size() + Value.size() + 16);
        while (Pos != std::string::npos) {
            Entry.replace(Pos, Tag.size(), Value);
            size_t From;
            if (ValueHoldsTag == 1 || --Budget == 0) {
                From = Pos + Value.size();
                Budget = Budget == 0 ? 1 : Budget;
            } else {
                // Searching again from the start finds nothing before here: an occurrence
                // that starts earlier must reach into the replaced text.
                From = Pos + 1 > Tag.size() ? Pos + 1 - Tag.size() : 0;
            }
            Pos = Folded.Find(Entry, From);
        }
    }
}

void ExpandTagLine(const std::string& Tag, const TLineList& Insert, TLineList& Lines)
{
    const std::string UpperTag = UpperCase(Tag);
    bool Any = false;
    for (const std::string& Entry : Lines)
        if (HoldsOnlyTag(Entry, UpperTag)) {
            Any = true;
            break;
        }
    if (!Any)
        return;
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
