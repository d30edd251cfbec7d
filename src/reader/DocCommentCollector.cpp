#include "reader/DocCommentCollector.h"

#include "platform/NameCollation.h"
#include "platform/TextTrim.h"

#include "tokenizer/ParserMark.h"

#include <cstring>
#include <string_view>

namespace {

bool IsLetter(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }

bool IsCommentKind(TTokenKind Kind)
{
    return Kind == tokBraceComment || Kind == tokParenComment || Kind == tokSlashComment;
}

// The file a complete brace comment (or (* *) comment, when Paren) names as an include
// directive, else empty. Looked at in place: a long comment arrives in many pieces, and
// copying all that is pending for each of them would cost the square of its length.
std::string IncludeOf(const std::string& Comment, bool Paren = false)
{
    size_t First = 0;
    size_t Last = Comment.size();
    TrimBounds(Comment, First, Last);
    const size_t Edge = Paren ? 2 : 1;
    if (Last - First < 2 * Edge)
        return std::string();
    if (Paren ? Comment.compare(First, 2, "(*") != 0 || Comment.compare(Last - 2, 2, "*)") != 0
              : Comment[First] != '{' || Comment[Last - 1] != '}')
        return std::string();
    size_t Inner = First + Edge;
    while (Inner < Last - Edge && IsTrimmedChar(Comment[Inner]))
        ++Inner;
    // Only a compiler directive can name an include file.
    if (Inner >= Last - Edge || Comment[Inner] != '$')
        return std::string();
    size_t End = Last - Edge;
    while (End > Inner && IsTrimmedChar(Comment[End - 1]))
        --End;
    return IncludeFileName(Comment.data() + Inner, End - Inner);
}

// Whether the comment as written is a compiler directive or a disabled one.
bool IsDirective(std::string_view Comment)
{
    const size_t Open = OpeningLength(Comment);
    if (Open == 0)
        return false;
    const std::string_view Rest = Comment.substr(Open);
    return (!Rest.empty() && Rest[0] == '$') || (Rest.size() >= 2 && Rest[0] == '.' && Rest[1] == '$');
}

// Whether only blanks and comments follow on the current token's line, or the ",", ";" or
// ")" that ends the declaration before; the parser is left as it was.
bool EndsLine(TmPasParser& Parser)
{
    const TParserMark Mark(Parser);
    do
        Parser.Next();
    while (Parser.Kind() == tokSpace);
    const TTokenKind Kind = Parser.Kind();
    Mark.Restore(Parser);
    return Kind == tokLineBreak || Kind == tokEndOfText || IsCommentKind(Kind) || Kind == tokComma ||
           Kind == tokSemicolon || Kind == tokRoundClose;
}

// The column of the text at Pos on its line, counted from 0.
int32_t ColumnOf(const char* Buffer, int32_t Pos)
{
    int32_t Start = Pos;
    while (Start > 0 && Buffer[Start - 1] != '\n' && Buffer[Start - 1] != '\r')
        --Start;
    return Pos - Start;
}

// The indentation of the line that holds Pos.
int32_t IndentOf(const char* Buffer, int32_t Pos)
{
    int32_t Start = Pos - ColumnOf(Buffer, Pos);
    int32_t At = Start;
    while (Buffer[At] == ' ' || Buffer[At] == '\t')
        ++At;
    return At - Start;
}

} // namespace

size_t OpeningLength(std::string_view Comment)
{
    if (Comment.empty())
        return 0;
    if (Comment[0] == '{')
        return 1;
    if (Comment.size() >= 2 && Comment[0] == '(' && Comment[1] == '*')
        return 2;
    if (Comment.size() >= 2 && Comment[0] == '/' && Comment[1] == '/')
        return Comment.size() >= 3 && Comment[2] == '/' ? 3 : 2;
    return 0;
}

bool PointsBack(std::string_view Comment)
{
    const size_t Open = OpeningLength(Comment);
    // "<summary>" opens a tag; only a "<" that no letter follows points back.
    return Open > 0 && Comment.size() > Open && Comment[Open] == '<' &&
           (Comment.size() == Open + 1 || !IsLetter(Comment[Open + 1]));
}

bool DescribesNothingInFront(std::string_view Comment) { return IsDirective(Comment) || PointsBack(Comment); }

