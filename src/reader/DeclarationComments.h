#pragma once

#include "model/HelpItem.h"
#include "model/Options.h"
#include "reader/DocCommentCollector.h"

#include <memory>
#include <string>
#include <string_view>

class THelpMethod;

/// What a doc comment gives the declaration it describes: a one-line description and the
/// directive words of its first line, read with the configuration's first-line settings.
///
/// With the All comment forms a comment comes as written ("{...}", "(*...*)", "//" lines).
/// Its text is what stands between its delimiters (for "//" and "///" lines, after them; a
/// "<" that points back left out). Its first line gives the directive words as in a brace
/// comment. What follows them is doc markup when IsDocMarkup says so (every "///" comment):
/// it is parsed into the item's Doc, and the description is the summary as plain text.
/// Any other comment is read in the comment language of the help directives, a "//" line of
/// nothing being a paragraph break (<P>). A comment whose whole text is a type's name ("{
/// TFoo }", the heading that class completion writes, or a "T", "E" or "I" and a capital
/// letter and more) describes nothing.
class TDeclarationComments {
public:
    explicit TDeclarationComments(const TOptions& Options, TCommentForms Forms = TCommentForms::Braces)
        : FOptions(Options), FForms(Forms)
    {
    }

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
        Item.SetDoc(Describe(Comment, Directives, Description));
        Item.SetText(Item.FDescription, Description);
        if (Item.FDescription.empty() && !Item.Doc() && RequireComment)
            Item.MakeInvisible();
        ParseDirectives(Item, Directives);
    }

    /// What a comment that describes Item from behind (ReadTrailing) adds to it: its text
    /// after what the comment in front gave, a paragraph break between; doc markup on either
    /// side makes the whole a doc comment, the sections of both kept in order. An item hidden
    /// for want of a comment is shown once this gives it one.
    template <class TItem>
    void AddTrailing(TItem& Item, const std::string& Comment, bool RequireComment) const
    {
        std::string Directives;
        std::string Description;
        std::unique_ptr<TDocComment> Doc = Describe(Comment, Directives, Description);
        const bool Had = !Item.FDescription.empty() || Item.Doc();
        if (Doc || (Item.Doc() && !Description.empty())) {
            if (!Item.Doc()) {
                Item.SetDoc(std::make_unique<TDocComment>());
                Item.Doc()->FSummary.AddText(Item.FDescription);
            }
            if (!Doc) {
                Doc = std::make_unique<TDocComment>();
                Doc->FSummary.AddText(Description);
            }
            AppendDoc(*Item.Doc(), std::move(*Doc));
            Item.SetText(Item.FDescription, PlainText(Item.Doc()->FSummary));
        } else if (!Description.empty()) {
            Item.SetText(Item.FDescription,
                         Item.FDescription.empty() ? Description : Item.FDescription + "<P>" + Description);
        }
        if (!Had && RequireComment && (Item.Doc() || !Item.FDescription.empty()))
            Item.FForceInvisible = false;
        ParseDirectives(Item, Directives);
    }

    /// A one-line description of a comment: the summary of doc markup as plain text, or the
    /// description of SplitComment.
    std::string DescriptionText(const std::string& Comment) const;
    /// What a comment adds to the description of what holds no more than a text (an
    /// enumeration value): after what Description and Text say already, a paragraph break
    /// between; doc markup on either side makes Text hold the whole, Description its plain
    /// text.
    void AddDescription(const std::string& Comment, std::string& Description, TDocText& Text) const;
    /// With the All forms, what Comment (as written) gives: the doc comment when it is
    /// written in doc markup, with Description its summary as plain text; else null, with
    /// the description of the comment language. With Braces, SplitComment, and null.
    std::unique_ptr<TDocComment> Describe(const std::string& Comment, std::string& Directives,
                                          std::string& Description) const;

    /// What a comment written in a parameter list (as written) says of the parameter Name:
    /// the summary of doc markup, else the description of the comment language; directive
    /// words are no part of it. Nothing for a passing mode ({const}) or a text without a
    /// letter or digit ({, ...}).
    TParameterComment DescribeParameter(const std::string& Name, const std::string& Comment) const;

    /// A later comment for a registered routine adds to what the interface gave it: only a
    /// description that says something replaces the old one; with the All forms, only when
    /// the interface gave none.
    void AddToDocumentation(THelpMethod& Method, const std::string& Comment) const;

    const TOptions& Options() const { return FOptions; }

private:
    const TOptions& FOptions;
    const TCommentForms FForms;
};

/// The text of a doc text without its markup, on one line: what a reader sees of it.
std::string PlainText(const TDocText& Text);
/// Adds From's texts and entries after To's, a paragraph break between two texts.
void AppendDoc(TDocComment& To, TDocComment&& From);
