/*
 * Puts the text of the "Keyword" template around reserved words. The constructor tries the
 * template once with a one-character marker, and when that comes back exactly once on a single
 * line, it keeps the text on either side. Append then picks one of three ways: the bare escaped
 * word, the kept text around it, or a new fill for each word.
 */
#include "writer/KeywordMark.h"

#include "writer/BuildContext.h"
#include "writer/HelpFormat.h"

bool IsReservedWordKind(TTokenKind Kind)
{
    switch (Kind) {
    case tokAnd:
    case tokArray:
    case tokAs:
    case tokAsm:
    case tokBegin:
    case tokCase:
    case tokClass:
    case tokConst:
    case tokConstructor:
    case tokDestructor:
    case tokDispinterface:
    case tokDiv:
    case tokDo:
    case tokDownto:
    case tokElse:
    case tokEnd:
    case tokExcept:
    case tokExports:
    case tokFile:
    case tokFinalization:
    case tokFinally:
    case tokFor:
    case tokFunction:
    case tokGoto:
    case tokIf:
    case tokImplementation:
    case tokIn:
    case tokInherited:
    case tokInitialization:
    case tokInterface:
    case tokIs:
    case tokLabel:
    case tokLibrary:
    case tokMod:
    case tokNil:
    case tokNot:
    case tokObject:
    case tokOf:
    case tokOr:
    case tokPacked:
    case tokProcedure:
    case tokProgram:
    case tokProperty:
    case tokRaise:
    case tokRecord:
    case tokRepeat:
    case tokResourcestring:
    case tokSet:
    case tokShl:
    case tokShr:
    case tokStringKeyword:
    case tokThen:
    case tokThreadvar:
    case tokTo:
    case tokTry:
    case tokType:
    case tokUnit:
    case tokUntil:
    case tokUses:
    case tokVar:
    case tokWhile:
    case tokWith:
    case tokXor:
        return true;
    default:
        return false;
    }
}

namespace {

/// Stands for the word while the template is looked at: no declaration holds it.
constexpr char Marker = '\x01';

} // namespace

TKeywordMark::TKeywordMark(TBuildContext& Build) : FBuild(Build)
{
    FActive = Build.HasTemplate("Keyword");
    if (!FActive)
        return;
    const TLineList& Filled = Build.FillTemplate("Keyword", {{"##Keyword##", std::string_view(&Marker, 1)}});
    // FActive is already true here, so leaving early only means that Append fills the template for
    // each word.
    if (Filled.size() != 1)
        return;
    const std::string& Line = Filled.front();
    const size_t At = Line.find(Marker);
    // A template that shows the word twice cannot be kept as one text before and one after.
    if (At == std::string::npos || Line.find(Marker, At + 1) != std::string::npos)
        return;
    FWraps = true;
    // A line "<b>", marker, "</b>" leaves "<b>" in FBefore and "</b>" in FAfter.
    FBefore = Line.substr(0, At);
    FAfter = Line.substr(At + 1);
}

void TKeywordMark::Append(std::string& Result, std::string_view Word) const
{
    const THelpFormat& Format = FBuild.Format();
    if (!FActive) {
        Format.AppendEscaped(Result, Word);
        return;
    }
    if (FWraps) {
        Result += FBefore;
        Format.AppendEscaped(Result, Word);
        Result += FAfter;
        return;
    }
    // Any other template is filled for each word, its lines run on, as a badge's.
    std::string Escaped;
    // Escaped before the fill, so that the word reads the same as on the two shorter ways.
    Format.AppendEscaped(Escaped, Word);
    for (const std::string& Line : FBuild.FillTemplate("Keyword", {{"##Keyword##", Escaped}}))
        Result += Line;
}
