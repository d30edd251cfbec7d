#pragma once

#include "tokenizer/PasParser.h"

#include <string>

// Reading the FPC operators declared as routines of their own (operator + (const A, B: TVec)
// R: TVec;); OperatorIdWord gives the word their ids use.

/// Reads the operator named from the current token on: one token ("+", "div", "explicit")
/// or two written together ("**", "><"). Gives its name as written and leaves the parser on
/// its last token; gives an empty name and leaves the parser as it was when no operator
/// that can be declared begins there.
std::string ReadOperatorName(TmPasParser& Parser);

/// Whether the current token is the word "operator" that begins the declaration of an
/// operator: the name of an operator follows it, then the parameter list. The parser is
/// left as it was.
bool StartsOperatorDeclaration(TmPasParser& Parser);
