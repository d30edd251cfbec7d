// Generic types and routines and FPC's free operators: the extended reading documents each
// under its plain name (TList, Max, Add for operator +), with what it declares besides; the
// specified reading keeps its own way of reading them.

#include "model/OperatorNames.h"
#include "reader/OperatorSyntax.h"
#include "reader/TypeParameters.h"
#include "support/TestSupport.h"
#include "support/UnitDump.h"
#include "tokenizer/ParserMark.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace testsupport;

namespace {

// Builds one dump line for a routine or a method. Kind carries the indentation as well as the
// word, so "  method" sets a member under its type. The jump name stands before the shown name
// because the two can differ: operator + gives "routine Add operator +(...)", and a second Max
// gives "routine Max.2 Max(X: Integer)".
std::string MethodLine(const char* Kind, THelpMethod& M)
{
    std::string Line = std::string(Kind) + " " + M.JumpName() + " " + M.FMethodName + M.FTypeParameters;
    // The round brackets are added here, so FParameters must come without them. A routine without
    // parameters gets none: "procedure Swap;" becomes "method Swap Swap".
    if (!M.FParameters.empty())
        Line += "(" + M.FParameters + ")";
    // The result is shown as it is stored. A function stores the bare type ("-> T"), but an
    // operator keeps its result's name and colon: "-> R: TVec", or "-> : Integer" for "operator
    // explicit(A: TVec): Integer".
    if (!M.FResultType.empty())
        Line += " -> " + M.FResultType;
    // Described also ends the line, since neither this function nor Dump adds a line break;
    // without a description the braces are left out.
    return Described(Line, M.FDescription);
}

/// Every type and routine the unit documents, one line each in list order, members indented
/// under their type: "routine JumpName Name<T>(parameters) -> result", "type JumpName
/// Name<T> kind", descriptions in braces.
std::string Dump(THelpUnit& U)
{
    // The sections come in a fixed order, not that of the source: constants, variables, routines,
    // types. Within a section the unit's own list order is kept, which the expected texts show to
    // be by name: TDict, TPair, TLast in the source are dumped as TDict, TLast, TPair.
    std::string Out;
    for (int I = 0; I < U.ConstCount(); ++I)
        Out += Described("const " + U.GetConst(I)->FConstName, U.GetConst(I)->FDescription);
    for (int I = 0; I < U.VarCount(); ++I)
        Out += Described("var " + U.GetVar(I)->FVarName, U.GetVar(I)->FDescription);
    for (int I = 0; I < U.MethodCount(); ++I)
        Out += MethodLine("routine", *U.GetMethod(I));
    for (int I = 0; I < U.TypeCount(); ++I) {
        THelpType& T = *U.GetType(I);
        // Indexed directly with FTypeKind, so the words must stay in the order of the
        // enumeration's values, and a kind added there needs its word here. The first entry
        // belongs to tkOther, the plain types written with "=".
        const char* Kinds[] = {"=", "class", "record", "procedure", "function", "object", "interface"};
        std::string Line = "type " + T.JumpName() + " " + T.FTypeName + T.FTypeParameters + " " + Kinds[T.FTypeKind];
        // A plain type has no members to list, so its text is what there is to compare: "TNext =
        // Integer". For the other kinds the declaration text is left out of the dump.
        if (T.FTypeKind == tkOther)
            Line += " " + T.FDeclaration;
        // A single name is expected here even when the source lists several: "class(TList<TShape>,
        // IStream)" gives "(TList)" in the extended reading, without type arguments or interfaces,
        // while the specified reading ends up with "(IStream)".
        if (!T.FAncestor.empty())
            Line += " (" + T.FAncestor + ")";
        Out += Described(Line, T.FDescription);
        // Fields are kept in the property list too, so "Key: K;" is dumped as "member Key: K".
        // This is also where misread type parameters surface: the specified reading turns
        // "Map<U>(X: U): U" into "member X: U): U".
        for (int M = 0; M < T.PropertyCount(); ++M)
            Out += Described("  member " + T.GetProperty(M)->FPropertyName + ": " + T.GetProperty(M)->FPropertyType,
                             T.GetProperty(M)->FDescription);
        for (int M = 0; M < T.MethodCount(); ++M)
            Out += MethodLine("  method", *T.GetMethod(M));
    }
    return Out;
}

/// The dump of U.PAS with Source after "unit U; interface", read the extended way or not.
std::string Read(const std::string& Source, bool Extended) { return ReadUnitDump(Source, Extended, Dump); }

// Each row holds the test's name, the source, the specified dump and then the extended dump;
// swapping the last two still compiles. Names share one numbering whatever they were declared as:
// operator + is Add, a following function Add is Add.2 and the next operator + is Add.3. A
// description from the implementation must reach the matching overload, so "Sum with a number."
// lands on Add.2, whose parameters are (A: TVec; B: Integer). Types are told apart by their number
// of parameters, which makes TProc<T> TProc.2, while "TBar = class;" and its later full
// declaration remain one type.
const TReadingCase ReadingCases[] = {

    // Generic types: the plain name, with its type parameters and constraints beside it.
    {"FpcGenericClass",
     "type\n  { A list. }\n  generic TList<T> = class(TObject)\n    function Get(I: Integer): T;\n  end;\n"
     "  TNext = Integer;\n",
     "type generic generic class (TObject) {A list.}\n  method Get Get(I: Integer) -> T\n"
     "type TNext TNext = Integer\n",
     "type TList TList<T> class (TObject) {A list.}\n  method Get Get(I: Integer) -> T\n"
     "type TNext TNext = Integer\n"},
    {"DelphiGenericsWithConstraints",
     "type\n  TDict<K, V: class> = record\n    Key: K;\n  end;\n  TPair<TKey; TValue: IComparer<TKey>> = class\n"
     "    procedure Swap;\n  end;\n  TLast = Byte;\n",
     "type TDict TDict class\n  member Key: K\ntype TLast TLast = Byte\ntype TPair TPair = TKey\n"
     "type TValue TValue class\n  method Swap Swap\n",
     "type TDict TDict<K, V: class> record\n  member Key: K\ntype TLast TLast = Byte\n"
     "type TPair TPair<TKey; TValue: IComparer<TKey>> class\n  method Swap Swap\n"},
    {"GreaterEqualClosesTheList", "type\n  TList<T>= class\n    procedure Add(X: T);\n  end;\n  TLast = Byte;\n",
     "type TLast TLast = Byte\ntype TList TList class\n  method Add Add(X: T)\n",
     "type TLast TLast = Byte\ntype TList TList<T> class\n  method Add Add(X: T)\n"},
    {"SpecializationAncestor",
     "type\n  TShapes = class(specialize TFPGList<TShape>)\n  end;\n  TMore = class(TList<TShape>, IStream)\n  end;\n"
     "  TInts = specialize TFPGList<Integer>;\n",
     "type TInts TInts = specialize TFPGList<Integer>\ntype TMore TMore class (IStream)\n"
     "type TShapes TShapes class (TShape)\n",
     "type TInts TInts = specialize TFPGList<Integer>\ntype TMore TMore class (TList)\n"
     "type TShapes TShapes class (TFPGList)\n"},
    // A name declared again with another number of type parameters is a type of its own.
    {"GenericTypeOverloads",
     "type\n  TProc = class\n    procedure A;\n  end;\n  TProc<T> = class\n    procedure B;\n  end;\n"
     "  TProc<T1, T2> = class\n    procedure C;\n  end;\n  TBar = class;\n  TBar = class\n    procedure D;\n  end;\n"
     "implementation\n{ Plain. }\nprocedure TProc.A;\nbegin\nend;\n{ One. }\nprocedure TProc<T>.B;\nbegin\nend;\n"
     "{ Two. }\nprocedure TProc<T1, T2>.C;\nbegin\nend;\n",
     "type TBar TBar class\n  method D D\ntype TProc TProc class\n  method A A {Plain.}\n  method B B\n"
     "  method C C\n",
     "type TBar TBar class\n  method D D\ntype TProc TProc class\n  method A A {Plain.}\n"
     "type TProc.2 TProc<T> class\n  method B B {One.}\ntype TProc.3 TProc<T1, T2> class\n"
     "  method C C {Two.}\n"},

    // Generic routines and methods.
    {"GenericRoutines",
     "{ Largest. }\nfunction Max<T>(A, B: T): T;\ngeneric function Min<T>(A, B: T): T;\n"
     "procedure Max(X: Integer);\ntype\n  TObj = class\n    function Map<U>(X: U): U;\n"
     "    { Folds. }\n    generic function Fold<A, B>(X: A): B;\n  end;\nimplementation\n{ Smallest of two. }\n"
     "generic function Min<T>(A, B: T): T;\nbegin\nend;\n{ Maps one. }\nfunction TObj.Map<U>(X: U): U;\nbegin\nend;\n",
     "routine Max Max {Largest.}\nroutine Min Min\ntype TObj TObj class\n  member A: A): B\n"
     "  member X: U): U\n  method Fold Fold {Folds.}\n  method Map Map {Maps one.}\n",
     "routine Max Max<T>(A, B: T) -> T {Largest.}\nroutine Max.2 Max(X: Integer)\n"
     "routine Min Min<T>(A, B: T) -> T {Smallest of two.}\ntype TObj TObj class\n"
     "  method Fold Fold<A, B>(X: A) -> B {Folds.}\n  method Map Map<U>(X: U) -> U {Maps one.}\n"},

    // Operators: shown as written, documented under the word of their symbol.
    {"Operators",
     "{ Sum. }\noperator + (const A, B: TVec) R: TVec;\noperator := (X: Integer): TVec;\n"
     "operator ** (A, B: TVec) R: TVec;\noperator explicit(A: TVec): Integer;\noperator div(A, B: TVec) R: TVec;\n"
     "operator >< (A, B: TSet) R: TSet;\nfunction Add(A: Integer): Integer;\noperator + (A: TVec; B: Integer) R: "
     "TVec;\n",
     "routine Add Add(A: Integer) -> Integer\n",
     "routine Add operator +(const A, B: TVec) -> R: TVec {Sum.}\n"
     "routine Add.2 Add(A: Integer) -> Integer\nroutine Add.3 operator +(A: TVec; B: Integer) -> R: TVec\n"
     "routine Explicit operator explicit(A: TVec) -> : Integer\n"
     "routine Implicit operator :=(X: Integer) -> : TVec\n"
     "routine IntDivide operator div(A, B: TVec) -> R: TVec\n"
     "routine Power operator **(A, B: TVec) -> R: TVec\n"
     "routine SymmetricDifference operator ><(A, B: TSet) -> R: TSet\n"},
    {"OperatorsEndSections",
     "var\n  V: Integer;\noperator + (A, B: TVec) R: TVec;\ntype\n  TVec = record\n    X: Integer;\n  end;\n"
     "operator - (A, B: TVec) R: TVec;\nconst\n  C = 1;\n",
     "const C\nvar operator\nvar V\ntype operator operator = (A, B: TVec) R: TVec\ntype TVec TVec record\n"
     "  member X: Integer\n",
     "const C\nvar V\nroutine Add operator +(A, B: TVec) -> R: TVec\n"
     "routine Subtract operator -(A, B: TVec) -> R: TVec\ntype TVec TVec record\n  member X: Integer\n"},
    {"OperatorImplementations",
     "operator + (A, B: TVec) R: TVec;\noperator + (A: TVec; B: Integer) R: TVec;\nfunction Add(A, B: Integer): "
     "Integer;\n"
     "implementation\n{ Sum with a number. }\noperator+(A: TVec; B: Integer) R: TVec;\nbegin\nend;\n"
     "{ Sum of numbers. }\nfunction Add(A, B: Integer): Integer;\nbegin\nend;\n",
     "routine Add Add(A, B: Integer) -> Integer {Sum of numbers.}\n",
     "routine Add operator +(A, B: TVec) -> R: TVec\n"
     "routine Add.2 operator +(A: TVec; B: Integer) -> R: TVec {Sum with a number.}\n"
     "routine Add.3 Add(A, B: Integer) -> Integer {Sum of numbers.}\n"},

    // Bad input: what is spoiled documents nothing, and the rest is read.
    {"TypeParametersNeverClosed",
     "type\n  TFoo<T = class\n    procedure A;\n  end;\n  TBar = Integer;\n  TBaz<T;\n  TQux = Byte;\n"
     "  TObj = class\n    function Max<T(A: T): T;\n    procedure Next;\n  end;\n"
     "function Min<T(A: T): T;\nprocedure Last;\n",
     "routine Last Last\nroutine Min Min\ntype TBar TBar = Integer\ntype TBaz TBaz = T\n"
     "type TFoo TFoo class\n  method A A\ntype TObj TObj class\n  member A: T): T\n  method Max Max\n"
     "  method Next Next\ntype TQux TQux = Byte\n",
     "routine Last Last\ntype TBar TBar = Integer\ntype TObj TObj class\n  method Next Next\n"
     "type TQux TQux = Byte\n"},
    {"OperatorWithoutParameters",
     "operator + R: TVec;\nprocedure Next;\nvar\n  V: Integer;\n  operator + ;\n  W: Byte;\n",
     "var operator\nvar V\nroutine Next Next\n", "var V\nvar W\nroutine Next Next\n"},
};

// Runs one test for each row of ReadingCases.
class GenericsAndOperators : public ::testing::TestWithParam<TReadingCase> {};

// Both readings get the same source in one test, so a row shows what the extended reading adds and
// also pins the specified reading against accidental change.
TEST_P(GenericsAndOperators, DocumentWhatTheReadingUnderstands)
{
    // An expectation rather than an assertion, so that a failure here still lets the extended
    // reading run and be reported.
    EXPECT_EQ(GetParam().Specified, Read(GetParam().Source, false)) << "specified reading";
    EXPECT_EQ(GetParam().Extended, Read(GetParam().Source, true)) << "extended reading";
}

// The row's Name becomes the last part of the test's name, so GoogleTest needs it to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GenericsAndOperators, ::testing::ValuesIn(ReadingCases),
                         [](const ::testing::TestParamInfo<TReadingCase>& I) { return std::string(I.param.Name); });

