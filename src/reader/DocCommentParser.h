#pragma once

// The description markup of one comment: XMLDoc tags and @-tags, both in any comment, into
// the sections of a TDocComment.
//
// The body is the comment's text without its delimiters and without the "///" or "//" of
// its lines, lines joined with CR LF. The comment language of the help directives ("<TAB>",
// "<BR>", "<P>", the directive words of the first line) is the caller's: it handles a comment
// that IsDocMarkup rejects as before, and takes those out before calling ParseDocComment.
//
// Sections. Text outside every section tag belongs to the summary. A section tag (<summary>,
// <remarks>, <param>, <typeparam>, <returns>, <value>, <exception>, <seealso> with content,
// and the @-tags @param, @returns/@return/@result, @raises/@exception, @see/@seealso,
// @abstract, @deprecated) ends the section before it, with what is still open in it. Text
// that follows a section that ended goes to the summary again; a section written twice gets
// both texts, a paragraph break between them. An @-section in parentheses ends at its ")";
// one without them at the end of the paragraph (a blank line) or the next section tag. A
// <param> or @param without a name is kept as a parameter named "". Inside the parentheses
// of an @-tag, section tags are not recognised: XML ones are dropped, @-ones stay as written.
//
// Text. Each run of blanks and line ends is one blank; one with two line ends or more is a
// paragraph break, as are <para> and </para>; <br/> and @br are line breaks, two in a row a
// paragraph break. Breaks and blanks at the start or the end of a section are dropped.
// <c>, @code, <see cref="X">text</see> and @link(X text) hold plain text: tags in them are
// dropped (their text kept), @-tags in them stay as written. <code> and @longcode keep their
// lines and blanks, less the blank first and last lines and the indentation all lines share.
//
// Bad input never loses text: a "<" that does not begin a well-formed tag, an "&" that
// begins no entity and an @-tag that is unknown, lacks its parentheses or whose "(" is never
// closed stay as written, as plain text. A tag of no known name is dropped and its content
// kept, except right after a letter or digit, where it stays as written (TList<Integer>).
// A close tag with nothing open to close is dropped; one that closes an outer element closes
// what is open inside it first; whatever is open at the end of its section is closed there.
// Tag names are matched as written (lower case), @-tag names in any letter case. An "@"
// right after a letter or digit begins no tag (a mail address). The time taken grows with
// the length of the body times the logarithm of its number of "(".

#include "model/DocComment.h"

#include <string_view>

/// How the comment was written: "///" lines always hold description markup.
enum class TDocCommentForm { Other, TripleSlash };

/// Whether Body is written in XMLDoc or with @-tags: always for a "///" comment; else when
/// its first non-blank text is a known XMLDoc tag, or when it holds a known @-tag.
bool IsDocMarkup(std::string_view Body, TDocCommentForm Form = TDocCommentForm::Other);

/// The sections Body describes.
TDocComment ParseDocComment(std::string_view Body);
