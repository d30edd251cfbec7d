#pragma once

#include "tokenizer/PasParser.h"

#include <cstdint>

/// The whole state of a tokenizer (position, current token, comment state, bracket
/// counters), to look ahead and go back without a trace.
struct TParserMark {
    explicit TParserMark(const TmPasParser& P)
        : Token(P.FToken), CommentState(P.FCommentState), RunPos(P.FRunPos), RoundCount(P.FRoundCount),
          SquareCount(P.FSquareCount)
    {
    }
    void Restore(TmPasParser& P) const
    {
        P.FToken = Token;
        // The tokenizer may have gone on in a copy of the text that holds macro texts,
        // which holds the same bytes at every position the token could have.
        P.FToken.FBuffer = P.FBuffer;
        P.FCommentState = CommentState;
        P.FRunPos = RunPos;
        P.FRoundCount = RoundCount;
        P.FSquareCount = SquareCount;
    }

    TmPasToken Token;
    TCommentState CommentState;
    int32_t RunPos;
    uint8_t RoundCount;
    uint8_t SquareCount;
};

/// The kind of the next significant token; the parser is left exactly as it was.
inline TTokenKind PeekSignificant(TmPasParser& Parser)
{
    const TParserMark Mark(Parser);
    Parser.NextNonJunk();
    const TTokenKind Kind = Parser.Kind();
    Mark.Restore(Parser);
    return Kind;
}

/// A position to go back to, with the bracket counts that belong to it, so that a token
/// scanned again is not counted twice.
struct TSavedPosition {
    int32_t RunPos;
    uint8_t Round;
    uint8_t Square;

    explicit TSavedPosition(const TmPasParser& Parser)
        : RunPos(Parser.FRunPos), Round(Parser.FRoundCount), Square(Parser.FSquareCount)
    {
    }

    /// Scans the last character before the saved position again as the current token.
    void StepBackOneCharacter(TmPasParser& Parser) const
    {
        Parser.SetRunPos(RunPos - 1);
        Parser.FRoundCount = Round;
        Parser.FSquareCount = Square;
    }
};
