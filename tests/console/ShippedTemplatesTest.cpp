// The shipped configuration on the shipped example: the help source must be sound WinHelp
// RTF in which every jump lands, and an RTF reader must open it.

#include "platform/NameCollation.h"
#include "support/HostSystem.h"
#include "support/RtfCheck.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

using testsupport::CheckRtf;
using testsupport::ExecutableName;
using testsupport::TempDir;

namespace fs = std::filesystem;

namespace {

const std::string Source = TOLMAR_SOURCE_DIR;

/// A folder with the executable, the shipped INI and templates, and the example units.
class ShippedTool {
public:
    // Copies everything into a fresh folder, so a test can write into examples without touching
    // the source tree. The INI, templates and htmlhelp lie beside the executable, because most
    // tests pass no option that says where the configuration is. Names are appended to Path()
    // directly, so it has to end in a separator. A copy that fails throws and ends the test before
    // its checks.
    ShippedTool()
    {
        fs::copy_file(testsupport::TolmarExe(), Dir.Path() + ExecutableName("tolmar"));
        fs::copy_file(Source + "/config/tolmar.ini", Dir.Path() + "tolmar.ini");
        fs::copy(Source + "/config/templates", Dir.Path() + "templates", fs::copy_options::recursive);
        fs::copy(Source + "/config/htmlhelp", Dir.Path() + "htmlhelp", fs::copy_options::recursive);
        fs::copy(Source + "/examples", Dir.Path() + "examples", fs::copy_options::recursive);
        // A source tree in which the example was once built brings its old output along in the
        // copy. Left in place, an old DEMO.RTF could satisfy a check that this run has to earn.
        // remove_all accepts a missing folder, and the folder is made anew because the \h paths of
        // the tests lead into it.
        fs::remove_all(Dir.Path() + "examples/out");
        fs::create_directory(Dir.Path() + "examples/out");
    }

    int Run(const std::vector<std::string>& Args)
    {
        return testsupport::RunExecutable(Dir.Path() + ExecutableName("tolmar"), Dir.Path() + "examples/", Args, "",
                                          Out);
    }

