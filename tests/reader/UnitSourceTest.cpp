// What text of a unit file is read, through AddUnit: conditional compilation and the
// encoding of the extended reading, the unit's name as its clause writes it, and where
// include files are found. Every case runs in both readings, since the specified one must
// stay as it was.

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

// One unit reading in isolation: a folder of its own, a project that records its messages, and the
// unit once it is added. A test first writes the include files and sets symbols or folders, then
// calls Read or AddUnit, which do the reading, and only then asks Declarations or Said for the
// outcome. Declarations dereferences Unit, so it needs a successful read before it.
struct TUnitSource {
    explicit TUnitSource(bool Extended) : Chdir(Dir.Path())
    {
        SetDefaultOptions(Project);
        // Set after the defaults, so that they cannot overwrite the reading the test chose.
        Project.FOptions.Extended = Extended;
    }

    /// Every declaration of the unit, in list order: "const A", "var V", "routine F",
    /// "type T", "T.M" for a member, each with "=" and its description when it has one.
    std::string Declarations() const
    {
        // The kinds come in a fixed order: constants, variables, routines, then types. Within a
        // kind the order is the list's, not the source's: WinOnly declared before UnixOnly still
        // gives "routine UnixOnly; routine WinOnly". Expected strings must follow both orders.
        std::vector<std::string> Names;
        auto Add = [&](const std::string& Name, const TText& Description) {
            Names.push_back(Description.empty() ? Name : Name + "=" + Description);
        };
        for (int I = 0; I < Unit->ConstCount(); ++I)
            Add("const " + Unit->GetConst(I)->FConstName, Unit->GetConst(I)->FDescription);
        for (int I = 0; I < Unit->VarCount(); ++I)
            Add("var " + Unit->GetVar(I)->FVarName, Unit->GetVar(I)->FDescription);
        for (int I = 0; I < Unit->MethodCount(); ++I)
            Add("routine " + Unit->GetMethod(I)->FMethodName, Unit->GetMethod(I)->FDescription);
        // A type is followed at once by its methods and then its properties. Record fields come
        // out with the properties, which is why "TR.Included" stands before "TR.A" even where the
        // field is declared first.
        for (int I = 0; I < Unit->TypeCount(); ++I) {
            THelpType* T = Unit->GetType(I);
            Add("type " + T->FTypeName, T->FDescription);
            for (int M = 0; M < T->FMethods.Count(); ++M)
                Add(T->FTypeName + "." + T->FMethods.Object(M)->FMethodName, T->FMethods.Object(M)->FDescription);
            for (int P = 0; P < T->FProperties.Count(); ++P)
                Add(T->FTypeName + "." + T->FProperties.Object(P)->FPropertyName,
                    T->FProperties.Object(P)->FDescription);
        }
        // The separator is added only once something stands in Result, so a unit without
        // declarations gives an empty string.
        std::string Result;
        for (const std::string& N : Names)
            Result += (Result.empty() ? "" : "; ") + N;
        return Result;
    }

    /// Writes the unit's interface part as U.PAS and reads it.
    void Read(const std::string& Interface, const std::string& FileName = "U.PAS")
    {
        // The text goes directly in front of "implementation", so callers end it with a line
        // break. The clause says "unit U;" whatever FileName is; tests that need another clause,
        // or bytes before it, write the file themselves.
        Dir.Write(FileName, "unit U;\ninterface\n" + Interface + "implementation\nend.\n");
        Unit = Project.AddUnit(FileName);
        // A fatal assertion returns from the function it stands in, which is why Read has to
        // return void.
        ASSERT_NE(Unit, nullptr);
    }

    // Looks for a part of the whole recorded text, so a short fragment covers several messages:
    // "include file" matches both "Adding include file: " and "Unable to locate include file: ".
    bool Said(const std::string& Message) const { return Project.MessageText().find(Message) != std::string::npos; }

    // Members are built in the order of their declaration, and Chdir is built from Dir.Path(), so
    // Dir must stay in front of it. They are destroyed in reverse, so Chdir ends before the folder
    // does.
    TempDir Dir;
    ScopedChdir Chdir;
    TRecordingProject Project;
    // Null until Read or the test itself stores what AddUnit returned.
    THelpUnit* Unit = nullptr;
};