bool TDocCommentCollector::Feed(const TmPasParser& Parser, std::string& IncludeFile)
{
    const TTokenKind Kind = Parser.Kind();
    if (FForms == TCommentForms::Braces) {
        if (Kind != tokBraceComment)
            return false;
        Parser.FToken.AssignTo(FPiece);
        IncludeFile = AddComment(FPiece);
        return true;
    }
    switch (Kind) {
    case tokBraceComment:
    case tokParenComment: {
        Parser.FToken.AssignTo(FPiece);
        std::string* Into = &FPending;
        if (OpeningLength(FPiece) == (Kind == tokBraceComment ? 1u : 2u)) {
            const bool Nothing = DescribesNothingInFront(FPiece);
            FRun = Nothing ? TRun::IgnoredBlock : TRun::Block;
            Into = Nothing ? &FIgnored : &FPending;
            Into->assign(FPiece);
        } else {
            if (FRun == TRun::IgnoredBlock)
                Into = &FIgnored;
            Into->append("\r\n").append(FPiece);
        }
        // (*$I name*) names one as {$I name} does.
        IncludeFile = IncludeOf(*Into, Kind == tokParenComment);
        return true;
    }
    case tokSlashComment: {
        const std::string_view Piece = Parser.FToken.View();
        if (DescribesNothingInFront(Piece)) {
            FRun = TRun::None;
        } else if (FRun == TRun::SlashAfterBreak) {
            FPending.append("\r\n").append(Piece);
            FRun = TRun::Slash;
        } else {
            FPending.assign(Piece);
            FRun = TRun::Slash;
        }
        return true;
    }
    case tokLineBreak:
        if (FRun == TRun::Slash)
            FRun = TRun::SlashAfterBreak;
        else if (FRun == TRun::SlashAfterBreak)
            FRun = TRun::None;
        return false;
    case tokSpace:
    case tokCommentLineBreak:
        return false;
    default:
        if (FRun == TRun::Slash || FRun == TRun::SlashAfterBreak)
            FRun = TRun::None;
        return false;
    }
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
    // Pending keeps the directive, which SplitComment turns into no description.
    return IncludeOf(Pending);
}

std::vector<std::string> TDocCommentCollector::ReadTrailing(TmPasParser& Parser)
{
    std::vector<std::string> Comments;
    TParserMark Last(Parser);
    bool SameLine = true;
    // A // line below a trailing one goes on with it only when indented further than the
    // declaration's line: one in line with the declarations is the next one's. Found only
    // when asked for: a list of many names on one line asks after each.
    const int32_t DeclarationAt = Parser.FToken.FStart;
    int32_t DeclarationIndent = -1;
    for (;;) {
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokSpace)
            continue;
        if (Kind == tokLineBreak) {
            SameLine = false;
            continue;
        }
        const std::string_view Piece = Parser.FToken.View();
        const size_t Open = OpeningLength(Piece);
        const bool Opens = IsCommentKind(Kind) && Open == (Kind == tokBraceComment   ? 1u
                                                           : Kind == tokParenComment ? 2u
                                                                                     : Open);
        // A comment on a line of its own is the next declaration's, unless it points back.
        if (!Opens || Open == 0 || IsDirective(Piece) || (!SameLine && !PointsBack(Piece)))
            break;
        std::string Text(Piece);
        if (Kind == tokSlashComment) {
            // The // lines that follow on the next lines, each right after a line break.
            for (;;) {
                const TParserMark BeforeLine(Parser);
                Parser.Next();
                bool Continues = Parser.Kind() == tokLineBreak;
                if (Continues) {
                    do
                        Parser.Next();
                    while (Parser.Kind() == tokSpace);
                    if (Parser.Kind() == tokSlashComment && SameLine && DeclarationIndent < 0)
                        DeclarationIndent = IndentOf(Parser.FBuffer, DeclarationAt);
                    Continues = Parser.Kind() == tokSlashComment && !IsDirective(Parser.FToken.View()) &&
                                (!SameLine || ColumnOf(Parser.FBuffer, Parser.FToken.FStart) > DeclarationIndent);
                }
                if (!Continues) {
                    BeforeLine.Restore(Parser);
                    break;
                }
                Text.append("\r\n").append(Parser.FToken.View());
            }
        } else {
            while (Parser.FCommentState != csNoComment) {
                Parser.Next();
                if (Parser.Kind() == tokEndOfText)
                    break;
                if (Parser.Kind() == Kind)
                    Text.append("\r\n").append(Parser.FToken.View());
            }
        }
        // A comment with a declaration after it on its line stands in front of that one.
        if (SameLine && !PointsBack(Piece) && !EndsLine(Parser))
            break;
        Comments.push_back(std::move(Text));
        Last = TParserMark(Parser);
    }
    Last.Restore(Parser);
    return Comments;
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
