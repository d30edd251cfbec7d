#include "holders/Templates.h"

#include "platform/NameCollation.h"

namespace {

bool IsTrimmed(char C) { return static_cast<unsigned char>(C) <= 32; }

std::string TrimBlanks(const std::string& S)
{
    size_t B = 0, E = S.size();
    while (B < E && IsTrimmed(S[B]))
        ++B;
    while (E > B && IsTrimmed(S[E - 1]))
        --E;
    return S.substr(B, E - B);
}

} // namespace

void ReplaceTag(const std::string& Tag, const std::string& Value, TLineList& Lines)
{
    const std::string UpperTag = UpperCase(Tag);
    if (UpperTag.empty())
        return;
    const bool ValueHoldsTag = UpperCase(Value).find(UpperTag) != std::string::npos;
    for (std::string& Entry : Lines) {
        std::string Upper = UpperCase(Entry);
        size_t Pos = Upper.find(UpperTag);
        if (Pos == std::string::npos)
            continue;
        // An entry can only shrink or grow by a bounded amount per replacement; the cap
        // stops text whose replacements keep forming the tag anew at the seams.
        size_t Budget = 4 * (Entry.size() + Value.size() + 16);
        while (Pos != std::string::npos) {
            Entry.replace(Pos, UpperTag.size(), Value);
            Upper.replace(Pos, UpperTag.size(), UpperCase(Value));
            size_t From;
            if (ValueHoldsTag || --Budget == 0) {
                From = Pos + Value.size();
                Budget = Budget == 0 ? 1 : Budget;
            } else {
                // Searching again from the start finds nothing before here: an occurrence
                // that starts earlier must reach into the replaced text.
                From = Pos + 1 > UpperTag.size() ? Pos + 1 - UpperTag.size() : 0;
            }
            Pos = Upper.find(UpperTag, From);
        }
    }
}

void ExpandTagLine(const std::string& Tag, const TLineList& Insert, TLineList& Lines)
{
    const std::string UpperTag = UpperCase(Tag);
    bool Any = false;
    for (const std::string& Entry : Lines)
        if (UpperCase(TrimBlanks(Entry)) == UpperTag) {
            Any = true;
            break;
        }
    if (!Any)
        return;
    TLineList Result;
    Result.reserve(Lines.size() + Insert.size());
    for (std::string& Entry : Lines) {
        if (UpperCase(TrimBlanks(Entry)) == UpperTag)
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
