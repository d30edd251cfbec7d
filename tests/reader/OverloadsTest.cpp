// A routine declared again under its name: in the extended reading an overload with an item,
// a topic and a jump id of its own; in the specified reading the name keeps one item.

#include "support/HelpTypeFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;

namespace {

const char* const Source = "unit U;\ninterface\n"
                           "type\n"
                           "  TShape = class\n"
                           "    procedure Draw; overload;\n"
                           "    procedure Draw(X, Y: Integer); overload;\n"
                           "    procedure DrawA;\n"
                           "    procedure Draw_B;\n"
                           "    procedure Draw(const S: string); overload;\n"
                           "  end;\n"
                           "{ Finds a number. }\n"
                           "function Find(N: Integer): Integer; overload;\n"
                           "function Find(const S: string): Integer; overload;\n"
                           "{ Uses Find and Draw. }\n"
                           "procedure Use;\n"
                           "implementation\n"
                           "{ Finds a text, case and blanks aside. }\n"
                           "function Find(const s : String): Integer;\nbegin\nend;\n"
                           "{ Draws at a point. }\n"
                           "procedure TShape.Draw(x,y: integer);\nbegin\nend;\n"
                           "{ Draws nothing known. }\n"
                           "procedure TShape.Draw(Z: Byte);\nbegin\nend;\n";

struct TOverloadFixture {
    explicit TOverloadFixture(bool Extended) : Chdir(Dir.Path())
    {
        SetDefaultOptions(Project);
        Project.FOptions.Extended = Extended;
        // The jump templates with the placeholders that carry an overload's number.
        typestest::AddTemplates(
            Project,
            {{"MethodJump", {"[MethodJump ##UnitName## ##MethodName## ##MethodJumpName##]"}},
             {"TypeListItem", {"(item ##ItemName## ##ItemArea## ##UnitName## ##TypeName## ##ItemJumpName##)"}}});
        Dir.Write("U.PAS", Source);
        Unit = Project.AddUnit("U.PAS");
    }

    /// The unit's routines, or a type's methods: name, number, parameters and description.
    static std::string Routines(const TSortedNameList<THelpMethod>& List)
    {
        std::string Out;
        for (int I = 0; I < List.Count(); ++I) {
            const THelpMethod& M = *List.Object(I);
            Out += M.FMethodName + " " + std::to_string(M.FOverload) + " (" + M.FParameters + ") {" + M.FDescription +
                   "}\n";
        }
        return Out;
    }

    std::string Rtf()
    {
        Project.Build("OUT");
        return Dir.Read("OUT.RTF");
    }

    TempDir Dir;
    ScopedChdir Chdir;
    TRecordingProject Project;
    THelpUnit* Unit = nullptr;
};

TEST(Overloads, EachDeclarationIsAnItemListedRightAfterTheFirstInSourceOrder)
{
    TOverloadFixture F(true);
    ASSERT_NE(nullptr, F.Unit);
    EXPECT_EQ("Find 1 (N: Integer) {Finds a number.}\n"
              "Find 2 (const S: string) {Finds a text, case and blanks aside.}\n"
              "Use 1 () {Uses Find and Draw.}\n",
              F.Routines(F.Unit->FMethods));
    THelpType* Shape = F.Unit->FindType("TShape");
    ASSERT_NE(nullptr, Shape);
    // An implementation heading whose list matches no declaration documents the first.
    EXPECT_EQ("Draw 1 () {Draws nothing known.}\n"
              "Draw 2 (X, Y: Integer) {Draws at a point.}\n"
              "Draw 3 (const S: string) {}\n"
              "Draw_B 1 () {}\n"
              "DrawA 1 () {}\n",
              F.Routines(Shape->FMethods));
    // Lookups by the name find the first declaration.
    EXPECT_EQ(Shape->GetMethod(0), Shape->FindMethod("draw"));
    EXPECT_EQ(F.Unit->GetMethod(0), F.Unit->FindMethod("FIND"));
}

TEST(Overloads, SpecifiedReadingKeepsOneItemPerName)
{
    TOverloadFixture F(false);
    ASSERT_NE(nullptr, F.Unit);
    // A free routine's heading read again only documents the routine; a method declared
    // again replaces the one before, which every later comment then documents.
    EXPECT_EQ("Find 1 (N: Integer) {Finds a text, case and blanks aside.}\n"
              "Use 1 () {Uses Find and Draw.}\n",
              F.Routines(F.Unit->FMethods));
    THelpType* Shape = F.Unit->FindType("TShape");
    ASSERT_NE(nullptr, Shape);
    EXPECT_EQ("Draw 1 (const S: string) {Draws nothing known.}\n"
              "Draw_B 1 () {}\n"
              "DrawA 1 () {}\n",
              F.Routines(Shape->FMethods));
}

TEST(Overloads, JumpIdsOfLaterDeclarationsCarryTheirNumber)
{
    const std::string Rtf = TOverloadFixture(true).Rtf();
    // Topics, and the entries of the unit page and of the methods list that jump to them.
    for (const char* Expected :
         {"[MethodPage U Draw TShape TShape_Draw TShape.Draw]", "[MethodPage U Draw TShape TShape_Draw.2 TShape.Draw]",
          "[MethodPage U Draw TShape TShape_Draw.3 TShape.Draw]", "[MethodPage U Find Method Find Find]",
          "[MethodPage U Find Method Find.2 Find]", "[MethodJump U Find Find]\r\n[MethodJump U Find Find.2]\r\n",
          "(item Draw Method U TShape Draw)\r\n\r\n(item Draw Method U TShape Draw.2)\r\n\r\n"
          "(item Draw Method U TShape Draw.3)\r\n\r\n(item Draw_B Method U TShape Draw_B)\r\n"})
        EXPECT_NE(std::string::npos, Rtf.find(Expected)) << Expected << "\n" << Rtf;
    // Automatic links go to the first declaration of a name.
    EXPECT_NE(std::string::npos, Rtf.find("desc=Uses <Find|Method_U_Find>\r\n and Draw.")) << Rtf;
    EXPECT_EQ(std::string::npos, Rtf.find("|Method_U_Find.2>")) << Rtf;
}

TEST(Overloads, NewPlaceholdersHoldThePlainNameInTheSpecifiedReading)
{
    const std::string Rtf = TOverloadFixture(false).Rtf();
    for (const char* Expected : {"[MethodJump U Find Find]", "(item Draw Method U TShape Draw)",
                                 "[MethodPage U Draw TShape TShape_Draw TShape.Draw]"})
        EXPECT_NE(std::string::npos, Rtf.find(Expected)) << Expected << "\n" << Rtf;
    EXPECT_EQ(std::string::npos, Rtf.find("Draw.2")) << Rtf;
    EXPECT_EQ(std::string::npos, Rtf.find("Find.2")) << Rtf;
}

} // namespace
