#pragma once

#include <string_view>

class TDefinedSymbols;

/// The value of the expression of an {$IF} or {$ELSEIF}. defined(X), undefined(X), not,
/// and, or and parentheses are evaluated (words in any letter case); any other operand,
/// such as a comparison, counts as true, and so does an expression that cannot be read.
bool EvaluateCondition(std::string_view Expression, const TDefinedSymbols& Symbols);
