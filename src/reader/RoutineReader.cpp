#include "reader/RoutineReader.h"

#include "model/HelpMethod.h"
#include "reader/DeclarationSyntax.h"
#include "reader/UnitReader.h"
#include "tokenizer/DeclarationText.h"

#include <string>

void TRoutineReader::Parse(THelpMethod& Method, TmPasParser& Parser)
{
    FUnit.NotifyParsing("Parsing method: ", Method.FMethodName);

    Parser.NextNonJunk();
    if (Parser.Kind() == tokColon) {
        Method.SetText(Method.FResultType, ReadToSemicolon(Parser));
    } else if (Parser.Kind() == tokRoundOpen) {
        Method.SetText(Method.FParameters, ReadParenthesized(Parser));
        Parser.NextNonJunk();
        if (Method.FMethodKind == mkOperator) {
            // The result may be named: operator + (const A, B: TVec) R: TVec;
            const bool Named = Parser.Kind() != tokColon && Parser.Kind() != tokSemicolon;
            std::string Result = Named ? Parser.GetText() : std::string(Parser.Kind() == tokColon ? ": " : "");
            Result += ReadToSemicolon(Parser);
            Method.SetText(Method.FResultType, Result);
        } else {
            Method.SetText(Method.FResultType, ReadToSemicolon(Parser));
        }
    }
    if (Parser.Kind() == tokEndOfText)
        return;
    if (FUnit.Extended()) {
        Method.SetText(Method.FDirectives, ReadHeadingDirectives(Parser));
        return;
    }

    // Looking for a directive scans ahead; whichever way we go back, the brackets seen on
    // the way (an attribute such as [Weak]) must not stay counted, or every later reader
    // waits for a bracket that never closes.
    const int32_t AfterHeading = Parser.FRunPos;
    const uint8_t Round = Parser.FRoundCount;
    const uint8_t Square = Parser.FSquareCount;
    const TCommentState Comment = Parser.FCommentState;
    Parser.NextNonJunk();
    if (IsDirectiveKind(Parser.Kind())) {
        Parser.SetRunPos(AfterHeading);
        Parser.FRoundCount = Round;
        Parser.FSquareCount = Square;
        Method.SetText(Method.FDirectives, ReadToSemicolon(Parser));
    } else {
        // A comment left open at the end of the text must not swallow the heading's ";".
        Parser.FCommentState = Comment;
        Parser.SetRunPos(AfterHeading - 1);
        Parser.FRoundCount = Round;
        Parser.FSquareCount = Square;
    }
}
