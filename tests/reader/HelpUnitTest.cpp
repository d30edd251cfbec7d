/*
 * Checks how Pascal source becomes registered constants, variables, routines and types: which
 * comment becomes which description, which words count as names, and how sections, include files
 * and brackets are followed. Most tests build a TUnitFixture, write a short source into its
 * folder, parse it and look up results by path strings such as "const A". Table cases are put
 * behind Head, so each starts in the interface part of unit U. The bracket and section tests feed
 * a TmPasParser directly, because they check the state in which the reader leaves it. The last
 * test covers nested notices.
 */
#include "console/Holders.h"
#include "support/TestSupport.h"
#include "support/WriterCalls.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

/// A folder with unit files, a project with the default options, and the parsed unit.
struct TUnitFixture {
    TUnitFixture() : Chdir(Dir.Path())
    {
        // Options go in before anything is parsed, because a reader is handed its options when it
        // is constructed. A test may still switch a single one before it calls Parse, as the
        // RequireComment tests do.
        SetDefaultOptions(Project);
        AddProbeTemplates(Project);
    }

    /// Writes Source (LF line ends, as AddUnit converts them) as U.PAS and parses it.
    THelpUnit& Parse(const std::string& Source)
    {
        Dir.Write("U.PAS", Source);
        Unit = Project.AddUnit("U.PAS");
        EXPECT_NE(nullptr, Unit);
        return *Unit;
    }

    /// Parse through a reader of the fixture's own, whose state stays to be looked at.
    THelpUnit& Read(const std::string& Source)
    {
        Dir.Write("U.PAS", Source);
        Unit = Project.NewUnit("U.PAS");
        Project.RegisterUnit(Unit);
        Reader = std::make_unique<TUnitReader>(*Unit, Project.ReadOptions(*Unit));
        Reader->ReadFile("U.PAS");
        return *Unit;
    }

    /// The item a path names: "const A", "var A", "routine A", "type A" or "method T.A".
    THelpItem* Item(const std::string& Path)
    {
        // Splits at the first blank, so "method T.A" gives the kind "method" and the name "T.A".
        // Without a blank, find returns npos, and npos + 1 wraps to 0: kind and name are then both
        // the whole path.
        const size_t Blank = Path.find(' ');
        const std::string Kind = Path.substr(0, Blank);
        const std::string Name = Path.substr(Blank + 1);
        if (Kind == "const")
            return Unit->FindConst(Name);
        if (Kind == "var")
            return Unit->FindVar(Name);
        if (Kind == "routine")
            return Unit->FindMethod(Name);
        if (Kind == "type")
            return Unit->FindType(Name);
        // Any kind not matched above is taken as a method path. An unknown type gives null just
        // like an unknown method, so a caller cannot tell from the result which of the two was
        // missing.
        const size_t Point = Name.find('.');
        THelpType* Type = Unit->FindType(Name.substr(0, Point));
        return Type ? Type->FindMethod(Name.substr(Point + 1)) : nullptr;
    }

    /// The description of the item a path names, or "<none>" when there is no such item.
    std::string Description(const std::string& Path)
    {
        THelpItem* I = Item(Path);
        // Kept apart from the empty string: a case that expects "" is about a declaration that
        // exists without a description, and must fail when the declaration was not registered at
        // all.
        if (!I)
            return "<none>";
        if (auto* C = dynamic_cast<THelpConst*>(I))
            return C->FDescription.str();
        if (auto* V = dynamic_cast<THelpVar*>(I))
            return V->FDescription.str();
        if (auto* M = dynamic_cast<THelpMethod*>(I))
            return M->FDescription.str();
        // This cast is not tested for null because Item returns only the four kinds, and the other
        // three have been dealt with above. A new kind in Item needs its own branch here.
        return dynamic_cast<THelpType*>(I)->FDescription.str();
    }