// ---------------------------------------------------------------- conditional compilation

struct TConditionalCase {
    const char* Name;
    /// Symbols of "\C" before the unit, and of [Parsing] Defines.
    const char* CompOption;
    // Several symbols may stand in one string, parted by commas or blanks as in "CPU64, unix
    // LINUX".
    const char* Defines;
    const char* Interface;
    // The result of Declarations expected from each reading. The specified one takes no notice of
    // conditions, so its string holds the declarations of all branches.
    const char* Extended;
    const char* Specified;
};

// Carries only the parameter. Its tests run under the instantiation's prefix, as
// Units/UnitConditionals, so the plain TESTs that use the same suite name form a suite of their
// own.
class UnitConditionals : public ::testing::TestWithParam<TConditionalCase> {};

TEST_P(UnitConditionals, OnlyTheBranchesTakenAreDocumented)
{
    const TConditionalCase& C = GetParam();
    for (const bool Extended : {true, false}) {
        // A new fixture for each reading, so that no symbol, file or message of the first is left
        // for the second.
        TUnitSource U(Extended);
        // Both sources of symbols must be filled before Read, since the conditions are evaluated
        // while AddUnit reads. An empty option is not added at all.
        if (*C.CompOption)
            U.Project.CompOptions().Add(C.CompOption);
        U.Project.FOptions.Defines = C.Defines;
        U.Read(C.Interface);
        EXPECT_EQ(U.Declarations(), Extended ? C.Extended : C.Specified) << (Extended ? "extended" : "specified");
    }
}

// In DefinesOfTheConfiguration, CPU64 and UNIX are defined and WINDOWS is not, so A is taken and B
// is skipped; "linux" then matches LINUX and gives C. Symbols thus compare without regard to
// letter case. The last argument turns the case's name into the test's name, so names must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Units, UnitConditionals,
    ::testing::Values(
        TConditionalCase{"IfdefElse", "", "",
                         "{$IFDEF WINDOWS}\nprocedure WinOnly;\n{$ELSE}\nprocedure UnixOnly;\n{$ENDIF}\n",
                         "routine UnixOnly", "routine UnixOnly; routine WinOnly"},
        TConditionalCase{"CompilerOptionBeforeTheUnit", "WINDOWS", "",
                         "{$IFDEF WINDOWS}\nprocedure WinOnly;\n{$ELSE}\nprocedure UnixOnly;\n{$ENDIF}\n",
                         "routine WinOnly", "routine UnixOnly; routine WinOnly"},
        TConditionalCase{"DefinesOfTheConfiguration", "", "CPU64, unix LINUX",
                         "{$IF defined(CPU64) and defined(UNIX) and not defined(WINDOWS)}\nconst A = 1;\n"
                         "{$ELSE}\nconst B = 2;\n{$IFEND}\n{$IFDEF linux}\nconst C = 3;\n{$ENDIF}\n",
                         "const A; const C", "const A; const B; const C"},
        // A directive is no comment in the extended reading: the comment before it stays.
        TConditionalCase{"CommentInFrontOfADirectiveDocuments", "", "",
                         "{ Runs. }\n{$IFDEF X}\nprocedure A;\n{$ELSE}\nprocedure B;\n{$ENDIF}\n", "routine B=Runs.",
                         "routine A; routine B"},
        TConditionalCase{"InsideASection", "", "",
                         "const\n  A = 1;\n{$IFDEF X}\n  B = 2;\n{$ELSE}\n  { Cee. }\n  C = 3;\n{$ENDIF}\n  D = 4;\n"
                         "var\n  V: {$IFDEF X} Int64 {$ELSE} Integer {$ENDIF};\n",
                         "const A; const C=Cee.; const D; var V", "const A; const B; const C=Cee.; const D; var V"},
        TConditionalCase{
            "MembersOfAClass", "", "",
            "type\n  TFoo = class\n  public\n    {$IFDEF OLD}\n    procedure Old;\n    property P: Integer "
            "read F;\n    {$ELSE}\n    procedure New;\n    {$ENDIF}\n    procedure Both;\n  end;\n"
            "procedure After;\n",
            "routine After; type TFoo; TFoo.Both; TFoo.New",
            "routine After; type TFoo; TFoo.Both; TFoo.New; TFoo.Old; TFoo.P"},
        // An end left out makes the class end where the branch taken ends it.
        TConditionalCase{"ClassEndInABranch", "", "",
                         "type\n  TFoo = class\n    procedure M;\n{$IFDEF X}\n    procedure N;\n  end;\n{$ELSE}\n"
                         "  end;\n{$ENDIF}\nprocedure After;\n",
                         "routine After; type TFoo; TFoo.M", "routine After; type TFoo; TFoo.M; TFoo.N"},
        TConditionalCase{"DefineAndUndefInTheUnit", "", "",
                         "{$DEFINE NEW}\n{$IFDEF NEW}\nconst A = 1;\n{$ENDIF}\n{$UNDEF NEW}\n{$IFNDEF NEW}\n"
                         "const B = 2;\n{$ENDIF}\n",
                         "const A; const B", "const A; const B"},
        TConditionalCase{"IfNeverClosedHidesNothing", "", "", "const A = 1;\n{$IFDEF X}\nconst B = 2;\nprocedure P;\n",
                         "const A; const B; routine P", "const A; const B; routine P"},
        TConditionalCase{"StrayEndif", "", "", "{$ENDIF}\nconst A = 1;\n{$ELSE}\nconst B = 2;\n", "const A; const B",
                         "const A; const B"}),
    [](const ::testing::TestParamInfo<TConditionalCase>& I) { return std::string(I.param.Name); });

