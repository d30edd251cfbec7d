// What stands inside class, object, record, interface and helper bodies: nested sections,
// helpers, advanced records, class operators, attributes and class members. The extended
// reading documents each under its own name and owner; the specified reading keeps its own
// way of reading them.

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace testsupport;

namespace {

std::string Described(std::string Line, const THelpItem& Item, const std::string& Description)
{
    if (Item.FScope != lvPublic)
        Line += Item.FScope == lvPrivate ? " #private" : Item.FScope == lvProtected ? " #protected" : " #published";
    if (!Description.empty())
        Line += " {" + Description + "}";
    return Line + "\n";
}

std::string MethodLine(const char* Prefix, THelpMethod& M)
{
    const char* Kinds[] = {"", "procedure", "function", "constructor", "destructor", "operator"};
    std::string Line = std::string(Prefix) + (M.FClassMember ? "class " : "") + Kinds[M.FMethodKind] + " " + M.JumpName();
    if (!M.FShownName.empty())
        Line += " shown " + M.FShownName;
    if (!M.FParameters.empty())
        Line += "(" + M.FParameters + ")";
    if (!M.FResultType.empty())
        Line += ": " + M.FResultType;
    return Described(Line, M, M.FDescription);
}

/// Every item the unit documents, one line each in list order, members indented under
/// their type; scopes other than public after a "#", descriptions in braces.
std::string Dump(THelpUnit& U)
{
    std::string Out;
    for (int I = 0; I < U.ConstCount(); ++I)
        Out += Described("const " + U.GetConst(I)->FConstName + " = " + U.GetConst(I)->FValue, *U.GetConst(I),
                         U.GetConst(I)->FDescription);
    for (int I = 0; I < U.VarCount(); ++I)
        Out += Described("var " + U.GetVar(I)->FVarName + ":" + U.GetVar(I)->FVarType, *U.GetVar(I),
                         U.GetVar(I)->FDescription);
    for (int I = 0; I < U.MethodCount(); ++I)
        Out += MethodLine("routine ", *U.GetMethod(I));
    for (int I = 0; I < U.TypeCount(); ++I) {
        THelpType& T = *U.GetType(I);
        const char* Kinds[] = {"=", "class", "record", "procedure", "function", "object", "interface"};
        std::string Line = "type " + T.FTypeName + " " + (T.FKindWord.empty() ? Kinds[T.FTypeKind] : T.FKindWord);
        if (!T.FAncestor.empty())
            Line += "(" + T.FAncestor + ")";
        if (!T.FHelperFor.empty())
            Line += " for " + T.FHelperFor;
        if (T.FTypeKind == 0)
            Line += " " + T.FDeclaration;
        if (T.FEnclosing)
            Line += " in " + T.FEnclosing->FTypeName;
        Out += Described(Line, T, T.FDescription);
        for (int M = 0; M < T.PropertyCount(); ++M) {
            THelpProperty& P = *T.GetProperty(M);
            std::string Member = std::string(P.FIsConstant ? "  const " : P.FIsField ? "  field " : "  property ") +
                                 P.FPropertyName;
            if (!P.FParameters.empty())
                Member += "[" + P.FParameters + "]";
            Member += P.TypeSeparator() + P.FPropertyType;
            if (!P.FSpecifiers.empty())
                Member += " " + P.FSpecifiers;
            Out += Described(Member, P, P.FDescription);
        }
        for (int M = 0; M < T.MethodCount(); ++M)
            Out += MethodLine("  ", *T.GetMethod(M));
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

struct TBodyCase {
    const char* Name;
    const char* Source;
    const char* Specified;
    const char* Extended;
};

void PrintTo(const TBodyCase& C, std::ostream* Os) { *Os << C.Name; }

const TBodyCase BodyCases[] = {
    // Nested sections: the body goes on to its own end; nested types are types of the unit
    // under their outer type's name, constants and variables members of the outer type.
    {"NestedSectionsInAClass",
     "type\n  TOuter = class\n  public type\n    { Runs. }\n    TInner = class\n      procedure Run;\n    end;\n"
     "    TKind = (kA, kB);\n  private const\n    Max = 10;\n    Typed: Integer = 5; deprecated;\n"
     "  public\n    class var Count: Integer;\n    var Plain, Other: Byte;\n    procedure Last;\n  end;\n"
     "  TAfter = Integer;\nvar\n  V: TOuter;\n",
     "const deprecated = Integer;\nconst Max = 10;\nconst Typed = 5;\nvar V: TOuter;\n"
     "type TKind = (kA, kB)\ntype TOuter class\n  procedure Run {Runs.}\n",
     "var V: TOuter;\ntype TAfter = Integer\ntype TOuter class\n  field Count: Integer\n"
     "  const Max = 10 #private\n  field Other: Byte\n  field Plain: Byte\n"
     "  const Typed: Integer = 5; deprecated #private\n  procedure Last\n"
     "type TOuter.TInner class in TOuter {Runs.}\n  procedure Run\ntype TOuter.TKind = (kA, kB) in TOuter\n"},
    {"NestedTypesByTheScopeOfTheirSection",
     "type\n  TRec = record\n  private type\n    TCell = record A: Byte; end;\n  strict private type\n"
     "    TDeep = class\n    type\n      TDeeper = Integer;\n    end;\n  public\n    X: TCell;\n  end;\n",
     "type strict class\ntype TRec record\n  field A: Byte #private\ntype X = TCell\n",
     "type TRec record\n  field X: TCell\ntype TRec.TCell record in TRec #private\n  field A: Byte\n"
     "type TRec.TDeep class in TRec #private\ntype TRec.TDeep.TDeeper = Integer in TRec.TDeep\n"},
    {"FieldAfterNestedTypesWithoutVar",
     "type\n  TObj = object\n  type\n    TSize = Integer;\n    FSize: TSize;\n  end;\n",
     "type TObj object\n  field FSize: TSize\n",
     "type TObj object\n  field FSize: TSize\ntype TObj.TSize = Integer in TObj\n"},

    // A comment in front of an implementation heading documents a nested type's method too.
    {"CommentOfANestedTypesMethodImplementation",
     "type\n  TOuter = class\n  type\n    TInner = class\n      procedure Run;\n    end;\n  end;\n"
     "implementation\n{ Runs it. }\nprocedure TOuter.TInner.Run;\nbegin\nend;\n",
     "type TOuter class\n  procedure Run\n",
     "type TOuter class\ntype TOuter.TInner class in TOuter\n  procedure Run {Runs it.}\n"},

    // strict private and strict protected are the private and protected scopes.
    {"StrictVisibility",
     "type\n  TObj = class\n  strict private\n    FA: Integer;\n  strict protected\n    procedure P;\n"
     "  protected\n    FB: Integer;\n  public\n    Strict: Boolean;\n  end;\n",
     "type TObj class\n  field FA: Integer #private\n  field FB: Integer #protected\n  field Strict: Boolean\n"
     "  procedure P #protected\n",
     "type TObj class\n  field FA: Integer #private\n  field FB: Integer #protected\n  field Strict: Boolean\n"
     "  procedure P #protected\n"},

    // Class members: class in front of a routine or property, and static after one.
    {"ClassMembers",
     "type\n  TObj = class\n    class function Make: TObj; static;\n    class procedure Reset;\n"
     "    class constructor Create;\n    class destructor Destroy;\n    { Counted. }\n"
     "    class property Count: Integer read FCount;\n    procedure Plain;\n  end;\n",
     "type TObj class\n  property Count: Integer read FCount {Counted.}\n  constructor Create\n"
     "  destructor Destroy\n  function Make: TObj\n  procedure Plain\n  procedure Reset\n",
     "type TObj class\n  property Count: Integer read FCount {Counted.}\n  class constructor Create\n"
     "  class destructor Destroy\n  class function Make: TObj\n  procedure Plain\n  class procedure Reset\n"},
    // Attributes in front of a type, a member or a routine name nothing; in a parameter list
    // they stay part of its text.
    {"Attributes",
     "type\n  { Documented. }\n  [TMyAttr('x')]\n  TFoo = class\n    { Held. }\n    [Weak] FRef: TObject;\n"
     "    [A, B(1, 'y')]\n    procedure Run([Ref] const X: Integer);\n    [Test] property P: Integer read FP;\n  end;\n"
     "{ Freed. }\n[Inline]\nprocedure Free;\n",
     "routine procedure Free {Freed.}\ntype TMyAttr class {Documented.}\n  field A: Integer)\n"
     "  field FRef: TObject {Held.}\n  property P: Integer read FP\n",
     "routine procedure Free {Freed.}\ntype TFoo class {Documented.}\n  field FRef: TObject {Held.}\n"
     "  property P: Integer read FP\n  procedure Run([Ref] const X: Integer)\n"},

    // Class operators are methods named by their word; a symbol is shown as written.
    {"ClassOperators",
     "type\n  TVec = record\n    X: Double;\n    class operator Add(const A, B: TVec): TVec;\n"
     "    class operator +(const A: TVec; B: Double): TVec;\n    class operator :=(const A: Double): TVec;\n"
     "    class operator **(const A, B: TVec): TVec;\n    class operator explicit(const A: TVec): Double;\n"
     "    class operator div(const A, B: TVec): TVec;\n  end;\n",
     "type TVec record\n  field A: TVec): TVec\n  field X: Double\n",
     "type TVec record\n  field X: Double\n  class operator Add(const A, B: TVec): TVec\n"
     "  class operator Add.2 shown +(const A: TVec; B: Double): TVec\n"
     "  class operator explicit(const A: TVec): Double\n  class operator Implicit shown :=(const A: Double): TVec\n"
     "  class operator IntDivide shown div(const A, B: TVec): TVec\n"
     "  class operator Power shown **(const A, B: TVec): TVec\n"},
    // Type parameters after a method's name are shown with it, never read as members.
    {"GenericMethodNames",
     "type\n  TObj = class\n    function Max<T>(A, B: T): T;\n    procedure Sort<K, V: class>(var L: TList);\n  end;\n",
     "type TObj class\n  field A: T): T\n  field K: class>(var L: TList)\n  function Max\n"
     "  procedure Sort\n",
     "type TObj class\n  function Max shown Max<T>(A, B: T): T\n  procedure Sort shown Sort<K, V: class>(var L: TList)\n"},

    // Helpers are documented as classes are, with the type they help.
    {"Helpers",
     "type\n  TStreamHelper = class helper for Classes.TStream\n    procedure WriteInt(I: Integer);\n  end;\n"
     "  TMore = class helper(TStreamHelper) for TStream\n  end;\n  TPointHelper = record helper for TPoint\n"
     "    function Norm: Double;\n  end;\n  TIntHelper = type helper for Integer\n    function Text: string;\n  end;\n"
     "  TDistinct = type Integer;\n  THelper = class\n    helper: Integer;\n  end;\n",
     "type TDistinct = type Integer\ntype THelper class\n  field helper: Integer\n"
     "type TIntHelper function\ntype TMore class\ntype TPointHelper record\n  function Norm: Double\n"
     "type TStreamHelper class\n  procedure WriteInt(I: Integer)\n",
     "type TDistinct = type Integer\ntype THelper class\n  field helper: Integer\n"
     "type TIntHelper type helper for Integer\n  function Text: string\n"
     "type TMore class helper(TStreamHelper) for TStream\ntype TPointHelper record helper for TPoint\n"
     "  function Norm: Double\ntype TStreamHelper class helper for Classes.TStream\n  procedure WriteInt(I: Integer)\n"},

    // Advanced records: methods, constructors, properties, visibility sections and a variant
    // part, read as in a class.
    {"AdvancedRecord",
     "type\n  TRec = record\n  private\n    FX: Integer;\n  public\n    constructor Create(AX: Integer);\n"
     "    function Sum: Integer;\n    property X: Integer read FX;\n    case Tag: Byte of\n      0: (B: Byte);\n  end;\n",
     "type TRec record\n  field FX: Integer #private\n  property X: Integer read FX\n"
     "  constructor Create(AX: Integer)\n  function Sum: Integer\n",
     "type TRec record\n  field B: Byte\n  field FX: Integer #private\n  field Tag: Byte\n  property X: Integer read FX\n"
     "  constructor Create(AX: Integer)\n  function Sum: Integer\n"},

    // Bad input: what a spoiled declaration holds is not documented; the rest is read.
    {"AttributeNeverClosed",
     "type\n  TObj = class\n    [Weak FRef: TObject;\n    FNext: Integer;\n  end;\n  [Bad TLost = Integer;\n"
     "  TAfter = Byte;\n",
     "type Bad = = Integer\ntype TAfter = Byte\ntype TObj class\n  field FNext: Integer\n"
     "  field FRef: TObject\n",
     "type TAfter = Byte\ntype TObj class\n  field FNext: Integer\n"},
    {"NestedSectionThatNeverReachesEnd",
     "type\n  TOuter = class\n  type\n    TInner = class\n      procedure Run;\n"
     "implementation\nprocedure Free;\nbegin\nend;\nend.\n",
     "type TOuter class\n  procedure Free\n  procedure Run\n",
     "type TOuter class\ntype TOuter.TInner class in TOuter\n  procedure Run\n"},
    {"SpoiledNestedDeclarations",
     "type\n  TOuter = class\n  type\n    TNoEquals Integer;\n    TGood = Byte;\n  const\n    NoValue;\n    Good = 1;\n"
     "  public\n    class operator Add;\n    procedure IFoo.Bar = Baz;\n    function Odd<T(A: T): T;\n"
     "    procedure Kept;\n  end;\n",
     "type TOuter class\n  field A: T): T\n  procedure IFoo\n  procedure Kept\n  function Odd\n",
     "type TOuter class\n  const Good = 1\n  procedure Kept\ntype TOuter.TGood = Byte in TOuter\n"},
};

class TypeBodyReading : public ::testing::TestWithParam<TBodyCase> {};

// Both readings get the same source, so a row shows their difference directly. EXPECT is used
// rather than ASSERT, so a mismatch in the specified reading does not hide the result of the
// extended one; the streamed text says which of them failed.
TEST_P(TypeBodyReading, DocumentsWhatTheReadingUnderstands)
{
    EXPECT_EQ(GetParam().Specified, Read(GetParam().Source, false)) << "specified reading";
    EXPECT_EQ(GetParam().Extended, Read(GetParam().Source, true)) << "extended reading";
}

INSTANTIATE_TEST_SUITE_P(Cases, TypeBodyReading, ::testing::ValuesIn(BodyCases),
                         [](const ::testing::TestParamInfo<TBodyCase>& I) { return std::string(I.param.Name); });

} // namespace
