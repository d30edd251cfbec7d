// HTML Help from the real executable with the shipped configuration, into a folder on disk:
// which files a run leaves, under which names, and what it refuses to write.

#include "robustness/ShippedTool.h"
#include "support/HostSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

/// The shipped tool with its HTML Help configuration beside it and an output folder "out".
class HtmlTool : public robustness::ShippedTool {
public:
    HtmlTool()
    {
        fs::copy(std::string(TOLMAR_SOURCE_DIR) + "/config/htmlhelp", Dir.Path() + "htmlhelp",
                 fs::copy_options::recursive);
        fs::create_directory(Dir.Path() + "out");
    }

    /// Runs the tool on the HTML Help configuration.
    int RunHtml(std::vector<std::string> Args)
    {
        Args.insert(Args.begin(), "\\xhtmlhelp\\tolmar.ini");
        return Run(Args);
    }

    /// The names in the folder, sorted, each followed by a blank.
    std::string Listing(const std::string& Folder) const
    {
        std::vector<std::string> Names;
        for (const auto& Entry : fs::directory_iterator(Dir.Path() + Folder))
            Names.push_back(Entry.path().filename().string());
        std::sort(Names.begin(), Names.end());
        std::string Text;
        for (const std::string& Name : Names)
            Text += Name + " ";
        return Text;
    }

    /// Every file of the folder by name, with its content.
    std::map<std::string, std::string> Contents(const std::string& Folder) const
    {
        std::map<std::string, std::string> Files;
        for (const auto& Entry : fs::directory_iterator(Dir.Path() + Folder))
            if (Entry.is_regular_file())
                Files[Entry.path().filename().string()] = Dir.Read(Folder + "/" + Entry.path().filename().string());
        return Files;
    }
};

std::string UnitSource(const std::string& Name, const std::string& Declarations = "")
{
    return "unit " + Name + ";\r\ninterface\r\n" + Declarations + "implementation\r\nend.\r\n";
}

TEST(HtmlHelpOutput, UnitsWhoseFileNamesMeetEachGetAFileOfTheirOwn)
{
    HtmlTool T;
    // a_b and a-b are both a_b as file names; index.pas is index_ so as not to be the
    // contents page, which index_.pas is too. A-B.PAS given again is the same unit.
    T.Dir.Write("a_b.pas", UnitSource("a_b", "const\r\n  One = 1;\r\n"));
    T.Dir.Write("a-b.pas", UnitSource("a_b", "const\r\n  Two = 2;\r\n"));
    T.Dir.Write("index.pas", UnitSource("index", "const\r\n  Three = 3;\r\n"));
    T.Dir.Write("index_.pas", UnitSource("index_", "const\r\n  Four = 4;\r\n"));
    std::map<std::string, std::string> First;
    for (const char* Workers : {"\\j1", "\\j4"}) {
        SCOPED_TRACE(Workers);
        fs::remove_all(T.Dir.Path() + "out");
        fs::create_directory(T.Dir.Path() + "out");
        ASSERT_EQ(T.RunHtml({"\\ua_b.pas", "\\ua-b.pas", "\\uindex.pas", "\\uindex_.pas", "\\ua-b.pas", "\\hout\\LIB",
                             Workers}),
                  0)
            << T.Out;
        EXPECT_EQ(
            T.Listing("out"),
            "INDEX_.html LIB.css LIB.hhc LIB.hhk LIB.hhp a_b-2.html a_b.html "
            "index-data.js index-hierarchy.html index-identifiers.html index-script.js index.html index_-2.html ");
        // The first unit keeps its name; each page holds its own unit, linked under its name.
        const struct {
            const char* File;
            const char* Id;
            const char* Constant;
        } Pages[] = {{"a_b.html", "Unit_a_b", "Constant_a_b_One"},
                     {"a_b-2.html", "Unit_a_b-2", "Constant_a_b-2_Two"},
                     {"INDEX_.html", "Unit_INDEX_", "Constant_INDEX__Three"},
                     {"index_-2.html", "Unit_index_-2", "Constant_index_-2_Four"}};
        const std::string Contents = T.Dir.Read("out/index.html");
        const std::string Tree = T.Dir.Read("out/LIB.hhc");
        const std::string Index = T.Dir.Read("out/LIB.hhk");
        const std::string Project = T.Dir.Read("out/LIB.hhp");
        for (const auto& Page : Pages) {
            SCOPED_TRACE(Page.File);
            const std::string Text = T.Dir.Read(std::string("out/") + Page.File);
            EXPECT_NE(Text.find(std::string("id=\"") + Page.Id + "\""), std::string::npos);
            EXPECT_NE(Text.find(std::string("id=\"") + Page.Constant + "\""), std::string::npos);
            const std::string Link = std::string(Page.File) + "#" + Page.Id + "\"";
            EXPECT_NE(Contents.find("href=\"" + Link), std::string::npos);
            EXPECT_NE(Tree.find("value=\"" + Link), std::string::npos);
            EXPECT_NE(Index.find(std::string(Page.File) + "#" + Page.Constant + "\""), std::string::npos);
            EXPECT_NE(Project.find(std::string("\r\n") + Page.File + "\r\n"), std::string::npos);
        }
        if (First.empty())
            First = T.Contents("out");
        else
            EXPECT_EQ(T.Contents("out"), First);
    }
}

