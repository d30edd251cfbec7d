#pragma once

#include "model/HelpItem.h"
#include "platform/SortedNameList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// mkOperator: an operator declared as a routine of its own (operator + (...)) or as a class
/// operator of a record or class, which the extended reading documents.
enum TMethodKind : uint8_t { mkProcedure = 1, mkFunction = 2, mkConstructor = 3, mkDestructor = 4, mkOperator = 5 };

/// The keyword that declares a routine of the kind ("function", "operator", ...).
const char* MethodKindWord(TMethodKind Kind);

/// A free routine of a unit, or a method of a class or object type.
class THelpMethod : public THelpItem {
public:
    explicit THelpMethod(TComponent* AOwner);

    // First, where they fill what the common part leaves of its last word.
    TMethodKind FMethodKind = mkProcedure;
    /// Declared with "class" in front (class function, class operator; extended reading).
    bool FClassMethod = false;
    TText FDescription;
    /// The first directive after the heading, without its ";"; in the extended reading every
    /// directive up to the last one, each but the last with its ";" ("virtual; overload").
    TText FDirectives;
    /// The name as declared; for an operator "operator" and the operator ("operator +").
    TText FMethodName;
    /// The parameter list without the outer brackets.
    TText FParameters;
    /// Set through SetParameterComments; a pointer rather than a vector in every routine,
    /// which nearly all leave empty.
    std::unique_ptr<std::vector<TParameterComment>> FParameterComments;
    /// The text after the colon of a function heading, without the ";"; for an operator what
    /// stands between the parameter list and the ";" ("R: TVec" or ": TVec").
    TText FResultType;
    /// A generic routine's type parameters, written after its name ("<T>"); empty for others.
    TText FTypeParameters;
    /// A class operator's symbol or word as written (+ for the operator named Add), when it
    /// is declared by one (extended reading); empty for others.
    TText FShownName;
    /// Which declaration of its name in its unit or type this is, in source order: 1 for
    /// the first (and the only one in the specified reading), n for the n-th overload.
    uint32_t FOverload = 1;
    /// On the first declaration of a name: how many declarations carry the name so far.
    uint32_t FOverloadCount = 1;

    /// The name that jump ids are built from: the name (for an operator its word, Add for
    /// +), and for the n-th overload "." n (a period cannot occur in a Pascal name, and a
    /// context string allows it).
    std::string JumpName() const;
    /// The comments written in the parameter list, in source order (extended reading);
    /// empty for nearly every routine.
    const std::vector<TParameterComment>& ParameterComments() const;
    /// Keeps Comments as the routine's; none are kept for an empty list.
    void SetParameterComments(std::vector<TParameterComment> Comments);
    /// Whether the directives hold Word ("virtual; reintroduce" holds reintroduce).
    bool HasDirective(std::string_view Word) const;
    /// Declared with reintroduce and not overload: it hides every ancestor's method of its
    /// name, whatever their parameters.
    bool HidesAncestors() const { return HasDirective("reintroduce") && !HasDirective("overload"); }
};

/// The key under which the N-th declaration (N > 1) of Name is listed: the name, a period
/// and N in ten digits. A period orders before every character a name can hold and the
/// digits in the order of N, so the overloads list right after the first declaration, in
/// source order; and no lookup by a name can find them, so lookups find the first.
std::string OverloadKey(std::string_view Name, uint32_t N);

/// Lists Method under Name. A name listed already replaces the listed routine in the
/// specified reading; with Overloads the method is the name's next overload instead, listed
/// under its OverloadKey.
void AddRoutine(TSortedNameList<THelpMethod>& Routines, std::string_view Name, THelpMethod& Method, bool Overloads);

/// The overload of First (the first declaration of a name in Routines) whose parameter
/// list has the given ParameterSignature; First when none has.
THelpMethod* MatchingOverload(const TSortedNameList<THelpMethod>& Routines, THelpMethod& First, std::string_view Name,
                              const std::string& Signature);

/// A parameter list as overloads are told apart by: without blanks and ASCII letter case.
std::string ParameterSignature(std::string_view Parameters);
