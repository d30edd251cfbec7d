#include "reader/OperatorSyntax.h"

#include "model/OperatorNames.h"
#include "reader/TypeParameters.h"
#include "tokenizer/ParserMark.h"

namespace {

// The second character of an operator written as two tokens ("**", "><"), when the token
// after the current one is that character and stands right against it.
bool FollowedDirectlyBy(const TmPasParser& Parser, char Second)
{
    return Parser.FRunPos == Parser.FToken.FStart + Parser.FToken.FLength && Parser.FBuffer[Parser.FRunPos] == Second;
}

} // namespace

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