TEST(HtmlHelpOutput, AFailedRunLeavesTheEarlierHelpAsItWas)
{
    HtmlTool T;
    T.Dir.Write("A.PAS", UnitSource("A", "const\r\n  One = 1;\r\n"));
    T.Dir.Write("B.PAS", UnitSource("B", "const\r\n  Two = 2;\r\n"));
    ASSERT_EQ(T.RunHtml({"\\uA.PAS", "\\uB.PAS", "\\hout\\LIB"}), 0) << T.Out;
    std::map<std::string, std::string> Before = T.Contents("out");
    ASSERT_EQ(T.Listing("out"),
              "A.html B.html LIB.css LIB.hhc LIB.hhk LIB.hhp "
              "index-data.js index-hierarchy.html index-identifiers.html index-script.js index.html ");

    // B's page cannot be written: a folder stands in its place. The run fails there, after
    // the contents page (which would now list C), the stylesheet and A's page.
    fs::remove(T.Dir.Path() + "out/B.html");
    fs::create_directory(T.Dir.Path() + "out/B.html");
    Before.erase("B.html");
    T.Dir.Write("C.PAS", UnitSource("C", "const\r\n  Three = 3;\r\n"));
    for (const char* Workers : {"\\j1", "\\j4"}) {
        SCOPED_TRACE(Workers);
        EXPECT_EQ(T.RunHtml({"\\uA.PAS", "\\uB.PAS", "\\uC.PAS", "\\hout\\LIB", Workers}), 1) << T.Out;
        EXPECT_NE(T.Out.find("CRITICAL ERROR: Cannot create file \"OUT\\B.html\""), std::string::npos) << T.Out;
        EXPECT_EQ(T.Contents("out"), Before);
        EXPECT_EQ(T.Listing("out"),
                  "A.html B.html LIB.css LIB.hhc LIB.hhk LIB.hhp "
                  "index-data.js index-hierarchy.html index-identifiers.html index-script.js index.html ");
    }
}

TEST(HtmlHelpOutput, AUnitWhoseNameChangesCaseReplacesItsOldFile)
{
    SKIP_ON_WINDOWS("names that differ only in case are one file there");
    HtmlTool T;
    T.Dir.Write("OPS.PAS", UnitSource("Ops"));
    ASSERT_EQ(T.RunHtml({"\\uOPS.PAS", "\\hout\\LIB"}), 0) << T.Out;
    EXPECT_NE(T.Dir.Read("out/index.html").find("href=\"Ops.html#Unit_Ops\""), std::string::npos);
    ASSERT_EQ(T.Listing("out"),
              "LIB.css LIB.hhc LIB.hhk LIB.hhp Ops.html "
              "index-data.js index-hierarchy.html index-identifiers.html index-script.js index.html ");

    T.Dir.Write("OPS.PAS", UnitSource("OPS"));
    ASSERT_EQ(T.RunHtml({"\\uOPS.PAS", "\\hout\\LIB"}), 0) << T.Out;
    EXPECT_NE(T.Dir.Read("out/index.html").find("href=\"OPS.html#Unit_OPS\""), std::string::npos);
    // Only the name the links use is left, holding the new page.
    EXPECT_EQ(T.Listing("out"),
              "LIB.css LIB.hhc LIB.hhk LIB.hhp OPS.html "
              "index-data.js index-hierarchy.html index-identifiers.html index-script.js index.html ");
    EXPECT_NE(T.Dir.Read("out/OPS.html").find("id=\"Unit_OPS\""), std::string::npos);
}

