#include "model/HelpMethod.h"

#include "reader/DeclarationSyntax.h"
#include "console/HelpProject.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/OperatorNames.h"
#include "platform/NameCollation.h"

TMethodKind RoutineKind(TTokenKind Keyword)
{
    switch (Keyword) {
    case tokFunction: return mkFunction;
    case tokConstructor: return mkConstructor;
    case tokDestructor: return mkDestructor;
    default: return mkProcedure;
    }
}

THelpMethod::THelpMethod(TComponent* AOwner) : THelpItem(AOwner) {}

std::string THelpMethod::JumpName() const
{
    std::string Name = FMethodName.str();
    // "operator +": the name of the operator follows the word and its blank.
    if (FMethodKind == mkOperator && Name.size() > 9)
        if (const char* Word = OperatorIdWord(std::string_view(Name).substr(9)))
            Name = Word;
    if (FOverload > 1)
        Name += "." + std::to_string(FOverload);
    return Name;
}

std::string OverloadKey(std::string_view Name, uint32_t N)
{
    std::string Digits = std::to_string(N);
    std::string Key(Name);
    Key += '.';
    Key.append(10 - Digits.size(), '0');
    Key += Digits;
    return Key;
}

void AddRoutine(TSortedNameList<THelpMethod>& Routines, std::string_view Name, THelpMethod& Method, bool Overloads)
{
    THelpMethod* First = Overloads ? Routines.Find(Name) : nullptr;
    if (!First) {
        Routines.Add(Name, &Method);
        return;
    }
    Method.FOverload = ++First->FOverloadCount;
    Routines.Add(OverloadKey(Name, Method.FOverload), &Method);
}

THelpMethod* MatchingOverload(const TSortedNameList<THelpMethod>& Routines, THelpMethod& First,
                              std::string_view Name, const std::string& Signature)
{
    if (ParameterSignature(First.FParameters) == Signature)
        return &First;
    for (uint32_t N = 2; N <= First.FOverloadCount; ++N) {
        THelpMethod* Overload = Routines.Find(OverloadKey(Name, N));
        if (Overload && ParameterSignature(Overload->FParameters) == Signature)
            return Overload;
    }
    return &First;
}

std::string ParameterSignature(std::string_view Parameters)
{
    std::string Signature;
    Signature.reserve(Parameters.size());
    for (const char C : Parameters)
        if (static_cast<unsigned char>(C) > ' ')
            Signature += UpperChar(C);
    return Signature;
}

void THelpMethod::Parse(TmPasParser& Parser)
{
    NotifyParsing(*this, "Parsing method: ", FMethodName);

    Parser.NextNonJunk();
    if (Parser.Kind() == tokColon) {
        SetText(FResultType, ReadToSemicolon(Parser));
    } else if (Parser.Kind() == tokRoundOpen) {
        SetText(FParameters, ReadParenthesized(Parser));
        Parser.NextNonJunk();
        if (FMethodKind == mkOperator) {
            // The result may be named: operator + (const A, B: TVec) R: TVec;
            const bool Named = Parser.Kind() != tokColon && Parser.Kind() != tokSemicolon;
            std::string Result = Named ? Parser.GetText() : std::string(Parser.Kind() == tokColon ? ": " : "");
            Result += ReadToSemicolon(Parser);
            SetText(FResultType, Result);
        } else {
            SetText(FResultType, ReadToSemicolon(Parser));
        }
    }
    if (Parser.Kind() == tokEndOfText)
        return;
    if (ExtendedReading()) {
        SetText(FDirectives, ReadHeadingDirectives(*this, Parser));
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
        SetText(FDirectives, ReadToSemicolon(Parser));
    } else {
        // A comment left open at the end of the text must not swallow the heading's ";".
        Parser.FCommentState = Comment;
        Parser.SetRunPos(AfterHeading - 1);
        Parser.FRoundCount = Round;
        Parser.FSquareCount = Square;
    }
}
