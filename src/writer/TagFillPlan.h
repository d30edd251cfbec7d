#pragma once

#include "platform/LineList.h"
#include "writer/Templates.h"

#include <initializer_list>
#include <string>
#include <vector>

/// ReplaceTags for a writer that fills the same template with the same tags again and
/// again. The first fill works out, once, where each value lands in each entry; later fills
/// put the entries together from the template's text and the values, with the same result.
/// That holds for tags that begin and end with "#" and values without "#": such a value can
/// only become part of a tag found later where the template's text around it could make
/// one with it, and such entries are filled the plain way. So is an entry into which a value
/// with a "#" goes, or an empty value where the text on its two sides could join into a tag.
class TTagFillPlan {
public:
    void Fill(std::initializer_list<TTagValue> Pairs, TLineList& Lines) { Fill(Pairs.begin(), Pairs.end(), Lines); }
    void Fill(const TTagValue* First, const TTagValue* Last, TLineList& Lines);
    /// Dest := Source filled, for a plan that fills one Source, which stays as it is while
    /// the plan is used: it is not compared again at every fill, nor copied first.
    void FillFrom(const TLineList& Source, std::initializer_list<TTagValue> Pairs, TLineList& Dest)
    {
        FillFrom(Source, Pairs.begin(), Pairs.end(), Dest);
    }
    void FillFrom(const TLineList& Source, const TTagValue* First, const TTagValue* Last, TLineList& Dest);

private:
    /// A piece of a filled entry: text of the template, or the value of pair Slot.
    struct TPiece {
        std::string Text;
        int Slot = -1;
    };
    struct TEntryPlan {
        /// Filled the plain way, always.
        bool Plain = false;
        /// Holds a tag at all.
        bool Filled = false;
        std::vector<TPiece> Pieces;
        /// Per pair: an empty value could join the text around it into a placeholder.
        std::vector<bool> EmptyUnsafe;
    };

    bool Matches(const TTagValue* First, const TTagValue* Last, const TLineList& Lines) const;
    void Build(const TTagValue* First, const TTagValue* Last, const TLineList& Lines);
    /// Fills Lines by the plan: from Source, or, when null, from what Lines holds (the
    /// planned source).
    void FillEntries(const TTagValue* First, const TTagValue* Last, const TLineList* Source, TLineList& Lines);

    bool FReady = false;
    TLineList FSource;
    /// The source FillFrom was planned for, or null.
    const TLineList* FFixedSource = nullptr;
    std::vector<std::string> FTags;
    std::vector<TEntryPlan> FEntries;
};
