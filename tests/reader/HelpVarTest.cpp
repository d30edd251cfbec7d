/*
 * Checks how a variable declaration is read and how its topic page is written. The parse tests
 * place a parser through TDeclarationFixture, run TVarReader and compare the type text, the token
 * it stops on and the text still unread. The topic tests fill a THelpVar by hand and compare the
 * finished page, and the last test takes a whole unit from source to RTF.
 */
#include "support/DeclarationFixture.h"

using memberstest::BuildUnit;
using memberstest::Credit;
using memberstest::TDeclarationFixture;
using memberstest::TopicBlock;

namespace {

// Why labels a failure. Type is the text expected after the colon, including the closing
// semicolon, and Rest is what the parser must leave unread behind it.
struct VarCase {
    const char* Why;
    const char* Source;
    const char* Name;
    const char* Type;
    TTokenKind EndKind;
    const char* Rest;
};

const VarCase VarCases[] = {
    {"type keeps the blank after the colon", "Count: Integer;\nNext: Byte;", "Count", " Integer;", tokSemicolon,
     "\r\nNext: Byte;"},
    {"no blank after the colon gives none", "R:Integer;", "R", "Integer;", tokSemicolon, ""},
    {"later names of a list are passed over", "A, B: Integer; C: Byte;", "A", " Integer;", tokSemicolon, " C: Byte;"},
    {"procedural type with a parameter list is read whole",
     "P: procedure(X: Integer; Y: Integer) of object;\nQ: Integer;", "P",
     " procedure(X: Integer; Y: Integer) of object;", tokSemicolon, "\r\nQ: Integer;"},
    {"depth counts from the colon", "( V: Integer; W: Byte;", "V", " Integer;", tokSemicolon, " W: Byte;"},
    {"stray closing bracket does not swallow the section", "V: Integer); W: Byte;", "V", " Integer);", tokSemicolon,
     " W: Byte;"},
    {"initialised variable keeps its value", "V: Integer = 5;", "V", " Integer = 5;", tokSemicolon, ""},
    {"line break kept, indentation one blank", "M: array[0..1]\n    of Integer;", "M", " array[0..1]\r\n of Integer;",
     tokSemicolon, ""},
    {"end of text before the semicolon", "V: Integer", "V", " Integer", tokEndOfText, ""},
    {"end of text before the colon", "V", "V", "", tokEndOfText, ""},
};

// For "Count: Integer;\nNext: Byte;" the type is " Integer;" and the rest begins with the line
// break. A semicolon inside brackets does not end the type, but a bracket opened before the name
// does not count: in "( V: Integer; W: Byte;" reading still stops after Integer.
TEST(HelpVarParse, ReadsTypeUpToClosingSemicolon)
{
    for (const VarCase& C : VarCases) {
        SCOPED_TRACE(C.Why);
        TDeclarationFixture Fx;
        Fx.Start(C.Source, C.Name);
        auto* Item = new THelpVar(Fx.Unit);
        Item->FVarName = C.Name;
        TVarReader(Fx.Reader()).Parse(*Item, *Fx.Parser);
        EXPECT_EQ(C.Type, Item->FVarType);
        EXPECT_EQ(C.EndKind, Fx.Parser->Kind());
        EXPECT_EQ(C.Rest, Fx.Rest());
    }
}

TEST(HelpVarParse, ReportsAtLevelFour)
{
    TDeclarationFixture Fx;
    Fx.Start("Count: Integer;", "Count");
    auto* Item = new THelpVar(Fx.Unit);
    Item->FVarName = "Count";
    TVarReader(Fx.Reader()).Parse(*Item, *Fx.Parser);
    ASSERT_EQ(1u, Fx.Project.Messages.size());
    EXPECT_EQ(4, Fx.Project.Messages[0].first);
    EXPECT_EQ("Parsing variable: Count", Fx.Project.Messages[0].second);
}

TEST(HelpVarTopic, FillsPageAndLinksTypeWhateverLinkSearch)
{
    TDeclarationFixture Fx;
    auto* Size = new THelpType(Fx.Unit);
    Size->FTypeName = "TSize";
    Fx.Unit->FTypes.Add("TSize", Size);
    auto* Item = new THelpVar(Fx.Unit);
    Item->FVarName = "Extent";
    Item->FVarType = " TSize;";
    Item->FDescription = "Current TSize.";
    Fx.Unit->FVars.Add("Extent", Item);

    EXPECT_EQ("[VarPage GEOM Extent]\r\n"
              "type= <TSize|Type_GEOM_TSize>\r\n;\r\n"
              "desc=Current <TSize|Type_GEOM_TSize>\r\n.\r\n" +
                  Credit(),
              Fx.Topic(*Item));
    EXPECT_NE(std::string::npos, Fx.Project.MessageText().find("Building variable topic: Extent"));

    // The option governs links in the description only; the type line keeps its link to TSize.
    Fx.Project.FOptions.VarLinkSearch = false;
    EXPECT_EQ("[VarPage GEOM Extent]\r\n"
              "type= <TSize|Type_GEOM_TSize>\r\n;\r\n"
              "desc=Current TSize.\r\n" +
                  Credit(),
              Fx.Topic(*Item));
}

TEST(HelpVarTopic, MissingPageLeavesCredit)
{
    // The item belongs to a project that has been given no templates, so the page lookup fails
    // there and the message is looked for in Bare.
    testsupport::TRecordingProject Bare;
    auto* U = new THelpUnit(&Bare);
    auto* Item = new THelpVar(U);
    Item->FVarName = "Lone";
    TDeclarationFixture Fx;
    EXPECT_EQ(Credit(), Fx.Topic(*Item));
    EXPECT_NE(std::string::npos, Bare.MessageText().find("Unable to locate template: VarPage"));
}

TEST(HelpVarBuild, ProceduralVariableKeepsTheNextOne)
{
    const std::string Rtf = BuildUnit("unit U;\ninterface\nvar\n"
                                      "  { Handler. }\n  H: procedure(A: Integer; B: Integer);\n"
                                      "  { Count. }\n  N: Integer;\n"
                                      "implementation\nend.\n");
    EXPECT_EQ("[VarPage U H]\r\ntype= procedure(A: Integer; B: Integer);\r\ndesc=Handler.\r\n",
              TopicBlock(Rtf, "[VarPage U H]"));
    EXPECT_EQ("[VarPage U N]\r\ntype= Integer;\r\ndesc=Count.\r\n", TopicBlock(Rtf, "[VarPage U N]"));
    // B is a parameter of H. Had the type ended at the first semicolon, the rest of the list would
    // have been read as a variable of its own.
    EXPECT_EQ("", TopicBlock(Rtf, "[VarPage U B]"));
}

} // namespace
