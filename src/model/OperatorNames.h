#pragma once

#include "tokenizer/PasParser.h"

#include <string>
#include <string_view>

// The operators that FPC declares as routines of their own (operator + (const A, B: TVec)
// R: TVec;). Such a routine is shown as "operator +", and its jump id is built from a word,
// so that no symbol reaches a context string: Add for +, Implicit for :=, and so on.

/// The word jump ids use for the operator Name (a symbol such as "+" or ":=", or a word such
/// as "div" in any letter case), or nullptr when Name is no operator that can be declared.
const char* OperatorIdWord(std::string_view Name);

/// Reads the operator named from the current token on: one token ("+", "div", "explicit")
/// or two written together ("**", "><"). Gives its name as written and leaves the parser on
/// its last token; gives an empty name and leaves the parser as it was when no operator
/// that can be declared begins there.
std::string ReadOperatorName(TmPasParser& Parser);

/// Whether the current token is the word "operator" that begins the declaration of an
/// operator: the name of an operator follows it, then the parameter list. The parser is
/// left as it was.
bool StartsOperatorDeclaration(TmPasParser& Parser);