TEST(HtmlHelpOutput, AnOutputNameWithoutAFileNameWritesNothing)
{
    struct TCase {
        const char* Output;
        const char* Line;
    };
    const TCase Cases[] = {
        {"\\h", "ERROR: Output names no file: \\H\r\n"},
        {"\\hout\\", "ERROR: Output names no file: \\HOUT\\\r\n"},
        {"\\hout\\.x", "ERROR: Output names no file: \\HOUT\\.X\r\n"},
    };
    for (const bool Html : {false, true})
        for (const TCase& C : Cases) {
            SCOPED_TRACE(std::string(C.Output) + (Html ? " HTML Help" : " WinHelp"));
            HtmlTool T;
            T.Dir.Write("A.PAS", UnitSource("A"));
            const std::string Folder = T.Listing(".");
            const int Status = Html ? T.RunHtml({"\\uA.PAS", C.Output}) : T.Run({"\\uA.PAS", C.Output});
            EXPECT_EQ(Status, 1) << T.Out;
            EXPECT_NE(T.Out.find(C.Line), std::string::npos) << T.Out;
            EXPECT_EQ(T.Out.find("Building"), std::string::npos) << T.Out;
            EXPECT_EQ(T.Listing("."), Folder);
            EXPECT_EQ(T.Listing("out"), "");
        }
}

TEST(HtmlHelpOutput, TemplatesOfTheOtherFormatWriteNothing)
{
    struct TCase {
        const char* Ini;
        const char* Format;
        const char* Line;
    };
    const TCase Cases[] = {
        {"tolmar.ini", "HtmlHelp", "ERROR: Templates for WinHelp with [Output] Format=HtmlHelp: MIXED.INI\r\n"},
        {"htmlhelp/tolmar.ini", "WinHelp", "ERROR: Templates for HtmlHelp with [Output] Format=WinHelp: MIXED.INI\r\n"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Format);
        HtmlTool T;
        // The shipped configuration with the other format, its templates where they are.
        std::string Ini = T.Dir.Read(C.Ini);
        const size_t Output = Ini.find("[Output]");
        if (Output != std::string::npos)
            Ini.erase(Output, Ini.find("[Templates]") - Output);
        Ini = std::string("[Output]\r\nFormat=") + C.Format + "\r\n" + Ini;
        if (std::string(C.Ini) != "tolmar.ini")
            for (size_t At; (At = Ini.find("=templates\\")) != std::string::npos;)
                Ini.replace(At, 1, "=htmlhelp\\");
        T.Dir.Write("MIXED.INI", Ini);
        T.Dir.Write("A.PAS", UnitSource("A"));
        EXPECT_EQ(T.Run({"\\xMIXED.INI", "\\uA.PAS", "\\hout\\LIB"}), 1) << T.Out;
        EXPECT_NE(T.Out.find(C.Line), std::string::npos) << T.Out;
        EXPECT_EQ(T.Out.find("Unable to"), std::string::npos) << T.Out;
        EXPECT_EQ(T.Listing("out"), "");
    }
    // Each configuration shipped is a set of its own format.
    HtmlTool T;
    T.Dir.Write("A.PAS", UnitSource("A"));
    EXPECT_EQ(T.Run({"\\uA.PAS", "\\hout\\LIB", "\\v-1"}), 0) << T.Out;
    EXPECT_EQ(T.RunHtml({"\\uA.PAS", "\\hout\\LIB", "\\v-1"}), 0) << T.Out;
}

/// A unit whose declarations have places in two files, reserved words beside names that
/// hold them, strings and comments that hold them, record fields, and hints.
const char* const MarksUnit = "unit Marks;\r\ninterface\r\nconst\r\n  {$I inc/marks.inc}\r\ntype\r\n"
                              "  TEndpoint = record\r\n    Endpoint: Integer;\r\n    TypeName: string;\r\n"
                              "    case Kind: Byte of\r\n      0: (Low: Word);\r\n  end;\r\n"
                              "  { Of no use if the end is near. }\r\n  TOld = class\r\n  public\r\n"
                              "    property Size: Integer read FSize; deprecated;\r\n"
                              "    procedure Go(&Type: Integer; const P: TEndpoint);\r\n"
                              "    procedure Send(const Text: string = 'begin <b>&amp;</b> end'; { of }\r\n"
                              "      Count: Integer);\r\n"
                              "  end platform;\r\nimplementation\r\nend.\r\n";