    // Dir must stay declared before Chdir, which is constructed from its path. Members are
    // destroyed in reverse order, so Chdir also goes before the folder does.
    TempDir Dir;
    ScopedChdir Chdir;
    TRecordingProject Project;
    // The unit of the latest Parse or Read. Item uses it unchecked, so one of those calls has to
    // come first.
    THelpUnit* Unit = nullptr;
    // Filled by Read only and null after Parse; a test that looks at FInImplementation or FSection
    // must therefore call Read.
    std::unique_ptr<TUnitReader> Reader;
};

// One source and the description expected for one item in it. Path has the form that Item takes.
// An Expected of "" means that the item is there but undocumented.
struct TDescriptionCase {
    const char* Name;
    const char* Source;
    const char* Path;
    const char* Expected;
};

// Ends with a line break and leaves the text in the interface part; a case that needs the
// implementation part writes that keyword itself.
const char* const Head = "unit U;\ninterface\n";

// Which comment documents which declaration: the one written directly in front of it.
const TDescriptionCase DescriptionCases[] = {
    {"CommentAfterConstKeyword", "const\n  { The answer. }\n  Answer = 42;\n", "const Answer", "The answer."},
    {"CommentBeforeConstKeywordDocumentsNoConstant", "{ The answer. }\nconst Answer = 42;\n", "const Answer", ""},
    {"CommentBeforeSectionNeverReachesTheNextRoutine", "{ X. }\nconst A = 1;\nprocedure Foo;\n", "routine Foo", ""},
    {"CommentAfterLastConstantGoesToRoutine", "const A = 1;\n{ Foo it. }\nprocedure Foo;\n", "routine Foo", "Foo it."},
    {"CommentAfterClassGoesToRoutine",
     "type\n  T = class\n    procedure M;\n  end;\n{ Creates. }\nfunction CreateFoo: T;\n", "routine CreateFoo",
     "Creates."},
    {"CommentBetweenVariables", "var\n  A: Integer;\n  { Second. }\n  B: Integer;\n", "var B", "Second."},
    {"FirstVariableLeftUndocumented", "var\n  A: Integer;\n  { Second. }\n  B: Integer;\n", "var A", ""},
    {"CommentBeforeUsesIsStale", "{ Uses. }\nuses SysUtils;\nprocedure Foo;\n", "routine Foo", ""},
    {"RoutineAfterRoutineTakesCommentBetween", "procedure A;\n{ Bee. }\nprocedure B;\n", "routine B", "Bee."},
    {"CommentAcrossTheRoutineKeyword", "procedure { Odd. } Foo;\n", "routine Foo", "Odd."},
    {"FirstOfTwoCommentsIsReplaced", "{ One. }\n{ Two. }\nprocedure Foo;\n", "routine Foo", "Two."},
    {"ForwardTypeTakesSecondComment", "type\n  { Forward. }\n  T = class;\n  { Full. }\n  T = class\n  end;\n",
     "type T", "Full."},
    {"ForwardTypeEmptySecondCommentClears", "type\n  { Forward. }\n  T = class;\n  T = class\n  end;\n", "type T", ""},
    {"ImplementationCommentDocumentsRoutine",
     "procedure Foo;\nimplementation\n{ Does foo. }\nprocedure Foo;\nbegin\nend;\n", "routine Foo", "Does foo."},
    {"ImplementationEmptyCommentKeepsInterfaceText",
     "{ Iface. }\nprocedure Foo;\nimplementation\n{ }\nprocedure Foo;\nbegin\nend;\n", "routine Foo", "Iface."},
    {"ImplementationNoCommentKeepsInterfaceText",
     "{ Iface. }\nprocedure Foo;\nimplementation\nprocedure Foo;\nbegin\nend;\n", "routine Foo", "Iface."},
    {"CommentInBodyNeverDocumentsNextRoutine",
     "{ A. }\nprocedure A;\n{ B. }\nprocedure B;\nimplementation\nprocedure A;\nbegin\n  X := 1;\n  { Note. }\nend;\n"
     "procedure B;\nbegin\nend;\n",
     "routine B", "B."},
    {"CommentAtEndOfSectionBeforeImplementationIsStale",
     "{ Iface. }\nprocedure Foo;\nvar V: Integer;\n{ Stale. }\nimplementation\nprocedure Foo;\nbegin\nend;\n",
     "routine Foo", "Iface."},
    {"NilInCodeDoesNotEndTheReading",
     "procedure A;\nprocedure B;\nimplementation\nprocedure A;\nbegin\n  P := nil;\nend;\n{ After nil. }\n"
     "procedure B;\nbegin\nend;\n",
     "routine B", "After nil."},
    {"TypeMethodInImplementation",
     "type\n  TFoo = class\n    constructor Create(AOwner: TComponent);\n  end;\nimplementation\n{ Builds it. }\n"
     "constructor TFoo.Create(AOwner: TComponent);\nbegin\nend;\n",
     "method TFoo.Create", "Builds it."},
    {"ClassMethodCommentBeforeClassKeyword",
     "type\n  TFoo = class\n    class procedure Make;\n  end;\nimplementation\n{ Makes. }\nclass procedure TFoo.Make;\n"
     "begin\nend;\n",
     "method TFoo.Make", "Makes."},
    {"MissingTypeMethodThenNextRoutineStillDocumented",
     "type\n  TFoo = class\n  end;\nprocedure Bar;\nimplementation\n{ Lost. }\nprocedure TFoo.Missing;\nbegin\nend;\n"
     "{ Bars. }\nprocedure Bar;\nbegin\nend;\n",
     "routine Bar", "Bars."},
    {"TypeMethodNamedWithDirectiveWord",
     "type\n  TFoo = class\n    procedure Write;\n  end;\nimplementation\n{ Writes. }\nprocedure "
     "TFoo.Write;\nbegin\nend;\n",
     "method TFoo.Write", "Writes."},
    {"RoutineNamedWithDirectiveWordInImplementation",
     "procedure Register;\nimplementation\n{ Registers. }\nprocedure Register;\nbegin\nend;\n", "routine Register",
     "Registers."},
    {"RepeatedInterfaceHeadingReplacesDescription", "{ First. }\nprocedure Foo;\n{ Second. }\nprocedure Foo;\n",
     "routine Foo", "Second."},
};

