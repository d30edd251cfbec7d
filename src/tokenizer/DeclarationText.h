#pragma once

#include "tokenizer/PasParser.h"

#include <string>

// The texts of a declaration as both the reader and the writer (which re-reads parameter
// lists to link their types) take them from the tokenizer.

/// Text of a bracketed list without the outer brackets; current token: the closer.
std::string ReadParenthesized(TmPasParser& Parser);
/// Text up to the next ";" outside parentheses; current token: that ";".
std::string ReadToSemicolon(TmPasParser& Parser);
/// Text up to a directive keyword or ";" outside parentheses; current token: it.
std::string ReadToKeyword(TmPasParser& Parser);
