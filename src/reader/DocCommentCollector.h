#pragma once

#include "tokenizer/PasParser.h"

#include <string>
#include <utility>
#include <vector>

/// Which comments describe a declaration. Braces: only brace comments, as the specified
/// reading has it. All: also (* *) comments and runs of // or /// lines.
enum class TCommentForms : uint8_t { Braces, All };

/// The doc comment pending in front of the next declaration, put together from the comment
/// tokens as the tokenizer hands them out. It knows each comment form:
/// - a brace comment is a doc comment, which arrives in pieces, a line each;
/// - with Braces, a (* *) or a // comment describes nothing and leaves the pending comment
///   as it is; a compiler directive is pending like any brace comment (it gives no
///   description);
/// - with All, a (* *) comment is one too, and so is a run of // lines, one on each of
///   consecutive lines (a line of only blanks between two ends the run); the pending text is
///   the comment as written, its lines joined with CR LF, the indentation in front of a //
///   line left out. A comment that describes nothing leaves the pending comment as it is: a
///   compiler directive or a disabled one ($ or .$ right after the opening) and a comment
///   that points back ("{<", "(*<", "//<", "///<" with no letter after the "<"), which only
///   ReadTrailing takes.
/// A compiler directive that names an include file is reported to the caller, whose source
/// layer reads the file.
class TDocCommentCollector {
public:
    explicit TDocCommentCollector(TCommentForms Forms = TCommentForms::Braces) : FForms(Forms) {}
    TDocCommentCollector(TCommentForms Forms, std::string Pending) : FPending(std::move(Pending)), FForms(Forms) {}
    explicit TDocCommentCollector(std::string Pending) : FPending(std::move(Pending)) {}

    /// Sees the current token, which may be any: takes it when it is a piece of a comment
    /// (true), else leaves the pending comment as it was (false); with All, a line break or
    /// a significant token ends a run of // lines. IncludeFile: the file that a completed
    /// include directive names, else empty.
    bool Feed(const TmPasParser& Parser, std::string& IncludeFile);
    /// Adds one brace-comment piece: one that begins with its brace starts a new comment,
    /// a later line adds to the pending one. Gives the file a completed include directive
    /// names ({$I name}, {$INCLUDE name}), else an empty text.
    std::string AddComment(const std::string& Piece);

    /// The comment a declaration beginning now takes.
    const std::string& Pending() const { return FPending; }
    /// Gives the pending comment away, which leaves none.
    std::string Take()
    {
        FRun = TRun::None;
        return std::move(FPending);
    }
    void Assign(std::string Pending)
    {
        FRun = TRun::None;
        FPending = std::move(Pending);
    }
    void Clear()
    {
        FRun = TRun::None;
        FPending.clear();
    }

    /// Called on the last token of a declaration (its ";", or the "," after an enumeration
    /// value): reads the comments that describe it from behind, each as written (lines
    /// joined with CR LF), in order: those that begin on the same line, and those that point
    /// back (a run of // lines as one). The parser is left on the last one taken, or as it
    /// was when there is none. A compiler directive ends the search, so that its reader sees
    /// it. Only the All forms have comments that describe from behind.
    static std::vector<std::string> ReadTrailing(TmPasParser& Parser);

private:
    /// Which comment the pieces go to: the pending one, or one that describes nothing.
    enum class TRun : uint8_t { None, Slash, SlashAfterBreak, Block, Ignored, IgnoredBlock };

    std::string FPending;
    TCommentForms FForms = TCommentForms::Braces;
    TRun FRun = TRun::None;
    /// Room for the piece being added, and for a comment that describes nothing.
    std::string FPiece;
    std::string FIgnored;
};

/// Whether a comment as written ("{...", "(*...", "//...") describes nothing with the All
/// forms: a compiler directive, a disabled one, or one that points back.
bool DescribesNothingInFront(std::string_view Comment);
/// Whether a comment as written points back at the declaration before it.
bool PointsBack(std::string_view Comment);
/// The length of a comment's opening: "{", "(*", "//" or "///"; 0 for no comment.
size_t OpeningLength(std::string_view Comment);

/// The file named by an include directive ({$I name} or {$INCLUDE name}), given the
/// trimmed text between the braces, or empty when it is no include directive.
std::string IncludeFileName(const char* Text, size_t Size);