// One type parameter list with what ReadTypeParameters must return, what it must store and where
// it must leave the parser.
struct TParameterCase {
    const char* Source;
    // Tells a broken list from a missing one: "N = class" has no list and still succeeds with
    // empty text, whereas "N<T = class" fails.
    bool Closed;
    // The list with its angle brackets. Comments are dropped and runs of blanks and line breaks
    // become one blank, so "<T {item}\n  ; U>" reads "<T ; U>", but a blank before a comma stays.
    const char* Text;
    // Names are counted, not constraints: "<T: class, constructor; U: IComparer<T>>" has two
    // parameters, because the comma after "class" continues T's constraint and the inner brackets
    // belong to U's.
    int Count;
    // The unread text afterwards. A closing ">=" is split, leaving "= class". After a failure the
    // parser stands where the list stopped making sense: in "N<T;\n  M = Integer;" the semicolon
    // could have separated two parameters, but the "=" after M rules that out, so the semicolon is
    // given back and still ends the declaration.
    const char* Rest;
};

// Every source starts at a name, N.
const TParameterCase ParameterCases[] = {
    {"N<T> = class", true, "<T>", 1, " = class"},
    {"N < K , V: class > = record", true, "<K , V: class>", 2, " = record"},
    {"N<T: class, constructor; U: IComparer<T>>= class", true, "<T: class, constructor; U: IComparer<T>>", 2,
     "= class"},
    {"N<T {item}\n  ; U> = class", true, "<T ; U>", 2, " = class"},
    {"N = class", true, "", 0, " = class"},
    {"N<T = class", false, "", 0, " = class"},
    {"N<T;\n  M = Integer;", false, "", 0, ";\r\n  M = Integer;"},
    {"N<T(A: T): T;", false, "", 0, "(A: T): T;"},
};