TEST(UnitConditionals, IncludeFilesShareTheUnitsSymbols)
{
    for (const bool Extended : {true, false}) {
        TUnitSource U(Extended);
        // Symbols pass both ways here: FROMUNIT, defined in the unit, opens the condition in the
        // include file, and FROMINCLUDE, defined there, decides the branch taken back in the unit.
        U.Dir.Write("DEFS.INC", "{$IFDEF FROMUNIT}\nconst InInclude = 1;\n{$ENDIF}\n{$DEFINE FROMINCLUDE}\n");
        U.Dir.Write("SKIPPED.INC", "const Skipped = 1;\n");
        U.Read("{$DEFINE FROMUNIT}\n{$I DEFS.INC}\n{$IFDEF FROMINCLUDE}\nconst InUnit = 2;\n{$ELSE}\n"
               "{$I SKIPPED.INC}\n{$ENDIF}\n");
        if (Extended) {
            EXPECT_EQ(U.Declarations(), "const InInclude; const InUnit");
            // No message may name the file: an include in a skipped branch is not even looked for,
            // rather than read and then dropped.
            EXPECT_FALSE(U.Said("SKIPPED.INC"));
        } else {
            EXPECT_EQ(U.Declarations(), "const InInclude; const InUnit; const Skipped");
        }
    }
}

// An include file is read when its directive is read: looking for the directives after a
// declaration must not pass the {$UNDEF} that follows the include, or the include file is
// read without the symbol.
TEST(UnitConditionals, LookingForDirectivesStopsBeforeAnInclude)
{
    TUnitSource U(true);
    U.Dir.Write("VARS.INC", "{$IFDEF WANTED}\n  Included: Integer;\n{$ENDIF}\n");
    // WANTED is defined only between the two directives around the include. The word "cvar" after
    // the declaration makes the reader look on for more directives, and "var Included" appears
    // only if that search stops before the include.
    U.Read("var\n  Last: Integer; cvar;\n{$DEFINE WANTED}{$I VARS.INC}{$UNDEF WANTED}\n");
    EXPECT_EQ(U.Declarations(), "var Included; var Last");
}

// ---------------------------------------------------------------- source encoding

TEST(UnitEncoding, Utf8IsReadAsWindows1252InTheExtendedReading)
{
    for (const bool Extended : {true, false}) {
        TUnitSource U(Extended);
        // The three bytes are the euro sign in UTF-8, which Windows-1252 writes as the single byte
        // 80. This file has no byte order mark of its own, and its comment is converted all the
        // same. A hex escape swallows every hex digit that follows, so the character after it must
        // not be one; here it is a full stop.
        U.Dir.Write("PRICES.INC", "const\n  { In \xE2\x82\xAC. }\n  Euro = 1;\n");
        // Written directly and not through Read, because the byte order mark has to come before
        // the unit clause.
        U.Dir.Write("U.PAS", "\xEF\xBB\xBFunit U;\ninterface\n{ Costs 5 \xE2\x82\xAC. }\nprocedure Buy;\n"
                             "{$I PRICES.INC}\nimplementation\nend.\n");
        U.Unit = U.Project.AddUnit("U.PAS");
        ASSERT_NE(U.Unit, nullptr);
        EXPECT_EQ(U.Declarations(), Extended ? "const Euro=In \x80.; routine Buy=Costs 5 \x80."
                                             : "const Euro=In \xE2\x82\xAC.; routine Buy=Costs 5 \xE2\x82\xAC.");
    }
}

