// Declarations of lists, variant parts, directives and the other syntax real units use: the
// extended reading documents every name they declare; the specified reading keeps its own
// way of reading them.

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace testsupport;

namespace {

std::string Described(std::string Line, const std::string& Description)
{
    if (!Description.empty())
        Line += " {" + Description + "}";
    return Line + "\n";
}

// Builds the dump line of one routine or method from its stored parts. Kind is the prefix with its
// indentation, so "  method" nests a method under its type. Name, parameters and result are
// printed as stored, which lets a misread declaration show: the specified reading of "procedure
// &Label(X: Integer);" gives "routine X: Integer)", where "Integer)" is the result type.
std::string MethodLine(const char* Kind, THelpMethod& M)
{
    std::string Line = std::string(Kind) + " " + M.JumpName();
    if (!M.FParameters.empty())
        Line += "(" + M.FParameters + ")";
    if (!M.FResultType.empty())
        Line += ": " + M.FResultType;
    // Described ends the line and puts a description, when there is one, behind it in braces, as
    // in "  method End {Ends.}"; that text comes from the comment in front of the method's body in
    // the implementation part.
    return Described(Line, M.FDescription);
}

/// Every item the unit documents, one line each in list order, members indented under
/// their type: "const N = value", "var N:type", "routine N(parameters): result", "type N
/// = text" (or "type N record" / "type N class" and its members), descriptions in braces.
std::string Dump(THelpUnit& U)
{
    // Kinds come in a fixed order, constants, variables, routines, types, whatever order the
    // source declares them in. Within a kind the expected texts run by name without regard to
    // case, so X, Y, Z and then Next in the source is dumped as Next, X, Y, Z.
    std::string Out;
    // FValue keeps the declaration's ";" and, in the extended reading, what belongs behind it: "B
    // = 1;" prints as "const B = 1;", and "Old = 5; deprecated;" keeps its directive.
    for (int I = 0; I < U.ConstCount(); ++I)
        Out += Described("const " + U.GetConst(I)->FConstName + " = " + U.GetConst(I)->FValue,
                         U.GetConst(I)->FDescription);
    // No blank follows the colon here because FVarType brings its own: " Byte;" gives "var Next:
    // Byte;". When the specified reading meets a list cut off before its type, FVarType is empty
    // and the line ends at "var A:".
    for (int I = 0; I < U.VarCount(); ++I)
        Out += Described("var " + U.GetVar(I)->FVarName + ":" + U.GetVar(I)->FVarType, U.GetVar(I)->FDescription);
    for (int I = 0; I < U.MethodCount(); ++I)
        Out += MethodLine("routine", *U.GetMethod(I));
    for (int I = 0; I < U.TypeCount(); ++I) {
        THelpType& T = *U.GetType(I);
        // Indexed by FTypeKind, so the order of the words must match the numbering: 0 is a plain
        // type, 1 a class, 2 a record, up to 6 for an interface. A new kind needs its word here,
        // as an index past 6 would read outside the array.
        const char* Kinds[] = {"=", "class", "record", "procedure", "function", "object", "interface"};
        std::string Line = "type " + T.FTypeName + " " + Kinds[T.FTypeKind];
        // Only kind 0 prints its declaration; the other kinds are shown by their word and any
        // members. The text is not trimmed, so blanks and line breaks taken in by the reading stay
        // in the dump.
        if (T.FTypeKind == 0)
            Line += " " + T.FDeclaration;
        Out += Described(Line, T.FDescription);
        // Fields and properties share one list and are told apart by FIsField alone; they come
        // before the methods even where the source mixes them.
        for (int M = 0; M < T.PropertyCount(); ++M) {
            THelpProperty& P = *T.GetProperty(M);
            std::string Member = std::string(P.FIsField ? "  field " : "  property ") + P.FPropertyName;
            if (!P.FParameters.empty())
                Member += "[" + P.FParameters + "]";
            // The ": " is written even without a type, so a field whose type was never found shows
            // as "  field A: " with a trailing blank that the expected text must contain.
            Member += ": " + P.FPropertyType;
            if (!P.FSpecifiers.empty())
                Member += " " + P.FSpecifiers;
            Out += Described(Member, P.FDescription);
        }
        for (int M = 0; M < T.MethodCount(); ++M)
            Out += MethodLine("  method", *T.GetMethod(M));
    }
    return Out;
}

/// The dump of U.PAS with Source after "unit U; interface", read the extended way or not.
std::string Read(const std::string& Source, bool Extended)
{
    TempDir Dir;
    ScopedChdir Chdir(Dir.Path());
    Dir.Write("U.PAS", "unit U;\ninterface\n" + Source);
    TRecordingProject Project;
    SetDefaultOptions(Project);
    Project.FOptions.Extended = Extended;
    THelpUnit* Unit = Project.AddUnit("U.PAS");
    return Unit ? Dump(*Unit) : "<no unit>";
}

struct TReadingCase {
    const char* Name;
    const char* Source;
    const char* Specified;
    const char* Extended;
};

void PrintTo(const TReadingCase& C, std::ostream* Os) { *Os << C.Name; }

const TReadingCase ReadingCases[] = {
    // Comma lists in a var section: one item per name, with the type and the comment of the list.
    {"VariableList", "var\n  { Coordinates. }\n  X, Y,\n    Z: Integer;\n  Next: Byte;\n",
     "var Next: Byte;\nvar X: Integer; {Coordinates.}\n",
     "var Next: Byte;\nvar X: Integer; {Coordinates.}\nvar Y: Integer; {Coordinates.}\nvar Z: Integer; {Coordinates.}\n"},

    // Directives after a declaration's ";" belong to it and create nothing.
    {"DirectivesAfterVariables",
     "var\n  mmLayerSub: Pointer; cvar; external;\n  glBegin: procedure(mode: Integer); extdecl;\n"
     "  glEnd: procedure; extdecl;\n  Errno: Integer; external 'c' name 'errno';\n  Shared: Integer; public name 'sh';\n"
     "  Old: Integer; deprecated 'use New';\n  Last: Byte;\n",
     "var cvar: procedure(mode: Integer);\nvar deprecated: Byte;\nvar extdecl: Integer;\nvar mmLayerSub: Pointer;\n"
     "var Old: Integer;\nvar Shared: Integer;\n",
     "var Errno: Integer; external 'c' name 'errno';\nvar glBegin: procedure(mode: Integer); extdecl;\n"
     "var glEnd: procedure; extdecl;\nvar Last: Byte;\nvar mmLayerSub: Pointer; cvar; external;\n"
     "var Old: Integer; deprecated 'use New';\nvar Shared: Integer; public name 'sh';\n"},
    {"HintWordsThatNameDeclarations",
     "var\n  A: Integer;\n  Name: string;\n  Platform, Experimental: Byte;\nconst\n  B = 1;\n  Deprecated = 2;\n",
     "const B = 1;\nconst Deprecated = 2;\nvar A: Integer;\nvar Name: string;\nvar Platform: Byte;\n",
     "const B = 1;\nconst Deprecated = 2;\nvar A: Integer;\nvar Experimental: Byte;\nvar Name: string;\n"
     "var Platform: Byte;\n"},

    // Sections.
    {"ResourcestringAfterTypes", "type\n  TSize = Integer;\nresourcestring\n  SHello = 'Hello';\n  SBye = 'Bye';\n",
     "type SBye = 'Bye'\ntype SHello = 'Hello'\ntype TSize = Integer\n",
     "const SBye = 'Bye';\nconst SHello = 'Hello';\ntype TSize = Integer\n"},
    {"ResourcestringFirstAndThreadvar", "resourcestring\n  SHello = 'Hello';\nthreadvar\n  Depth: Integer;\n",
     "", "const SHello = 'Hello';\nvar Depth: Integer;\n"},
    {"ThreadvarEndsAVarSection", "var\n  A: Integer;\nthreadvar\n  B: Integer;\nconst\n  C = 1;\n",
     "const C = 1;\nvar A: Integer;\nvar B: Integer;\n", "const C = 1;\nvar A: Integer;\nvar B: Integer;\n"},

    // An inline record type holds semicolons of its own.
    {"InlineRecordVariable", "var\n  R: record A, B: Integer; end;\n  Next: Byte;\n",
     "var Next: Byte;\nvar R: record A, B: Integer;\n",
     "var Next: Byte;\nvar R: record A, B: Integer; end;\n"},

    // Bad input: what a spoiled declaration holds is not documented; the rest is read.
    {"ListThatNeverReachesItsColon", "var\n  A, B;\n  C: Integer;\n  D, , E: Byte;\n  F: Word;\n",
     "var A: Integer;\nvar D: Byte;\nvar F: Word;\n", "var C: Integer;\nvar F: Word;\n"},
    {"DirectiveWordWhereANameWasExpected", "var\n  cvar;\n  X: Integer;\n  Y Z: Byte;\nconst\n  W;\n  V = 1;\n",
     "const W = 1;\nvar cvar: Integer;\nvar Y: Byte;\n", "const V = 1;\nvar X: Integer;\n"},
    {"ListCutByTheEndOfTheUnit", "var\n  A, B", "var A:\n", ""},

};

class DeclarationReading : public ::testing::TestWithParam<TReadingCase> {};

TEST_P(DeclarationReading, DocumentsWhatTheReadingUnderstands)
{
    // Reads the same source once per reading. EXPECT rather than ASSERT lets the second comparison
    // run when the first fails, so one run shows whether a change touched one reading or both.
    EXPECT_EQ(GetParam().Specified, Read(GetParam().Source, false)) << "specified reading";
    EXPECT_EQ(GetParam().Extended, Read(GetParam().Source, true)) << "extended reading";
}

// The row's name becomes the suffix of the test name, so it must be unique in the table and made
// of letters, digits or underscores, or GoogleTest refuses it.
INSTANTIATE_TEST_SUITE_P(Cases, DeclarationReading, ::testing::ValuesIn(ReadingCases),
                         [](const ::testing::TestParamInfo<TReadingCase>& I) { return std::string(I.param.Name); });

} // namespace
