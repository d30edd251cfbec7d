/*
 * Collects the source text of part of a declaration by stepping the parser token by token and
 * joining what the tokens hold. The three functions build in the parser's FScratch, each clearing
 * it first, and hand back a string of their own. Each also stops at the end of the text, so a
 * missing closer or ";" cannot keep it looping.
 */
#include "tokenizer/DeclarationText.h"

#include "platform/TextTrim.h"
#include "tokenizer/TokenKind.h"

std::string ReadParenthesized(TmPasParser& Parser)
{
    std::string& Result = Parser.FScratch;
    Result.clear();
    // Only a round bracket ends this search; a square one opens the list just when the parser
    // already stands on it.
    if (Parser.Kind() != tokRoundOpen && Parser.Kind() != tokSquareOpen) {
        do {
            Parser.Next();
            if (Parser.Kind() == tokEndOfText)
                return Result;
        } while (Parser.Kind() != tokRoundOpen);
    }
    TTokenKind Previous = Parser.Kind();
    do {
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        // The counts already include this bracket: in "(A: array[0..1])" the "]" leaves the round
        // count at 1 and is kept.
        if (Kind == tokRoundClose || Kind == tokSquareClose) {
            // The bracket that closes the list is not part of the text.
            if (Parser.FRoundCount != 0 || Parser.FSquareCount != 0)
                Parser.FToken.AppendTo(Result);
        } else if (Kind == tokSpace) {
            if (Previous != tokSpace)
                Result += ' ';
        } else {
            Parser.FToken.AppendTo(Result);
        }
        Previous = Kind;
    } while ((Parser.FRoundCount != 0 || Parser.FSquareCount != 0) && Parser.Kind() != tokEndOfText);
    return Result;
}

std::string ReadToSemicolon(TmPasParser& Parser)
{
    std::string& Result = Parser.FScratch;
    Result.clear();
    if (Parser.Kind() == tokSemicolon)
        return Result;
    TTokenKind Previous = Parser.Kind();
    do {
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        // A ";" inside round brackets separates parameters and is kept.
        if (Kind == tokSemicolon && Parser.FRoundCount == 0)
            return Trim(Result);
        if (Kind == tokSpace) {
            if (!Result.empty() && Previous != tokSpace)
                Parser.FToken.AppendTo(Result);
        } else {
            Parser.FToken.AppendTo(Result);
        }
        Previous = Kind;
    } while (Parser.Kind() != tokEndOfText);
    return Result;
}

std::string ReadToKeyword(TmPasParser& Parser)
{
    std::string& Result = Parser.FScratch;
    Result.clear();
    // The starting token is not tested, so a start on ";" reads past it, unlike in
    // ReadToSemicolon.
    TTokenKind Previous = Parser.Kind();
    do {
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokSpace) {
            if (!Result.empty() && Previous != tokSpace)
                Parser.FToken.AppendTo(Result);
        } else if ((IsDirectiveKind(Kind) || Kind == tokSemicolon) && Parser.FRoundCount == 0) {
            return Trim(Result);
        } else {
            Parser.FToken.AppendTo(Result);
        }
        Previous = Kind;
    } while (Parser.Kind() != tokEndOfText);
    return Result;
}