// GoogleTest finds this overload through the argument's namespace and prints the case name;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const TDescriptionCase& C, std::ostream* Os) { *Os << C.Name; }

class HelpUnitDescription : public ::testing::TestWithParam<TDescriptionCase> {};

// The table holds two different rules for a declaration that comes twice. A second heading in the
// implementation part changes the description only if its comment has text: "{ Iface. }" survives
// both "{ }" and no comment. A full class declaration after its forward one replaces the
// description even with nothing, so "Forward." becomes "".
TEST_P(HelpUnitDescription, GoesToTheDeclarationItStandsBefore)
{
    TUnitFixture F;
    F.Parse(std::string(Head) + GetParam().Source);
    EXPECT_EQ(GetParam().Expected, F.Description(GetParam().Path));
}

// The case name becomes the last part of the test name, so it must be unique within the table and
// consist of letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Cases, HelpUnitDescription, ::testing::ValuesIn(DescriptionCases),
                         [](const ::testing::TestParamInfo<TDescriptionCase>& I) { return std::string(I.param.Name); });

// The implementation part may add to Foo but register nothing itself. The second comment replaces
// the text "Iface." with "Impl.", while directives pile up: DEBUG stands only in the first comment
// and is still present after the second has been applied.
TEST(HelpUnitImplementation, AddsNothingNewAndAppliesDirectivesInAddition)
{
    TUnitFixture F;
    THelpUnit& U =
        F.Read(std::string(Head) +
               "{!#CADEBUG Iface. }\nprocedure Foo;\nimplementation\n{!#S ! Impl. }\nprocedure Foo;\nbegin\nend;\n"
               "{ Helper. }\nprocedure Helper;\nbegin\nend;\nconst C = 1;\ntype T = Integer;\nvar V: Integer;\n");
    // Foo counts once although its heading is read twice; Helper has no interface heading and is
    // not counted.
    EXPECT_EQ(1, U.MethodCount());
    EXPECT_EQ(0, U.ConstCount());
    EXPECT_EQ(0, U.TypeCount());
    EXPECT_EQ(0, U.VarCount());
    THelpItem* Foo = F.Item("routine Foo");
    ASSERT_NE(nullptr, Foo);
    EXPECT_EQ("Impl.", F.Description("routine Foo"));
    EXPECT_TRUE(Foo->FStorage);
    EXPECT_TRUE(Foo->CompilerAdd().Contains("DEBUG"));
    EXPECT_TRUE(F.Reader->FInImplementation);
}

