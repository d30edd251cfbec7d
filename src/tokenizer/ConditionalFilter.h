#pragma once

#include "tokenizer/CompilerDirective.h"

#include <cstdint>
#include <utility>
#include <vector>

class TDefinedSymbols;

/// A conditional directive and where its comment opens.
struct TPlacedDirective {
    int32_t Pos;
    TCompilerDirective Directive;
};

/// The conditional directives from From to the end of a NUL-terminated Text, in order, as
/// a tokenizer that starts there outside any comment meets them: only the first piece of
/// a comment can open one, and the text of a directive's comment is passed over whole.
/// Scans the bytes for what can open a comment or a string, not token by token.
std::vector<TPlacedDirective> FindConditionalDirectives(const char* Text, int32_t From);

/// Conditional compilation over one text that a tokenizer reads: which directive comments
/// it passes over, and which text between them it leaves out. The symbols are shared with
/// the filters of the other files of the same unit, so a {$DEFINE} in an include file
/// counts in the unit.
///
/// The tokenizer's readers step back and scan text again, so a directive may be met more
/// than once: each is decided the first time it is met, by its place in the text, and the
/// decision is replayed after that without defining, undefining or evaluating anything
/// again. The groups of the text ({$IF...} to {$ENDIF}) are found by one scan from the
/// first conditional directive met, with the tokenizer's own rules, so that a directive in
/// a string or in another comment is no directive.
///
/// A branch that is left out ends at the next branch or the {$ENDIF} of its group. When
/// none comes before the end of the text, the branch is read as if it were taken, so an
/// {$IF} that is never closed hides nothing. An {$ELSE}, {$ELSEIF} or {$ENDIF} without its
/// {$IF...} is passed over.
class TConditionalFilter {
public:
    /// Text must end with a NUL and outlive the filter.
    TConditionalFilter(const char* Text, TDefinedSymbols& Symbols) : FText(Text), FSymbols(Symbols) {}
    TConditionalFilter(const TConditionalFilter&) = delete;
    TConditionalFilter& operator=(const TConditionalFilter&) = delete;

    /// Where scanning goes on when the comment at Pos holds a conditional directive: just
    /// after it, or after the text it leaves out. -1 for any other text at Pos.
    int32_t Pass(int32_t Pos);

private:
    struct TEntry {
        TCompilerDirective Directive;
        int32_t Pos = 0;
        /// The next directive of the same group ({$ELSEIF}, {$ELSE} or {$ENDIF}), or -1.
        int32_t Next = -1;
        /// The {$ENDIF} that closes the group, or -1 when it is never closed.
        int32_t Close = -1;
        /// Where scanning goes on, once decided; -1 before.
        int32_t Resume = -1;
        /// An {$ELSE}, {$ELSEIF} or {$ENDIF} outside any group.
        bool Stray = false;
    };

    /// Finds every conditional directive from From to the end of the text, with its group.
    void BuildIndex(int32_t From);
    int32_t Decide(TEntry& Entry);
    /// Where a branch that is not taken ends: after the next branch taken, else the ELSE
    /// or the ENDIF of its group; just after Entry when neither comes.
    int32_t PassBranch(const TEntry& Entry);
    /// Just after the group's ENDIF, or just after Entry when the group is never closed.
    int32_t PassGroup(const TEntry& Entry);
    bool Holds(const TCompilerDirective& Directive) const;
    /// A directive the index does not know (the readers scanned the text other than the
    /// index did): it never leaves text out.
    int32_t PassUnindexed(int32_t Pos);

    const char* FText;
    TDefinedSymbols& FSymbols;
    std::vector<TEntry> FEntries;
    bool FIndexed = false;
    /// Positions and resume points of the unindexed directives decided, in position order.
    std::vector<std::pair<int32_t, int32_t>> FUnindexed;
};
