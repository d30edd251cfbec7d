// What stands inside class, object, record, interface and helper bodies: nested sections,
// helpers, advanced records, class operators, attributes and class members, and the headers in
// front of them (ancestor, interfaces, sealed, packed). The extended
// reading documents each under its own name and owner; the specified reading keeps its own
// way of reading them.

#include "support/HelpTypeFixture.h"
#include "support/TestSupport.h"
#include "support/UnitDump.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

using namespace testsupport;

namespace {

// Finishes the line of an item with its scope, its description and the line end. Line is taken by
// value, so callers hand over what they have built and the copy is extended here. A private
// constant without a description becomes "const Max = 10 #private"; a public item without one gets
// the line end alone.
std::string Described(std::string Line, const THelpItem& Item, std::string_view Description)
{
    // The last branch takes whatever scope is left after public, private and protected, so a
    // further scope would be dumped as published unless it is added here.
    if (Item.FScope != lvPublic)
        Line += Item.FScope == lvPrivate ? " #private" : Item.FScope == lvProtected ? " #protected" : " #published";
    if (!Description.empty())
        Line.append(" {").append(Description).append("}");
    return Line + "\n";
}

// Gives the line of a routine or method. JumpName is printed and not FMethodName, so overloads can
// be told apart: in a record that declares the operator Add and then the operator +, the second
// comes out as "class operator Add.2 shown +". Prefix is "routine " for the unit's own routines
// and two blanks for a type's methods.
std::string MethodLine(const char* Prefix, THelpMethod& M)
{
    // Indexed by FMethodKind, so the words have to stand in the order of that enumeration, and a
    // new kind needs its word at the same position.
    const char* Kinds[] = {"", "procedure", "function", "constructor", "destructor", "operator"};
    std::string Line =
        std::string(Prefix) + (M.FClassMethod ? "class " : "") + Kinds[M.FMethodKind] + " " + M.JumpName();
    // Filled where the name as written differs from the one the operator is filed under: ** is
    // filed as Power and div as IntDivide. An operator declared by its word, such as Add, shows no
    // second name.
    if (!M.FShownName.empty())
        Line += " shown " + M.FShownName;
    // The type parameters are kept apart from the name, so the jump name stays plain: Max<T> is
    // dumped as "function Max shown Max<T>".
    if (!M.FTypeParameters.empty())
        Line += " shown " + M.FMethodName + M.FTypeParameters;
    if (!M.FParameters.empty())
        Line += "(" + M.FParameters + ")";
    // An operator's result keeps its colon, or its name: "R: TVec".
    if (!M.FResultType.empty())
        Line += (M.FMethodKind == mkOperator && M.FResultType[0] == ':' ? "" : ": ") + M.FResultType;
    return Described(Line, M, M.FDescription);
}

/// Every item the unit documents, one line each in list order, members indented under
/// their type; scopes other than public after a "#", descriptions in braces.
std::string Dump(THelpUnit& U)
{
    // The order of the groups is fixed: constants, variables, routines, then types, and under a
    // type its properties, fields and constants before its methods. Within a group the lists come
    // by name and not by place in the source, so TAfter stands before TOuter though it is declared
    // after it. Expected dumps have to be written in that order.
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
        // Indexed by FTypeKind, with the equals sign standing for a type that is none of the kinds
        // named after it. The order has to follow that enumeration.
        const char* Kinds[] = {"=", "class", "record", "procedure", "function", "object", "interface"};
        std::string Line = "type " + T.FTypeName + " ";
        // A kind word, where the type has one, takes the place of the word from the table; "class
        // helper" and "type helper" come from there. The table entry is converted because both
        // branches of the conditional need a common type.
        Line += T.FKindWord.empty() ? std::string_view(Kinds[T.FTypeKind]) : T.FKindWord.View();
        if (!T.FAncestor.empty())
            Line += "(" + T.FAncestor + ")";
        // The helped type is printed as the source names it, with its unit in front where there is
        // one, as in "for Classes.TStream".
        if (!T.FHelperFor.empty())
            Line += " for " + T.FHelperFor;
        // A type without a body has no member lines to show what it is, so its declaration is
        // printed instead, as in "type TKind = (kA, kB)".
        if (T.FTypeKind == tkOther)
            Line += " " + T.FDeclaration;
        // This is the type directly around it, by its full name: TDeeper, declared in TDeep within
        // TRec, is dumped as "in TRec.TDeep" and not as "in TRec".
        if (T.FEnclosing)
            Line += " in " + T.FEnclosing->FTypeName;
        Out += Described(Line, T, T.FDescription);
        // Fields and constants of a type are kept in its property list, told apart by two flags. A
        // member with neither flag is a property.
        for (int M = 0; M < T.PropertyCount(); ++M) {
            THelpProperty& P = *T.GetProperty(M);
            std::string Member = std::string(P.FIsConstant ? "  const "
                                             : P.FIsField  ? "  field "
                                                           : "  property ") +
                                 P.FPropertyName;
            if (!P.FParameters.empty())
                Member += "[" + P.FParameters + "]";
            // The separator is asked of the member because constants may have no type: an untyped
            // one is dumped as "const Max = 10", a typed one as "const Typed: Integer = 5".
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

/// The dump of U.PAS with Source after "unit U; interface", read the extended way or not,
/// beside an include file INC.INC with Include.
std::string Read(const std::string& Source, bool Extended, const std::string& Include = std::string())
{
    // Dump is handed over as a function, so ReadUnitDump needs to know nothing of the line format
    // used here.
    return ReadUnitDump(Source, Extended, Dump, Include);
}

// A row holds a test name, the source after the interface line, the dump of the specified reading
// and then that of the extended one. In the first row the specified reading ends TOuter at the end
// of TInner: TOuter gets Run, while TKind and Max land in the unit. The extended reading goes on
// to the outer end, so the types are named TOuter.TInner and TOuter.TKind and Max is a private
// member of TOuter. The specified dumps record exactly what that reading yields, so they change
// only when the reading itself does.
const TReadingCase BodyCases[] = {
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
     "type TObj class\n  function Max shown Max<T>(A, B: T): T\n  procedure Sort shown Sort<K, V: class>(var L: "
     "TList)\n"},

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
     "  function Norm: Double\ntype TStreamHelper class helper for Classes.TStream\n  procedure WriteInt(I: "
     "Integer)\n"},

    // Advanced records: methods, constructors, properties, visibility sections and a variant
    // part, read as in a class.
    {"AdvancedRecord",
     "type\n  TRec = record\n  private\n    FX: Integer;\n  public\n    constructor Create(AX: Integer);\n"
     "    function Sum: Integer;\n    property X: Integer read FX;\n    case Tag: Byte of\n      0: (B: Byte);\n  "
     "end;\n",
     "type TRec record\n  field FX: Integer #private\n  property X: Integer read FX\n"
     "  constructor Create(AX: Integer)\n  function Sum: Integer\n",
     "type TRec record\n  field B: Byte\n  field FX: Integer #private\n  field Tag: Byte\n  property X: Integer read "
     "FX\n"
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
    // A body's end ends the type: hints after it are passed over, and what follows it
    // without its ";" is read as what it is.
    {"WhatFollowsABodysEnd",
     "type\n  TOld = class\n    procedure Run;\n  end deprecated 'Use TNew';\n  TNoSemicolon = record\n    A: Byte;\n"
     "  end\n  TNext = Integer;\n  TLast = class\n  end\nprocedure Free;\n",
     "type TLast class\n  procedure Free\ntype TNoSemicolon record\n  field A: Byte\ntype TOld class\n  procedure "
     "Run\n",
     "routine procedure Free\ntype TLast class\ntype TNext = Integer\ntype TNoSemicolon record\n  field A: Byte\n"
     "type TOld class\n  procedure Run\n"},
    {"SpoiledNestedDeclarations",
     "type\n  TOuter = class\n  type\n    TNoEquals Integer;\n    TGood = Byte;\n  const\n    NoValue;\n    Good = 1;\n"
     "  public\n    class operator Add;\n    procedure IFoo.Bar = Baz;\n    function Odd<T(A: T): T;\n"
     "    function Raw<T}>: T;\n    procedure Kept;\n  end;\n",
     "type TOuter class\n  field A: T): T\n  procedure IFoo\n  procedure Kept\n  function Odd\n  function Raw\n",
     "type TOuter class\n  const Good = 1\n  procedure Kept\ntype TOuter.TGood = Byte in TOuter\n"},
};

class TypeBodyReading : public ::testing::TestWithParam<TReadingCase> {};

// Both readings get the same source in one test. The checks are EXPECT and not ASSERT, so a
// failure in the specified reading still lets the extended one be reported.
TEST_P(TypeBodyReading, DocumentsWhatTheReadingUnderstands)
{
    EXPECT_EQ(GetParam().Specified, Read(GetParam().Source, false)) << "specified reading";
    EXPECT_EQ(GetParam().Extended, Read(GetParam().Source, true)) << "extended reading";
}

INSTANTIATE_TEST_SUITE_P(Cases, TypeBodyReading, ::testing::ValuesIn(BodyCases),
                         [](const ::testing::TestParamInfo<TReadingCase>& I) { return std::string(I.param.Name); });

// A plain TEST can use this suite name although a fixture class bears it too: the parameterised
// tests run under "Cases/TypeBodyReading", so the two kinds do not meet in one suite, which
// GoogleTest would reject.
TEST(TypeBodyReading, IncludeFileInABodyIsPartOfTheBody)
{
    const std::string Source =
        "type\n  TObj = class\n  public\n    FFirst: Integer;\n    {$I INC.INC}\n    procedure Last;\n"
        "  end;\n  TAfter = Integer;\n";
    // The comment goes with Draw in both readings. FSize, which follows the routine, shows whether
    // the body is still open: the extended reading makes it a field of TObj, while the specified
    // dump has no line for it.
    const std::string Include = "{ Drawn. }\nprocedure Draw;\nFSize: Integer;\n";
    EXPECT_EQ("type TAfter = Integer\ntype TObj class\n  field FFirst: Integer\n  field FSize: Integer\n"
              "  procedure Draw {Drawn.}\n  procedure Last\n",
              Read(Source, true, Include));
    // The specified reading reads it as a continuation of the type section, which its first
    // routine ends.
    EXPECT_EQ("routine procedure Draw {Drawn.}\ntype TAfter = Integer\ntype TObj class\n  field FFirst: Integer\n"
              "  procedure Last\n",
              Read(Source, false, Include));
    // A body that ends in the include file leaves the rest of it to the unit.
    EXPECT_EQ("type TNext = Byte\ntype TObj class\n  procedure Draw {Drawn.}\n  procedure Last\n",
              Read("type\n  TObj = class\n    procedure Last;\n    {$I INC.INC}\n", true,
                   "{ Drawn. }\nprocedure Draw;\nend;\nTNext = Byte;\n"));
}

/// The RTF that the probe templates give for U.PAS with Interface after "unit U; interface",
/// read the extended way or not, at the given scope, with the credits marked; member pages
/// show their declaration only.
std::string Topics(const std::string& Interface, bool Extended, TLevel Scope = lvPublic)
{
    // Dir has to be declared before Chdir, which is built from its path. Locals are destroyed in
    // reverse order, so Chdir is also gone before the folder's object is.
    TempDir Dir;
    ScopedChdir Chdir(Dir.Path());
    // The text given is wrapped into a complete unit with CR LF line ends, so callers pass
    // declarations alone and can leave out the last line end.
    Dir.Write("U.PAS", Crlf("unit U;\ninterface\n" + Interface + "\nimplementation\nend.\n"));
    TRecordingProject Project;
    // The defaults are set first so that the choices made after them stand. The reading has to be
    // chosen before AddUnit, because that is where the source is read; Build then writes OUT.RTF
    // from the result.
    SetDefaultOptions(Project);
    Project.FOptions.Extended = Extended;
    Project.SetScope(Scope);
    // The templates echo their placeholders in brackets and parentheses, so a test can look for
    // the exact names and jump ids that a page was given. The operator + of TVec, for example,
    // gets the page "[MethodPage TVec_Add]" and the list entry "(item Add TVec Add)".
    typestest::AddTemplates(
        Project, {{"PropertyPage", {"[PropertyPage ##TypeName## ##PropertyName##]", "decl=##PropertyDeclaration##"}},
                  {"MethodPage", {"[MethodPage ##MethodJumpName##]", "decl=##MethodDeclaration##"}},
                  {"TypeListItem", {"(item ##ItemName## ##TypeName## ##ItemJumpName##)"}},
                  {"TypeJump", {"[TypeJump ##TypeName##]"}}});
    Project.AddUnit("U.PAS");
    Project.Build("OUT");
    // The mark stands at the end of a page, so it also serves the tests as a place to stop: a
    // declaration followed directly by "[credit]" is known to be complete.
    return typestest::MarkCredits(Dir.Read("OUT.RTF"));
}

using typestest::Section;

TEST(TypeBodyTopics, RecordPageShowsItsFieldsInSourceOrderWithTheirDescriptionsAndItsVariantPart)
{
    // Zeta stands before Alpha so that source order and order by name give different pages. The
    // inner variant part has no tag name, unlike the outer one, which covers both forms of case.
    // Hidden is marked with {!#NV}, which keeps it off the page in the extended reading, and Alpha
    // and Beta share one declaration but get a line each.
    const std::string Source =
        "type\n  TRec = record\n    { Last name. }\n    Zeta: Integer;\n    Alpha, Beta: Byte;\n"
        "    {!#NV} Hidden: Byte;\n    case Tag: Word of\n      0, 1: ({ Number. } I: Integer);\n"
        "      2: (case Boolean of True: (Q: Byte))\n  end;";
    // Depth is shown by the number of tab groups in front of a line: one for a field or for "case
    // Tag", two for a label, three for what is inside its parentheses. Q lies in a variant part
    // within another and so gets five. A description follows its field after a further tab, in
    // italics.
    EXPECT_EQ("decl=type TRec = record \\par\r\n"
              "{\\plain\\fs16\\tab }Zeta: Integer{\\plain\\fs16\\tab }{\\i Last name.}\\par "
              "{\\plain\\fs16\\tab }Alpha: Byte\\par {\\plain\\fs16\\tab }Beta: Byte\\par "
              "{\\plain\\fs16\\tab }case Tag: Word of\\par "
              "{\\plain\\fs16\\tab }{\\plain\\fs16\\tab }0, 1: (\\par "
              "{\\plain\\fs16\\tab }{\\plain\\fs16\\tab }{\\plain\\fs16\\tab }I: Integer"
              "{\\plain\\fs16\\tab }{\\i Number.}\\par "
              "{\\plain\\fs16\\tab }{\\plain\\fs16\\tab })\\par "
              "{\\plain\\fs16\\tab }{\\plain\\fs16\\tab }2: (\\par "
              "{\\plain\\fs16\\tab }{\\plain\\fs16\\tab }{\\plain\\fs16\\tab }case Boolean of\\par "
              "{\\plain\\fs16\\tab }{\\plain\\fs16\\tab }{\\plain\\fs16\\tab }{\\plain\\fs16\\tab }True: (\\par "
              "{\\plain\\fs16\\tab }{\\plain\\fs16\\tab }{\\plain\\fs16\\tab }{\\plain\\fs16\\tab }"
              "{\\plain\\fs16\\tab }Q: Byte\\par "
              "{\\plain\\fs16\\tab }{\\plain\\fs16\\tab }{\\plain\\fs16\\tab }{\\plain\\fs16\\tab })\\par "
              "{\\plain\\fs16\\tab }{\\plain\\fs16\\tab })\\par end;\\par \r\n",
              Section(Topics(Source, true), "decl=type TRec", "desc="));
    // A record declared again shows the layout of its last declaration, once.
    EXPECT_EQ("decl=type TRec = record \\par\r\n{\\plain\\fs16\\tab }B: Byte\\par end;\\par \r\n",
              Section(Topics("type\n  TRec = record A: Byte; end;\n  TRec = record B: Byte; end;", true),
                      "decl=type TRec", "desc="));
    // The specified reading lists every field before the variant part, hidden or not, by name.
    EXPECT_EQ("decl=type TRec = record \\par\r\n{\\plain\\fs16\\tab }Alpha: Byte\\par "
              "{\\plain\\fs16\\tab }Hidden: Byte\\par {\\plain\\fs16\\tab }Zeta: Integer\\par end;\\par \r\n",
              Section(Topics(Source, false), "decl=type TRec", "desc="));
}

TEST(TypeBodyTopics, AdvancedRecordListsAndDocumentsItsMethodsAndPropertiesAsAClassDoes)
{
    // FX is private and the scope is public, so the record's declaration shows Y alone, although
    // the property X that reads FX has a page of its own.
    const std::string Rtf = Topics("type\n  TVec = record\n  private\n    FX: Double;\n  public\n    Y: Double;\n"
                                   "    class operator +(const A, B: TVec): TVec;\n    function Length: Double;\n"
                                   "    property X: Double read FX;\n  end;",
                                   true);
    // A field of a record appears in its declaration but not in the properties list, which holds
    // just X. In the banner, "pop" marks a list that has entries and "nojump" one that has none,
    // as for the events here. A link is written as its text, a bar and its target, followed by a
    // line end, which is why the operator's declaration is spread over several lines.
    EXPECT_EQ("[TypePage U TVec]\r\n"
              "decl=type TVec = record \\par\r\n{\\plain\\fs16\\tab }Y: Double\\par end;\\par \r\n"
              "desc=\r\n"
              "[TypeBanner](pop U TVec Properties Properties)\r\n"
              "|(pop U TVec Methods Methods)\r\n"
              "|(nojump U TVec Events Events)\r\n\r\n"
              "[credit]\r\n"
              "[PropertiesList U TVec]\r\n(local U TVec)\r\n\r\n(item X TVec X)\r\n\r\n"
              "[MethodsList U TVec]\r\n(local U TVec)\r\n\r\n(item Add TVec Add)\r\n\r\n"
              "(item Length TVec Length)\r\n\r\n"
              "[PropertyPage TVec X]\r\ndecl=property X: Double read FX;\r\n[credit]\r\n"
              "[MethodPage TVec_Add]\r\n"
              "decl=class operator +(const A, B: <TVec|Type_U_TVec>\r\n): <TVec|Type_U_TVec>\r\n;\r\n[credit]\r\n"
              "[MethodPage TVec_Length]\r\ndecl=function Length: Double;\r\n[credit]\r\n",
              Section(Rtf, "[TypePage U TVec]", "[UnitPage"));
    // A plain record keeps its page alone, in both readings.
    for (const bool Extended : {true, false})
        EXPECT_EQ("[TypePage U TPlain]\r\ndecl=type TPlain = record \\par\r\n{\\plain\\fs16\\tab }X: Byte\\par "
                  "end;\\par \r\ndesc=\r\n[credit]\r\n",
                  Section(Topics("type\n  TPlain = record\n    X: Byte;\n  end;", Extended), "[TypePage", "[UnitPage"));
}

TEST(TypeBodyTopics, LinksReachMembersWithTopicsAndNestedTypesByTheirOwnNames)
{
    // A record's field has no topic of its own: a name that would link to it links to what
    // the unit declares under that name.
    const std::string Rtf =
        Topics("type\n  TRec = record\n  type\n    TCell = Byte;\n  public\n    { A TCell, see Len and Count. }\n"
               "    Count: TCell;\n    function Len: Integer;\n  end;\nvar\n  Count: Integer;",
               true);
    // The link keeps the short text TCell while its target carries the full name TRec.TCell. Len
    // leads to the method's topic. Count is a field of the record as well as a variable of the
    // unit, and the link goes to the variable.
    EXPECT_NE(std::string::npos, Rtf.find("Count: <TCell|Type_U_TRec.TCell>\r\n{\\plain\\fs16\\tab }{\\i A "
                                          "<TCell|Type_U_TRec.TCell>\r\n, see <Len|Method_U_TRec_Len>\r\n and "
                                          "<Count|Variable_U_Count>\r\n.}"))
        << Rtf;
}

TEST(TypeBodyTopics, NestedTypesAreListedAfterTheirOuterTypeAndShownWithIt)
{
    // TOuterEnd begins with the outer type's name, so it checks that the nested types come
    // directly after TOuter and not somewhere behind its namesakes. TSecret is nested in a private
    // section, and THidden is marked as hidden with a public type inside it.
    const std::string Source =
        "type\n  TOuter = class\n  public type\n    TInner = class\n    type\n      TDeep = Integer;\n"
        "    end;\n  private type\n    TSecret = Byte;\n  end;\n  TOuterEnd = Integer;\n  {!#NV}\n  THidden = class\n"
        "  public type\n    TGone = Integer;\n  end;";
    const std::string Page = Section(Topics(Source, true), "[UnitPage", "[credit]");
    // At the public scope TSecret is left out. TGone is missing although its own section is
    // public, because the type around it is hidden. The depth of nesting shows in the names, down
    // to TOuter.TInner.TDeep.
    EXPECT_EQ("[UnitPage U]\r\n[TypeJump TOuter]\r\n[TypeJump TOuter.TInner]\r\n[TypeJump TOuter.TInner.TDeep]\r\n"
              "[TypeJump TOuterEnd]\r\n",
              Page);
    // At the private scope the same source lists TSecret, under its full name. This shows that the
    // scope kept it out above and not a failure to read it.
    EXPECT_NE(std::string::npos,
              Section(Topics(Source, true, lvPrivate), "[UnitPage", "[credit]").find("[TypeJump TOuter.TSecret]"));
    EXPECT_EQ("[UnitPage U]\r\n[TypeJump TOuter]\r\n[TypeJump TOuterEnd]\r\n[TypeJump TSecret]\r\n",
              Section(Topics(Source, false), "[UnitPage", "[credit]"))
        << "the specified reading knows no nested types: its body ends at the first one's end";
}

TEST(TypeBodyTopics, HelperNamesTheTypeItHelps)
{
    // The three helpers cover a helper without an ancestor, one that extends another helper, and
    // one for a type that this unit does not declare.
    const std::string Rtf =
        Topics("type\n  TBase = class end;\n  TBaseHelper = class helper for TBase\n    procedure Run;\n  end;\n"
               "  TMore = class helper(TBaseHelper) for TBase end;\n  TArr = record helper for TArray<Byte> end;",
               true);
    // The banner shows that a helper gets the lists of a class: it declares Run, so its methods
    // can be opened, while the properties have nothing to jump to.
    EXPECT_NE(std::string::npos, Rtf.find("decl=type TBaseHelper = class helper for <TBase|Type_U_TBase>\r\n;\r\n"
                                          "desc=\r\n[TypeBanner](nojump U TBaseHelper Properties Properties)\r\n"
                                          "|(pop U TBaseHelper Methods Methods)"))
        << Rtf;
    // Both names in the header are links, the ancestor in parentheses and the helped type after
    // "for".
    EXPECT_NE(std::string::npos, Rtf.find("decl=type TMore = class helper(<TBaseHelper|Type_U_TBaseHelper>\r\n) for "
                                          "<TBase|Type_U_TBase>\r\n;"))
        << Rtf;
    // The unit declares no TArray, so the name stays plain text, and its type argument is kept
    // with it.
    EXPECT_NE(std::string::npos, Rtf.find("decl=type TArr = record helper for TArray<Byte>;")) << Rtf;
}

TEST(TypeBodyTopics, MembersShowHowTheyAreDeclared)
{
    // Last stands on a line of its own without "class var" and still belongs to that section,
    // whereas Plain, after a routine and a property, is an ordinary field. The search text ends
    // with the line end and the credit, so a declaration with anything more behind it would not
    // match.
    const std::string Rtf = Topics("type\n  TObj = class\n  const\n    Max = 10;\n    Typed: Integer = 5;\n  public\n"
                                   "    class var Count, Other: Integer;\n      Last: Byte;\n"
                                   "    class function Make<T>: TObj; static;\n    class constructor Create;\n"
                                   "    class property Total: Integer read Count;\n    Plain: Byte;\n  end;",
                                   true);
    // A class var section holds every field up to the next member of another kind.
    for (const char* Declaration :
         {"decl=Max = 10;", "decl=Typed: Integer = 5;", "decl=class var Count: Integer;",
          "decl=class var Other: Integer;", "decl=class var Last: Byte;", "decl=Plain: Byte;",
          "decl=class function Make<T>: <TObj|Type_U_TObj>\r\n; static;", "decl=class constructor Create;",
          "decl=class property Total: Integer read <Count|Property_U_TObj_Count>\r\n;"})
        EXPECT_NE(std::string::npos, Rtf.find(std::string(Declaration) + "\r\n[credit]")) << Declaration << "\n" << Rtf;
}

TEST(TypeBodyTopics, RedeclaredMemberIsListedOnceAsTheTypesOwn)
{
    // TChild overrides Draw without parameters and names Color again without a type. The base also
    // has an overload of Draw, which the child leaves alone, so hiding by name alone would give a
    // different list from hiding by declaration.
    const std::string Source =
        "type\n  TBase = class\n  public\n    procedure Draw; virtual;\n    procedure Draw(X: Integer); overload;\n"
        "    procedure Keep;\n    property Color: Integer read FColor;\n  end;\n"
        "  TChild = class(TBase)\n  public\n    procedure Draw; override;\n    property Color;\n  end;";
    const std::string Extended = Topics(Source, true);
    // The override takes the place of the base's first Draw, while Draw.2 is still inherited and
    // stands under the base with Keep. With "[" as its end, Section cuts the topic off at the next
    // bracketed page; the bracket that opens the start text is not taken for it.
    EXPECT_EQ("[MethodsList U TChild]\r\n(local U TChild)\r\n\r\n(item Draw TChild Draw)\r\n\r\n"
              "(remote U TBase)\r\n\r\n(item Draw TBase Draw.2)\r\n\r\n(item Keep TBase Keep)\r\n\r\n",
              Section(Extended, "[MethodsList U TChild]", "["));
    // Color was the base's one property, so with it gone the heading "(remote U TBase)" is left
    // out too.
    EXPECT_EQ("[PropertiesList U TChild]\r\n(local U TChild)\r\n\r\n(item Color TChild Color)\r\n\r\n",
              Section(Extended, "[PropertiesList U TChild]", "["));
    // The base's own lists keep every member, also after the child has been written.
    EXPECT_EQ("[MethodsList U TBase]\r\n(local U TBase)\r\n\r\n(item Draw TBase Draw)\r\n\r\n"
              "(item Draw TBase Draw.2)\r\n\r\n(item Keep TBase Keep)\r\n\r\n",
              Section(Extended, "[MethodsList U TBase]", "["));
    EXPECT_EQ("[PropertiesList U TChild]\r\n(local U TChild)\r\n\r\n(item Color TChild Color)\r\n\r\n"
              "(remote U TBase)\r\n\r\n(item Color TBase Color)\r\n\r\n",
              Section(Topics(Source, false), "[PropertiesList U TChild]", "["))
        << "the specified reading lists the ancestor's member too";
}

/// A class header form and what the extended reading makes of it: the declaration its
/// page shows, and its methods list topic, own members and inherited ones.
struct THeaderCase {
    // Serves as the test's name and, through PrintTo, as the printed form of the parameter.
    const char* Name;
    // The header alone, without "type", body or end; the test adds those. It has to start with the
    // type's name followed by a blank, since the name is cut from it.
    const char* Declaration;
    // What stands after "decl=" on the type's page, links included, up to and without the last
    // line end.
    const char* Shown;
    // The whole topic and not a part of it. The type's own members follow "(local ...)", and those
    // of an ancestor follow a "(remote ...)" line that names its unit and type.
    const char* MethodsList;
};

/// Ancestors for the header cases: an interface with an ancestor of its own, a class, a
/// generic class and an object.
const char* const HeaderBases =
    "type\n  IBase = interface\n    procedure Paint;\n  end;\n  IChild = interface(IBase)\n    procedure Extra;\n"
    "  end;\n  TBase = class\n  public\n    procedure MoveBy(D: Integer);\n  end;\n  TList<T> = class\n"
    "  public\n    procedure Add(X: T);\n  end;\n  TBaseObj = object\n    procedure Reset;\n  end;\n";

// Line breaks within a header are closed up: the ancestor list spread over four lines is shown on
// one, and the qualifier "U." stays as plain text in front of the link. For TList<Integer> the
// link covers TList alone, the type argument following as text, and Add is inherited from the
// generic class. ILeaf shows that ancestors are followed upwards, as it lists Extra from IChild
// and then Paint from IBase.
const THeaderCase HeaderCases[] = {
    // The first name is the ancestor, the names after it the interfaces the class implements.
    {"AncestorAndInterfaces", "TLeaf = class(TBase, IBase, IChild)",
     "type TLeaf = class(<TBase|Type_U_TBase>\r\n, <IBase|Type_U_IBase>\r\n, <IChild|Type_U_IChild>\r\n);",
     "[MethodsList U TLeaf]\r\n(local U TLeaf)\r\n\r\n(item Own TLeaf Own)\r\n\r\n(remote U TBase)\r\n\r\n"
     "(item MoveBy TBase MoveBy)\r\n\r\n"},
    {"QualifiedAncestorOverLines", "TLeaf = class(\n    U.TBase,\n    IBase\n  )",
     "type TLeaf = class(U.<TBase|Type_U_TBase>\r\n, <IBase|Type_U_IBase>\r\n);",
     "[MethodsList U TLeaf]\r\n(local U TLeaf)\r\n\r\n(item Own TLeaf Own)\r\n\r\n(remote U TBase)\r\n\r\n"
     "(item MoveBy TBase MoveBy)\r\n\r\n"},
    {"Sealed", "TLeaf = class sealed(TBase, IBase)",
     "type TLeaf = class sealed(<TBase|Type_U_TBase>\r\n, <IBase|Type_U_IBase>\r\n);",
     "[MethodsList U TLeaf]\r\n(local U TLeaf)\r\n\r\n(item Own TLeaf Own)\r\n\r\n(remote U TBase)\r\n\r\n"
     "(item MoveBy TBase MoveBy)\r\n\r\n"},
    {"Abstract", "TLeaf = class abstract(TBase)", "type TLeaf = class abstract(<TBase|Type_U_TBase>\r\n);",
     "[MethodsList U TLeaf]\r\n(local U TLeaf)\r\n\r\n(item Own TLeaf Own)\r\n\r\n(remote U TBase)\r\n\r\n"
     "(item MoveBy TBase MoveBy)\r\n\r\n"},
    {"SealedWithoutAncestor", "TLeaf = class sealed", "type TLeaf = class sealed;",
     "[MethodsList U TLeaf]\r\n(local U TLeaf)\r\n\r\n(item Own TLeaf Own)\r\n\r\n"},
    {"GenericAncestorAndInterface", "TLeaf = class(TList<Integer>, IBase)",
     "type TLeaf = class(<TList|Type_U_TList>\r\n<Integer>, <IBase|Type_U_IBase>\r\n);",
     "[MethodsList U TLeaf]\r\n(local U TLeaf)\r\n\r\n(item Own TLeaf Own)\r\n\r\n(remote U TList)\r\n\r\n"
     "(item Add TList Add)\r\n\r\n"},
    {"Object", "TLeaf = object(TBaseObj)", "type TLeaf = object(<TBaseObj|Type_U_TBaseObj>\r\n);",
     "[MethodsList U TLeaf]\r\n(local U TLeaf)\r\n\r\n(item Own TLeaf Own)\r\n\r\n(remote U TBaseObj)\r\n\r\n"
     "(item Reset TBaseObj Reset)\r\n\r\n"},
    {"PackedClass", "TLeaf = packed class(TBase)", "type TLeaf = packed class(<TBase|Type_U_TBase>\r\n);",
     "[MethodsList U TLeaf]\r\n(local U TLeaf)\r\n\r\n(item Own TLeaf Own)\r\n\r\n(remote U TBase)\r\n\r\n"
     "(item MoveBy TBase MoveBy)\r\n\r\n"},
    // An interface keeps its ancestor, whose members it inherits.
    {"InterfaceAncestor", "ILeaf = interface(IChild)", "type ILeaf = interface(<IChild|Type_U_IChild>\r\n);",
     "[MethodsList U ILeaf]\r\n(local U ILeaf)\r\n\r\n(item Own ILeaf Own)\r\n\r\n(remote U IChild)\r\n\r\n"
     "(item Extra IChild Extra)\r\n\r\n(remote U IBase)\r\n\r\n(item Paint IBase Paint)\r\n\r\n"},
    // An interface named first is no ancestor of a class: its members are not inherited.
    {"InterfaceNamedFirst", "TLeaf = class(IBase)", "type TLeaf = class(<IBase|Type_U_IBase>\r\n);",
     "[MethodsList U TLeaf]\r\n(local U TLeaf)\r\n\r\n(item Own TLeaf Own)\r\n\r\n"},
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the struct. Without it the parameter would be printed as raw bytes, here the values of four
// pointers, which can differ from one run to the next.
void PrintTo(const THeaderCase& C, std::ostream* Os) { *Os << C.Name; }

class ClassHeaderTopics : public ::testing::TestWithParam<THeaderCase> {};

TEST_P(ClassHeaderTopics, ShowTheHeaderAsWrittenAndInheritFromTheAncestorOnly)
{
    const THeaderCase& C = GetParam();
    // Takes the text up to the first blank, so "TLeaf = class(TBase)" gives TLeaf and the
    // interface case gives ILeaf.
    const std::string Name = std::string(C.Declaration).substr(0, std::string(C.Declaration).find(' '));
    // The bases are declared in front of the header, so the ancestors are known when it is read.
    // Own gives the type a member of its own, and with it a "(local ...)" part in its methods
    // list.
    const std::string Rtf =
        Topics(std::string(HeaderBases) + "  " + C.Declaration + "\n  public\n    procedure Own;\n  end;", true);
    // The line end behind the expected text makes sure that nothing more follows the header's
    // semicolon.
    EXPECT_NE(std::string::npos, Rtf.find("decl=" + std::string(C.Shown) + "\r\n")) << Rtf;
    // Compared whole, so an inherited member that should not be there fails the test as surely as
    // a missing one. This is how the cases with interfaces show that Paint and Extra do not reach
    // a class.
    EXPECT_EQ(C.MethodsList, Section(Rtf, "[MethodsList U " + Name + "]", "["));
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassHeaderTopics, ::testing::ValuesIn(HeaderCases),
                         [](const ::testing::TestParamInfo<THeaderCase>& I) { return std::string(I.param.Name); });

TEST(ClassHeaderTopics, KindWordsAreShownAndMembersNamedLikeThemStayMembers)
{
    // In TFld the words sealed and abstract are field names, with a section word between them and
    // "class". The source has them in the reverse of their order by name, which is the order the
    // list below gives them in.
    const std::string Source =
        "type\n  TPk = packed record\n    A: Byte;\n  end;\n  TBp = bitpacked record\n    B: Byte;\n"
        "  end;\n  TFld = class\n  public\n    sealed: Integer;\n    abstract: Boolean;\n  end;";
    const std::string Extended = Topics(Source, true);
    EXPECT_NE(std::string::npos, Extended.find("decl=type TPk = packed record \\par\r\n")) << Extended;
    EXPECT_NE(std::string::npos, Extended.find("decl=type TBp = bitpacked record \\par\r\n")) << Extended;
    // No modifier may be taken from the fields: the header is "class" and nothing else.
    EXPECT_NE(std::string::npos, Extended.find("decl=type TFld = class;\r\n")) << Extended;
    EXPECT_EQ("[PropertiesList U TFld]\r\n(local U TFld)\r\n\r\n(item abstract TFld abstract)\r\n\r\n"
              "(item sealed TFld sealed)\r\n\r\n",
              Section(Extended, "[PropertiesList U TFld]", "["));
    // The specified reading accepts both words but leaves them out of the declaration.
    const std::string Specified = Topics(Source, false);
    EXPECT_NE(std::string::npos, Specified.find("decl=type TPk = record \\par\r\n")) << Specified;
    EXPECT_NE(std::string::npos, Specified.find("decl=type TBp = record \\par\r\n")) << Specified;
}

TEST(ClassHeaderTopics, AClassInheritsNoFieldsOfARecordNamedLikeItsAncestor)
{
    // The class's real ancestor is a class of a unit not read; the record of that name in
    // another unit is none, and its fields have no topics to jump to.
    for (const bool Extended : {true, false}) {
        // The folder and the project are made anew for both readings, so the second one can
        // neither read the first one's OUT.RTF nor find its units already added.
        TempDir Dir;
        ScopedChdir Chdir(Dir.Path());
        // TRect is a record here, while TFrame in the other unit names TRect as the ancestor of a
        // class. The uses clause makes the name reachable, so the kind of type has to decide.
        Dir.Write("A.PAS", Crlf("unit A;\ninterface\ntype\n  TRect = record\n    Left, Top: Integer;\n  end;\n"
                                "implementation\nend.\n"));
        Dir.Write("B.PAS", Crlf("unit B;\ninterface\nuses A;\ntype\n  TFrame = class(TRect)\n  public\n"
                                "    Width: Integer;\n  end;\nimplementation\nend.\n"));
        TRecordingProject Project;
        SetDefaultOptions(Project);
        Project.FOptions.Extended = Extended;
        typestest::AddTemplates(Project, {{"TypeListItem", {"(item ##ItemName## ##TypeName## ##ItemJumpName##)"}}});
        // The unit with the record goes first, so TRect is already in the project when the class
        // that names it is read.
        Project.AddUnit("A.PAS");
        Project.AddUnit("B.PAS");
        Project.Build("OUT");
        // Cut at the next bracketed page, so in the extended reading the comparison covers the
        // whole list and a "(remote ...)" part after Width would show up.
        const std::string List = Section(Dir.Read("OUT.RTF"), "[PropertiesList B TFrame]", "[");
        if (Extended)
            EXPECT_EQ("[PropertiesList B TFrame]\r\n(local B TFrame)\r\n\r\n(item Width TFrame Width)\r\n\r\n", List);
        else
            EXPECT_NE(std::string::npos, List.find("(remote A TRect)\r\n\r\n(item Left TRect Left)"))
                << "the specified reading inherits them\n"
                << List;
    }
}

TEST(ClassHeaderTopics, ReintroduceHidesTheAncestorsNamesakes)
{
    // Three ways of hiding are set up. Create in TChild has other parameters than the one in TBase
    // and still hides it, since it is reintroduced without overload. Step is reintroduced with
    // overload. Run in TGrand stands for two base methods of that name, and its reintroduce comes
    // after another directive, so the word has to be found at any place among them.
    const std::string Source =
        "type\n  TBase = class\n  public\n    constructor Create;\n    procedure Run;\n    procedure Run(X: Integer); "
        "overload;\n"
        "    procedure Step;\n  end;\n  TChild = class(TBase)\n  public\n    constructor Create(A: Integer); "
        "reintroduce;\n"
        "    procedure Step(N: Integer); reintroduce; overload;\n  end;\n  TGrand = class(TChild)\n  public\n"
        "    procedure Run(const S: string); virtual; reintroduce;\n  end;";
    // In the list of TGrand, Run hides both Run and Run.2 of the base. TBase.Create is missing
    // there although TGrand declares no constructor, because TChild already hid it, and Step is
    // listed twice, once under TChild and once under TBase.
    const std::string Extended = Topics(Source, true);
    // With overload the ancestor's namesake stays beside it.
    EXPECT_EQ("[MethodsList U TChild]\r\n(local U TChild)\r\n\r\n(item Create TChild Create)\r\n\r\n"
              "(item Step TChild Step)\r\n\r\n(remote U TBase)\r\n\r\n(item Run TBase Run)\r\n\r\n"
              "(item Run TBase Run.2)\r\n\r\n(item Step TBase Step)\r\n\r\n",
              Section(Extended, "[MethodsList U TChild]", "["));
    // What a type between hides stays hidden further down.
    EXPECT_EQ("[MethodsList U TGrand]\r\n(local U TGrand)\r\n\r\n(item Run TGrand Run)\r\n\r\n"
              "(remote U TChild)\r\n\r\n(item Create TChild Create)\r\n\r\n(item Step TChild Step)\r\n\r\n"
              "(remote U TBase)\r\n\r\n(item Step TBase Step)\r\n\r\n",
              Section(Extended, "[MethodsList U TGrand]", "["));
    EXPECT_NE(std::string::npos,
              Section(Topics(Source, false), "[MethodsList U TChild]", "[").find("(item Create TBase Create)"))
        << "the specified reading lists the ancestor's namesake too";
}

} // namespace
