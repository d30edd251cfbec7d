#include "reader/Attributes.h"

bool SkipAttributes(TmPasParser& Parser)
{
    // The counts before the "[", which the scanner has counted already.
    const uint8_t Square = static_cast<uint8_t>(Parser.FSquareCount - 1);
    const uint8_t Round = Parser.FRoundCount;
    for (;;) {
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokSquareClose && Parser.FSquareCount == Square)
            return true;
        // Nothing in an attribute holds a ";" or "end" outside its strings, whatever its
        // brackets, so either ends one that was never closed.
        if (Kind == tokSemicolon || Kind == tokEnd || Kind == tokEndOfText) {
            Parser.FSquareCount = Square;
            Parser.FRoundCount = Round;
            return false;
        }
    }
}
