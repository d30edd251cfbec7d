#include "tokenizer/ConditionExpression.h"

#include "platform/NameCollation.h"
#include "tokenizer/DefinedSymbols.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>

namespace {

enum class TPiece { End, Word, Number, Open, Close, Operator, Other };

/// A value of an expression: none (it cannot be told), true or false, or a number.
struct TValue {
    enum class TKind : uint8_t { None, Boolean, Number };
    TKind Kind = TKind::None;
    bool Truth = false;
    double Number = 0;

    static TValue OfTruth(bool B)
    {
        TValue V;
        V.Kind = TKind::Boolean;
        V.Truth = B;
        return V;
    }
    static TValue OfNumber(double N)
    {
        TValue V;
        V.Kind = TKind::Number;
        V.Number = N;
        return V;
    }
};

// Numbers are held as doubles, exact for whole numbers below 2^53; beyond that a result
// has no value rather than one that is off.
constexpr double ExactLimit = 9007199254740992.0;

/// How many bytes of values one expression reads through names at most.
constexpr int MaxValueBytes = 64 * 1024;

TValue Checked(double N) { return std::isfinite(N) && std::fabs(N) < ExactLimit ? TValue::OfNumber(N) : TValue{}; }

/// V as a truth: the numbers 0 and 1 are false and true, as the compiler takes them.
TValue AsTruth(const TValue& V)
{
    if (V.Kind == TValue::TKind::Number && (V.Number == 0 || V.Number == 1))
        return TValue::OfTruth(V.Number == 1);
    return V.Kind == TValue::TKind::Boolean ? V : TValue{};
}

bool IsWhole(const TValue& V) { return V.Kind == TValue::TKind::Number && V.Number == std::floor(V.Number); }

bool IsWordChar(char C)
{
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_';
}

/// A reader of one expression, by recursive descent. Every loop takes a piece per turn,
/// and the depth of parentheses, unary operators and values read through names is
/// bounded, so no expression hangs it or runs it out of stack.
class TConditionReader {
public:
    /// Budget: how many more bytes of the values of names the whole expression may read.
    TConditionReader(std::string_view Text, const TDefinedSymbols& Symbols, int Depth, int& Budget)
        : FText(Text), FSymbols(Symbols), FDepth(Depth), FBudget(Budget)
    {
        Advance();
    }

    /// The value of the whole text, none when it is not one expression.
    TValue Value()
    {
        const TValue Result = ReadExpression();
        if (FGarbled || FKind != TPiece::End)
            return {};
        return Result;
    }

private:
    static constexpr int MaxDepth = 256;

    bool IsWord(const char* Word) const { return FKind == TPiece::Word && SameText(FPiece, Word); }
    bool IsOperator(const char* Op) const { return FKind == TPiece::Operator && FPiece == Op; }

    void Advance()
    {
        while (FAt < FText.size() && static_cast<unsigned char>(FText[FAt]) <= 32)
            ++FAt;
        const size_t Start = FAt;
        if (FAt >= FText.size()) {
            FKind = TPiece::End;
        } else if (FText[FAt] >= '0' && FText[FAt] <= '9') {
            // Digits, a fraction and an exponent; "1..9" leaves the range to what follows.
            while (FAt < FText.size() && IsWordChar(FText[FAt]))
                ++FAt;
            if (FAt + 1 < FText.size() && FText[FAt] == '.' && FText[FAt + 1] >= '0' && FText[FAt + 1] <= '9') {
                ++FAt;
                while (FAt < FText.size() && IsWordChar(FText[FAt]))
                    ++FAt;
            }
            if (FAt < FText.size() && (FText[FAt] == '+' || FText[FAt] == '-') &&
                (FText[FAt - 1] == 'e' || FText[FAt - 1] == 'E'))
                for (++FAt; FAt < FText.size() && IsWordChar(FText[FAt]);)
                    ++FAt;
            FKind = TPiece::Number;
        } else if (FText[FAt] == '$') {
            for (++FAt; FAt < FText.size() && IsWordChar(FText[FAt]);)
                ++FAt;
            FKind = TPiece::Number;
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
            const char C = FText[FAt++];
            const char D = FAt < FText.size() ? FText[FAt] : 0;
            if (C == '(') {
                FKind = TPiece::Open;
            } else if (C == ')') {
                FKind = TPiece::Close;
            } else if ((C == '<' && (D == '=' || D == '>')) || (C == '>' && D == '=')) {
                ++FAt;
                FKind = TPiece::Operator;
            } else {
                FKind = C == '<' || C == '>' || C == '=' || C == '+' || C == '-' || C == '*' || C == '/'
                            ? TPiece::Operator
                            : TPiece::Other;
            }
        }
        FPiece = FText.substr(Start, FAt - Start);
    }

    bool Deeper()
    {
        if (++FDepth <= MaxDepth)
            return true;
        FGarbled = true;
        return false;
    }

