// Any comment body: the parse ends, its pieces nest as promised (the abstract's too), and
// every letter and digit of the body outside what could be a tag, an entity or an @-tag's
// name reaches the parsed text, so no bad markup makes text vanish.

#include "reader/DocCommentParser.h"

// The fuzz targets link a fixed set of support files; the checks of the nesting live with
// the dump of the tests.
#include "support/DocCommentDump.cpp"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool IsAlnum(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9'); }

void AddText(std::string& Out, const TDocText& Text)
{
    for (const TDocPiece& Piece : Text.FPieces) {
        Out += Text.Text(Piece);
        Out += '\x01';
        Out += Text.Target(Piece);
        Out += '\x01';
    }
}

// Everything the parse kept, pieces and names apart so that none joins two runs.
std::string Kept(const TDocComment& Doc)
{
    std::string Out;
    for (const TDocText* Text :
         {&Doc.FSummary, &Doc.FRemarks, &Doc.FReturns, &Doc.FValue, &Doc.FDeprecatedMessage, &Doc.FAbstract})
        AddText(Out, *Text);
    for (const auto* Entries : {&Doc.FParameters, &Doc.FTypeParameters, &Doc.FExceptions, &Doc.FSeeAlso})
        for (const TDocEntry& Entry : *Entries) {
            Out += Entry.FName;
            Out += '\x01';
            AddText(Out, Entry.FText);
        }
    return Out;
}

// Body with a blank for each "<...>" that holds no "<" (quoted values may hold ">"), each
// "&...;" and each name after an "@": what markup may take away.
std::string OutsideMarkup(std::string_view Body)
{
    std::string Out(Body);
    auto Blank = [&Out](size_t From, size_t To) {
        for (size_t P = From; P < To; ++P)
            Out[P] = ' ';
        return To;
    };
    for (size_t P = 0; P < Out.size();) {
        size_t Q = P + 1;
        if (Out[P] == '<') {
            char Quote = 0;
            for (; Q < Out.size() && Out[Q] != '<' && (Quote || Out[Q] != '>'); ++Q)
                if (Out[Q] == '"' || Out[Q] == '\'')
                    Quote = Quote == Out[Q] ? 0 : Quote ? Quote : Out[Q];
            P = Q < Out.size() && Out[Q] == '>' ? Blank(P, Q + 1) : P + 1;
        } else if (Out[P] == '&') {
            while (Q < Out.size() && (IsAlnum(Out[Q]) || Out[Q] == '#'))
                ++Q;
            P = Q < Out.size() && Out[Q] == ';' ? Blank(P, Q + 1) : P + 1;
        } else if (Out[P] == '@') {
            while (Q < Out.size() && IsAlnum(Out[Q]))
                ++Q;
            P = Blank(P + 1, Q);
        } else
            ++P;
    }
    return Out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::string_view Body(reinterpret_cast<const char*>(Data), Size);
    (void)IsDocMarkup(Body);
    const TDocComment Doc = ParseDocComment(Body);
    if (!testsupport::NestingFaults(Doc).empty() || !testsupport::NestingFault(Abstract(Doc)).empty())
        std::abort();
    const std::string Text = Kept(Doc);
    const std::string Outside = OutsideMarkup(Body);
    for (size_t P = 0; P < Outside.size();) {
        if (!IsAlnum(Outside[P])) {
            ++P;
            continue;
        }
        size_t Q = P;
        while (Q < Outside.size() && IsAlnum(Outside[Q]))
            ++Q;
        if (Text.find(Outside.substr(P, Q - P)) == std::string::npos)
            std::abort();
        P = Q;
    }
    return 0;
}