// Checks the result, the text, the count and the parser's position together, since a caller goes
// on reading from that position.
TEST(TypeParameters, AreReadUpToTheirMatchingBracket)
{
    for (const TParameterCase& C : ParameterCases) {
        SCOPED_TRACE(C.Source);
        // Line breaks are turned into CR LF, which is why a row's Rest has "\r\n" where its Source
        // has "\n". Rest is cut from this converted text, so the positions agree.
        const std::string Text = Crlf(C.Source);
        TmPasParser Parser;
        Parser.SetText(Text.c_str());
        // Steps onto N, the token at which ReadTypeParameters expects the parser to stand.
        Parser.Next();
        // A value that no row expects shows that the output is also emptied when there is no list
        // or a broken one.
        std::string Parameters = "stale";
        EXPECT_EQ(C.Closed, ReadTypeParameters(Parser, Parameters));
        EXPECT_EQ(C.Text, Parameters);
        // Counts in the text just read, so a wrong text can show up here as well.
        EXPECT_EQ(C.Count, TypeParameterCount(Parameters));
        // FRunPos is the offset of the first unread character: after "N<T>" it is 4, and the
        // remainder is " = class".
        EXPECT_EQ(C.Rest, Text.substr(static_cast<size_t>(Parser.FRunPos)));
    }
}

