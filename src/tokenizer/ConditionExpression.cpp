/*
 * Cuts the expression into pieces on demand and evaluates it in the same pass, building no tree.
 * EvaluateCondition makes a reader for one call; Value starts at "or", which calls down through
 * "and" and "not" to a single operand, and a parenthesis leads back up to "or". The methods share
 * one current piece, which Advance replaces. Text that cannot be read sets FGarbled, which stays
 * set while the calls return and makes the final answer true.
 */
#include "tokenizer/ConditionExpression.h"

#include "platform/NameCollation.h"
#include "tokenizer/DefinedSymbols.h"

#include <cstddef>

namespace {

enum class TPiece { End, Word, Open, Close, Other };

/// A reader of one expression, by recursive descent. Every loop takes a piece per turn,
/// and the depth of parentheses and "not" is bounded, so no expression hangs it or runs
/// it out of stack.
class TConditionReader {
public:
    // Loads the first piece, since each Read method expects its first piece to be current already
    // and, on success, leaves the piece after its own text current.
    TConditionReader(std::string_view Text, const TDefinedSymbols& Symbols) : FText(Text), FSymbols(Symbols)
    {
        Advance();
    }

    bool Value()
    {
        // Must run before the test below, which looks at what the reading left behind. In
        // "defined(A) )" the last ")" is still current, so the answer is true even when A is not
        // defined.
        const bool Result = ReadOr();
        return FGarbled || FKind != TPiece::End || Result;
    }

private:
    static constexpr int MaxDepth = 256;

    bool IsWord(const char* Word) const { return FKind == TPiece::Word && SameText(FPiece, Word); }

    void Advance()
    {
        while (FAt < FText.size() && static_cast<unsigned char>(FText[FAt]) <= 32)
            ++FAt;
        const size_t Start = FAt;
        if (FAt >= FText.size()) {
            FKind = TPiece::End;
        } else if (IsWordChar(FText[FAt])) {
            while (FAt < FText.size() && IsWordChar(FText[FAt]))
                ++FAt;
            FKind = TPiece::Word;
        } else if (FText[FAt] == '\'') {
            // A string stays one piece, brackets and all.
            ++FAt;
            while (FAt < FText.size() && FText[FAt] != '\'')
                ++FAt;
            if (FAt < FText.size())
                ++FAt;
            FKind = TPiece::Other;
        } else {
            // One byte makes one piece here, so ">=" comes as two pieces of kind Other.
            FKind = FText[FAt] == '(' ? TPiece::Open : FText[FAt] == ')' ? TPiece::Close : TPiece::Other;
            ++FAt;
        }
        FPiece = FText.substr(Start, FAt - Start);
    }

    static bool IsWordChar(char C)
    {
        return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_';
    }

    bool ReadOr()
    {
        bool Result = ReadAnd();
        while (IsWord("OR")) {
            Advance();
            // Read into a local first: written straight after "||", the call would be skipped once
            // Result is true, and the right side would stay unread.
            const bool Right = ReadAnd();
            Result = Result || Right;
        }
        return Result;
    }

    bool ReadAnd()
    {
        bool Result = ReadNot();
        while (IsWord("AND")) {
            Advance();
            const bool Right = ReadNot();
            Result = Result && Right;
        }
        return Result;
    }

    bool ReadNot()
    {
        if (!IsWord("NOT"))
            return ReadOperand();
        // Counts "not" and open parentheses together. The early return leaves FDepth raised, which
        // no longer matters because FGarbled already settles the answer.
        if (++FDepth > MaxDepth) {
            FGarbled = true;
            return true;
        }
        Advance();
        const bool Result = !ReadNot();
        --FDepth;
        return Result;
    }

    bool ReadOperand()
    {
        if (FKind == TPiece::Open) {
            if (++FDepth > MaxDepth) {
                FGarbled = true;
                return true;
            }
            Advance();
            const bool Result = ReadOr();
            --FDepth;
            if (FKind != TPiece::Close) {
                FGarbled = true;
                return true;
            }
            Advance();
            return Result;
        }
        if (IsWord("DEFINED") || IsWord("UNDEFINED")) {
            const bool Negated = IsWord("UNDEFINED");
            // FAt, FKind and FPiece make up the whole reading position, so these copies are enough
            // to go back. In defined(X + 1) the "+" comes where a ")" is needed; going back lets
            // the loop below count the "(" that was already read.
            const size_t At = FAt;
            const TPiece Kind = FKind;
            const std::string_view Piece = FPiece;
            Advance();
            if (FKind == TPiece::Open) {
                Advance();
                if (FKind == TPiece::Word) {
                    const std::string_view Name = FPiece;
                    Advance();
                    if (FKind == TPiece::Close) {
                        Advance();
                        return FSymbols.IsDefined(Name) != Negated;
                    }
                }
            }
            // Not the function after all: read the whole as some other operand.
            FAt = At;
            FKind = Kind;
            FPiece = Piece;
        }
        if (FKind == TPiece::End || FKind == TPiece::Close || IsWord("AND") || IsWord("OR")) {
            // An operand is missing.
            FGarbled = true;
            return true;
        }
        // Some other operand, such as FPC_FULLVERSION >= 30200 or declared(X): everything up
        // to the next "and", "or" or unmatched ")".
        int Open = 0;
        while (FKind != TPiece::End) {
            if (FKind == TPiece::Open) {
                ++Open;
            } else if (FKind == TPiece::Close) {
                if (Open == 0)
                    break;
                // Inside brackets "and" and "or" belong to the operand, so declared(X or Y) is
                // passed over as one.
                --Open;
            } else if (Open == 0 && (IsWord("AND") || IsWord("OR"))) {
                break;
            }
            Advance();
        }
        return true;
    }

    std::string_view FText;
    const TDefinedSymbols& FSymbols;
    size_t FAt = 0;
    TPiece FKind = TPiece::End;
    std::string_view FPiece;
    int FDepth = 0;
    bool FGarbled = false;
};

} // namespace

bool EvaluateCondition(std::string_view Expression, const TDefinedSymbols& Symbols)
{
    return TConditionReader(Expression, Symbols).Value();
}
