#pragma once

#include <optional>
#include <string_view>

class TDefinedSymbols;

/// The value of the expression of an {$IF} or {$ELSEIF}, or none when it cannot be told.
/// Read as Pascal reads an expression (its precedence, words in any letter case): numbers
/// (decimal, with a fraction or an exponent, or $ hexadecimal), TRUE and FALSE, names that
/// were given a value, defined(X), undefined(X), declared(X) (true when X has a value),
/// SizeOf(X) (the value given to the name "SizeOf(X)"), not, and, or, xor, the six
/// comparisons, + - * / div mod and parentheses; the numbers 0 and 1 are also false and
/// true where a truth is wanted. Any other operand (an unknown name, a
/// string, a call) has no value, and neither has a result that needs one, except where
/// "and" or "or" is told by its other side; nor has an expression that cannot be read.
std::optional<bool> ConditionValue(std::string_view Expression, const TDefinedSymbols& Symbols);

/// ConditionValue, an expression without a value taken as true.
inline bool EvaluateCondition(std::string_view Expression, const TDefinedSymbols& Symbols)
{
    return ConditionValue(Expression, Symbols).value_or(true);
}