TEST(OperatorNames, EachOperatorHasTheWordOfItsId)
{
    // Pairs each operator as written with the word used for its jump name. "DEC" in capitals shows
    // that the lookup of the word ignores case while the name keeps its spelling.
    const std::pair<const char*, const char*> Operators[] = {{":=", "Implicit"},
                                                             {"explicit", "Explicit"},
                                                             {"+", "Add"},
                                                             {"-", "Subtract"},
                                                             {"*", "Multiply"},
                                                             {"/", "Divide"},
                                                             {"**", "Power"},
                                                             {"div", "IntDivide"},
                                                             {"mod", "Modulus"},
                                                             {"=", "Equal"},
                                                             {"<>", "NotEqual"},
                                                             {"<", "LessThan"},
                                                             {"<=", "LessThanOrEqual"},
                                                             {">", "GreaterThan"},
                                                             {">=", "GreaterThanOrEqual"},
                                                             {"and", "BitwiseAnd"},
                                                             {"or", "BitwiseOr"},
                                                             {"xor", "BitwiseXor"},
                                                             {"not", "LogicalNot"},
                                                             {"shl", "LeftShift"},
                                                             {"shr", "RightShift"},
                                                             {"in", "In"},
                                                             {"inc", "Inc"},
                                                             {"DEC", "Dec"},
                                                             {"><", "SymmetricDifference"},
                                                             {"enumerator", "Enumerator"}};
    for (const auto& [Name, Word] : Operators) {
        SCOPED_TRACE(Name);
        // The blanks keep word operators such as "div" apart from their neighbours, and the
        // bracketed parameters are needed for the text to count as an operator declaration.
        const std::string Text = std::string("operator ") + Name + " (A: T) R: T;";
        TmPasParser Parser;
        Parser.SetText(Text.c_str());
        Parser.Next();
        // This only looks ahead; the parser must still stand on "operator" afterwards, or the step
        // below would skip the symbol.
        EXPECT_TRUE(StartsOperatorDeclaration(Parser));
        Parser.NextNonJunk();
        const std::string Read = ReadOperatorName(Parser);
        EXPECT_EQ(Name, Read);
        EXPECT_EQ(std::string(Word), OperatorIdWord(Read));
        // The parser must end on the operator's last token. For "**", stopping after the first
        // star would show another star here instead of the bracket.
        EXPECT_EQ(tokRoundOpen, PeekSignificant(Parser));
    }
    // Two tokens apart are no operator, nor is a word of no operator; neither moves the parser.
    for (const char* Text : {"operator * * (A: T) R: T;", "operator foo(A: T) R: T;", "operator +;"}) {
        SCOPED_TRACE(Text);
        TmPasParser Parser;
        Parser.SetText(Text);
        Parser.Next();
        // The third text fails for want of a parameter list, although "+" is an operator.
        EXPECT_FALSE(StartsOperatorDeclaration(Parser));
        // A caller that gets false can go on treating the current token in another way.
        EXPECT_EQ("operator", Parser.GetText());
    }
}

} // namespace