class HtmlMarks : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Tool = new HtmlTool;
        Tool->Dir.Write("Marks.pas", MarksUnit);
        Tool->Dir.Write("inc/marks.inc", "\r\n  Greeting = 'type';\r\n");
        ASSERT_EQ(Tool->RunHtml({"\\uMarks.pas", "\\hout\\M"}), 0) << Tool->Out;
    }
    static void TearDownTestSuite()
    {
        delete Tool;
        Tool = nullptr;
    }
    static std::string Page(const std::string& Name) { return Tool->Dir.Read("out/" + Name); }

    static HtmlTool* Tool;
};

HtmlTool* HtmlMarks::Tool = nullptr;

// Every topic says where it is declared: the line of its name, in the include file where
// it comes from one.
TEST_F(HtmlMarks, EveryTopicTellsItsFileAndLine)
{
    const std::string Unit = Page("Marks.html");
    const std::string Old = Page("Marks-TOld.html");
    for (const auto& [Text, Where] : std::vector<std::pair<std::string, std::string>>{
             {"id=\"Unit_Marks\"", "Declared in Marks.pas, line 1<"},
             {"id=\"Constant_Marks_Greeting\"", "Declared in inc\\marks.inc, line 2<"},
             {"id=\"Type_Marks_TOld\"", "Declared in Marks.pas, line 13<"},
             {"id=\"Property_Marks_TOld_Size\"", "Declared in Marks.pas, line 15<"},
             {"id=\"Method_Marks_TOld_Send\"", "Declared in Marks.pas, line 17<"}}) {
        const std::string& Html = Text.find("TOld") != std::string::npos ? Old : Unit;
        const size_t At = Html.find(Text);
        ASSERT_NE(At, std::string::npos) << Text;
        // The place is the topic's own: the first one after its id.
        EXPECT_EQ(Html.find("Declared in", At), Html.find(Where, At)) << Text;
    }
}

// The reserved words of a declaration are marked, and nothing else: not names that hold
// them, an escaped name, a string or a comment; links and escapes stay as they were.
TEST_F(HtmlMarks, DeclarationsMarkTheirReservedWordsOnly)
{
    const std::string Endpoint = Page("Marks-TEndpoint.html");
    const std::string Old = Page("Marks-TOld.html");
    const char* const Kw = "<span class=\"kw\">";
    for (const std::string& Expected : {
             std::string(Kw) + "type</span> TEndpoint = " + Kw + "record</span>",
             std::string("<td>Endpoint: Integer</td>"),
             std::string("<td>TypeName: ") + Kw + "string</span></td>",
             std::string("<td>") + Kw + "case</span> Kind: Byte " + Kw + "of</span></td>",
             std::string(Kw) + "end</span>;</div>",
         })
        EXPECT_NE(Endpoint.find(Expected), std::string::npos) << Expected;
    for (const std::string& Expected : {
             std::string(Kw) + "procedure</span> Go(&amp;Type: Integer; " + Kw +
                 "const</span> P: <a href=\"Marks-TEndpoint.html#Type_Marks_TEndpoint\">TEndpoint</a>);",
             std::string(Kw) + "procedure</span> Send(" + Kw + "const</span> Text: " + Kw +
                 "string</span> = 'begin &lt;b&gt;&amp;amp;&lt;/b&gt; end'; Count: Integer);",
             std::string(Kw) + "property</span> Size: Integer read FSize;",
         })
        EXPECT_NE(Old.find(Expected), std::string::npos) << Expected;
    EXPECT_EQ(Old.find("Type</span>"), std::string::npos);
    EXPECT_NE(Page("Marks.html").find("= 'type'"), std::string::npos);
    // A description is no declaration.
    EXPECT_NE(Old.find(">Of no use if the end is near.<"), std::string::npos);
}

// A record that declares a name twice, in both readings, anchors it once: the page's ids
// stay unique, and the contents list it once. (The specified reading names the unit after
// its file, in capitals.)
TEST(HtmlHelpOutput, AFieldDeclaredTwiceIsAnchoredOnce)
{
    for (const char* Extended : {"0", "1"}) {
        SCOPED_TRACE(Extended);
        HtmlTool T;
        std::string Ini = T.Dir.Read("htmlhelp/tolmar.ini");
        const size_t At = Ini.find("Extended=");
        ASSERT_NE(At, std::string::npos);
        Ini.replace(At, Ini.find('\n', At) - At, std::string("Extended=") + Extended);
        T.Dir.Write("htmlhelp/tolmar.ini", Ini);
        T.Dir.Write("Twice.pas", UnitSource("Twice", "type\r\n  TRec = record\r\n    X: Integer;\r\n    X: Byte;\r\n"
                                                     "    Y: Word;\r\n  end;\r\n"));
        ASSERT_EQ(T.RunHtml({"\\uTwice.pas", "\\hout\\T"}), 0) << T.Out;
        const std::string Unit = Extended[0] == '1' ? "Twice" : "TWICE";
        const std::string Page = T.Dir.Read("out/" + Unit + "-TRec.html");
        const std::string Hhc = T.Dir.Read("out/T.hhc");
        for (const std::string& Id : {"Property_" + Unit + "_TRec_X", "Property_" + Unit + "_TRec_Y"}) {
            const size_t First = Page.find("id=\"" + Id + "\"");
            ASSERT_NE(First, std::string::npos) << Id;
            EXPECT_EQ(Page.find("id=\"" + Id + "\"", First + 1), std::string::npos) << Id;
            const size_t Listed = Hhc.find("#" + Id + "\"");
            ASSERT_NE(Listed, std::string::npos) << Id;
            EXPECT_EQ(Hhc.find("#" + Id + "\"", Listed + 1), std::string::npos) << Id;
        }
    }
}