    static bool IsRelation(std::string_view Op)
    {
        return Op == "=" || Op == "<>" || Op == "<" || Op == "<=" || Op == ">" || Op == ">=";
    }

    // Comparisons bind loosest and do not chain: "a < b < c" compares a truth with c.
    TValue ReadExpression()
    {
        TValue Left = ReadSimple();
        if (FKind != TPiece::Operator || !IsRelation(FPiece))
            return Left;
        const std::string_view Op = FPiece;
        Advance();
        const TValue Right = ReadSimple();
        return Compare(Left, Op, Right);
    }

    static TValue Compare(const TValue& L, std::string_view Op, const TValue& R)
    {
        if (L.Kind == TValue::TKind::None || L.Kind != R.Kind)
            return {};
        // FALSE < TRUE, as in Pascal.
        const double A = L.Kind == TValue::TKind::Number ? L.Number : static_cast<double>(L.Truth);
        const double B = R.Kind == TValue::TKind::Number ? R.Number : static_cast<double>(R.Truth);
        if (Op == "=")
            return TValue::OfTruth(A == B);
        if (Op == "<>")
            return TValue::OfTruth(A != B);
        if (Op == "<")
            return TValue::OfTruth(A < B);
        if (Op == "<=")
            return TValue::OfTruth(A <= B);
        if (Op == ">")
            return TValue::OfTruth(A > B);
        return TValue::OfTruth(A >= B);
    }

    TValue ReadSimple()
    {
        TValue Result = ReadTerm();
        for (;;) {
            if (IsOperator("+") || IsOperator("-")) {
                const bool Plus = FPiece == "+";
                Advance();
                const TValue Right = ReadTerm();
                Result = Result.Kind == TValue::TKind::Number && Right.Kind == TValue::TKind::Number
                             ? Checked(Plus ? Result.Number + Right.Number : Result.Number - Right.Number)
                             : TValue{};
            } else if (IsWord("OR") || IsWord("XOR")) {
                const bool Or = IsWord("OR");
                Advance();
                const TValue Right = ReadTerm();
                Result = Or ? Either(Result, Right) : Differ(Result, Right);
            } else {
                return Result;
            }
        }
    }

    // Kleene's logic: "or" is true when one side is, whatever the other.
    static TValue Either(const TValue& Left, const TValue& Right)
    {
        const TValue L = AsTruth(Left);
        const TValue R = AsTruth(Right);
        if (L.Kind == TValue::TKind::None && R.Kind == TValue::TKind::None)
            return {};
        if ((L.Kind == TValue::TKind::Boolean && L.Truth) || (R.Kind == TValue::TKind::Boolean && R.Truth))
            return IsNoTruth(Left) || IsNoTruth(Right) ? TValue{} : TValue::OfTruth(true);
        if (L.Kind == TValue::TKind::Boolean && R.Kind == TValue::TKind::Boolean)
            return TValue::OfTruth(false);
        return {};
    }

    static TValue Both(const TValue& Left, const TValue& Right)
    {
        const TValue L = AsTruth(Left);
        const TValue R = AsTruth(Right);
        if ((L.Kind == TValue::TKind::Boolean && !L.Truth) || (R.Kind == TValue::TKind::Boolean && !R.Truth))
            return IsNoTruth(Left) || IsNoTruth(Right) ? TValue{} : TValue::OfTruth(false);
        if (L.Kind == TValue::TKind::Boolean && R.Kind == TValue::TKind::Boolean)
            return TValue::OfTruth(true);
        return {};
    }

    static TValue Differ(const TValue& Left, const TValue& Right)
    {
        const TValue L = AsTruth(Left);
        const TValue R = AsTruth(Right);
        if (L.Kind == TValue::TKind::Boolean && R.Kind == TValue::TKind::Boolean)
            return TValue::OfTruth(L.Truth != R.Truth);
        return {};
    }

    /// A number that is no truth: "and" and "or" with it would be arithmetic on bits.
    static bool IsNoTruth(const TValue& V)
    {
        return V.Kind == TValue::TKind::Number && AsTruth(V).Kind == TValue::TKind::None;
    }

    TValue ReadTerm()
    {
        TValue Result = ReadFactor();
        for (;;) {
            if (IsWord("AND")) {
                Advance();
                Result = Both(Result, ReadFactor());
            } else if (IsOperator("*") || IsOperator("/") || IsWord("DIV") || IsWord("MOD")) {
                const char Op = IsWord("DIV") ? 'd' : IsWord("MOD") ? 'm' : FPiece[0];
                Advance();
                Result = Arithmetic(Result, Op, ReadFactor());
            } else {
                return Result;
            }
        }
    }