TEST(HelpUnitImplementation, FileWithoutImplementationIsReadToItsEnd)
{
    TUnitFixture F;
    // The body between the two headings is there to be passed over: reading must neither stop at
    // its "end" nor need an implementation keyword to reach B.
    THelpUnit& U = F.Read(std::string(Head) + "procedure A;\nbegin\nend;\nprocedure B;\n");
    EXPECT_FALSE(F.Reader->FInImplementation);
    EXPECT_NE(nullptr, U.FindMethod("B"));
}

// Directive words (name, index, read, write, register, ...) are ordinary names.
struct TNameCase {
    const char* Name;
    const char* Source;
    std::vector<const char*> Present;
    // Words of the source that must not be mistaken for declarations, such as a parameter, a value
    // or a type name. Count is listed here too: of "Read, Count: Integer" only the first name is
    // registered.
    std::vector<const char*> Absent;
};

const TNameCase NameCases[] = {
    {"ProcedureRegister", "procedure Register;\n", {"routine Register"}, {}},
    {"FunctionWriteWithParameters", "function Write(const S: string): Integer;\n", {"routine Write"}, {"routine S"}},
    {"ConstName", "const\n  Name = 'x';\n  Other = 2;\n", {"const Name", "const Other"}, {"const x"}},
    {"VarIndex", "var\n  Index: Integer;\n", {"var Index"}, {"var Integer"}},
    {"VarListStartingWithRead", "var\n  Read, Count: Integer;\n", {"var Read"}, {"var Count", "var Integer"}},
    {"TypeDefault", "type\n  Default = Integer;\n", {"type Default"}, {"type Integer"}},
    {"DirectiveAfterProceduralVariableIsNoVariable",
     "var\n  Hook: procedure; stdcall;\n  Next: Integer;\n",
     {"var Hook", "var Next"},
     {"var stdcall"}},
};

void PrintTo(const TNameCase& C, std::ostream* Os) { *Os << C.Name; }

class HelpUnitDirectiveName : public ::testing::TestWithParam<TNameCase> {};

TEST_P(HelpUnitDirectiveName, IsTakenAsName)
{
    TUnitFixture F;
    F.Parse(std::string(Head) + GetParam().Source);
    // Paths are checked with EXPECT and not ASSERT, so one wrong name does not hide the others;
    // the streamed path tells which one failed.
    for (const char* Path : GetParam().Present)
        EXPECT_NE(nullptr, F.Item(Path)) << Path;
    for (const char* Path : GetParam().Absent)
        EXPECT_EQ(nullptr, F.Item(Path)) << Path;
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpUnitDirectiveName, ::testing::ValuesIn(NameCases),
                         [](const ::testing::TestParamInfo<TNameCase>& I) { return std::string(I.param.Name); });

