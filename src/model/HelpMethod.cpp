/*
 * Names routines, lists them and tells their overloads apart. With overloads on, AddRoutine lists
 * the first declaration under its plain name, counts the later ones on it and lists those under
 * OverloadKey. MatchingOverload rebuilds the same keys from that count and compares parameter
 * signatures, so the two must agree on key and numbering. JumpName shows the number AddRoutine
 * gave.
 */
#include "model/HelpMethod.h"

#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/OperatorNames.h"
#include "platform/NameCollation.h"

THelpMethod::THelpMethod(TComponent* AOwner) : THelpItem(AOwner) {}

const std::vector<TParameterComment>& THelpMethod::ParameterComments() const
{
    static const std::vector<TParameterComment> None;
    return FParameterComments ? *FParameterComments : None;
}

void THelpMethod::SetParameterComments(std::vector<TParameterComment> Comments)
{
    if (Comments.empty())
        FParameterComments.reset();
    else
        FParameterComments = std::make_unique<std::vector<TParameterComment>>(std::move(Comments));
}

std::string THelpMethod::JumpName() const
{
    // "operator " takes nine characters, so the symbol starts at 9; an operator without a word
    // keeps its full declared name. The second overload of Max becomes "Max.2".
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
    // A uint32_t has at most ten digits, so the subtraction cannot wrap. Max with N = 2 gives
    // "Max.0000000002"; without the zeros 10 would sort before 2.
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
    // The count starts at 1 for the first declaration, so the next one gets 2. It is kept on First
    // alone.
    Method.FOverload = ++First->FOverloadCount;
    Routines.Add(OverloadKey(Name, Method.FOverload), &Method);
}

THelpMethod* MatchingOverload(const TSortedNameList<THelpMethod>& Routines, THelpMethod& First, std::string_view Name,
                              const std::string& Signature)
{
    if (ParameterSignature(First.FParameters) == Signature)
        return &First;
    // Starts at 2 because the first declaration has no OverloadKey; it was compared above.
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
    // The cast keeps bytes above 127, which a signed char would hold as negative numbers and drop
    // as blanks. "A: Integer; const B" becomes "A:INTEGER;CONSTB", so parameter names count as
    // well.
    for (const char C : Parameters)
        if (static_cast<unsigned char>(C) > ' ')
            Signature += UpperChar(C);
    return Signature;
}

const char* MethodKindWord(TMethodKind Kind)
{
    switch (Kind) {
    case mkFunction:
        return "function";
    case mkConstructor:
        return "constructor";
    case mkDestructor:
        return "destructor";
    case mkOperator:
        return "operator";
    default:
        return "procedure";
    }
}

bool THelpMethod::HasDirective(std::string_view Word) const
{
    const std::string_view Directives = FDirectives.View();
    for (size_t At = 0; At < Directives.size();) {
        size_t End = Directives.find(';', At);
        if (End == std::string_view::npos)
            End = Directives.size();
        std::string_view Directive = Directives.substr(At, End - At);
        while (!Directive.empty() && static_cast<unsigned char>(Directive.front()) <= ' ')
            Directive.remove_prefix(1);
        // Only the directive's first word is compared, so "deprecated 'Use Max'" answers to
        // deprecated. In "virtual; reintroduce" the first part ends at 7, and the second is read
        // from 8 with its blank skipped.
        if (SameText(Directive.substr(0, Directive.find(' ')), Word))
            return true;
        At = End + 1;
    }
    return false;
}