    static TValue Arithmetic(const TValue& L, char Op, const TValue& R)
    {
        if (L.Kind != TValue::TKind::Number || R.Kind != TValue::TKind::Number)
            return {};
        if (Op == '*')
            return Checked(L.Number * R.Number);
        if (R.Number == 0)
            return {};
        if (Op == '/')
            return Checked(L.Number / R.Number);
        // div and mod take whole numbers and cut toward zero, as Pascal does.
        if (!IsWhole(L) || !IsWhole(R))
            return {};
        const double Quotient = std::trunc(L.Number / R.Number);
        return Checked(Op == 'd' ? Quotient : L.Number - Quotient * R.Number);
    }

    TValue ReadFactor()
    {
        if (IsWord("NOT") || IsOperator("-") || IsOperator("+")) {
            const char Op = FPiece[0];
            if (!Deeper())
                return {};
            Advance();
            const TValue Operand = ReadFactor();
            --FDepth;
            if (Op == '+')
                return Operand.Kind == TValue::TKind::Number ? Operand : TValue{};
            if (Op == '-')
                return Operand.Kind == TValue::TKind::Number ? TValue::OfNumber(-Operand.Number) : TValue{};
            const TValue Truth = AsTruth(Operand);
            return Truth.Kind == TValue::TKind::Boolean ? TValue::OfTruth(!Truth.Truth) : TValue{};
        }
        if (FKind == TPiece::Open) {
            if (!Deeper())
                return {};
            Advance();
            const TValue Result = ReadExpression();
            --FDepth;
            if (FKind != TPiece::Close) {
                FGarbled = true;
                return {};
            }
            Advance();
            return Result;
        }
        if (FKind == TPiece::Number) {
            const TValue Result = NumberOf(FPiece);
            Advance();
            return Result;
        }
        if (FKind != TPiece::Word) {
            if (FKind == TPiece::Other)
                Advance();
            else
                FGarbled = true;
            return {};
        }
        if (IsWord("TRUE") || IsWord("FALSE")) {
            const bool Truth = IsWord("TRUE");
            Advance();
            return TValue::OfTruth(Truth);
        }
        const std::string_view Name = FPiece;
        Advance();
        if (FKind != TPiece::Open)
            return ValueOfName(Name);
        // A function of one name: defined(X) and its kin.
        Advance();
        if (FKind != TPiece::Word) {
            FGarbled = true;
            return {};
        }
        const std::string_view Argument = FPiece;
        Advance();
        if (FKind != TPiece::Close) {
            FGarbled = true;
            return {};
        }
        Advance();
        if (SameText(Name, "DEFINED"))
            return TValue::OfTruth(FSymbols.IsDefined(Argument));
        if (SameText(Name, "UNDEFINED"))
            return TValue::OfTruth(!FSymbols.IsDefined(Argument));
        if (SameText(Name, "DECLARED"))
            return FSymbols.Value(Argument) ? TValue::OfTruth(true) : TValue{};
        if (SameText(Name, "SIZEOF"))
            return ValueOfName(std::string(Name).append("(").append(Argument).append(")"));
        return {};
    }

    /// The value given to Name, read as an expression of its own.
    TValue ValueOfName(std::string_view Name)
    {
        const std::string* Text = FSymbols.Value(Name);
        // Values that name each other many times over would take the power of their
        // length to read; past a bound the expression has no value.
        if (!Text || FDepth + 1 > MaxDepth)
            return {};
        FBudget -= static_cast<int>(std::min<size_t>(Text->size() + 1, MaxValueBytes + 1));
        if (FBudget < 0)
            return {};
        // A copy: reading the value may not change the symbols, but the text stays ours.
        const std::string Value = *Text;
        return TConditionReader(Value, FSymbols, FDepth + 16, FBudget).Value();
    }

    static TValue NumberOf(std::string_view Text)
    {
        const std::string Digits(Text);
        char* End = nullptr;
        double N;
        if (Digits[0] == '$') {
            if (Digits.size() < 2 || Digits.size() > 14)
                return {};
            N = static_cast<double>(std::strtoull(Digits.c_str() + 1, &End, 16));
        } else {
            N = std::strtod(Digits.c_str(), &End);
        }
        // strtod takes "0x" hexadecimal, which Pascal does not.
        if (End != Digits.c_str() + Digits.size() || Digits.find_first_of("xX") != std::string::npos)
            return {};
        return Checked(N);
    }

    std::string_view FText;
    const TDefinedSymbols& FSymbols;
    size_t FAt = 0;
    TPiece FKind = TPiece::End;
    std::string_view FPiece;
    int FDepth;
    int& FBudget;
    bool FGarbled = false;
};

} // namespace

std::optional<bool> ConditionValue(std::string_view Expression, const TDefinedSymbols& Symbols)
{
    int Budget = MaxValueBytes;
    const TValue V = AsTruth(TConditionReader(Expression, Symbols, 0, Budget).Value());
    if (V.Kind != TValue::TKind::Boolean)
        return std::nullopt;
    return V.Truth;
}
