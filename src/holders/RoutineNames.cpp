#include "holders/RoutineNames.h"

#include "holders/DeclarationSyntax.h"
#include "platform/NameCollation.h"
#include "tokenizer/ParserMark.h"

#include <string_view>

namespace {

bool TokenIs(const TmPasParser& Parser, const char* Word)
{
    return SameText(std::string_view(Parser.FToken.Data(), Parser.FToken.Size()), Word);
}

bool IsBlank(TTokenKind Kind)
{
    return Kind == tokSpace || Kind == tokLineBreak || Kind == tokCommentLineBreak || Kind == tokBraceComment ||
           Kind == tokParenComment || Kind == tokSlashComment;
}

// What may stand in a type parameter list besides blanks: names, constraints (class,
// record, constructor, TBase, IFoo<T>) and the punctuation between them.
bool InTypeParameters(TTokenKind Kind)
{
    switch (Kind) {
    case tokLess:
    case tokGreater:
    case tokComma:
    case tokColon:
    case tokPoint:
    case tokClass:
    case tokRecord:
    case tokConstructor:
    case tokStringKeyword:
        return true;
    default:
        return IsNameKind(Kind);
    }
}

// From the "<" after a name up to its ">": the type parameters as written, blanks and line
// breaks each run shown as one blank. False, with Shown unfinished, when something that
// cannot stand in a type parameter list comes first.
bool ReadTypeParameters(TmPasParser& Parser, std::string& Shown)
{
    int Depth = 0;
    bool PreviousBlank = false;
    for (;;) {
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokLess)
            ++Depth;
        else if (Kind == tokGreater)
            --Depth;
        else if (!IsBlank(Kind) && !InTypeParameters(Kind))
            return false;
        const bool Blank = IsBlank(Kind);
        if (!Blank)
            Parser.FToken.AppendTo(Shown);
        else if (!PreviousBlank)
            Shown += ' ';
        PreviousBlank = Blank;
        if (Depth == 0)
            return true;
        Parser.Next();
    }
}

} // namespace

const char* OperatorWord(const TmPasParser& Parser)
{
    switch (Parser.Kind()) {
    case tokAssign: return "Implicit";
    case tokPlus: return "Add";
    case tokMinus: return "Subtract";
    case tokStar: return Parser.FBuffer[Parser.FRunPos] == '*' ? "Power" : "Multiply";
    case tokSymbol: return TokenIs(Parser, "/") ? "Divide" : nullptr;
    case tokDiv: return "IntDivide";
    case tokMod: return "Modulus";
    case tokEqual: return "Equal";
    case tokNotEqual: return "NotEqual";
    case tokLess: return "LessThan";
    case tokLessEqual: return "LessThanOrEqual";
    case tokGreater: return "GreaterThan";
    case tokGreaterEqual: return "GreaterThanOrEqual";
    case tokAnd: return "BitwiseAnd";
    case tokOr: return "BitwiseOr";
    case tokXor: return "BitwiseXor";
    case tokNot: return "LogicalNot";
    case tokShl: return "LeftShift";
    case tokShr: return "RightShift";
    case tokIn: return "In";
    case tokIdentifier:
        if (TokenIs(Parser, "explicit"))
            return "Explicit";
        if (TokenIs(Parser, "inc"))
            return "Inc";
        if (TokenIs(Parser, "dec"))
            return "Dec";
        return nullptr;
    default: return nullptr;
    }
}

bool ReadRoutineName(TmPasParser& Parser, bool Operator, TRoutineName& Name)
{
    const TParserMark AtName(Parser);
    Name.Key.clear();
    Name.Shown.clear();
    const bool Escaped = ReadEscapedName(Parser);
    if (Operator && !Escaped && !IsNameKind(Parser.Kind())) {
        // A named operator (class operator Add) is read as any name; a symbol or keyword is
        // shown as written and named by its word.
        const char* Word = OperatorWord(Parser);
        if (!Word) {
            AtName.Restore(Parser);
            return false;
        }
        Name.Key = Word;
        Parser.FToken.AppendTo(Name.Shown);
        if (Parser.Kind() == tokStar && Parser.FBuffer[Parser.FRunPos] == '*') {
            Parser.Next();
            Name.Shown += '*';
        }
        if (PeekSignificant(Parser) != tokRoundOpen) {
            AtName.Restore(Parser);
            return false;
        }
        return true;
    }
    if (!Escaped && !IsNameKind(Parser.Kind())) {
        AtName.Restore(Parser);
        return false;
    }
    Parser.FToken.AppendTo(Name.Key);
    const TTokenKind After = PeekSignificant(Parser);
    if (Operator && After != tokRoundOpen) {
        AtName.Restore(Parser);
        return false;
    }
    // IFoo.Bar = Baz maps an interface's method to another one: no method of its own.
    if (After == tokPoint) {
        AtName.Restore(Parser);
        return false;
    }
    if (After == tokLess) {
        Name.Shown = Name.Key;
        Parser.NextNonJunk();
        if (!ReadTypeParameters(Parser, Name.Shown)) {
            AtName.Restore(Parser);
            return false;
        }
    }
    return true;
}
