// The extended reading describes what the specified one leaves bare: a unit, with the
// comment between its unit clause and "interface", and each value of an enumeration, with
// the comment in front of it.

#include "support/DeclarationFixture.h"

#include <gtest/gtest.h>

#include <string>

using memberstest::BuildUnit;
using memberstest::TopicBlock;

namespace {

/// The first line of the unit page, which the probe "UnitPage" ends with the description.
std::string UnitPageHead(const std::string& Source, bool Extended)
{
    const std::string Rtf = BuildUnit(Source, Extended);
    const size_t At = Rtf.find("[UnitPage U]");
    return At == std::string::npos ? "<none>" : Rtf.substr(At, Rtf.find("\r\n", At) - At);
}

struct TUnitCase {
    const char* Name;
    const char* Source;
    const char* Extended;
};

const TUnitCase UnitCases[] = {
    {"CommentAfterTheClause", "unit U;\n\n{ Shapes and sizes. }\n\ninterface\nimplementation\nend.\n",
     "[UnitPage U]Shapes and sizes."},
    {"OnTheLineOfTheClause", "unit U; { Shapes. } interface\nimplementation\nend.\n", "[UnitPage U]Shapes."},
    {"CompilerDirectivesBetween", "unit U;\n{ Shapes. }\n{$MODE OBJFPC}{$H+}\ninterface\nimplementation\nend.\n",
     "[UnitPage U]Shapes."},
    {"TheLastCommentCounts", "unit U;\n{ First. }\n{ Second\n  line. }\ninterface\nimplementation\nend.\n",
     "[UnitPage U]Second line."},
    {"DirectiveWordsAreNoDescription", "unit U;\n{!#NV ! Described. }\ninterface\nimplementation\nend.\n",
     "[UnitPage U]Described."},
    {"CommentBeforeTheClauseIsNone", "{ Copyright. }\nunit U;\ninterface\nimplementation\nend.\n", "[UnitPage U]"},
    {"CommentAfterInterfaceIsNone", "unit U;\ninterface\n{ Not the unit's. }\nuses Classes;\nimplementation\nend.\n",
     "[UnitPage U]"},
    {"DocMarkupGivesItsSummary",
     "unit U;\n/// <summary>Shapes.</summary>\n/// <remarks>All of them.</remarks>\ninterface\nimplementation\nend.\n",
     "[UnitPage U]Shapes."},
    {"NamesAreLinked", "unit U;\n{ See TShape. }\ninterface\ntype\n  TShape = class\n  end;\nimplementation\nend.\n",
     "[UnitPage U]See <TShape|Type_U_TShape>"},
};

TEST(UnitDescription, IsTheCommentBetweenTheUnitClauseAndInterface)
{
    for (const TUnitCase& C : UnitCases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(C.Extended, UnitPageHead(C.Source, true));
        EXPECT_EQ("[UnitPage U]", UnitPageHead(C.Source, false)) << "specified reading";
    }
}

TEST(UnitDescription, DescribesNoDeclaration)
{
    const char* Source = "unit U;\n{ The unit. }\ninterface\nconst\n  A = 1;\nprocedure P;\nimplementation\nend.\n";
    for (const bool Extended : {true, false}) {
        const std::string Rtf = BuildUnit(Source, Extended);
        EXPECT_NE(std::string::npos, Rtf.find("[ConstPage U A]\r\nvalue=1;\r\ndesc=\r\n")) << Rtf;
        EXPECT_NE(std::string::npos, Rtf.find("decl=procedure P;\r\ndesc=\r\n")) << Rtf;
    }
}

/// The declaration and the description line of type T's page; the probe "TypePage" ends the
/// description with the values.
std::string TypePage(const std::string& Declarations, const std::string& Type, bool Extended)
{
    const std::string Block =
        TopicBlock(BuildUnit("unit U;\ninterface\ntype\n" + Declarations + "implementation\nend.\n", Extended),
                   "[TypePage U " + Type + "]");
    const size_t Decl = Block.find("decl=");
    if (Decl == std::string::npos)
        return "<none>";
    // Up to the line end that the page's last line, the banner's, leaves: none is written.
    return Block.substr(Decl, Block.size() - 2 - Decl);
}

TEST(EnumerationValues, AreListedWithTheCommentInFrontOfEach)
{
    const char* Colors =
        "  { Colours. }\n  TColor = (\n    { Red. }\n    clRed,\n    clGreen, { Blue\n      light. } clBlue);\n"
        "  TAlias = TColor;\n";
    EXPECT_EQ("decl=type TColor = (clRed, clGreen, clBlue);\r\n"
              "desc=Colours.clRed\\tab Red.\\par \r\nclGreen\\par \r\nclBlue\\tab Blue light.\\par ",
              TypePage(Colors, "TColor", true));
    // The specified reading shows the list as the source has it, comments and all.
    EXPECT_EQ(
        "decl=type TColor = (  \\{ Red. \\}  clRed,  clGreen, \\{ Blue       light. \\} clBlue);\r\ndesc=Colours.",
        TypePage(Colors, "TColor", false));
    // Other types list no values; a value's comment may link.
    EXPECT_EQ("decl=type TAlias = <TColor|Type_U_TColor>\r\n;\r\ndesc=", TypePage(Colors, "TAlias", true));
}

TEST(EnumerationValues, KeepTheValuesWrittenForThem)
{
    EXPECT_EQ(
        "decl=type TBits = (bA = 1, bB := 2, bC = Ord('c'));\r\n"
        "desc=bA = 1\\par \r\nbB := 2\\par \r\nbC = Ord('c')\\tab Like <TAlias|Type_U_TAlias>\r\n.\\par ",
        TypePage("  TBits = (bA = 1, bB := 2, { Like TAlias. } bC = Ord('c'));\n  TAlias = Integer;\n", "TBits", true));
}

TEST(EnumerationValues, OnlyAnEnumerationHasValues)
{
    // A subrange whose bounds are written in brackets, a set of an enumeration, and a list
    // that never closes.
    EXPECT_EQ("decl=type TRange = (Low + 1)..(High);\r\ndesc=",
              TypePage("  TRange = (Low + 1)..(High);\n", "TRange", true));
    EXPECT_EQ("decl=type TSet = set of (sA, sB);\r\ndesc=", TypePage("  TSet = set of (sA, sB);\n", "TSet", true));
    EXPECT_EQ("decl=type TBad = (a, b;\r\ndesc=", TypePage("  TBad = (a, b;\n  TNext = Integer;\n", "TBad", true));
    EXPECT_EQ("decl=type TNext = Integer;\r\ndesc=", TypePage("  TBad = (a, b;\n  TNext = Integer;\n", "TNext", true));
}

} // namespace