// ---------------------------------------------------------------- the unit's name

struct TUnitNameCase {
    const char* Name;
    const char* FileName;
    const char* Clause;
    const char* Extended;
    // Serves twice: as the name in the specified reading and as the registry key in both readings.
    const char* Specified;
};

class UnitNameFromClause : public ::testing::TestWithParam<TUnitNameCase> {};

TEST_P(UnitNameFromClause, TakesTheLetterCaseOfItsOwnName)
{
    const TUnitNameCase& C = GetParam();
    for (const bool Extended : {true, false}) {
        TUnitSource U(Extended);
        // An empty Clause leaves a file that starts with "interface" after a blank line.
        U.Dir.Write(C.FileName, std::string(C.Clause) + "\ninterface\nconst A = 1;\nimplementation\nend.\n");
        U.Unit = U.Project.AddUnit(C.FileName);
        ASSERT_NE(U.Unit, nullptr);
        EXPECT_EQ(U.Unit->FUnitName, Extended ? C.Extended : C.Specified) << (Extended ? "extended" : "specified");
        // The registry key stays the upper-cased name.
        ASSERT_EQ(U.Project.FUnits.Count(), 1);
        EXPECT_EQ(std::string(U.Project.FUnits.Key(0)), C.Specified);
    }
}

// The clause's spelling is taken only if the whole name equals the file's apart from letter case.
// "System . SysUtils" is joined without its blanks to System.SysUtils, which matches
// SYSTEM.SYSUTILS. Cash does not match MONEY, and Money.Extra only begins like it, so both keep
// the file's name.
INSTANTIATE_TEST_SUITE_P(
    Clauses, UnitNameFromClause,
    ::testing::Values(
        TUnitNameCase{"SameName", "MONEY.PAS", "unit Money;", "Money", "MONEY"},
        TUnitNameCase{"Dotted", "SYSTEM.SYSUTILS.PAS", "unit System . SysUtils;", "System.SysUtils", "SYSTEM.SYSUTILS"},
        TUnitNameCase{"CommentsAround", "MONEY.PAS", "{ The money unit. }\nunit { here } Money;", "Money", "MONEY"},
        TUnitNameCase{"OtherNameKeepsTheFilesName", "MONEY.PAS", "unit Cash;", "MONEY", "MONEY"},
        TUnitNameCase{"LongerNameKeepsTheFilesName", "MONEY.PAS", "unit Money.Extra;", "MONEY", "MONEY"},
        TUnitNameCase{"NoClause", "MONEY.PAS", "", "MONEY", "MONEY"},
        TUnitNameCase{"ClauseWithoutName", "MONEY.PAS", "unit ;", "MONEY", "MONEY"}),
    [](const ::testing::TestParamInfo<TUnitNameCase>& I) { return std::string(I.param.Name); });

TEST(UnitNameFromClause, IncludeFileDoesNotRenameTheUnit)
{
    TUnitSource U(true);
    // This name differs from the unit's only in letter case, so it would pass the comparison with
    // the file name. A result of "Money" would mean that the clause of an include file had been
    // used.
    U.Dir.Write("OTHER.INC", "unit Money;\n");
    U.Dir.Write("MONEY.PAS", "unit MONEY;\ninterface\n{$I OTHER.INC}\nimplementation\nend.\n");
    U.Unit = U.Project.AddUnit("MONEY.PAS");
    ASSERT_NE(U.Unit, nullptr);
    EXPECT_EQ(U.Unit->FUnitName, "MONEY");
}

// ---------------------------------------------------------------- include folders

