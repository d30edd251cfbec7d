#include "reader/RoutineNames.h"

#include "model/OperatorNames.h"
#include "reader/DeclarationSyntax.h"
#include "reader/OperatorSyntax.h"
#include "reader/TypeParameters.h"
#include "tokenizer/ParserMark.h"

bool ReadRoutineName(TmPasParser& Parser, bool Operator, TRoutineName& Name)
{
    const TParserMark AtName(Parser);
    Name = TRoutineName();
    auto NoRoutine = [&] {
        AtName.Restore(Parser);
        return false;
    };
    const bool Escaped = ReadEscapedName(Parser);
    if (Operator && !Escaped && !IsNameKind(Parser.Kind())) {
        // A named operator (class operator Add) is read as any name; a symbol or keyword is
        // shown as written and named by its word.
        const std::string Symbol = ReadOperatorName(Parser);
        if (Symbol.empty() || PeekSignificant(Parser) != tokRoundOpen)
            return NoRoutine();
        Name.Key = OperatorIdWord(Symbol);
        Name.Shown = Symbol;
        return true;
    }
    if (!Escaped && !IsNameKind(Parser.Kind()))
        return NoRoutine();
    Parser.FToken.AppendTo(Name.Key);
    const TTokenKind After = PeekSignificant(Parser);
    if (Operator && After != tokRoundOpen)
        return NoRoutine();
    // IFoo.Bar = Baz maps an interface's method to another one: no method of its own.
    if (After == tokPoint)
        return NoRoutine();
    if (!ReadTypeParameters(Parser, Name.TypeParameters))
        return NoRoutine();
    return true;
}

TMethodKind RoutineKind(TTokenKind Keyword)
{
    switch (Keyword) {
    case tokFunction:
        return mkFunction;
    case tokConstructor:
        return mkConstructor;
    case tokDestructor:
        return mkDestructor;
    default:
        return mkProcedure;
    }
}
