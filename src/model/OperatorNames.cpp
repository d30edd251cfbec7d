/*
 * Maps an operator's name to the word that stands for it in jump ids, by a scan of a fixed table.
 */
#include "model/OperatorNames.h"

#include "platform/NameCollation.h"

namespace {

// No two entries may share an IdWord, or overloads of different operators could end up with the
// same jump id.
struct TOperator {
    const char* Name;
    const char* IdWord;
};

// The words are those that other Pascal dialects give their operator methods.
const TOperator Operators[] = {
    {":=", "Implicit"},
    {"explicit", "Explicit"},
    {"+", "Add"},
    {"-", "Subtract"},
    {"*", "Multiply"},
    {"/", "Divide"},
    {"**", "Power"},
    {"div", "IntDivide"},
    {"mod", "Modulus"},
    {"=", "Equal"},
    {"<>", "NotEqual"},
    {"<", "LessThan"},
    {"<=", "LessThanOrEqual"},
    {">", "GreaterThan"},
    {">=", "GreaterThanOrEqual"},
    {"and", "BitwiseAnd"},
    {"or", "BitwiseOr"},
    {"xor", "BitwiseXor"},
    {"not", "LogicalNot"},
    {"shl", "LeftShift"},
    {"shr", "RightShift"},
    {"in", "In"},
    {"inc", "Inc"},
    {"dec", "Dec"},
    {"><", "SymmetricDifference"},
    {"enumerator", "Enumerator"},
};

} // namespace

// Letter case does not matter: "DIV" gives "IntDivide". The result points to a string literal, so
// callers never free it, but must test for null.
const char* OperatorIdWord(std::string_view Name)
{
    for (const TOperator& Operator : Operators)
        if (SameText(Name, Operator.Name))
            return Operator.IdWord;
    return nullptr;
}
