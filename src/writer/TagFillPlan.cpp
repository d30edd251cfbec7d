#include "writer/TagFillPlan.h"

#include "platform/NameCollation.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// Stands for a value while the plan is worked out; a template or tag holding it is filled
// the plain way.
constexpr char Marker = '\x01';

// Tags that begin and end with "#": a value without "#" can then only be inside a
// placeholder, never at its start or end.
bool HashBounded(std::string_view Tag)
{
    return Tag.size() >= 2 && Tag.front() == '#' && Tag.back() == '#' && Tag.find(Marker) == std::string_view::npos;
}

size_t FindFolded(const std::string& Text, std::string_view Tag, size_t From)
{
    for (size_t P = From; P + Tag.size() <= Text.size(); ++P) {
        size_t I = 0;
        while (I < Tag.size() && UpperChar(Text[P + I]) == UpperChar(Tag[I]))
            ++I;
        if (I == Tag.size())
            return P;
    }
    return std::string::npos;
}

// Whether Part may stand in Text at At, letters folded; a marker in the way stands for a
// value that could be anything without "#", so it may.
bool MayStandAt(const std::string& Text, size_t At, std::string_view Part)
{
    for (size_t I = 0; I < Part.size(); ++I) {
        if (Text[At + I] == Marker)
            return true;
        if (UpperChar(Text[At + I]) != UpperChar(Part[I]))
            return false;
    }
    return true;
}

// Whether some tag could be found across the value at the marker at Pos: its first K
// characters ending the text before the marker, its characters from L on beginning the
// text after it, and the value being the characters between (none, for an empty value;
// otherwise characters without "#"). Reports the two cases apart.
void Exposure(const std::string& Text, size_t Pos, const std::vector<std::string>& Tags, bool& WhenFilled,
              bool& WhenEmpty)
{
    for (const std::string& Tag : Tags) {
        if (Tag.empty())
            continue;
        for (size_t K = 1; K < Tag.size() && K <= Pos; ++K) {
            if (!MayStandAt(Text, Pos - K, std::string_view(Tag).substr(0, K)))
                continue;
            for (size_t L = K; L < Tag.size(); ++L) {
                if (L > K && Tag[L - 1] == '#')
                    break;
                const size_t Rest = Tag.size() - L;
                if (Rest > Text.size() - Pos - 1 || !MayStandAt(Text, Pos + 1, std::string_view(Tag).substr(L)))
                    continue;
                (L == K ? WhenEmpty : WhenFilled) = true;
            }
        }
    }
}

} // namespace

bool TTagFillPlan::Matches(const TTagValue* First, const TTagValue* Last, const TLineList& Lines) const
{
    if (!FReady || static_cast<size_t>(Last - First) != FTags.size() || Lines != FSource)
        return false;
    for (size_t I = 0; I < FTags.size(); ++I)
        if (First[I].Tag != FTags[I])
            return false;
    return true;
}

