#pragma once

#include <string>
#include <string_view>

// The operators that FPC declares as routines of their own (operator + (const A, B: TVec)
// R: TVec;). Such a routine is shown as "operator +", and its jump id is built from a word,
// so that no symbol reaches a context string: Add for +, Implicit for :=, and so on.

/// The word jump ids use for the operator Name (a symbol such as "+" or ":=", or a word such
/// as "div" in any letter case), or nullptr when Name is no operator that can be declared.
const char* OperatorIdWord(std::string_view Name);
