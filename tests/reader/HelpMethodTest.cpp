/*
 * Checks how the heading of a procedure or function is read and how it is rendered as a help page.
 * The parse tests start at the name, run TRoutineReader and compare the parameters, the result
 * type, the directive and the place where the parser stops. That place matters because the reader
 * looks past the closing semicolon for a directive and must leave anything else to its caller. The
 * topic tests fill THelpMethod by hand and vary kind, owner, options and templates. The last test
 * runs a class and a free function through BuildUnit.
 */
#include "support/DeclarationFixture.h"

using memberstest::BuildUnit;
using memberstest::Credit;
using memberstest::TDeclarationFixture;
using memberstest::TopicBlock;

namespace {

struct HeadingCase {
    const char* Why;
    const char* Source;
    const char* Parameters;
    const char* ResultType;
    const char* Directives;
    TTokenKind EndKind;
    const char* Rest;
};

// Every source starts at the routine's name, Foo.
const HeadingCase HeadingCases[] = {
    {"bare heading leaves the caller after its semicolon", "Foo;\nprocedure Bar;", "", "", "", tokSemicolon,
     "\r\nprocedure Bar;"},
    {"parameters and result", "Foo(A, B: Integer): Integer;\n", "A, B: Integer", "Integer", "", tokSemicolon, "\r\n"},
    {"result without parameters", "Foo: TList; end;", "", "TList", "", tokSemicolon, " end;"},
    {"empty parameter list", "Foo(): Integer;", "", "Integer", "", tokSemicolon, ""},
    {"parameters over two lines", "Foo(const S: string;\n    N: Integer);", "const S: string;\r\n N: Integer", "", "",
     tokSemicolon, ""},
    {"only the first directive is read", "Foo; virtual; abstract;", "", "", "virtual", tokSemicolon, " abstract;"},
    {"directive of a function", "Foo: Integer; stdcall;\nX", "", "Integer", "stdcall", tokSemicolon, "\r\nX"},
    {"directive with arguments", "Foo; external 'k.dll' name 'Foo';", "", "", "external 'k.dll' name 'Foo'",
     tokSemicolon, ""},
    {"directive right after the semicolon is not read", "Foo;virtual;", "", "", "", tokSemicolon, ""},
    {"overload is no directive", "Foo; overload;", "", "", "", tokSemicolon, " overload;"},
    {"comment before the next declaration stays for the caller", "Foo; { Next. } X: Integer;", "", "", "", tokSemicolon,
     " { Next. } X: Integer;"},
    {"comment left open at the end of the text", "Foo; { open", "", "", "", tokSemicolon, " { open"},
    {"end of text after the name", "Foo", "", "", "", tokEndOfText, ""},
    {"end of text inside the parameters", "Foo(A: Integer", "A: Integer", "", "", tokEndOfText, ""},
};

// The look-ahead depends on the blank after the semicolon. "Foo; overload;" leaves " overload;"
// unread, because that word is not taken as a directive, and "Foo; virtual; abstract;" takes
// virtual and leaves " abstract;". In "Foo;virtual;" nothing is recorded, yet nothing is left
// either: the parser has already gone past the word to the last semicolon. Brackets and the colon
// are stripped from the parts, so "(A, B: Integer): Integer" gives "A, B: Integer" and "Integer".
TEST(HelpMethodParse, ReadsHeadingAndFirstDirective)
{
    for (const HeadingCase& C : HeadingCases) {
        SCOPED_TRACE(C.Why);
        TDeclarationFixture Fx;
        Fx.Start(C.Source, "Foo");
        auto* Item = new THelpMethod(Fx.Unit);
        Item->FMethodName = "Foo";
        TRoutineReader(Fx.Reader()).Parse(*Item, *Fx.Parser);
        EXPECT_EQ(C.Parameters, Item->FParameters);
        EXPECT_EQ(C.ResultType, Item->FResultType);
        EXPECT_EQ(C.Directives, Item->FDirectives);
        EXPECT_EQ(C.EndKind, Fx.Parser->Kind());
        EXPECT_EQ(C.Rest, Fx.Rest());
    }
}

// Looking for a directive may read an opening bracket that belongs to the next declaration. When
// the reader goes back, that bracket must not stay counted, or reading it again would leave the
// depth at one after "[Weak]" closes, and later semicolons would seem nested. The sources put the
// bracket straight after the semicolon, after a blank, in round form and after a directive.
TEST(HelpMethodParse, LookAheadNeverCountsABracketTwice)
{
    const char* Sources[] = {
        "Foo;[Weak] FBar: TBar;",
        "Foo; [Weak]\n  FBar: TBar;",
        "Foo(A: Integer); (B)",
        "Foo; virtual; [Weak] FBar: TBar;",
    };
    for (const char* Source : Sources) {
        SCOPED_TRACE(Source);
        TDeclarationFixture Fx;
        Fx.Start(Source, "Foo");
        auto* Item = new THelpMethod(Fx.Unit);
        Item->FMethodName = "Foo";
        TRoutineReader(Fx.Reader()).Parse(*Item, *Fx.Parser);
        EXPECT_EQ(tokSemicolon, Fx.Parser->Kind());
        EXPECT_TRUE(Fx.BracketsBalanceAtEnd());
    }
}

TEST(HelpMethodParse, ReportsAtLevelFour)
{
    TDeclarationFixture Fx;
    Fx.Start("Foo;", "Foo");
    auto* Item = new THelpMethod(Fx.Unit);
    Item->FMethodName = "Foo";
    TRoutineReader(Fx.Reader()).Parse(*Item, *Fx.Parser);
    // ASSERT_EQ leaves the test on failure, so the index below is not reached with an empty list.
    ASSERT_EQ(1u, Fx.Project.Messages.size());
    EXPECT_EQ(4, Fx.Project.Messages[0].first);
    EXPECT_EQ("Parsing method: Foo", Fx.Project.Messages[0].second);
}

struct DeclarationCase {
    const char* Why;
    TMethodKind Kind;
    const char* Parameters;
    const char* ResultType;
    const char* Directives;
    // Copied to FStorage. Without it the directive is kept in the item but left out of the printed
    // declaration.
    bool Storage;
    const char* Declaration;
};

// TNum is registered as a type by the test, so it is linked in the parameters and in the result,
// while TObject stays plain. A printed directive is a blank, its text and a semicolon; with empty
// text that gives "procedure Foo; ;". The row with the cast passes a kind of zero and expects the
// same word as mkProcedure.
const DeclarationCase DeclarationCases[] = {
    {"bare procedure", mkProcedure, "", "", "", false, "procedure Foo;"},
    {"function linking parameter and result types", mkFunction, "A, B: TNum", "TNum", "", false,
     "function Foo(A, B: <TNum|Type_GEOM_TNum>\r\n): <TNum|Type_GEOM_TNum>\r\n;"},
    {"constructor", mkConstructor, "AOwner: TObject", "", "", false, "constructor Foo(AOwner: TObject);"},
    {"destructor", mkDestructor, "", "", "", false, "destructor Foo;"},
    {"kind never set is a procedure", static_cast<TMethodKind>(0), "", "", "", false, "procedure Foo;"},
    {"directive hidden without the storage word", mkProcedure, "", "", "virtual", false, "procedure Foo;"},
    {"directive shown with the storage word", mkProcedure, "", "", "virtual", true, "procedure Foo; virtual;"},
    {"storage word without a directive", mkProcedure, "", "", "", true, "procedure Foo; ;"},
};

TEST(HelpMethodTopic, DeclarationTextPerKind)
{
    for (const DeclarationCase& C : DeclarationCases) {
        SCOPED_TRACE(C.Why);
        TDeclarationFixture Fx;
        auto* Num = new THelpType(Fx.Unit);
        Num->FTypeName = "TNum";
        Fx.Unit->FTypes.Add("TNum", Num);
        auto* Item = new THelpMethod(Fx.Unit);
        Item->FMethodName = "Foo";
        Item->FMethodKind = C.Kind;
        Item->FParameters = C.Parameters;
        Item->FResultType = C.ResultType;
        Item->FDirectives = C.Directives;
        Item->FStorage = C.Storage;
        EXPECT_EQ("[MethodPage GEOM Foo Method Foo Foo]\r\n"
                  "decl=" +
                      std::string(C.Declaration) +
                      "\r\n"
                      "desc=\r\n"
                      "[UnitInsert GEOM]\r\n" +
                      Credit(),
                  Fx.Topic(*Item));
    }
}

// With no owning type the header carries the word Method where a type name would stand and repeats
// the bare name, and the page body ends with the unit insert.
TEST(HelpMethodTopic, FreeRoutineHasUnitInsertAndItsOwnLinkOption)
{
    TDeclarationFixture Fx;
    auto* Num = new THelpType(Fx.Unit);
    Num->FTypeName = "TNum";
    Fx.Unit->FTypes.Add("TNum", Num);
    auto* Item = new THelpMethod(Fx.Unit);
    Item->FMethodName = "Clear";
    Item->FDescription = "Resets every TNum.";
    Fx.Unit->FMethods.Add("Clear", Item);

    EXPECT_EQ("[MethodPage GEOM Clear Method Clear Clear]\r\n"
              "decl=procedure Clear;\r\n"
              "desc=Resets every <TNum|Type_GEOM_TNum>\r\n.\r\n"
              "[UnitInsert GEOM]\r\n" +
                  Credit(),
              Fx.Topic(*Item));
    EXPECT_NE(std::string::npos, Fx.Project.MessageText().find("Building method topic: Clear"));

    // The two options are set against each other: were a free routine to follow the type option,
    // the link in the description would remain.
    Fx.Project.FOptions.MethodLinkSearch = false;
    Fx.Project.FOptions.TypeLinkSearchMethods = true;
    EXPECT_EQ("[MethodPage GEOM Clear Method Clear Clear]\r\n"
              "decl=procedure Clear;\r\n"
              "desc=Resets every TNum.\r\n"
              "[UnitInsert GEOM]\r\n" +
                  Credit(),
              Fx.Topic(*Item));
}

// The owner passed to the constructor decides the layout. With TList as parent the header gains
// TList, TList_Clear and TList.Clear, and MethodInType takes the place of UnitInsert.
TEST(HelpMethodTopic, MethodOfTypeHasTypeJumpAndLinksItsType)
{
    TDeclarationFixture Fx;
    auto* List = new THelpType(Fx.Unit);
    List->FTypeName = "TList";
    List->FTypeKind = tkClass;
    Fx.Unit->FTypes.Add("TList", List);
    auto* Item = new THelpMethod(List);
    Item->FMethodName = "Clear";
    Item->FDescription = "Empties the TList.";
    List->FMethods.Add("Clear", Item);

    const std::string Linked = "[MethodPage GEOM Clear TList TList_Clear TList.Clear]\r\n"
                               "decl=procedure Clear;\r\n"
                               "desc=Empties the <TList|Type_GEOM_TList>\r\n.\r\n"
                               "[MethodInType GEOM TList]\r\n" +
                               Credit();
    EXPECT_EQ(Linked, Fx.Topic(*Item));

    // Methods of types follow TypeOptions.LinkSearchMethods, not MethodOptions.LinkSearch.
    Fx.Project.FOptions.MethodLinkSearch = false;
    EXPECT_EQ(Linked, Fx.Topic(*Item));
    Fx.Project.FOptions.TypeLinkSearchMethods = false;
    EXPECT_EQ("[MethodPage GEOM Clear TList TList_Clear TList.Clear]\r\n"
              "decl=procedure Clear;\r\n"
              "desc=Empties the TList.\r\n"
              "[MethodInType GEOM TList]\r\n" +
                  Credit(),
              Fx.Topic(*Item));
}

TEST(HelpMethodTopic, MissingInsertTemplatesOnlyDropTheirLines)
{
    TDeclarationFixture Fx;
    testsupport::TRecordingProject Bare;
    // The page template is the one template registered, so the two placeholder lines have nothing
    // to be filled from.
    Bare.AddTemplate("MethodPage", {"[##MethodName##]", "##UnitInsert##", "##TypeJump##", "end"});
    auto* U = new THelpUnit(&Bare);
    U->FUnitName = "U";
    auto* Item = new THelpMethod(U);
    Item->FMethodName = "Clear";
    // A placeholder line that yields nothing disappears together with its line break; the lines
    // around it and the credit are unaffected.
    EXPECT_EQ("[Clear]\r\nend\r\n" + Credit(), Fx.Topic(*Item));
    EXPECT_NE(std::string::npos, Bare.MessageText().find("Unable to locate template: UnitInsert"));
}

// The attribute follows the semicolon of Release, where the reader looks for a directive. Size is
// declared behind it, so its page shows that the class body is still read to its end, and Add
// shows the same for the declarations after the class.
TEST(HelpMethodBuild, AttributeAfterHeadingLeavesTheRestOfTheClass)
{
    const std::string Rtf = BuildUnit("unit U;\ninterface\ntype\n"
                                      "  { A box. }\n  TBox = class(TObject)\n  public\n"
                                      "    { Paints. }\n    procedure Paint; virtual;\n"
                                      "    { Frees. }\n    procedure Release;\n"
                                      "    [Weak] FOwner: TBox;\n"
                                      "    { The size. }\n    property Size: Integer read FSize;\n"
                                      "  end;\n\n"
                                      "{ Adds. }\nfunction Add(A, B: Integer): Integer; stdcall;\n"
                                      "implementation\nend.\n");
    // The word virtual stays out of the declaration because the storage flag is not set for Paint.
    EXPECT_EQ("[MethodPage U Paint TBox TBox_Paint TBox.Paint]\r\ndecl=procedure Paint;\r\ndesc=Paints.\r\n"
              "[MethodInType U TBox]\r\n",
              TopicBlock(Rtf, "[MethodPage U Paint TBox TBox_Paint TBox.Paint]"));
    EXPECT_EQ("[MethodPage U Release TBox TBox_Release TBox.Release]\r\ndecl=procedure Release;\r\n"
              "desc=Frees.\r\n[MethodInType U TBox]\r\n",
              TopicBlock(Rtf, "[MethodPage U Release TBox TBox_Release TBox.Release]"));
    EXPECT_EQ("[PropertyPage U TBox Size]\r\ndecl=Size: Integer;\r\ndesc=The size.\r\n",
              TopicBlock(Rtf, "[PropertyPage U TBox Size]"));
    EXPECT_EQ("[MethodPage U Add Method Add Add]\r\ndecl=function Add(A, B: Integer): Integer;\r\ndesc=Adds.\r\n"
              "[UnitInsert U]\r\n",
              TopicBlock(Rtf, "[MethodPage U Add Method Add Add]"));
}

} // namespace