TEST(IncludeFolders, AreSearchedInOrderAfterTheUnitsFolder)
{
    for (const bool Extended : {true, false}) {
        TUnitSource U(Extended);
        // NONE is never created, so a missing folder must not end the search. INC2 is given with a
        // trailing backslash and INC1 without; the messages below show one backslash for both.
        U.Project.FIncludeFolders = {"NONE", "INC1", "INC2\\"};
        // Each name tests one step of the search. A.INC is in SRC and INC1, and the unit's folder
        // wins; B.INC is in INC1 and INC2, and the earlier folder wins; C.INC is only in INC2;
        // D.INC is nowhere. The constant in each file tells which copy was read.
        U.Dir.Write("SRC/U.PAS", "unit U;\ninterface\n{$I A.INC}\n{$I B.INC}\n{$I C.INC}\n{$I D.INC}\n"
                                 "implementation\nend.\n");
        U.Dir.Write("SRC/A.INC", "const InSrc = 1;\n");
        U.Dir.Write("INC1/A.INC", "const InInc1 = 1;\n");
        U.Dir.Write("INC1/B.INC", "const B1 = 1;\n");
        U.Dir.Write("INC2/B.INC", "const B2 = 1;\n");
        U.Dir.Write("INC2/C.INC", "const C2 = 1;\n");
        U.Unit = U.Project.AddUnit("SRC\\U.PAS");
        ASSERT_NE(U.Unit, nullptr);
        EXPECT_EQ(U.Declarations(), "const B1; const C2; const InSrc");
        EXPECT_TRUE(U.Said("Adding include file: INC1\\B.INC"));
        EXPECT_TRUE(U.Said("Adding include file: INC2\\C.INC"));
        // Found nowhere: the message names the path beside the unit, as without folders.
        EXPECT_TRUE(U.Said("Unable to locate include file: SRC\\D.INC"));
    }
}

TEST(IncludeFolders, AnIncludeFileFindsItsNeighbourInTheExtendedReading)
{
    for (const bool Extended : {true, false}) {
        TUnitSource U(Extended);
        U.Dir.Write("SRC/U.PAS", "unit U;\ninterface\n{$I ..\\LIB\\A.INC}\nimplementation\nend.\n");
        // A.INC names B.INC without a folder, and B.INC lies only in LIB. The extended reading
        // also looks beside the file that holds the directive, while the specified one looks
        // beside the unit, in SRC, and reports it missing.
        U.Dir.Write("LIB/A.INC", "const A = 1;\n{$I B.INC}\n");
        U.Dir.Write("LIB/B.INC", "const B = 1;\n");
        U.Unit = U.Project.AddUnit("SRC\\U.PAS");
        ASSERT_NE(U.Unit, nullptr);
        if (Extended) {
            EXPECT_EQ(U.Declarations(), "const A; const B");
            EXPECT_TRUE(U.Said("Adding include file: SRC\\..\\LIB\\B.INC"));
        } else {
            EXPECT_EQ(U.Declarations(), "const A");
            EXPECT_TRUE(U.Said("Unable to locate include file: SRC\\B.INC"));
        }
    }
}

} // namespace

// ---------------------------------------------------------------- (*$I name*)

struct TParenIncludeCase {
    const char* Name;
    const char* Interface;
    const char* Extended;
    const char* Specified;
};

class ParenIncludes : public ::testing::TestWithParam<TParenIncludeCase> {};