// To decide whether Name is a name, the reader has to look past a comment that spans two lines, up
// to the equals sign. If it did not return to the exact spot, the value of Name or the
// declarations after it would come out damaged, which is why B and Write are compared as well.
TEST(HelpUnitDirectiveName, LookAheadLeavesTheParserWhereItWas)
{
    TUnitFixture F;
    THelpUnit& U = F.Parse(std::string(Head) +
                           "const\n  Name { the\n  name } = 1;\n  B = 2;\nfunction Write(const S: string): Integer;\n");
    ASSERT_NE(nullptr, U.FindConst("Name"));
    // A value keeps its closing semicolon but not the blank after the equals sign: "= 1;" is held
    // as "1;".
    EXPECT_EQ("1;", U.FindConst("Name")->FValue);
    ASSERT_NE(nullptr, U.FindConst("B"));
    EXPECT_EQ("2;", U.FindConst("B")->FValue);
    ASSERT_NE(nullptr, U.FindMethod("Write"));
    // Parameters are held without their round brackets, and the result type without its semicolon.
    EXPECT_EQ("const S: string", U.FindMethod("Write")->FParameters);
    EXPECT_EQ("Integer", U.FindMethod("Write")->FResultType);
    EXPECT_EQ(mkFunction, U.FindMethod("Write")->FMethodKind);
}

TEST(HelpUnitRegister, NamesKindsAndRepeatedNames)
{
    TUnitFixture F;
    THelpUnit& U = F.Parse(std::string(Head) +
                           "constructor Make;\ndestructor Drop;\nprocedure Proc(var X: Integer; const Y: Integer);\n"
                           "const A = 1;\n  A = 2;\n");
    // The second A takes the place of the first instead of standing beside it: one constant, with
    // the value "2;". Looking it up as "a" also shows that case does not matter.
    EXPECT_EQ(1, U.ConstCount());
    EXPECT_EQ("2;", U.FindConst("a")->FValue);
    EXPECT_EQ(mkConstructor, U.FindMethod("Make")->FMethodKind);
    EXPECT_EQ(mkDestructor, U.FindMethod("Drop")->FMethodKind);
    EXPECT_EQ(mkProcedure, U.FindMethod("PROC")->FMethodKind);
    // The spelling of the declaration is kept, whatever spelling is used for the lookup.
    EXPECT_EQ("Proc", U.FindMethod("proc")->FMethodName);
    // A var or const inside a parameter list enters no section.
    EXPECT_EQ(0, U.VarCount());
    EXPECT_EQ(1, U.ConstCount());
}

// Each looked-up name but the missing one is declared in two kinds, so the order of the search
// decides: W is a constant and a variable, X a variable and a type, Y and Z a routine and a type.
// For W and X the kind that must win is declared last, which rules out that the first declaration
// simply wins.
TEST(HelpUnitRegister, FindItemAsksConstantsVariablesRoutinesThenTypes)
{
    TUnitFixture F;
    THelpUnit& U = F.Parse(
        std::string(Head) +
        "procedure Z;\nprocedure Y;\ntype\n  X = Integer;\n  Y = Integer;\n  Z = Integer;\nvar\n  X: Integer;\n  "
        "W: Integer;\nconst\n  W = 1;\n");
    EXPECT_EQ(U.FindConst("w"), U.FindItem("w"));
    EXPECT_EQ(U.FindVar("x"), U.FindItem("x"));
    EXPECT_EQ(U.FindMethod("y"), U.FindItem("y"));
    EXPECT_EQ(U.FindMethod("z"), U.FindItem("z"));
    // The type Z was registered as well; FindItem merely reaches the routine first.
    EXPECT_NE(nullptr, U.FindType("z"));
    EXPECT_EQ(nullptr, U.FindItem("Missing"));
}

// Which option hides an undocumented item of which kind.
struct TRequireCase {
    const char* Name;
    // A pointer to member, so that a table row can pick which flag of TOptions the test switches
    // on.
    bool TOptions::*Option;
    const char* Source;
    const char* Path;
    bool Visible;
};

