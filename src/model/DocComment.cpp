/*
 * Builds the piece lists of doc comment texts and cuts the abstract for list entries out of a
 * summary. A text's characters sit in one buffer that these methods only extend, and pieces refer
 * to them by start and length, so a piece can be copied or dropped without moving any characters.
 * Abstract reads a summary through those ranges and copies its pieces into a new text with the
 * same append methods, asking EndsSentence at the periods it meets.
 */
#include "model/DocComment.h"

void TDocText::AddText(std::string_view Chars)
{
    if (Chars.empty())
        return;
    // Lengthening the last piece works only while its characters end the buffer; with a target or
    // other characters behind them, the longer range would take those in too. After "ab", adding
    // "cd" leaves one piece of length 4.
    if (!FPieces.empty() && FPieces.back().FKind == TDocPieceKind::Text &&
        FPieces.back().FStart + FPieces.back().FLength == FChars.size()) {
        FChars.append(Chars);
        FPieces.back().FLength += Chars.size();
        return;
    }
    Add(TDocPieceKind::Text, Chars);
}

void TDocText::Add(TDocPieceKind Kind, std::string_view Chars, std::string_view TargetName)
{
    TDocPiece Piece;
    Piece.FKind = Kind;
    Piece.FStart = FChars.size();
    Piece.FLength = Chars.size();
    FChars.append(Chars);
    // The target's characters go right behind the text's: with 10 characters in the buffer, the
    // text "ab" starts at 10 and its target at 12.
    Piece.FTargetStart = FChars.size();
    Piece.FTargetLength = TargetName.size();
    FChars.append(TargetName);
    FPieces.push_back(Piece);
}

void TDocText::AddListStart(TDocListKind Kind)
{
    Add(TDocPieceKind::ListStart);
    FPieces.back().FListKind = Kind;
}

void TDocText::Append(const TDocText& More)
{
    // More must be another text than this one, because the loop below runs over its pieces while
    // this list grows.
    if (More.Empty())
        return;
    if (!Empty())
        Add(TDocPieceKind::ParagraphBreak);
    // Taken before More's characters arrive, as the distance their ranges move: with 10 characters
    // here, a piece that starts at 3 in More starts at 13.
    const size_t Shift = FChars.size();
    FChars.append(More.FChars);
    for (TDocPiece Piece : More.FPieces) {
        Piece.FStart += Shift;
        Piece.FTargetStart += Shift;
        FPieces.push_back(Piece);
    }
}

namespace {

bool IsBlank(char C) { return C == ' ' || C == '\t'; }

// Whether the "." at Offset of the Text piece Index ends a sentence: a blank follows, or a
// line end, or nothing; bold and italic ends in between do not count.
bool EndsSentence(const TDocText& Summary, size_t Index, size_t Offset)
{
    std::string_view Chars = Summary.Text(Summary.FPieces[Index]);
    // Within the piece the next character decides: the period of "3.5" ends nothing, that of
    // "Done. Next" does.
    if (Offset + 1 < Chars.size())
        return IsBlank(Chars[Offset + 1]);
    for (size_t Next = Index + 1; Next < Summary.FPieces.size(); ++Next) {
        switch (Summary.FPieces[Next].FKind) {
        case TDocPieceKind::BoldEnd:
        case TDocPieceKind::ItalicEnd:
            continue;
        case TDocPieceKind::LineBreak:
        case TDocPieceKind::ParagraphBreak:
            return true;
        case TDocPieceKind::Text: {
            std::string_view After = Summary.Text(Summary.FPieces[Next]);
            return After.empty() || IsBlank(After[0]);
        }
        // Code, a link or the start of a bold run directly after the period continues the
        // sentence.
        default:
            return false;
        }
    }
    return true;
}

} // namespace

TDocText Abstract(const TDocComment& Comment)
{
    if (!Comment.FAbstract.Empty())
        return Comment.FAbstract;
    const TDocText& Summary = Comment.FSummary;
    TDocText Result;
    // Bold and Italic tell which runs are still open in Result when the copying stops.
    bool Bold = false;
    bool Italic = false;
    for (size_t Index = 0; Index < Summary.FPieces.size(); ++Index) {
        const TDocPiece& Piece = Summary.FPieces[Index];
        // Tested before anything of the piece is copied, so a summary that begins with a list or a
        // code block gives an empty abstract.
        if (Piece.FKind == TDocPieceKind::ParagraphBreak || Piece.FKind == TDocPieceKind::ListStart ||
            Piece.FKind == TDocPieceKind::CodeBlock)
            break;
        if (Piece.FKind == TDocPieceKind::Text) {
            std::string_view Chars = Summary.Text(Piece);
            // In "Uses 1.5 units. More" the period at 6 is passed over, as a "5" follows it, and
            // the one at 14 ends the sentence, so 15 characters are kept.
            size_t Dot = Chars.find('.');
            while (Dot != std::string_view::npos && !EndsSentence(Summary, Index, Dot))
                Dot = Chars.find('.', Dot + 1);
            if (Dot != std::string_view::npos) {
                Result.AddText(Chars.substr(0, Dot + 1));
                break;
            }
            Result.AddText(Chars);
            continue;
        }
        if (Piece.FKind == TDocPieceKind::BoldStart || Piece.FKind == TDocPieceKind::BoldEnd)
            Bold = Piece.FKind == TDocPieceKind::BoldStart;
        if (Piece.FKind == TDocPieceKind::ItalicStart || Piece.FKind == TDocPieceKind::ItalicEnd)
            Italic = Piece.FKind == TDocPieceKind::ItalicStart;
        // Copied whole and not searched, so a period in code or a link cannot end the abstract.
        Result.Add(Piece.FKind, Summary.Text(Piece), Summary.Target(Piece));
    }
    // A line break before the block the abstract stops at would end it.
    while (!Result.Empty() && Result.FPieces.back().FKind == TDocPieceKind::LineBreak)
        Result.FPieces.pop_back();
    // Bold and italic never nest in themselves, but either may hold the other.
    for (size_t Index = Result.FPieces.size(); Index-- > 0 && (Bold || Italic);) {
        // Going backwards closes the inner run first: bold opened before italic gets ItalicEnd,
        // then BoldEnd. The ends added here lie behind Index and are not visited.
        TDocPieceKind Kind = Result.FPieces[Index].FKind;
        if (Kind == TDocPieceKind::BoldStart && Bold) {
            Result.Add(TDocPieceKind::BoldEnd);
            Bold = false;
        } else if (Kind == TDocPieceKind::ItalicStart && Italic) {
            Result.Add(TDocPieceKind::ItalicEnd);
            Italic = false;
        }
    }
    return Result;
}