TEST_P(ParenIncludes, IncludeAsBracesDoInTheExtendedReadingOnly)
{
    const TParenIncludeCase& C = GetParam();
    const std::string Interface = C.Interface;
    // The same unit with the directive in braces.
    std::string Braced = Interface;
    // The closing mark is replaced first: replacing the opener shortens the text by one character
    // and would make End wrong. In "(*$I A*)" End is 6, giving "(*$I A}" and then "{$I A}". The
    // next search may start at At again, since "{$" no longer matches. Every "(*$" in a case needs
    // its "*)". An opener with a blank before the dollar sign is not matched and stays as it is.
    for (size_t At = Braced.find("(*$"); At != std::string::npos; At = Braced.find("(*$", At)) {
        const size_t End = Braced.find("*)", At);
        Braced.replace(End, 2, "}");
        Braced.replace(At, 2, "{");
    }
    for (const bool Extended : {true, false}) {
        SCOPED_TRACE(Extended ? "extended" : "specified");
        TUnitSource U(Extended);
        // All the files are written for every case, though each case includes just one. CONSTS.INC
        // has no section word because it is included inside a const section, while SECTION.INC
        // brings its own.
        U.Dir.Write("CONSTS.INC", "  { From the file. }\n  C = 1;\n");
        U.Dir.Write("SECTION.INC", "const\n  { From the file. }\n  C = 1;\n");
        U.Dir.Write("MEMBERS.INC", "    procedure Included;\n");
        U.Dir.Write("EMPTY.INC", "");
        U.Read(Interface);
        EXPECT_EQ(U.Declarations(), Extended ? C.Extended : C.Specified);
        // The extended reading must report the include, even of the empty file. To the specified
        // reading the directive is a plain comment, so no file may be added.
        EXPECT_EQ(U.Said("Adding include file: "), Extended);
        if (Extended) {
            // A second fixture has a folder of its own, so the include files have to be written
            // again.
            TUnitSource B(Extended);
            B.Dir.Write("CONSTS.INC", "  { From the file. }\n  C = 1;\n");
            B.Dir.Write("SECTION.INC", "const\n  { From the file. }\n  C = 1;\n");
            B.Dir.Write("MEMBERS.INC", "    procedure Included;\n");
            B.Dir.Write("EMPTY.INC", "");
            B.Read(Braced);
            EXPECT_EQ(U.Declarations(), B.Declarations()) << Braced;
        }
    }
}

// Where the specified reading passes over the directive as a comment, that comment becomes no
// description: in InAConstSection B stays bare, and in the last case B keeps "Kept.".
INSTANTIATE_TEST_SUITE_P(
    Units, ParenIncludes,
    ::testing::Values(
        TParenIncludeCase{"InAConstSection", "const\n  A = 0;\n(*$I CONSTS.INC*)\n  B = 2;\n",
                          "const A; const B; const C=From the file.", "const A; const B"},
        TParenIncludeCase{"AtUnitLevel", "(*$I SECTION.INC*)\nconst\n  B = 2;\n", "const B; const C=From the file.",
                          "const B"},
        TParenIncludeCase{"SpelledOutWithBlanksAndQuotes", "const\n(* $INCLUDE 'CONSTS.INC' *)\n",
                          "const C=From the file.", ""},
        TParenIncludeCase{"InAClassBody", "type\n  TX = class\n    procedure Own;\n(*$I MEMBERS.INC*)\n  end;\n",
                          "type TX; TX.Included; TX.Own", "type TX; TX.Own"},
        TParenIncludeCase{"InARecordAmongFields",
                          "type\n  TR = record\n    A: Integer;\n(*$I MEMBERS.INC*)\n    B: Integer;\n  end;\n",
                          "type TR; TR.Included; TR.A; TR.B", "type TR; TR.A; TR.B"},
        // The directive describes nothing: the comment before it stays pending, as with
        // {$I name}.
        TParenIncludeCase{"TheCommentBeforeStaysPending", "const\n  { Kept. }\n(*$I EMPTY.INC*)\n  B = 2;\n",
                          "const B=Kept.", "const B=Kept."}),
    [](const ::testing::TestParamInfo<TParenIncludeCase>& I) { return std::string(I.param.Name); });

TEST(ParenIncludes, OtherDirectivesAndCommentsAreNoIncludes)
{
    for (const bool Extended : {true, false}) {
        SCOPED_TRACE(Extended ? "extended" : "specified");
        TUnitSource U(Extended);
        // The file exists, so if one of the look-alikes naming it were taken for an include, C
        // would show up among the declarations.
        U.Dir.Write("CONSTS.INC", "  C = 1;\n");
        // Four near misses: a switch with a plus sign instead of a name, a longer word that only
        // begins with INCLUDE, a dot before the dollar sign, and a name between percent signs,
        // which stands for a compiler value and not a file.
        U.Read("const\n(*$I+*)\n(*$INCLUDES CONSTS.INC*)\n(*.$I CONSTS.INC*)\n(*$I %DATE%*)\n"
               "  B = 2;\n");
        EXPECT_EQ(U.Declarations(), "const B");
        EXPECT_FALSE(U.Said("include file"));
    }
}