const TRequireCase RequireCases[] = {
    {"UndocumentedConstant", &TOptions::ConstRequireComment, "const A = 1;\n", "const A", false},
    {"DocumentedConstant", &TOptions::ConstRequireComment, "const\n  { Doc. }\n  A = 1;\n", "const A", true},
    {"UndocumentedVariable", &TOptions::VarRequireComment, "var A: Integer;\n", "var A", false},
    {"UndocumentedRoutine", &TOptions::MethodRequireComment, "procedure A;\n", "routine A", false},
    {"UndocumentedType", &TOptions::TypeRequireComment, "type A = Integer;\n", "type A", false},
    {"OtherKindsOptionDoesNotHide", &TOptions::VarRequireComment, "const A = 1;\n", "const A", true},
    {"ForceVisibleWordUndoesIt", &TOptions::ConstRequireComment, "const\n  {!#V}\n  A = 1;\n", "const A", true},
    {"DirectiveOnlyCommentStillHides", &TOptions::ConstRequireComment, "const\n  {!#2}\n  A = 1;\n", "const A", false},
    {"ImplementationCommentDoesNotUnhide", &TOptions::MethodRequireComment,
     "procedure A;\nimplementation\n{ Late. }\nprocedure A;\nbegin\nend;\n", "routine A", false},
    {"ImplementationForceVisibleUnhides", &TOptions::MethodRequireComment,
     "procedure A;\nimplementation\n{!#V Late. }\nprocedure A;\nbegin\nend;\n", "routine A", true},
};

void PrintTo(const TRequireCase& C, std::ostream* Os) { *Os << C.Name; }

class HelpUnitRequireComment : public ::testing::TestWithParam<TRequireCase> {};

// What counts is text in front of the interface heading. A comment holding only a directive, such
// as "{!#2}", leaves the item hidden, and so does ordinary text in the implementation part. The
// force-visible word "!#V" works in either part.
TEST_P(HelpUnitRequireComment, DecidesVisibility)
{
    TUnitFixture F;
    // Has to be set before Parse, since the reader works with the options it got at construction.
    F.Project.FOptions.*(GetParam().Option) = true;
    F.Parse(std::string(Head) + GetParam().Source);
    THelpItem* I = F.Item(GetParam().Path);
    // A hidden item is still registered; hiding changes its visibility, not its presence in the
    // unit.
    ASSERT_NE(nullptr, I);
    EXPECT_EQ(GetParam().Visible, IsVisible(*I));
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpUnitRequireComment, ::testing::ValuesIn(RequireCases),
                         [](const ::testing::TestParamInfo<TRequireCase>& I) { return std::string(I.param.Name); });

TEST(HelpUnitRequireComment, HiddenItemGetsNoTopicAndNoJump)
{
    TUnitFixture F;
    F.Project.FOptions.ConstRequireComment = true;
    F.Parse(std::string(Head) + "const\n  Bare = 1;\n  { Told. }\n  Told = 2;\n");
    // Told serves as the counterpart to Bare: its page and jump must appear, or the missing Bare
    // would prove nothing about hiding.
    F.Project.Build("OUT");
    const std::string Rtf = F.Dir.Read("OUT.RTF");
    EXPECT_NE(std::string::npos, Rtf.find("[ConstPage U Told]"));
    EXPECT_NE(std::string::npos, Rtf.find("[ConstJump U Told]"));
    // Searches for the bare name and not for a marker, so a trace of it anywhere in the output
    // fails the test.
    EXPECT_EQ(std::string::npos, Rtf.find("Bare"));
}

