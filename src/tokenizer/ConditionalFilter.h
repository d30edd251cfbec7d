#pragma once

#include "tokenizer/CompilerDirective.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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
/// {$IF...} is passed over. An {$IF} whose value cannot be told is taken as true, and the
/// symbols' FOnUnknownCondition hears of it once.
///
/// While macros are on, a word that names a macro is replaced by the macro's text: the
/// tokenizer shows the filter each word it scans (WatchesWords), and reads the text that
/// replaces one (macros in it replaced in turn, 16 deep at most, none within its own text)
/// from a copy of the text with every macro text met so far after its end, and comes back
/// after the word at the NUL that ends the macro text. So every position the tokenizer
/// holds, within a macro text too, is one of that copy, and stepping back works as in the
/// text (but for a macro named by one letter, which stepping back one character from the
/// token after it reads again). Each word is decided the first time it is met, like a
/// directive; a word met again within a macro's text, or after a directive that came later,
/// is not replaced unless it was before; but when an include file changed the macros since,
/// the words from there on are decided again. Strings, comments and directives are read as they
/// stand, also in a macro's text, and a comment that a macro's text opens ends with it.
class TConditionalFilter {
public:
    /// Text must end with a NUL and outlive the filter.
    TConditionalFilter(const char* Text, TDefinedSymbols& Symbols) : FText(Text), FSymbols(Symbols) {}
    TConditionalFilter(const TConditionalFilter&) = delete;
    TConditionalFilter& operator=(const TConditionalFilter&) = delete;

    /// Where scanning goes on when the comment at Pos holds a conditional directive: just
    /// after it, or after the text it leaves out. -1 for any other text at Pos.
    int32_t Pass(int32_t Pos);

    /// Whether the tokenizer is to ask Expansion about the words it scans.
    bool WatchesWords() const;
    /// Where in Buffer() the text that replaces the word at Start (Length bytes) begins,
    /// when it is a macro; -1 otherwise.
    int32_t Expansion(int32_t Start, int32_t Length);
    /// The text followed by the macro texts met so far; set once Expansion gave one. Each
    /// new macro text may give a new buffer; the earlier ones stay, with the same bytes,
    /// while the filter lives, so that a token taken from one before stays valid.
    const char* Buffer() const { return FBuffers.empty() ? FText : FBuffers.back().get(); }
    /// How many bytes of Buffer() are in use, its last NUL included; 0 before the first
    /// macro text.
    int32_t BufferUsed() const { return FBuffers.empty() ? 0 : FBufferUsed; }
    /// Where scanning goes on after the macro text that the NUL at Pos ends; -1 for the NUL
    /// that ends the text.
    int32_t ReturnFrom(int32_t Pos) const;

private:
    struct TEntry {
        TCompilerDirective Directive;
        int32_t Pos = 0;
        /// The next directive of the same group ({$ELSEIF}, {$ELSE} or {$ENDIF}), or -1.
        int32_t Next = -1;
        /// The {$ENDIF} that closes the group, or -1 when it is never closed.
        int32_t Close = -1;
        /// Where scanning goes on, once decided: -1 for a directive that stays a comment.
        int32_t Resume = -1;
        bool Decided = false;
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
    bool Holds(const TCompilerDirective& Directive);
    /// Acts on a {$DEFINE}, {$UNDEF}, {$MACRO} or {$MODE}.
    void Apply(const TCompilerDirective& Directive);
    /// Tells the symbols' listener of an expression whose value cannot be told.
    void ReportUnknown(const TCompilerDirective& Directive);
    /// Appends Text to Out with its macros replaced; Active: the macros being replaced.
    void AppendExpanded(std::string& Out, std::string_view Text, int Depth, std::vector<std::string_view>& Active);
    /// Puts Text after the macro texts in Buffer(); its position, or -1 when there is no room.
    int32_t Store(const std::string& Text);
    /// A directive the index does not know (the readers scanned the text other than the
    /// index did): it never leaves text out.
    int32_t PassUnindexed(int32_t Pos);

    const char* FText;
    TDefinedSymbols& FSymbols;
    std::vector<TEntry> FEntries;
    bool FIndexed = false;
    /// Positions and resume points of the unindexed directives decided, in position order.
    std::vector<std::pair<int32_t, int32_t>> FUnindexed;
    /// The line of FLinePos, counted so far for the messages.
    int32_t FLinePos = 0;
    int32_t FLine = 1;

    struct TExpansion {
        /// Where the word stands, and where scanning goes on after it.
        int32_t Source;
        int32_t Return;
        /// Where its text starts in the buffer, and the NUL that ends it.
        int32_t At;
        int32_t End;
    };
    /// The words replaced, in the order of Source and of At.
    std::vector<TExpansion> FExpansions;
    /// Words before it were decided already, or are met only after a directive that came
    /// later: none of them is replaced now unless it was before.
    int32_t FDecidedTo = 0;
    /// The symbols' MacroGeneration when this filter last decided a word or a directive.
    uint32_t FSeenGeneration = 0;
    /// The length of the text, once a macro text is stored; the text's NUL follows it.
    int32_t FTextLength = -1;
    int32_t FBufferUsed = 0;
    int32_t FBufferSize = 0;
    std::vector<std::unique_ptr<char[]>> FBuffers;
};
