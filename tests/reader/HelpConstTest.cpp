/*
 * Checks how a constant is read from Pascal source and how it becomes a help page. The parse tests
 * bring the parser to the constant's name, run TConstReader and compare the value, the token it
 * stopped on and the text left unread. The topic tests skip parsing: they fill THelpConst by hand,
 * register items in the unit so that names can resolve to links, and compare whole pages. The last
 * test sends a unit through BuildUnit and picks single pages out of the result.
 */
#include "support/DeclarationFixture.h"

using memberstest::BuildUnit;
using memberstest::Credit;
using memberstest::TDeclarationFixture;
using memberstest::TopicBlock;

namespace {

struct ConstCase {
    const char* Why;
    const char* Source;
    const char* Name;
    const char* Value;
    TTokenKind EndKind;
    const char* Rest;
};

// A semicolon closes the value only when it is not nested deeper than the equal sign. In the
// record row the one after 1 sits one level deeper and is kept, while in "( X = 1; Y = 2;" the
// bracket was already open before the equal sign, so the value is just "1;". In the procedure row
// the first equal sign lies inside the parameter list; the value starts at 0 and the next
// semicolon closes it, although the depth has dropped below its start.
const ConstCase ConstCases[] = {
    {"plain value keeps its semicolon", "Max = 10;\nNext = 2;", "Max", "10;", tokSemicolon, "\r\nNext = 2;"},
    {"typed constant drops its type", "X: Integer = 5; Y = 1;", "X", "5;", tokSemicolon, " Y = 1;"},
    {"record value is read whole", "P: TPoint = (X: 1; Y: 2);\nQ = 3;", "P", "(X: 1; Y: 2);", tokSemicolon,
     "\r\nQ = 3;"},
    {"nested record values are read whole", "A: array[0..1] of TPoint = ((X: 1; Y: 2), (X: 3; Y: 4)); B = 1;", "A",
     "((X: 1; Y: 2), (X: 3; Y: 4));", tokSemicolon, " B = 1;"},
    {"depth counts from the equal sign", "( X = 1; Y = 2;", "X", "1;", tokSemicolon, " Y = 2;"},
    {"value that begins inside a parameter list ends at the next semicolon",
     "P: procedure(A: Integer = 0) = nil; Q = 1;", "P", "0) = nil;", tokSemicolon, " Q = 1;"},
    {"blank runs become one blank", "S   =   'a'  +   'b'  ;", "S", "'a' + 'b' ;", tokSemicolon, ""},
    {"line break kept, indentation one blank", "L = 1 +\n    2;", "L", "1 +\r\n 2;", tokSemicolon, ""},
    {"comment stays in the value", "C = 1 { one };", "C", "1 { one };", tokSemicolon, ""},
    {"nil is text", "N = nil; M = 2;", "N", "nil;", tokSemicolon, " M = 2;"},
    {"end of text before the semicolon", "E = 1 + 2", "E", "1 + 2", tokEndOfText, ""},
    {"end of text before the equal sign", "E: Integer", "E", "", tokEndOfText, ""},
};

TEST(HelpConstParse, ReadsValueUpToClosingSemicolon)
{
    for (const ConstCase& C : ConstCases) {
        SCOPED_TRACE(C.Why);
        TDeclarationFixture Fx;
        Fx.Start(C.Source, C.Name);
        auto* Item = new THelpConst(Fx.Unit);
        Item->FConstName = C.Name;
        TConstReader(Fx.Reader()).Parse(*Item, *Fx.Parser);
        EXPECT_EQ(C.Value, Item->FValue);
        EXPECT_EQ(C.EndKind, Fx.Parser->Kind());
        EXPECT_EQ(C.Rest, Fx.Rest());
    }
}

TEST(HelpConstParse, ReportsAtLevelFour)
{
    TDeclarationFixture Fx;
    Fx.Start("Max = 10;", "Max");
    auto* Item = new THelpConst(Fx.Unit);
    Item->FConstName = "Max";
    TConstReader(Fx.Reader()).Parse(*Item, *Fx.Parser);
    // Exactly one message may appear, so the fixture's own setup has to stay silent too.
    ASSERT_EQ(1u, Fx.Project.Messages.size());
    EXPECT_EQ(4, Fx.Project.Messages[0].first);
    EXPECT_EQ("Parsing topic: Constant Max", Fx.Project.Messages[0].second);
}

TEST(HelpConstTopic, FillsPageAndLinksValueToVisibleConstant)
{
    TDeclarationFixture Fx;
    auto* Max = new THelpConst(Fx.Unit);
    Max->FConstName = "Max";
    Fx.Unit->FConsts.Add("Max", Max);
    auto* Limit = new THelpConst(Fx.Unit);
    Limit->FConstName = "Limit";
    Limit->FValue = "Max + 1;";
    Limit->FDescription = "Above Max, {braced}.";
    Fx.Unit->FConsts.Add("Limit", Limit);

    // A link target is built from the kind, the unit and the name, here Constant_GEOM_Max, and a
    // line break follows each link. Braces in the description come out with a backslash in front.
    EXPECT_EQ("[ConstPage GEOM Limit]\r\n"
              "value=<Max|Constant_GEOM_Max>\r\n + 1;\r\n"
              "desc=Above <Max|Constant_GEOM_Max>\r\n, \\{braced\\}.\r\n" +
                  Credit(),
              Fx.Topic(*Limit));
    EXPECT_NE(std::string::npos, Fx.Project.MessageText().find("Building constant topic: Limit"));

    // The description follows ConstantOptions.LinkSearch; the value is linked in any case.
    Fx.Project.FOptions.ConstLinkSearch = false;
    EXPECT_EQ("[ConstPage GEOM Limit]\r\n"
              "value=<Max|Constant_GEOM_Max>\r\n + 1;\r\n"
              "desc=Above Max, \\{braced\\}.\r\n" +
                  Credit(),
              Fx.Topic(*Limit));

    // A hidden constant is named without a link.
    Max->MakeInvisible();
    EXPECT_EQ("[ConstPage GEOM Limit]\r\n"
              "value=Max + 1;\r\n"
              "desc=Above Max, \\{braced\\}.\r\n" +
                  Credit(),
              Fx.Topic(*Limit));
}

TEST(HelpConstTopic, ValueOverLinesKeepsBreakAndMissingPageLeavesCredit)
{
    TDeclarationFixture Fx;
    auto* Item = new THelpConst(Fx.Unit);
    Item->FConstName = "Sum";
    Item->FValue = "1 +\r\n 2;";
    EXPECT_EQ("[ConstPage GEOM Sum]\r\nvalue=1 +\r\n 2;\r\ndesc=\r\n" + Credit(), Fx.Topic(*Item));

    // Bare holds no templates, so the page cannot be built and only the credit remains. The
    // message lands in Bare because Lone's unit was created on it, not on the fixture's project.
    testsupport::TRecordingProject Bare;
    auto* U = new THelpUnit(&Bare);
    auto* Lone = new THelpConst(U);
    Lone->FConstName = "Lone";
    EXPECT_EQ(Credit(), Fx.Topic(*Lone));
    EXPECT_NE(std::string::npos, Bare.MessageText().find("Unable to locate template: ConstPage"));
}

TEST(HelpConstBuild, RecordConstantLeavesNoPhantomAndKeepsTheNextOne)
{
    const std::string Rtf = BuildUnit("unit U;\ninterface\nconst\n"
                                      "  { The origin. }\n  P: TPoint = (X: 1; Y: 2);\n"
                                      "  { Biggest. }\n  Max = 10;\n"
                                      "implementation\nend.\n");
    EXPECT_EQ("[ConstPage U P]\r\nvalue=(X: 1; Y: 2);\r\ndesc=The origin.\r\n", TopicBlock(Rtf, "[ConstPage U P]"));
    EXPECT_EQ("[ConstPage U Max]\r\nvalue=10;\r\ndesc=Biggest.\r\n", TopicBlock(Rtf, "[ConstPage U Max]"));
    // Stopping at the semicolon inside the brackets would leave "Y: 2);" to be read as a further
    // constant; an empty block means that no such page exists.
    EXPECT_EQ("", TopicBlock(Rtf, "[ConstPage U Y]"));
}

} // namespace