void TTagFillPlan::Build(const TTagValue* First, const TTagValue* Last, const TLineList& Lines)
{
    FReady = true;
    FFixedSource = nullptr;
    FSource = Lines;
    FTags.clear();
    for (const TTagValue* Pair = First; Pair != Last; ++Pair)
        FTags.emplace_back(Pair->Tag);
    FEntries.assign(Lines.size(), TEntryPlan());
    bool Bounded = true;
    for (const std::string& Tag : FTags)
        Bounded = Bounded && (Tag.empty() || HashBounded(Tag));

    size_t Widest = 0;
    for (const std::string& Tag : FTags)
        Widest = std::max(Widest, Tag.size());

    for (size_t E = 0; E < Lines.size(); ++E) {
        TEntryPlan& Plan = FEntries[E];
        Plan.Plain = !Bounded || Lines[E].find(Marker) != std::string::npos;
        if (Plan.Plain)
            continue;
        Plan.EmptyUnsafe.assign(FTags.size(), false);
        // Each tag in turn, as ReplaceTag does it, with a marker for each value; Slots holds
        // the pair of each marker in Text, in their order. A marker cannot be part of a tag,
        // so the search for a tag goes on after the marker that replaced its last occurrence.
        std::string Text = Lines[E];
        std::vector<int> Slots;
        for (size_t T = 0; T < FTags.size() && !Plan.Plain; ++T) {
            const std::string& Tag = FTags[T];
            if (Tag.empty())
                continue;
            size_t Pos = FindFolded(Text, Tag, 0);
            if (Pos == std::string::npos)
                continue;
            // Text as it stands after the replacement just made: Out, then Text from Next on.
            std::string Out;
            Out.reserve(Text.size());
            std::vector<int> OutSlots;
            OutSlots.reserve(Slots.size() + 1);
            size_t Next = 0;
            size_t NextSlot = 0;
            auto CopyUpTo = [&](size_t End) {
                for (size_t I = Next; I < End; ++I)
                    if (Text[I] == Marker)
                        OutSlots.push_back(Slots[NextSlot++]);
                Out.append(Text, Next, End - Next);
                Next = End;
            };
            std::string Near;
            while (Pos != std::string::npos && !Plan.Plain) {
                CopyUpTo(Pos);
                Out += Marker;
                OutSlots.push_back(static_cast<int>(T));
                Next = Pos + Tag.size();
                // Every search of the text begins after a replacement: then no value may be
                // part of a tag to be found. Only the markers near this one have seen their
                // surroundings change; each is looked at in a piece of the text wide enough
                // for any tag on either side of it.
                const size_t Left = Out.size() > 2 * Widest + 1 ? Out.size() - 2 * Widest - 1 : 0;
                Near.assign(Out, Left, std::string::npos);
                const size_t OutPart = Near.size();
                Near.append(Text, Next, std::min(2 * Widest, Text.size() - Next));
                const size_t First = OutPart > Widest + 1 ? OutPart - Widest - 1 : 0;
                const size_t Last = std::min(Near.size(), OutPart + Widest);
                // The pair of the marker at First: count back from the end of OutSlots.
                size_t OutMarkers = 0;
                for (size_t I = First; I < OutPart; ++I)
                    OutMarkers += Near[I] == Marker ? 1 : 0;
                size_t Slot = OutSlots.size() - OutMarkers;
                for (size_t At = First; At < Last; ++At) {
                    if (Near[At] != Marker)
                        continue;
                    const int Pair = At < OutPart ? OutSlots[Slot] : Slots[NextSlot + (Slot - OutSlots.size())];
                    ++Slot;
                    bool WhenFilled = false, WhenEmpty = false;
                    Exposure(Near, At, FTags, WhenFilled, WhenEmpty);
                    Plan.Plain = Plan.Plain || WhenFilled;
                    if (WhenEmpty)
                        Plan.EmptyUnsafe[static_cast<size_t>(Pair)] = true;
                }
                Pos = FindFolded(Text, Tag, Next);
            }
            CopyUpTo(Text.size());
            Text.swap(Out);
            Slots.swap(OutSlots);
        }
        Plan.Filled = !Slots.empty();
        if (Plan.Plain || !Plan.Filled)
            continue;
        size_t Start = 0;
        size_t Slot = 0;
        for (size_t Pos = Text.find(Marker); Pos != std::string::npos; Pos = Text.find(Marker, Start)) {
            if (Pos > Start)
                Plan.Pieces.push_back({Text.substr(Start, Pos - Start), -1});
            Plan.Pieces.push_back({std::string(), Slots[Slot++]});
            Start = Pos + 1;
        }
        if (Start < Text.size())
            Plan.Pieces.push_back({Text.substr(Start), -1});
    }
}

void TTagFillPlan::Fill(const TTagValue* First, const TTagValue* Last, TLineList& Lines)
{
    if (!Matches(First, Last, Lines))
        Build(First, Last, Lines);
    FillEntries(First, Last, nullptr, Lines);
}

void TTagFillPlan::FillFrom(const TLineList& Source, const TTagValue* First, const TTagValue* Last, TLineList& Dest)
{
    bool Same = FReady && FFixedSource == &Source && static_cast<size_t>(Last - First) == FTags.size();
    for (size_t I = 0; Same && I < FTags.size(); ++I)
        Same = First[I].Tag == FTags[I];
    if (!Same) {
        Build(First, Last, Source);
        FFixedSource = &Source;
    }
    FillEntries(First, Last, &Source, Dest);
}

void TTagFillPlan::FillEntries(const TTagValue* First, const TTagValue* Last, const TLineList* Source, TLineList& Lines)
{
    if (Source)
        Lines.resize(Source->size());
    for (size_t E = 0; E < Lines.size(); ++E) {
        const TEntryPlan& Plan = FEntries[E];
        std::string& Entry = Lines[E];
        bool Plain = Plan.Plain;
        for (size_t I = 0; I < Plan.Pieces.size() && !Plain; ++I) {
            const TPiece& Piece = Plan.Pieces[I];
            if (Piece.Slot < 0)
                continue;
            const std::string_view Value = First[Piece.Slot].Value;
            Plain = Value.find('#') != std::string_view::npos || (Value.empty() && Plan.EmptyUnsafe[Piece.Slot]);
        }
        if (Plain) {
            if (Source)
                Entry = (*Source)[E];
            // Entries are filled each on its own, so this one alone takes the plain way.
            TLineList One(1);
            One[0].swap(Entry);
            ReplaceTags(First, Last, One);
            Entry.swap(One[0]);
            continue;
        }
        if (!Plan.Filled) {
            if (Source)
                Entry = (*Source)[E];
            continue;
        }
        // Sized once, then copied into: the pieces are many and short.
        size_t Size = 0;
        for (const TPiece& Piece : Plan.Pieces)
            Size += Piece.Slot < 0 ? Piece.Text.size() : First[Piece.Slot].Value.size();
        Entry.resize(Size);
        char* Out = Entry.data();
        for (const TPiece& Piece : Plan.Pieces) {
            const std::string_view Text = Piece.Slot < 0 ? std::string_view(Piece.Text) : First[Piece.Slot].Value;
            if (!Text.empty())
                std::memcpy(Out, Text.data(), Text.size());
            Out += Text.size();
        }
    }
}