// Include files read inside a section go on with that section; one met after a section
// has ended starts outside any section.
TEST(HelpUnitInclude, InsideSectionsAndAfterThem)
{
    TUnitFixture F;
    F.Dir.Write("one.inc", "{ From one. }\nOne = 1;\n");
    F.Dir.Write("two.inc", "Two = 2;\n");
    F.Dir.Write("types.inc", "TInc = Integer;\n");
    // Read after "procedure Foo;" has ended the type section. "Stray = 3;" then belongs to no
    // section and is dropped, while the routine brings its own keyword and is registered.
    F.Dir.Write("after.inc", "Stray = 3;\nprocedure FromInclude;\n");
    THelpUnit& U = F.Read(std::string(Head) + "const\n  {$I one.inc}\n  {$I two.inc}\n  Three = 3;\n"
                                              "type\n  {$INCLUDE types.inc}\n  TOwn = Integer;\n"
                                              "procedure Foo;\n{$I after.inc}\n");
    EXPECT_EQ("From one.", F.Description("const One"));
    EXPECT_NE(nullptr, U.FindConst("Two"));
    EXPECT_NE(nullptr, U.FindConst("Three"));
    // One and Two from the include files, and Three from the unit: the const section was neither
    // closed nor restarted at a file boundary.
    EXPECT_EQ(3, U.ConstCount());
    EXPECT_NE(nullptr, U.FindType("TInc"));
    EXPECT_NE(nullptr, U.FindType("TOwn"));
    EXPECT_EQ(nullptr, U.FindItem("Stray"));
    EXPECT_NE(nullptr, U.FindMethod("FromInclude"));
    EXPECT_EQ(0, F.Reader->FSection);
    const std::string Messages = F.Project.MessageText();
    EXPECT_NE(std::string::npos, Messages.find("Adding include file: one.inc"));
    EXPECT_NE(std::string::npos, Messages.find("Adding include file: after.inc"));
}

// An include directive is written in the braces of a comment. It must not turn into the
// description of B, which directly follows it.
TEST(HelpUnitInclude, IncludeDirectlyBeforeDeclarationLeavesItUndocumented)
{
    TUnitFixture F;
    F.Dir.Write("a.inc", "A = 1;\n");
    F.Parse(std::string(Head) + "const\n  {$I a.inc}\n  B = 2;\n");
    EXPECT_EQ("", F.Description("const B"));
    EXPECT_NE(nullptr, F.Item("const A"));
}

TEST(HelpUnitParse, EveryCallNamesTheUnit)
{
    TUnitFixture F;
    F.Dir.Write("a.inc", "A = 1;\n");
    F.Parse(std::string(Head) + "const\n  {$I a.inc}\n");
    int Count = 0;
    for (const auto& M : F.Project.Messages)
        if (M.first == 4 && M.second == "Parsing unit file: U")
            ++Count;
    // One notice for U.PAS and one for a.inc; both carry the unit's name, not that of the included
    // file.
    EXPECT_EQ(2, Count);
}

// Stepping back must not count a bracket a second time (nor lose one): the counters stay
// true to the text read, which is what keeps "var" in a parameter list from opening a section.
struct TBracketCase {
    const char* Name;
    const char* Source;
};

const TBracketCase BracketCases[] = {
    {"RoutineNamedLikeTypeBracketAdjacent", "type T = Integer;\nprocedure T(var X: Integer);\n"},
    {"RoutineNamedLikeTypeBracketAfterBlank", "type T = Integer;\nprocedure T (var X: Integer);\n"},
    {"SectionEndsAfterParenComment", "const A = 1; (* c *)procedure P(var X: Integer);\n"},
    {"SectionEndsAtEndOfTextAfterParenComment", "const A = 1; (* c *)"},
};

void PrintTo(const TBracketCase& C, std::ostream* Os) { *Os << C.Name; }

class HelpUnitBrackets : public ::testing::TestWithParam<TBracketCase> {};

