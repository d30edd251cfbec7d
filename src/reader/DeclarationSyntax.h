#pragma once

#include "tokenizer/PasParser.h"

#include <string>
#include <vector>

class TUnitReader;

// What the extended reading understands of the names of a declaration and of what follows
// its ";": escaped names, comma lists, and the directives that belong to the declaration
// before them. The specified reading uses none of this.

/// Whether a token of this kind can name a declaration: an identifier, or a directive
/// word, which the language takes as an identifier too.
bool IsNameKind(TTokenKind Kind);

/// Whether the current token of a section is the name that starts a declaration: an
/// identifier, or a directive word that "=", ":" or "," follows.
bool StartsSectionDeclaration(TmPasParser& Parser);

/// On "&" followed directly by a word (a keyword or identifier used as a name, such as
/// &Type): moves to the word and gives true. Otherwise leaves the parser as it was.
bool ReadEscapedName(TmPasParser& Parser);

/// NextNonJunk that stops at a compiler directive comment ({$I name}, {$R+}), which stays
/// current. What looks ahead for more of a declaration must stop there: an include file
/// is read when its directive is read, and a {$DEFINE} or {$UNDEF} after it would count
/// before the include file if the look-ahead passed both.
void NextNonJunkBeforeDirective(TmPasParser& Parser);

/// Reads the comma list of names that begins at the current token, a name whose text is
/// Names' first entry, adding the later names to Names. True when the list reaches its ":"
/// (the parser is then on the last name); false for a list spoiled by anything else (the
/// parser is then on the last token of the list that was still sound). Trailing, when given:
/// for each name, the comments behind its "," (TDocCommentCollector::ReadTrailing). Starts,
/// when given: gains where each later name starts, as Names gains it.
bool ReadNameList(TmPasParser& Parser, std::vector<std::string>& Names,
                  std::vector<std::vector<std::string>>* Trailing = nullptr, std::vector<int32_t>* Starts = nullptr);

/// Passes over a spoiled declaration: up to and including the next ";" outside brackets,
/// or up to an "end" (which stays current). Stops in front of a section keyword, so that
/// the section ends there, and at the end of the text.
void SkipSpoiledDeclaration(const TUnitReader& Reader, TmPasParser& Parser);

/// Called on a declaration's ";": reads the directives after it that belong to it, each an
/// identifier followed directly by ";", or a hint or linkage word (cvar, external, public,
/// export, name, deprecated, platform, experimental, library; public not AmongFields, where
/// it is a visibility) with what follows it up to its ";". Gives them as the source shows
/// them after the type, each with a blank in front and its ";" (" cvar; external;"), and
/// leaves the parser on the last ";" read; gives an empty text and leaves the parser as it
/// was when there are none.
std::string ReadTrailingDirectives(TmPasParser& Parser, bool AmongFields);

/// The hints at the end of a declaration's text (a constant's value, a variable's or field's
/// type, a type's declaration, with what ReadTrailingDirectives added): deprecated and its
/// message, platform, experimental and library, as written after the last thing they may
/// follow ("10 deprecated 'Use Max'", "Integer platform;"), each but the last with its ";"
/// as a routine's directives ("platform; deprecated 'Use Max'"). Empty when there are none.
std::string HintDirectives(const std::string& Text);

/// Called on the ";" that ends a routine's heading, a procedural type or a property: reads
/// every directive after it (virtual, overload, default, deprecated 'Use Draw2', external
/// 'c' name 'x', a macro such as extdecl that stands alone, ...) and gives them as written, each on one line, joined by
/// "; " and without the last ";" ("virtual; overload"). Leaves the parser on the last ";" read, or as it was when no
/// directive follows.
std::string ReadHeadingDirectives(TmPasParser& Parser);

/// Declaration text on one line: each run of blanks, line breaks and comments between its
/// tokens gives one blank, none at the ends; strings keep their own blanks.
std::string OnOneLine(const std::string& Text);

/// The type text of a member, read from after the current token: up to a ";" at the depth
/// where it starts, a ")" that closes the list it stands in (a variant part's), or an "end"
/// that closes the type it stands in (a last member without ";"); with StopAtDirective
/// also up to a directive keyword at its depth (a property's read, write, ...). An inline
/// record's semicolons and end are part of the text. The token that ended the reading
/// stays current. The text is trimmed and on one line: each run of blanks and line breaks
/// gives one blank.
std::string ReadMemberText(TmPasParser& Parser, bool StopAtDirective);
