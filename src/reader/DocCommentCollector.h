#pragma once

#include "tokenizer/PasParser.h"

#include <string>
#include <utility>

/// The doc comment pending in front of the next declaration, put together from the comment
/// tokens as the tokenizer hands them out. It knows each comment form: a brace comment is a
/// doc comment, which arrives in pieces, a line each; a (* *) or a // comment describes
/// nothing and leaves the pending comment as it is. A compiler directive is pending like
/// any brace comment (it gives no description); one that names an include file is reported
/// to the caller, whose source layer reads the file.
class TDocCommentCollector {
public:
    TDocCommentCollector() = default;
    explicit TDocCommentCollector(std::string Pending) : FPending(std::move(Pending)) {}

    /// Whether a token of this kind is a piece of a doc comment.
    static bool IsDocComment(TTokenKind Kind) { return Kind == tokBraceComment; }

    /// Takes the current token when it is a piece of a doc comment (true), else leaves
    /// everything as it was (false). IncludeFile: the file that a completed include
    /// directive names, else empty.
    bool Feed(const TmPasParser& Parser, std::string& IncludeFile);
    /// Adds one brace-comment piece: one that begins with its brace starts a new comment,
    /// a later line adds to the pending one. Gives the file a completed include directive
    /// names ({$I name}, {$INCLUDE name}), else an empty text.
    std::string AddComment(const std::string& Piece);

    /// The comment a declaration beginning now takes.
    const std::string& Pending() const { return FPending; }
    /// Gives the pending comment away, which leaves none.
    std::string Take() { return std::move(FPending); }
    void Assign(std::string Pending) { FPending = std::move(Pending); }
    void Clear() { FPending.clear(); }

private:
    std::string FPending;
    /// Room for the piece being added.
    std::string FPiece;
};

/// The file named by an include directive ({$I name} or {$INCLUDE name}), given the
/// trimmed text between the braces, or empty when it is no include directive.
std::string IncludeFileName(const char* Text, size_t Size);
