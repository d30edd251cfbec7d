#include "reader/DocCommentCollector.h"

#include "platform/NameCollation.h"
#include "platform/TextTrim.h"

#include <cstring>

bool TDocCommentCollector::Feed(const TmPasParser& Parser, std::string& IncludeFile)
{
    if (!IsDocComment(Parser.Kind()))
        return false;
    Parser.FToken.AssignTo(FPiece);
    IncludeFile = AddComment(FPiece);
    return true;
}

std::string TDocCommentCollector::AddComment(const std::string& Piece)
{
    std::string& Pending = FPending;
    if (Piece.empty())
        return std::string();
    if (Piece[0] == '{') {
        Pending = Piece;
    } else {
        Pending += "\r\n";
        Pending += Piece;
    }

    // Looked at in place: a long comment arrives in many pieces, and copying all that is
    // pending for each of them would cost the square of its length.
    size_t First = 0;
    size_t Last = Pending.size();
    TrimBounds(Pending, First, Last);
    if (Last - First < 2 || Pending[First] != '{' || Pending[Last - 1] != '}')
        return std::string();
    size_t Inner = First + 1;
    while (Inner < Last - 1 && IsTrimmedChar(Pending[Inner]))
        ++Inner;
    // Only a compiler directive can name an include file.
    if (Inner >= Last - 1 || Pending[Inner] != '$')
        return std::string();
    size_t End = Last - 1;
    while (End > Inner && IsTrimmedChar(Pending[End - 1]))
        --End;
    // Pending keeps the directive, which SplitComment turns into no description.
    return IncludeFileName(Pending.data() + Inner, End - Inner);
}

std::string IncludeFileName(const char* Text, size_t Size)
{
    size_t Length = 0;
    for (const char* Word : {"$INCLUDE", "$I"}) {
        const size_t N = std::strlen(Word);
        // The directive word must stand alone, so {$IFDEF X} and {$I+} are not includes.
        if (Size <= N || !IsTrimmedChar(Text[N]))
            continue;
        size_t I = 0;
        while (I < N && UpperChar(Text[I]) == Word[I])
            ++I;
        if (I == N) {
            Length = N;
            break;
        }
    }
    if (Length == 0)
        return std::string();
    size_t First = Length;
    size_t Last = Size;
    while (First < Last && IsTrimmedChar(Text[First]))
        ++First;
    while (Last > First && IsTrimmedChar(Text[Last - 1]))
        --Last;
    if (Last - First >= 2 && Text[First] == '\'' && Text[Last - 1] == '\'') {
        ++First;
        --Last;
    }
    // {$I %DATE%} and the like insert compile-time text, not a file.
    if (First < Last && Text[First] == '%')
        return std::string();
    return std::string(Text + First, Last - First);
}
