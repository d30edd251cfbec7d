#include "model/OperatorNames.h"

#include "reader/TypeParameters.h"
#include "platform/NameCollation.h"
#include "tokenizer/ParserMark.h"

namespace {

struct TOperator {
    const char* Name;
    const char* IdWord;
};

// The words are those that other Pascal dialects give their operator methods.
const TOperator Operators[] = {
    {":=", "Implicit"}, {"explicit", "Explicit"}, {"+", "Add"}, {"-", "Subtract"}, {"*", "Multiply"},
    {"/", "Divide"}, {"**", "Power"}, {"div", "IntDivide"}, {"mod", "Modulus"}, {"=", "Equal"},
    {"<>", "NotEqual"}, {"<", "LessThan"}, {"<=", "LessThanOrEqual"}, {">", "GreaterThan"},
    {">=", "GreaterThanOrEqual"}, {"and", "BitwiseAnd"}, {"or", "BitwiseOr"}, {"xor", "BitwiseXor"},
    {"not", "LogicalNot"}, {"shl", "LeftShift"}, {"shr", "RightShift"}, {"in", "In"}, {"inc", "Inc"},
    {"dec", "Dec"}, {"><", "SymmetricDifference"}, {"enumerator", "Enumerator"},
};

// The second character of an operator written as two tokens ("**", "><"), when the token
// after the current one is that character and stands right against it.
bool FollowedDirectlyBy(const TmPasParser& Parser, char Second)
{
    return Parser.FRunPos == Parser.FToken.FStart + Parser.FToken.FLength && Parser.FBuffer[Parser.FRunPos] == Second;
}

} // namespace

const char* OperatorIdWord(std::string_view Name)
{
    for (const TOperator& Operator : Operators)
        if (SameText(Name, Operator.Name))
            return Operator.IdWord;
    return nullptr;
}

std::string ReadOperatorName(TmPasParser& Parser)
{
    std::string Name = Parser.GetText();
    if ((Parser.Kind() == tokStar && FollowedDirectlyBy(Parser, '*')) ||
        (Parser.Kind() == tokGreater && FollowedDirectlyBy(Parser, '<'))) {
        Parser.Next();
        Name += Parser.GetText();
    }
    // A word is an operator whether the tokenizer takes it for a keyword (div) or not
    // (explicit).
    if (!OperatorIdWord(Name))
        return std::string();
    return Name;
}

bool StartsOperatorDeclaration(TmPasParser& Parser)
{
    if (!IsWord(Parser, "operator"))
        return false;
    const TParserMark Mark(Parser);
    Parser.NextNonJunk();
    const bool Starts = !ReadOperatorName(Parser).empty() && PeekSignificant(Parser) == tokRoundOpen;
    Mark.Restore(Parser);
    return Starts;
}