// A set of templates from before the marks (no Keyword template) writes declarations as
// it did, and asks for nothing it lacks.
TEST(HtmlHelpOutput, TemplatesWithoutKeywordMarkNothing)
{
    HtmlTool T;
    std::string Ini = T.Dir.Read("htmlhelp/tolmar.ini");
    const size_t At = Ini.find("Keyword=");
    ASSERT_NE(At, std::string::npos);
    Ini.erase(At, Ini.find('\n', At) + 1 - At);
    T.Dir.Write("htmlhelp/tolmar.ini", Ini);
    T.Dir.Write("Marks.pas", MarksUnit);
    T.Dir.Write("inc/marks.inc", "\r\n  Greeting = 'type';\r\n");
    ASSERT_EQ(T.RunHtml({"\\uMarks.pas", "\\hout\\M"}), 0) << T.Out;
    EXPECT_EQ(T.Out.find("Keyword"), std::string::npos) << T.Out;
    const std::string Old = T.Dir.Read("out/Marks-TOld.html");
    EXPECT_NE(Old.find(">procedure Go(&amp;Type: Integer; const P: <a "), std::string::npos);
    EXPECT_EQ(Old.find("class=\"kw\""), std::string::npos);
}

// A record's fields have anchors that are their jump ids, which the contents, the index
// and the search list.
TEST_F(HtmlMarks, RecordFieldsHaveAnchorsThatTheContentsIndexAndSearchList)
{
    const std::string Endpoint = Page("Marks-TEndpoint.html");
    const std::string Hhc = Page("M.hhc");
    const std::string Hhk = Page("M.hhk");
    const std::string Search = Page("index-data.js");
    for (const char* Field : {"Endpoint", "TypeName", "Kind", "Low"}) {
        const std::string Id = std::string("Property_Marks_TEndpoint_") + Field;
        EXPECT_NE(Endpoint.find("<tr id=\"" + Id + "\">"), std::string::npos) << Id;
        EXPECT_NE(Hhc.find("value=\"Marks-TEndpoint.html#" + Id + "\""), std::string::npos) << Id;
        EXPECT_NE(Hhk.find("<param name=\"Name\" value=\"TEndpoint." + std::string(Field) + "\">"), std::string::npos)
            << Id;
        EXPECT_NE(Search.find(Id), std::string::npos) << Id;
    }
}

// Hints of properties and types are badges in the summaries and on the type's page.
TEST_F(HtmlMarks, HintsOfPropertiesAndTypesAreBadges)
{
    const std::string Old = Page("Marks-TOld.html");
    const std::string Unit = Page("Marks.html");
    EXPECT_NE(Old.find("<p class=\"badges\"><span class=\"badge platform\">platform</span></p>"), std::string::npos);
    EXPECT_NE(Page("Marks-TEndpoint.html").find("<p class=\"badges\"></p>"), std::string::npos);
    const size_t Row = Old.find("<a href=\"Marks-TOld.html#Property_Marks_TOld_Size\">Size</a>");
    ASSERT_NE(Row, std::string::npos);
    EXPECT_LT(Old.find("<span class=\"badge deprecated\">deprecated</span>", Row), Old.find("</tr>", Row));
    const size_t Summary = Unit.find("<a href=\"Marks-TOld.html#Type_Marks_TOld\">TOld</a>");
    ASSERT_NE(Summary, std::string::npos);
    EXPECT_LT(Unit.find("<span class=\"badge platform\">platform</span>", Summary), Unit.find("</tr>", Summary));
}

} // namespace