    TempDir Dir;
    std::string Out;
};

TEST(ShippedTemplatesTest, ConfigurationNamesEveryTemplateOfTheCatalogue)
{
    ShippedTool T;
    // No unit is named, so a complaint here has to come from the configuration and not from a
    // source. The text is searched as well as the status, so a complaint that leaves the status at
    // 0 still fails the test.
    EXPECT_EQ(T.Run({"\\hout\\EMPTY", "\\v0"}), 0);
    EXPECT_EQ(T.Out.find("Unable to"), std::string::npos) << T.Out;
}

TEST(ShippedTemplatesTest, HtmlHelpConfigurationNamesEveryTemplateItAsksFor)
{
    ShippedTool T;
    ASSERT_EQ(T.Run({"\\xhtmlhelp\\tolmar.ini", "\\uGeometry.pas", "\\uShapes.pas", "\\hout\\DEMO", "\\v0"}), 0)
        << T.Out;
    EXPECT_EQ(T.Out.find("Unable to"), std::string::npos) << T.Out;
    for (const char* Name :
         {"index.html", "DEMO.css", "Geometry.html", "Shapes.html", "DEMO.hhc", "DEMO.hhk", "DEMO.hhp"})
        EXPECT_TRUE(T.Dir.Exists(std::string("examples/out/") + Name)) << Name;
    // The shipped WinHelp configuration writes no HTML.
    EXPECT_FALSE(T.Dir.Exists("examples/out/DEMO.RTF"));
}

TEST(ShippedTemplatesTest, ExampleGivesSoundHelpSourceWhoseJumpsAllLand)
{
    ShippedTool T;
    ASSERT_EQ(
        T.Run({"\\uGeometry.pas", "\\uShapes.pas", "\\uShapeLists.pas", "\\uVectors.pas", "\\hout\\DEMO", "\\v0"}), 0)
        << T.Out;
    EXPECT_EQ(T.Out.find("Unable to"), std::string::npos) << T.Out;
    const std::string Rtf = T.Dir.Read("examples/out/DEMO.RTF");
    const auto Report = CheckRtf(Rtf);
    for (const std::string& Problem : Report.Problems)
        ADD_FAILURE() << Problem;

    std::set<std::string> Titles;
    for (const auto& Topic : Report.Topics)
        for (const std::string& Title : Topic.Titles)
            Titles.insert(Title);
    for (const char* Expected :
         {"Contents", "Geometry unit", "Shapes unit", "TShape type", "TShape properties", "TShape methods",
          "TShape events", "TShape.Origin", "TShape.OnChange", "TShape.Draw", "TCircle type", "TCircle.Radius",
          "TPoint type", "MaxCoordinate constant", "UnitsPerInch constant", "LastShape variable", "Distance",
          "TShapeEvent type", "TShapeClass type", "TSquare.SetSide", "ShapeLists unit", "TShapeList<T: TShape> type",
          "TShapeList.Items", "TShapeList.Clear", "TShapeList.Single", "TCircleList type", "TFillStyle type",
          "operator +", "operator =", "Larger", "HatchSpacing constant",
          // The constructs of today's Pascal (the shipped configuration reads the extended way).
          "Vectors unit", "TVector type", "TVector.Add", "TVector.Implicit", "TVector.Tag", "TVector.TAxis type",
          "TVectorParts type", "TVectorHelper type", "TVectorHelper.Length", "TAngleHelper.ToDegrees",
          "TPath.TEnumerator type", "TPath.TEnumerator.MoveNext", "TPath.TPoints type", "TPath.MaxPoints",
          "TPath.Created", "TClosedPath methods", "IClosable type", "TClosedPath.IsClosed"})
        EXPECT_TRUE(Titles.count(Expected)) << "no topic titled " << Expected;
    EXPECT_FALSE(Titles.count("TPath.Grow")) << "a strict protected method has a topic at the public scope";
    EXPECT_FALSE(Titles.count("TVector.X")) << "a record's field has a topic of its own";
    EXPECT_FALSE(Titles.count("ResetCounters")) << "a routine hidden by its comment has a topic";

    // What the extended reading shows of the constructs of ShapeLists.
    for (const char* Expected :
         {"Lists of shapes, vectors to move them by, and the ways a shape may be filled.\\par",
          "type TShapeList<T: {\\uldb TShape}{\\v Type_Geometry_TShape}\r\n> = class(TObject);",
          "type TCircleList = specialize {\\uldb TShapeList}{\\v Type_ShapeLists_TShapeList}\r\n<",
          "fsHatched\\tab Crossed lines; see {\\uldb HatchSpacing}{\\v Constant_ShapeLists_HatchSpacing}",
          "{\\f1\\fs18 procedure Clear; virtual; deprecated 'Use Reset';}",
          "{\\f1\\fs18 const HatchSpacing: Integer = 8;}",
          "{\\f1\\fs18 property ScaleX: Double index 0 read GetScale write SetScale stored False;}",
          "#{\\footnote Method_ShapeLists_Add}\r\n${\\footnote operator +}",
          "{\\f1\\fs18 function Larger<T>(const A, B: T): T;}"})
        EXPECT_NE(Rtf.find(Expected), std::string::npos) << Expected;
    // A class that names an interface after its ancestor: the list as written, and the
    // ancestor's methods inherited, not the interface's.
    EXPECT_NE(Rtf.find("{\\f1\\fs18 type TClosedPath = class sealed({\\uldb TPath}{\\v Type_Vectors_TPath}\r\n, "
                       "{\\uldb IClosable}{\\v Type_Vectors_IClosable}\r\n);}"),
              std::string::npos);
    EXPECT_NE(Rtf.find("{\\v Method_Vectors_TClosedPath_Length}\\par\r\n\r\n"
                       "\\par {\\b Inherited from {\\uldb TPath}{\\v Type_Vectors_TPath}}\\par\r\n\r\n"
                       "\\tab {\\uldb Add}{\\v Method_Vectors_TPath_Add}"),
              std::string::npos);

    const std::string Hpj = T.Dir.Read("examples/out/DEMO.HPJ");
    EXPECT_NE(Hpj.find("\r\n[FILES]\r\nDEMO.RTF\r\n"), std::string::npos) << Hpj;
    EXPECT_NE(Hpj.find("HLP=DEMO.HLP\r\n"), std::string::npos) << Hpj;
    EXPECT_NE(Hpj.find("CONTENTS=Contents\r\n"), std::string::npos) << Hpj;
}

/// Keyword (upper case) -> topic ids, as the "K" and "#" footnotes of a WinHelp topic file
/// give them.
std::map<std::string, std::set<std::string>> RtfKeywords(const testsupport::TRtfReport& Report)
{
    std::map<std::string, std::set<std::string>> Keywords;
    for (const auto& Topic : Report.Topics)
        for (const std::string& Footnote : Topic.Keywords)
            for (size_t At = 0; At <= Footnote.size();) {
                const size_t End = std::min(Footnote.find(';', At), Footnote.size());
                for (const std::string& Id : Topic.Ids)
                    Keywords[UpperCase(Footnote.substr(At, End - At))].insert(Id);
                At = End + 1;
            }
    return Keywords;
}

/// The text of an HTML attribute value as written.
std::string Unescaped(std::string Text)
{
    for (const auto& [Entity, Char] : std::vector<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
        for (size_t At; (At = Text.find(Entity)) != std::string::npos;)
            Text.replace(At, Entity.size(), Char);
    return Text;
}

/// The same of an HTML Help index: each object's first "Name" is its keyword, each "Local"
/// a target (the id after the "#").
std::map<std::string, std::set<std::string>> HhkKeywords(const std::string& Hhk)
{
    std::map<std::string, std::set<std::string>> Keywords;
    const std::regex Param("<OBJECT|<param name=\"(Name|Local)\" value=\"([^\"]*)\">");
    std::string Keyword;
    for (auto It = std::sregex_iterator(Hhk.begin(), Hhk.end(), Param); It != std::sregex_iterator(); ++It) {
        const std::smatch& M = *It;
        if (M[1].length() == 0)
            Keyword.clear();
        else if (M[1] == "Name" && Keyword.empty())
            Keyword = UpperCase(Unescaped(M[2]));
        else if (M[1] == "Local")
            Keywords[Keyword].insert(M.str(2).substr(M.str(2).find('#') + 1));
    }
    return Keywords;
}

// The HTML Help index and contents come from the same walk over the topics as the
// WinHelp topics and their keywords: a keyword that WinHelp gives a topic, the index gives
// it too, and the contents list every topic but the member lists. A
// record with methods (TVector) is where they once parted. Besides, they hold a record's
// fields, which WinHelp shows in the record's topic and HTML Help as rows with anchors on
// the record's page, as members.
TEST(ShippedTemplatesTest, HtmlHelpIndexAndContentsListWhatTheWinHelpTopicsHold)
{
    ShippedTool T;
    const std::vector<std::string> Units = {"\\uGeometry.pas", "\\uShapes.pas", "\\uShapeLists.pas", "\\uVectors.pas"};
    std::vector<std::string> WinHelp = Units;
    WinHelp.insert(WinHelp.end(), {"\\hout\\DEMO", "\\v0"});
    ASSERT_EQ(T.Run(WinHelp), 0) << T.Out;
    std::vector<std::string> HtmlHelp = Units;
    HtmlHelp.insert(HtmlHelp.begin(), "\\xhtmlhelp\\tolmar.ini");
    HtmlHelp.insert(HtmlHelp.end(), {"\\hout\\WEB", "\\v0"});
    ASSERT_EQ(T.Run(HtmlHelp), 0) << T.Out;

    const auto Report = CheckRtf(T.Dir.Read("examples/out/DEMO.RTF"));
    auto Expected = RtfKeywords(Report);
    ASSERT_TRUE(Expected.count("TVECTOR.ADD"));
    // The anchors of the fields of each type's page (Unit-Type.html), keyed as members.
    std::set<std::string> Fields;
    const std::regex Page("([A-Za-z]+)-([A-Za-z.]+)\\.html");
    const std::regex Row("<tr id=\"([^\"]*)\">");
    for (const auto& Entry : fs::directory_iterator(T.Dir.Path() + "examples/out")) {
        const std::string File = Entry.path().filename().string();
        std::smatch Named;
        if (!std::regex_match(File, Named, Page))
            continue;
        const std::string Html = T.Dir.Read("examples/out/" + File);
        const std::string Prefix = "Property_" + Named.str(1) + "_" + Named.str(2) + "_";
        for (auto It = std::sregex_iterator(Html.begin(), Html.end(), Row); It != std::sregex_iterator(); ++It) {
            const std::string Id = (*It)[1];
            ASSERT_EQ(Id.rfind(Prefix, 0), 0u) << Id << " on " << File;
            const std::string Name = Id.substr(Prefix.size());
            Expected[UpperCase(Name)].insert(Id);
            Expected[UpperCase(Named.str(2) + "." + Name)].insert(Id);
            Fields.insert(Id);
        }
    }
    ASSERT_TRUE(Fields.count("Property_Geometry_TPoint_X"));
    EXPECT_EQ(HhkKeywords(T.Dir.Read("examples/out/WEB.hhk")), Expected);

    std::set<std::string> Listed;
    const std::string Hhc = T.Dir.Read("examples/out/WEB.hhc");
    const std::regex Local("<param name=\"Local\" value=\"[^\"#]*#([^\"]*)\">");
    for (auto It = std::sregex_iterator(Hhc.begin(), Hhc.end(), Local); It != std::sregex_iterator(); ++It)
        Listed.insert((*It)[1]);
    std::set<std::string> Topics;
    for (const auto& Topic : Report.Topics)
        for (const std::string& Id : Topic.Ids)
            if (Id.rfind("Properties_", 0) && Id.rfind("Methods_", 0) && Id.rfind("Events_", 0))
                Topics.insert(Id);
    // Besides, the two pages of HTML Help that WinHelp has no topic for, and the fields.
    Topics.insert({"Hierarchy", "Identifiers"});
    Topics.insert(Fields.begin(), Fields.end());
    EXPECT_EQ(Listed, Topics);
}

TEST(ShippedTemplatesTest, EveryCreditLineIsSmallAndGrey)
{
    // The credit paragraph comes from the program and takes the character formatting that
    // the topic's template leaves at its end: the look of the Credit style of the Header.
    ShippedTool T;
    ASSERT_EQ(T.Run({"\\uGeometry.pas", "\\uShapes.pas", "\\hout\\DEMO", "\\v0"}), 0) << T.Out;
    const std::string Rtf = T.Dir.Read("examples/out/DEMO.RTF");
    // This style sheet entry gives the values looked for below: \fs16 is 16 half points, so 8
    // points, and \cf3 is colour 3 of the colour table. RTF expects the formatting to be repeated
    // in the text, so \s2 alone would not give a paragraph this look.
    EXPECT_NE(Rtf.find("{\\s2\\f0\\fs16\\i\\cf3 Credit;}"), std::string::npos);
    size_t Credits = 0;
    // Each search starts one character past the last match, which moves the loop on to the next
    // credit line until find gives npos.
    for (size_t At = Rtf.find("\\s2 \\par Built using"); At != std::string::npos;
         At = Rtf.find("\\s2 \\par Built using", At + 1), ++Credits) {
        // The nearest \pard before the match is where the formatting of this paragraph starts, so
        // the text between the two holds the codes set for it.
        const size_t Pard = Rtf.rfind("\\pard", At);
        // substr throws when asked to start at npos, so a missing \pard has to end the test here.
        ASSERT_NE(Pard, std::string::npos);
        const std::string Formatting = Rtf.substr(Pard, At - Pard);
        EXPECT_NE(Formatting.find("\\fs16"), std::string::npos) << Formatting;
        EXPECT_NE(Formatting.find("\\cf3"), std::string::npos) << Formatting;
    }
    // If the wording of the credit line changed, the loop would find nothing and pass without
    // checking anything. At least 31 matches are therefore required.
    EXPECT_GT(Credits, 30u);
}

TEST(ShippedTemplatesTest, RtfReaderOpensTheExample)
{
    SKIP_ON_WINDOWS("unrtf, a program of the build host");
    if (std::system("command -v unrtf >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "unrtf is not installed";
    ShippedTool T;
    ASSERT_EQ(
        T.Run({"\\uGeometry.pas", "\\uShapes.pas", "\\uShapeLists.pas", "\\uVectors.pas", "\\hout\\DEMO", "\\v0"}), 0)
        << T.Out;
    std::string Text;
    const int Status = testsupport::RunExecutable("/bin/sh", T.Dir.Path(),
                                                  {"-c", "unrtf --text examples/out/DEMO.RTF 2>unrtf.err"}, "", Text);
    EXPECT_EQ(Status, 0);
    EXPECT_EQ(T.Dir.Read("unrtf.err"), "");
    for (const char* Expected : {"TShape type", "TCircle properties", "Geometry unit", "Distance", "TVector type"})
        EXPECT_NE(Text.find(Expected), std::string::npos) << "unrtf text lacks " << Expected;
}

TEST(ShippedTemplatesTest, ExampleCompilesWithAPascalCompiler)
{
    // Users copy from the example: it must be Pascal that compiles, without warnings such as
    // a brace nested in a comment, which would also cut the comment's description short.
    if (std::system("command -v fpc >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no Pascal compiler (fpc) is installed";
    ShippedTool T;
    for (const char* Unit : {"Shapes.pas", "ShapeLists.pas", "Vectors.pas", "Canvases.pas", "Palettes.pas"}) {
        std::string Out;
        const int Status =
            testsupport::RunExecutable("/bin/sh", T.Dir.Path() + "examples/",
                                       {"-c", std::string("fpc -l- -vw -FUout -FEout ") + Unit + " 2>&1"}, "", Out);
        EXPECT_EQ(Status, 0) << Unit << "\n" << Out;
        EXPECT_EQ(Out.find("Warning"), std::string::npos) << Unit << "\n" << Out;
        EXPECT_NE(Out.find("lines compiled"), std::string::npos) << Unit << "\n" << Out;
    }
}

// The example's units in XMLDoc and with @-tags: each description form lands on the
// declaration it describes, with its sections, in both formats.
TEST(ShippedTemplatesTest, ExampleDescriptionsLandWhereTheyBelong)
{
    ShippedTool T;
    const std::vector<std::string> Units = {"\\uGeometry.pas", "\\uShapes.pas", "\\uCanvases.pas", "\\uPalettes.pas"};
    std::vector<std::string> WinHelp = Units;
    WinHelp.insert(WinHelp.end(), {"\\hout\\DEMO", "\\v0"});
    ASSERT_EQ(T.Run(WinHelp), 0) << T.Out;
    std::vector<std::string> HtmlHelp = Units;
    HtmlHelp.insert(HtmlHelp.begin(), "\\xhtmlhelp\\tolmar.ini");
    HtmlHelp.insert(HtmlHelp.end(), {"\\hout\\WEB", "\\v0"});
    ASSERT_EQ(T.Run(HtmlHelp), 0) << T.Out;
    const std::string Rtf = T.Dir.Read("examples/out/DEMO.RTF");
    // Each unit's file and its types' pages.
    std::string Html;
    for (const auto& Entry : std::filesystem::directory_iterator(T.Dir.Path() + "examples/out"))
        if (const std::string Name = Entry.path().filename().string();
            Name.rfind("Canvases", 0) == 0 || Name.rfind("Palettes", 0) == 0)
            Html += T.Dir.Read("examples/out/" + Name);

    // The text of a topic: from its id to the next topic.
    auto RtfTopic = [&](const std::string& Id) {
        const size_t At = Rtf.find("#{\\footnote " + Id + "}");
        return At == std::string::npos ? std::string() : Rtf.substr(At, Rtf.find("\\page", At) - At);
    };
    auto HtmlTopic = [&](const std::string& Id) {
        const size_t At = Html.find("id=\"" + Id + "\"");
        return At == std::string::npos ? std::string() : Html.substr(At, Html.find("<div class=\"topic\"", At) - At);
    };
    struct TLanding {
        const char* Id;
        const char* Rtf;
        const char* Html;
    };
    const TLanding Landings[] = {
        // A trailing ///< comment on a method, a constant and an enumeration value.
        {"Method_Canvases_TCanvas_Flush", "Sends what was drawn to the device.", "Sends what was drawn to the device."},
        {"Constant_Canvases_DefaultHeight", "The height of a canvas made without one.",
         "The height of a canvas made without one."},
        {"Type_Canvases_TPaintMode", "The colours are added, up to white.", "The colours are added, up to white."},
        // XMLDoc sections, a unit's remarks among them.
        {"Method_Canvases_TCanvas_Draw", "{\\b Exceptions}", "<h2>Exceptions</h2>"},
        {"Unit_Canvases", "{\\b Remarks}\\par\r\nEvery comment of this unit is written with ///",
         "<h2>Remarks</h2>\r\n<div class=\"description\">Every comment of this unit is written with ///"},
        {"Property_Canvases_TCanvas_Mode", "How new pixels mix with those already there.",
         "How new pixels mix with those already there."},
        // @-tags, a // run with a paragraph, trailing // and { } comments.
        {"Method_Palettes_Mix", "{\\i Weight}\\tab how much of", "<dt>Weight</dt><dd>how much of <code>B</code>"},
        {"Constant_Palettes_NoColor", "The colour of nothing: black.", "The colour of nothing: black."},
        {"Method_Palettes_TPalette_Clear", "Removes every colour.", "Removes every colour."},
        {"Type_Palettes_TColor", "The green part.", "The green part."},
        // Comments behind parameters, a deprecated constant, doc markup on enumeration values.
        {"Method_Palettes_RGB", "{\\i Green}\\tab how much green\\par", "<dt>Green</dt><dd>how much green</dd>"},
        {"Method_Palettes_RGB", "{\\i Blue}\\tab how much blue\\par", "<dt>Blue</dt><dd>how much blue</dd>"},
        {"Constant_Palettes_MaxColours", "{\\b Deprecated.} Use MaxColors",
         "<p class=\"notice\"><b>Deprecated.</b> Use MaxColors</p>"},
        {"Type_Canvases_TPaintMode", "pmInvert\\tab The old colour is inverted ({\\f1 not} of each part)",
         "The old colour is inverted (<code>not</code> of each part)"},
        {"Type_Canvases_TPaintMode", "as {\\uldb TCanvas.Clear}{\\v Method_Canvases_TCanvas_Clear}",
         "as <a href=\"Canvases-TCanvas.html#Method_Canvases_TCanvas_Clear\">TCanvas.Clear</a>"},
    };
    for (const TLanding& L : Landings) {
        EXPECT_NE(RtfTopic(L.Id).find(L.Rtf), std::string::npos) << L.Id << "\n" << RtfTopic(L.Id);
        EXPECT_NE(HtmlTopic(L.Id).find(L.Html), std::string::npos) << L.Id << "\n" << HtmlTopic(L.Id);
    }
    // A trailing comment describes only its own declaration; one in a parameter list never
    // the routine.
    EXPECT_EQ(RtfTopic("Constant_Canvases_DefaultWidth").find("height"), std::string::npos);
    EXPECT_NE(RtfTopic("Method_Palettes_RGB").find("Makes a colour from its parts.\\par\r\n"), std::string::npos);
    EXPECT_EQ(RtfTopic("Method_Palettes_RGB").find("Makes a colour from its parts. "), std::string::npos);
    for (const std::string& Problem : CheckRtf(Rtf).Problems)
        ADD_FAILURE() << Problem;
}

TEST(ShippedTemplatesTest, EveryJumpLandsForUnitsWhoseAncestorsAreDocumented)
{
    ShippedTool T;
    for (const char* Name : {"Lists.pas", "Sorted.pas", "listtypes.inc"})
        fs::copy_file(Source + "/tests/writer/fixtures/golden/" + Name, T.Dir.Path() + "examples/" + Name);
    ASSERT_EQ(T.Run({"\\uSorted.pas", "\\uLists.pas", "\\uGeometry.pas", "\\uShapes.pas", "\\uShapeLists.pas",
                     "\\uVectors.pas", "\\hout\\ALL", "\\s0", "\\v0"}),
              0)
        << T.Out;
    const auto Report = CheckRtf(T.Dir.Read("examples/out/ALL.RTF"));
    for (const std::string& Problem : Report.Problems)
        ADD_FAILURE() << Problem;
    EXPECT_GT(Report.Topics.size(), 60u);
}

// Overloads have topics of their own; the shipped lists must jump to each of them.
TEST(ShippedTemplatesTest, ExtendedReadingReachesEveryOverloadFromItsList)
{
    // The shipped configuration reads the extended way.
    ShippedTool T;
    T.Dir.Write(
        "examples/Over.pas",
        "unit Over;\r\ninterface\r\ntype\r\n"
        "  TBase = class\r\n    procedure Draw; overload;\r\n    procedure Draw(X: Integer); overload;\r\n  end;\r\n"
        "  TChild = class(TBase)\r\n    procedure Draw(S: string); overload;\r\n"
        "    procedure Draw(A, B: Byte); overload;\r\n  end;\r\n"
        "function Find(N: Integer): Integer; overload;\r\nfunction Find(S: string): Integer; overload;\r\n"
        "implementation\r\nend.\r\n");
    ASSERT_EQ(T.Run({"\\uOver.pas", "\\hout\\OVER", "\\v0"}), 0) << T.Out;
    const auto Report = CheckRtf(T.Dir.Read("examples/out/OVER.RTF"));
    for (const std::string& Problem : Report.Problems)
        ADD_FAILURE() << Problem;
    const std::set<std::string> Targets(Report.Targets.begin(), Report.Targets.end());
    int Methods = 0;
    for (const auto& Topic : Report.Topics)
        for (const std::string& Id : Topic.Ids)
            if (Id.compare(0, 7, "Method_") == 0) {
                ++Methods;
                EXPECT_TRUE(Targets.count(Id)) << "no list jumps to " << Id;
            }
    EXPECT_EQ(6, Methods);
}

// A generic type declared again with another number of type parameters has topics of its
// own, whose ids carry its number: the shipped templates must build every id and jump of
// it, its members and its lists from ##TypeJumpName##. Operators' ids are words.
TEST(ShippedTemplatesTest, ExtendedReadingReachesEveryTypeOverloadAndOperator)
{
    ShippedTool T;
    T.Dir.Write(
        "examples/Gen.pas",
        "{$MODE DELPHI}\r\nunit Gen;\r\ninterface\r\ntype\r\n"
        "  TPair = class\r\n    Key: Integer;\r\n    procedure Swap;\r\n    property OnSwap: TNotify read FOnSwap;\r\n "
        " end;\r\n"
        "  TPair<T> = class(TPair)\r\n    Key: T;\r\n    procedure Swap;\r\n    property OnSwap: TNotify read "
        "FOnSwap;\r\n"
        "  end;\r\n  TPair<K, V> = class(TPair<K>)\r\n    Value: V;\r\n    procedure Swap; override;\r\n  end;\r\n"
        "operator + (const A, B: TPair) R: TPair;\r\noperator <> (const A, B: TPair) R: Boolean;\r\n"
        "implementation\r\nend.\r\n");
    ASSERT_EQ(T.Run({"\\uGen.pas", "\\hout\\GEN", "\\v0"}), 0) << T.Out;
    const auto Report = CheckRtf(T.Dir.Read("examples/out/GEN.RTF"));
    for (const std::string& Problem : Report.Problems)
        ADD_FAILURE() << Problem;
    std::set<std::string> Ids;
    for (const auto& Topic : Report.Topics)
        Ids.insert(Topic.Ids.begin(), Topic.Ids.end());
    for (const char* Expected : {"Type_Gen_TPair", "Type_Gen_TPair.2", "Type_Gen_TPair.3", "Method_Gen_TPair.2_Swap",
                                 "Property_Gen_TPair.3_Value", "Events_Gen_TPair.2", "Methods_Gen_TPair.3",
                                 "Method_Gen_Add", "Method_Gen_NotEqual"})
        EXPECT_TRUE(Ids.count(Expected)) << "no topic " << Expected;
}

TEST(ShippedTemplatesTest, InstalledToolFindsItsConfiguration)
{
    SKIP_ON_WINDOWS("cmake --install on the build host; CI runs the tool from the unpacked Windows zip");
    TempDir Prefix;
    std::string Out;
    ASSERT_EQ(testsupport::RunExecutable("/bin/sh", Prefix.Path(),
                                         {"-c", std::string("cmake --install '") + TOLMAR_BINARY_DIR + "' --prefix '" +
                                                    Prefix.Path() + "inst'"},
                                         "", Out),
              0)
        << Out;
    ShippedTool T;
    ASSERT_EQ(testsupport::RunExecutable(Prefix.Path() + "inst/bin/tolmar", T.Dir.Path() + "examples/",
                                         {"\\uGeometry.pas", "\\hout\\DEMO", "\\v0"}, "", Out),
              0)
        << Out;
    EXPECT_EQ(Out.find("Unable to"), std::string::npos) << Out;
    EXPECT_TRUE(CheckRtf(T.Dir.Read("examples/out/DEMO.RTF")).Problems.empty());
    // The HTML Help configuration is installed beside the tool, where "\X" finds it.
    ASSERT_EQ(testsupport::RunExecutable(Prefix.Path() + "inst/bin/tolmar", T.Dir.Path() + "examples/",
                                         {"\\xhtmlhelp\\tolmar.ini", "\\uGeometry.pas", "\\hout\\DEMO", "\\v0"}, "",
                                         Out),
              0)
        << Out;
    EXPECT_EQ(Out.find("Unable to"), std::string::npos) << Out;
    EXPECT_TRUE(T.Dir.Exists("examples/out/Geometry.html"));
}

} // namespace
