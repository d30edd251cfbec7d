#pragma once

#include "model/HelpItem.h"
#include "model/Options.h"

#include <string>

class THelpMethod;

/// What a doc comment gives the declaration it stands in front of: a one-line description
/// and the directive words of its first line, read with the configuration's first-line
/// settings.
class TDeclarationComments {
public:
    explicit TDeclarationComments(const TOptions& Options) : FOptions(Options) {}

    /// Splits a pending comment into first-line directive words and a one-line description.
    void SplitComment(const std::string& Comment, std::string& Directives, std::string& Description) const;
    /// Applies the first-line directive words to Item.
    void ParseDirectives(THelpItem& Item, const std::string& Directives) const;

    /// What a newly registered item takes from the comment in front of it: the description,
    /// hiding when undocumented and its kind requires a comment, then the directive words.
    template <class TItem>
    void TakeComment(TItem& Item, const std::string& Comment, bool RequireComment) const
    {
        std::string Directives;
        std::string Description;
        SplitComment(Comment, Directives, Description);
        Item.SetText(Item.FDescription, Description);
        if (Item.FDescription.empty() && RequireComment)
            Item.MakeInvisible();
        ParseDirectives(Item, Directives);
    }

    /// A later comment for a registered routine adds to what the interface gave it: only a
    /// description that says something replaces the old one.
    void AddToDocumentation(THelpMethod& Method, const std::string& Comment) const;

    const TOptions& Options() const { return FOptions; }

private:
    const TOptions& FOptions;
};
