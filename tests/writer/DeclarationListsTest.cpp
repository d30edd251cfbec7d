// Declarations of lists, variant parts, directives and the other syntax real units use: the
// extended reading documents every name they declare; the specified reading keeps its own
// way of reading them.

#include "support/TestSupport.h"
#include "support/UnitDump.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace testsupport;

namespace {

// Serves free routines and methods of types alike: Dump passes "routine" or "  method" as Kind, so
// the two differ only in the label and its indent. Parts that are empty are left out with their
// punctuation.
std::string MethodLine(const char* Kind, THelpMethod& M)
{
    std::string Line = std::string(Kind) + " " + M.JumpName();
    // For "procedure &Label(X: Integer)" the extended text is "routine Label(X: Integer)". The
    // specified text of the same case has a ")" but no "(", which shows that the parameter list is
    // empty there.
    if (!M.FParameters.empty())
        Line += "(" + M.FParameters + ")";
    if (!M.FResultType.empty())
        Line += ": " + M.FResultType;
    // Described sets a description in braces after the line and ends the line, so no line break is
    // added here; without a description there are no braces.
    return Described(Line, M.FDescription);
}

/// Every item the unit documents, one line each in list order, members indented under
/// their type: "const N = value", "var N:type", "routine N(parameters): result", "type N
/// = text" (or "type N record" / "type N class" and its members), descriptions in braces.
std::string Dump(THelpUnit& U)
{
    std::string Out;
    // Going by index keeps the order of the list, which the expected texts show to be by name
    // without regard to letter case: SBye comes before SHello although the source declares SHello
    // first. The value is printed as stored, with its semicolon and any directives the reading
    // keeps, as in "Old = 5; deprecated;".
    for (int I = 0; I < U.ConstCount(); ++I)
        Out += Described("const " + U.GetConst(I)->FConstName + " = " + U.GetConst(I)->FValue,
                         U.GetConst(I)->FDescription);
    // No blank is added after the colon, as the stored type text brings its own, and its closing
    // semicolon too. Where the unit ends inside "A, B", the specified reading has a variable
    // without type text, and its line is just "var A:".
    for (int I = 0; I < U.VarCount(); ++I)
        Out += Described("var " + U.GetVar(I)->FVarName + ":" + U.GetVar(I)->FVarType, U.GetVar(I)->FDescription);
    for (int I = 0; I < U.MethodCount(); ++I)
        Out += MethodLine("routine", *U.GetMethod(I));
    for (int I = 0; I < U.TypeCount(); ++I) {
        THelpType& T = *U.GetType(I);
        // Indexed by FTypeKind, so the words must stand in the order of that enumeration, with
        // tkOther first for its "=". A new kind needs an entry at its place, or the lookup gives a
        // wrong word or reads past the end.
        const char* Kinds[] = {"=", "class", "record", "procedure", "function", "object", "interface"};
        std::string Line = "type " + T.FTypeName + " " + Kinds[T.FTypeKind];
        // Only tkOther shows its text. For a procedural type the line stops at the kind: "TProc =
        // procedure(I: Integer); cdecl; extdecl;" is expected as "type TProc procedure", and its
        // parameters take no part in the comparison.
        if (T.FTypeKind == tkOther)
            Line += " " + T.FDeclaration;
        Out += Described(Line, T.FDescription);
        // Fields and properties share one list, so they come out mixed in name order: the field FX
        // stands before the property X because of its name, not its kind.
        for (int M = 0; M < T.PropertyCount(); ++M) {
            THelpProperty& P = *T.GetProperty(M);
            std::string Member = std::string(P.FIsField ? "  field " : "  property ") + P.FPropertyName;
            if (!P.FParameters.empty())
                Member += "[" + P.FParameters + "]";
            // Unlike for variables, the blank comes from here, so a field without type text leaves
            // a blank at the end of its line: the specified text for "A, B procedure Draw;"
            // expects "field A: " with that blank.
            Member += ": " + P.FPropertyType;
            if (!P.FSpecifiers.empty())
                Member += " " + P.FSpecifiers;
            Out += Described(Member, P.FDescription);
        }
        // Methods follow the fields and properties whatever the order in the source, so a class
        // with both is expected to end with its methods.
        for (int M = 0; M < T.MethodCount(); ++M)
            Out += MethodLine("  method", *T.GetMethod(M));
    }
    return Out;
}

/// The dump of U.PAS with Source after "unit U; interface", read the extended way or not.
std::string Read(const std::string& Source, bool Extended) { return ReadUnitDump(Source, Extended, Dump); }

// A row holds the case name, the source, the dump of the specified reading and the dump of the
// extended one. The specified text pins what that reading does, however odd. In
// DirectivesAfterVariables the semicolon after Pointer ends mmLayerSub there, so cvar is taken as
// the next name and gets the type of glBegin, "procedure(mode: Integer);"; the extended text keeps
// "cvar; external;" with mmLayerSub and lists glBegin itself. Expected lines go in the order of
// Dump, not of the source.
const TReadingCase ReadingCases[] = {
    // Comma lists in a var section: one item per name, with the type and the comment of the list.
    {"VariableList", "var\n  { Coordinates. }\n  X, Y,\n    Z: Integer;\n  Next: Byte;\n",
     "var Next: Byte;\nvar X: Integer; {Coordinates.}\n",
     "var Next: Byte;\nvar X: Integer; {Coordinates.}\nvar Y: Integer; {Coordinates.}\nvar Z: Integer; "
     "{Coordinates.}\n"},

    // Directives after a declaration's ";" belong to it and create nothing.
    {"DirectivesAfterVariables",
     "var\n  mmLayerSub: Pointer; cvar; external;\n  glBegin: procedure(mode: Integer); extdecl;\n"
     "  glEnd: procedure; extdecl;\n  Errno: Integer; external 'c' name 'errno';\n  Shared: Integer; public name "
     "'sh';\n"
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
    {"ResourcestringFirstAndThreadvar", "resourcestring\n  SHello = 'Hello';\nthreadvar\n  Depth: Integer;\n", "",
     "const SHello = 'Hello';\nvar Depth: Integer;\n"},
    {"ThreadvarEndsAVarSection", "var\n  A: Integer;\nthreadvar\n  B: Integer;\nconst\n  C = 1;\n",
     "const C = 1;\nvar A: Integer;\nvar B: Integer;\n", "const C = 1;\nvar A: Integer;\nvar B: Integer;\n"},

    // An inline record type holds semicolons of its own.
    {"InlineRecordVariable", "var\n  R: record A, B: Integer; end;\n  Next: Byte;\n",
     "var Next: Byte;\nvar R: record A, B: Integer;\n", "var Next: Byte;\nvar R: record A, B: Integer; end;\n"},

    // Bad input: what a spoiled declaration holds is not documented; the rest is read.
    {"ListThatNeverReachesItsColon", "var\n  A, B;\n  C: Integer;\n  D, , E: Byte;\n  F: Word;\n",
     "var A: Integer;\nvar D: Byte;\nvar F: Word;\n", "var C: Integer;\nvar F: Word;\n"},
    {"DirectiveWordWhereANameWasExpected", "var\n  cvar;\n  X: Integer;\n  Y Z: Byte;\nconst\n  W;\n  V = 1;\n",
     "const W = 1;\nvar cvar: Integer;\nvar Y: Byte;\n", "const V = 1;\nvar X: Integer;\n"},
    {"ListCutByTheEndOfTheUnit", "var\n  A, B", "var A:\n", ""},

    // Fields: comma lists, and names escaped with "&" (there and elsewhere).
    {"FieldListsOfRecordAndClass",
     "type\n  TRec = record\n    { Ends. }\n    A, B: Byte;\n  end;\n  TObj = class\n    FX, FY: Integer;\n"
     "    procedure Draw;\n  end;\n",
     "type TObj class\n  field FX: Integer\n  method Draw\ntype TRec record\n  field A: Byte {Ends.}\n",
     "type TObj class\n  field FX: Integer\n  field FY: Integer\n  method Draw\n"
     "type TRec record\n  field A: Byte {Ends.}\n  field B: Byte {Ends.}\n"},
    {"EscapedNames",
     "type\n  TObj = class\n    &Type: Integer;\n    procedure &End;\n  end;\nvar\n  &Var, Second: Integer;\n"
     "procedure &Label(X: Integer);\nimplementation\n{ Ends. }\nprocedure TObj.&End;\nbegin\nend;\n",
     "var Second: Integer;\nroutine X: Integer)\ntype TObj class\n",
     "var Second: Integer;\nvar Var: Integer;\nroutine Label(X: Integer)\n"
     "type TObj class\n  field Type: Integer\n  method End {Ends.}\n"},

    // Directives among fields, and after a procedural type.
    {"DirectivesAfterConstantsAndFields",
     "const\n  Old = 5; deprecated;\n  New = 6;\ntype\n  TRec = record\n    Hook: procedure; cdecl;\n"
     "    Stale: Integer; deprecated;\n  end;\n",
     "const deprecated = 6;\nconst Old = 5;\ntype TRec record\n  field Hook: procedure\n  field Stale: Integer\n",
     "const New = 6;\nconst Old = 5; deprecated;\ntype TRec record\n  field Hook: procedure; cdecl\n"
     "  field Stale: Integer; deprecated\n"},
    {"PublicAfterFieldIsAVisibility",
     "type\n  TObj = class\n  private\n    FX: Integer;\n  public\n    property X: Integer read FX;\n  end;\n",
     "type TObj class\n  field FX: Integer\n  property X: Integer read FX\n",
     "type TObj class\n  field FX: Integer\n  property X: Integer read FX\n"},
    {"MacroAfterProceduralType",
     "type\n  TFunc = procedure; extdecl;\n  TNext = Integer;\n  TProc = procedure(I: Integer); cdecl; extdecl;\n",
     "type extdecl =   TNext = Integer\r\n\ntype TFunc procedure\ntype TProc procedure\n",
     "type TFunc procedure\ntype TNext = Integer\ntype TProc procedure\n"},

    // Members the body reader used to trip over.
    {"InlineRecordAndEnumerationFields",
     "type\n  TRec = record\n    Inner: packed record\n      X, Y: Integer;\n    end;\n    Mode: (mdRead, mdWrite);\n"
     "    Last: Byte;\n  end;\n  TAfter = Integer;\n",
     "type Last = Byte\ntype Mode = (mdRead, mdWrite)\ntype TAfter = Integer\ntype TRec record\n"
     "  field Inner: packed record\r\n      X, Y: Integer\n",
     "type TAfter = Integer\ntype TRec record\n  field Inner: packed record X, Y: Integer; end\n"
     "  field Last: Byte\n  field Mode: (mdRead, mdWrite)\n"},
    {"LastMemberWithoutSemicolon",
     "type\n  TRec = record\n    pad3: Pointer end;\n  TAfter = Integer;\nvar\n  V: Byte;\n",
     "type TRec record\n  field pad3: Pointer end\n  field V: Byte\n",
     "var V: Byte;\ntype TAfter = Integer\ntype TRec record\n  field pad3: Pointer\n"},
    {"LastPropertyWithoutSemicolon",
     "type\n  TObj = class\n    property X: Integer read FX end;\n  TAfter = Integer;\n",
     "type TObj class\n  property X: Integer read FX end\n",
     "type TAfter = Integer\ntype TObj class\n  property X: Integer read FX\n"},

    // Variant parts: the named tag and every field of every variant, nested ones too.
    {"VariantRecord",
     "type\n  TRec = record\n    Kind: Integer;\n    case Tag: Word of\n      0, 1: (I: Integer; S: Single);\n"
     "      2: ({ Pointer. } P: Pointer;\n          case Boolean of\n            True: (Q: Byte);\n"
     "            False: (R: Word; T: array[0..1] of Byte))\n  end;\n  TAfter = Integer;\n",
     "type TAfter = Integer\ntype TRec record\n  field Kind: Integer\n",
     "type TAfter = Integer\ntype TRec record\n  field I: Integer\n  field Kind: Integer\n"
     "  field P: Pointer {Pointer.}\n  field Q: Byte\n  field R: Word\n  field S: Single\n"
     "  field T: array[0..1] of Byte\n  field Tag: Word\n"},
    {"VariantPartFirstWithUnnamedTag",
     "type\n  TRec = record\n    case Integer of\n      vkA: (A: Integer);\n      vkB: (B, C: Byte; Inner: record D: "
     "Byte; end)\n"
     "  end;\n",
     "type TRec record\n",
     "type TRec record\n  field A: Integer\n  field B: Byte\n  field C: Byte\n  field Inner: record D: Byte; end\n"},

    // Bad input in a type's body.
    {"SpoiledFieldListEndsAtTheNextMember",
     "type\n  TObj = class\n    A, B procedure Draw;\n    C, D: Integer;\n  end;\n  TRec = record\n    E, F end;\n"
     "  TAfter = Integer;\n",
     "type TObj class\n  field A: \n  field C: Integer\ntype TRec record\n  field E: \n",
     "type TAfter = Integer\ntype TObj class\n  field C: Integer\n  field D: Integer\n  method Draw\ntype TRec "
     "record\n"},
    {"VariantPartCutByTheEndOfTheUnit", "type\n  TRec = record\n    case Tag: Word of\n      0: (I: Integer;",
     "type TRec record\n", "type TRec record\n  field I: Integer\n  field Tag: Word\n"},

};

// Adds nothing to the parameterized base: the class binds the row type and gives the suite the
// name that the test and the instantiation below must share.
class DeclarationReading : public ::testing::TestWithParam<TReadingCase> {};

TEST_P(DeclarationReading, DocumentsWhatTheReadingUnderstands)
{
    // Both checks let the test go on after a failure, so one run shows whether a change touched
    // one reading or both; the words at the end tell which.
    EXPECT_EQ(GetParam().Specified, Read(GetParam().Source, false)) << "specified reading";
    EXPECT_EQ(GetParam().Extended, Read(GetParam().Source, true)) << "extended reading";
}

// The row's name becomes the end of the test's name, where a bare index would stand otherwise.
// Googletest accepts only letters, digits and underscores there and wants each name once, which
// binds the names of new rows.
INSTANTIATE_TEST_SUITE_P(Cases, DeclarationReading, ::testing::ValuesIn(ReadingCases),
                         [](const ::testing::TestParamInfo<TReadingCase>& I) { return std::string(I.param.Name); });

} // namespace
