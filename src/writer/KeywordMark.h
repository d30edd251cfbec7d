#pragma once

#include "tokenizer/TokenKind.h"

#include <string>
#include <string_view>

class TBuildContext;

/// Whether a token of Kind is a reserved word, which no declaration can use as a name:
/// what a shown declaration marks. Directives (read, virtual, default, ...) are names in
/// other places and stay unmarked.
bool IsReservedWordKind(TTokenKind Kind);

/// How the build's "Keyword" template wraps a reserved word of a shown declaration
/// ("##Keyword##": the word as written). Without the template words stay as they are, so a
/// set of templates from before the marks writes what it wrote.
class TKeywordMark {
public:
    explicit TKeywordMark(TBuildContext& Build);

    bool Active() const { return FActive; }
    /// Appends Word, escaped, in the template (as it is when inactive).
    void Append(std::string& Result, std::string_view Word) const;

private:
    TBuildContext& FBuild;
    bool FActive = false;
    /// The template holds the word once on one line: the text before and after it, which
    /// are put around each word without a fill.
    bool FWraps = false;
    std::string FBefore;
    std::string FAfter;
};