// A miscounted bracket would show in two ways: a counter that is not back at 0 at the end, or, if
// the parameter list seemed closed, "var X" being registered as a variable.
TEST_P(HelpUnitBrackets, CountedOnceWhenGoingBack)
{
    TRecordingProject P;
    SetDefaultOptions(P);
    auto* U = new THelpUnit(&P);
    U->FUnitName = "U";
    P.FUnits.Add(U->FUnitName, U);
    // This text does not pass through AddUnit, so the line ends are converted here. The named
    // string also keeps the pointer given to SetText valid during the parse.
    const std::string Text = Crlf(std::string(Head) + GetParam().Source);
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    TUnitReader(*U, P.ReadOptions(*U)).Parse(Parser);
    EXPECT_EQ(0, U->VarCount());
    EXPECT_EQ(0, Parser.FRoundCount);
    EXPECT_EQ(0, Parser.FSquareCount);
    // Without this check, a reader that stopped early could pass with zero counters.
    EXPECT_EQ(tokEndOfText, Parser.Kind());
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpUnitBrackets, ::testing::ValuesIn(BracketCases),
                         [](const ::testing::TestParamInfo<TBracketCase>& I) { return std::string(I.param.Name); });

TEST(HelpUnitSection, LeavesTheEndingKeywordForTheCaller)
{
    TRecordingProject P;
    SetDefaultOptions(P);
    auto* U = new THelpUnit(&P);
    P.FUnits.Add("U", U);
    const std::string Text = Crlf("const\n  A = 1; (* c *)procedure P;\n");
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    // ParseConstSection is entered with the parser standing on the section keyword, so the first
    // token is fetched here.
    Parser.Next();
    ASSERT_EQ(tokConst, Parser.Kind());
    TUnitReader(*U, P.ReadOptions(*U)).ParseConstSection(Parser);
    // Checked before the next token is read: neither the "(*" of the comment nor the step back
    // from "procedure" may leave a bracket counted.
    EXPECT_EQ(0, Parser.FRoundCount);
    Parser.Next();
    EXPECT_EQ(tokProcedure, Parser.Kind());
    EXPECT_EQ(1, U->ConstCount());
}

} // namespace

namespace {

// A receiver that reports a second declaration from inside its Notify: the text of the
// message it is handling must not change under it.
class TNestingProject : public THelpProject {
public:
    TNestingProject() : THelpProject(nullptr, false) {}
    void Notify(int32_t Level, const std::string& Message) override
    {
        if (TUnitReader* Inner = Nested) {
            // Cleared before the call, because the inner notice comes back into this same Notify
            // and would otherwise nest without end.
            Nested = nullptr;
            Inner->NotifyParsing("Inner: ", "Beta");
        }
        // Message is used only after the inner call has returned, so any change made to its text
        // meanwhile would be recorded. This also puts the inner message first in the list.
        Messages.push_back(std::to_string(Level) + " " + Message);
    }

    TUnitReader* Nested = nullptr;
    std::vector<std::string> Messages;
};

TEST(HelpUnitNotifyParsing, WholeMessagesFromOneOrTwoReadersAndWhenNested)
{
    TNestingProject Project;
    auto* Unit = new THelpUnit(&Project);
    auto* Other = new THelpUnit(&Project);
    TUnitReader Reader(*Unit, Project.ReadOptions(*Unit));
    TUnitReader OtherReader(*Other, Project.ReadOptions(*Other));

    // The nested message comes from the same reader, whose room is taken by the outer one.
    Project.Nested = &Reader;
    Reader.NotifyParsing("Outer: ", "Alpha");
    // Shorter than the message before it, so leftover characters from "Outer: Alpha" would show up
    // at its end.
    Reader.NotifyParsing("Again: ", "A");
    OtherReader.NotifyParsing("Loose: ", "L");
    const std::vector<std::string> Expected = {"4 Inner: Beta", "4 Outer: Alpha", "4 Again: A", "4 Loose: L"};
    EXPECT_EQ(Project.Messages, Expected);
    EXPECT_TRUE(Reader.FNoticeText.empty());

    // Without a receiver the message goes nowhere.
    THelpUnit Orphan(nullptr);
    TUnitReader(Orphan, TReadOptions()).NotifyParsing("Orphan: ", "O");
    EXPECT_EQ(Project.Messages.size(), 4u);
}

} // namespace
