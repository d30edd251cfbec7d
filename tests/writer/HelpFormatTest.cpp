// The text that the HTML Help format writes of its own: escapes, the description tags,
// links with their file, a record's field lines, the credit line and the names units take.
// WinHelp's text is what the other tests of the writers expect, byte for byte.

#include "writer/HelpFormat.h"
#include "console/Holders.h"
#include "platform/MemoryFileSystem.h"
#include "platform/ProductInfo.h"
#include "support/HelpTypeFixture.h"
#include "support/TestSupport.h"
#include "support/WriterCalls.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using testsupport::SetDefaultOptions;
using testsupport::TRecordingProject;

namespace {

// Two units written as HTML Help: GEOM with the constant MaxSize and the class TShape
// with the property Color, and AUX with the constant Limit.
class HtmlModel {
public:
    // The default template prints name, file and jump id between bars, so an expected text shows
    // all three, as in <Limit|AUX.html|Constant_AUX_Limit>. A test that needs another link shape
    // passes its own template lines.
    explicit HtmlModel(const TLineList& InternalJump = {"<##InternalName##|##InternalFile##|##InternalJump##>"})
    {
        SetDefaultOptions(Project);
        Project.FOptions.Format = TOutputFormat::HtmlHelp;
        Project.AddTemplate("InternalJump", InternalJump);
        Unit = testsupport::AddEmptyUnit(Project, "GEOM");
        MaxSize = testsupport::AddBareConst(Unit, "MaxSize");
        Shape = new THelpType(Unit);
        // The name is set before the type is added to its unit, because the line that adds it
        // reads FTypeName as the key. The property below follows the same order.
        Shape->FTypeName = "TShape";
        Shape->FTypeKind = tkClass;
        Unit->FTypes.Add(Shape->FTypeName, Shape);
        Color = new THelpProperty(Shape);
        Color->FPropertyName = "Color";
        Shape->FProperties.Add(Color->FPropertyName, Color);
        // Limit stands in a second unit so that a link to it has to name a file other than
        // GEOM.html.
        testsupport::AddBareConst(testsupport::AddEmptyUnit(Project, "AUX"), "Limit");
    }

    // The pointers below are handles to objects hung under Project. This class deletes none of
    // them, so use them only while the model lives.
    TRecordingProject Project;
    THelpUnit* Unit;
    THelpConst* MaxSize;
    THelpType* Shape;
    THelpProperty* Color;
};

// Name becomes the last part of the test's name, so it must be unique and hold only letters and
// digits or underscores. Text ends at its first zero byte, so a case cannot contain one.
struct HtmlCase {
    const char* Name;
    const char* Text;
    const char* Html;
};

class HtmlDescription : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(HtmlDescription, WritesHtml)
{
    HtmlModel Model;
    // TShape is the place the names are looked up from: its own property Color, its unit's MaxSize
    // and the other unit's Limit must all be found from there.
    EXPECT_EQ(DescriptionToRtf(*Model.Shape, GetParam().Text, true), GetParam().Html);
    EXPECT_TRUE(Model.Project.Messages.empty()) << Model.Project.MessageText();
}

// Text is escaped as it stands: an entity already in it is not recognised, so &amp; comes out as
// &amp;amp;. A doubled bracket first becomes one bracket and is then escaped. In the control code
// case the space after \x01 also ends the escape; without it the b would be read as a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlDescription,
    ::testing::Values(HtmlCase{"Tags", "a<BR>b<TAB>c<P>d", "a<br>b<span class=\"tab\"></span>c<p>d"},
                      HtmlCase{"UnknownTagsStillDropped", "x<B>y</B>z", "xyz"},
                      HtmlCase{"DoubledBracketsAreEscapedText", "a << b >> c", "a &lt; b &gt; c"},
                      HtmlCase{"SpecialCharactersOutsideLiterals", "a & b \"c\" <> d",
                               "a &amp; b &quot;c&quot; &lt;&gt; d"},
                      HtmlCase{"SpecialCharactersInLiterals", "'<i>&amp;\"'", "'&lt;i&gt;&amp;amp;&quot;'"},
                      HtmlCase{"CommentsEscaped", "(* a<b *) {c>d}", "(* a&lt;b *) {c&gt;d}"},
                      // What RTF escapes is plain text in HTML.
                      HtmlCase{"ControlCodesBecomeReplacementCharacters", "a\x01 b\x1F c\x7F '\x1B'",
                               "a&#xFFFD; b&#xFFFD; c&#xFFFD; '&#xFFFD;'"},
                      // The pages are ASCII: each Windows-1252 character beyond it is a
                      // reference, and the five bytes that stand for none are U+FFFD.
                      HtmlCase{"BeyondAsciiReferences", "d\x80\xE9 '\x93\xA0\xFF' \x81\x8D\x8F\x90\x9D.",
                               "d&#x20AC;&#x00E9; '&#x201C;&#x00A0;&#x00FF;' "
                               "&#xFFFD;&#xFFFD;&#xFFFD;&#xFFFD;&#xFFFD;."},
                      HtmlCase{"RtfCharactersAsTheyAre", "'a{b}\\c' d\\e}", "'a{b}\\c' d\\e}"},
                      // A link names its target's file and runs on into the text after it.
                      HtmlCase{"LinksNameTheTargetsFile", "MaxSize, Limit and Color.",
                               "<MaxSize|GEOM.html|Constant_GEOM_MaxSize>, <Limit|AUX.html|Constant_AUX_Limit> and "
                               "<Color|GEOM.html|Property_GEOM_TShape_Color>."}),
    [](const ::testing::TestParamInfo<HtmlCase>& I) { return std::string(I.param.Name); });

TEST(HtmlFormat, LinkTemplateOfSeveralLinesKeepsItsInnerLineEnds)
{
    // Of the five number signs in a row, two close InternalFile, one is literal and two open
    // InternalJump, which gives GEOM.html#Constant_GEOM_MaxSize.
    HtmlModel Model({"<a href=\"##InternalFile#####InternalJump##\">", "##InternalName##</a>"});
    // The line end between the two template lines is kept as CR LF, while none follows the last
    // one, so the full stop comes directly after </a>.
    EXPECT_EQ(DescriptionToRtf(*Model.Unit, "See MaxSize.", true),
              "See <a href=\"GEOM.html#Constant_GEOM_MaxSize\">\r\nMaxSize</a>.");
}

TEST(HtmlFormat, DeclarationsEscapeTheirText)
{
    HtmlModel Model;
    // Only TShape is a name the model knows, so it alone becomes a link. The comment's braces and
    // the literal's quotes stay, and just the characters special to HTML inside them are escaped.
    EXPECT_EQ(LinkDeclaration(*Model.Color, "A: TShape {<a>}; const B: string = '&'"),
              "A: <TShape|GEOM.html|Type_GEOM_TShape> {&lt;a&gt;}; const B: string = '&amp;'");
}

// Each field's row carries its jump id, which the contents and the index link to.
TEST(HtmlFormat, RecordFieldsAreATable)
{
    typestest::TTypeFixture F;
    F.Project.FOptions.Format = TOutputFormat::HtmlHelp;
    // TSize is declared first so that the field Zeta has a topic to link to; Byte has none and
    // stays plain text.
    F.Parse("TSize = Integer;");
    // The fields are declared as Zeta, Alpha but expected as Alpha, Zeta: the rows come in the
    // order of names, not of the source.
    THelpType* Rec = F.Parse("TRec = record\n  Zeta: TSize;\n  Alpha: Byte;\nend;");
    TMemoryFileSystem Files;
    {
        std::unique_ptr<TTextFile> Out = Files.CreateTextFile("OUT");
        WriteTopic(*Rec, *Out);
        Out->Close();
    }
    // Only this part of the topic is searched for, as the templates write other text around it.
    // The leading line end pins the declaration to the start of a line.
    EXPECT_NE(
        Files.Content("OUT").find("\r\ndecl=type TRec = record\r\n<table class=\"fields\">"
                                  "<tr id=\"Property_U_TRec_Alpha\"><td>Alpha:</td><td>Byte</td></tr>"
                                  "<tr id=\"Property_U_TRec_Zeta\"><td>Zeta:</td><td><TSize|Type_U_TSize></td></tr>"
                                  "</table>\r\nend;\r\n"),
        std::string::npos)
        << Files.Content("OUT");
}

TEST(HtmlFormat, EveryTopicEndsWithTheCreditLine)
{
    HtmlModel Model;
    TMemoryFileSystem Files;
    {
        std::unique_ptr<TTextFile> F = Files.CreateTextFile("OUT");
        WriteCredit(*Model.MaxSize, *F);
        F->Close();
    }
    // The expected line is built from CreditText, so a new wording of the credit needs no change
    // here.
    EXPECT_EQ(Files.Content("OUT"), std::string("<p class=\"credit\">") + ProductInfo::CreditText + "</p>\r\n");
}

TEST(HtmlFormat, UnitNamesHoldOnlyWhatIdsAndFileNamesCan)
{
    const THelpFormat& Html = THelpFormat::Of(TOutputFormat::HtmlHelp);
    // Each byte that is not allowed becomes one underscore and runs are not merged: the four
    // characters '#%? after D give four. The name index is matched in any case but only as a
    // whole, so INDEXES is left alone.
    const std::map<std::string, std::string> Cases = {
        {"GEOMETRY", "GEOMETRY"},
        {"System.SysUtils", "System.SysUtils"},
        {"MY UNIT", "MY_UNIT"},
        {"A&B<C>\"D'#%?", "A_B_C__D____"},
        {"\xC4RGER", "_RGER"},
        // The contents page is index.html.
        {"index", "index_"},
        {"INDEX", "INDEX_"},
        {"INDEXES", "INDEXES"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Html.UnitName(C.first), C.second) << C.first;
    // WinHelp takes the same kind of name unchanged, so the replacing belongs to the HTML format
    // alone.
    EXPECT_EQ(THelpFormat::Of(TOutputFormat::WinHelp).UnitName("MY UNIT&"), "MY UNIT&");
}

TEST(HtmlFormat, ConfigurationChoosesTheFormat)
{
    struct TCase {
        const char* Ini;
        TOutputFormat Format;
        // What UnknownFormat returns: the value as it was spelled when it names no format, and
        // empty when the key is missing, empty or recognised.
        const char* Unknown;
    };
    // Section, key and value match in any case, with blanks around the equals sign ignored.
    // Everything but HtmlHelp ends as WinHelp, including the unknown value HTML.
    const TCase Cases[] = {
        {"[Parsing]\nExtended=1\n", TOutputFormat::WinHelp, ""},
        {"[Output]\nFormat=HtmlHelp\n", TOutputFormat::HtmlHelp, ""},
        {"[output]\nformat = htmlhelp\n", TOutputFormat::HtmlHelp, ""},
        {"[Output]\nFormat=WinHelp\n", TOutputFormat::WinHelp, ""},
        {"[Output]\nFormat=\n", TOutputFormat::WinHelp, ""},
        {"[Output]\nFormat=HTML\n", TOutputFormat::WinHelp, "HTML"},
    };
    TMemoryFileSystem Files;
    // Declared after Files, so it is destroyed first and never outlives the file system it refers
    // to.
    TFileSystemOverride Override(Files);
    for (const TCase& C : Cases) {
        Files.AddFile("C\\T.INI", C.Ini);
        // A new project for each case, so that no format or unknown value is carried over from the
        // case before.
        THelpProject Project(nullptr, false);
        Project.ReadConfigurationFile("C\\T.INI");
        EXPECT_TRUE(Project.ConfigFound());
        EXPECT_EQ(Project.Format(), C.Format) << C.Ini;
        EXPECT_EQ(Project.UnknownFormat(), C.Unknown) << C.Ini;
    }
}

TEST(HtmlFormat, TemplatesAreNamedRelativeToTheirIni)
{
    TMemoryFileSystem Files;
    TFileSystemOverride Override(Files);
    Files.AddFile("CONF\\HTML.INI", "[Templates]\nHeader=t\\h.html\n");
    // The two templates share the relative name t\h.html and differ in content, so the line read
    // tells which directory was used. An ini without a directory part leaves the name as it is.
    Files.AddFile("CONF\\t\\h.html", "<head>\n");
    Files.AddFile("BARE.INI", "[Templates]\nHeader=t\\h.html\n");
    Files.AddFile("t\\h.html", "<bare>\n");
    for (const char* Ini : {"CONF\\HTML.INI", "BARE.INI"}) {
        TRecordingProject Project;
        Project.ReadConfigurationFile(Ini);
        TLineList Lines;
        Project.GetTemplate("Header", Lines);
        // Ini is made a std::string because comparing the bare pointers would compare addresses.
        // The line end that closes the template file adds no empty second line.
        EXPECT_EQ(Lines, TLineList{std::string(Ini) == "BARE.INI" ? "<bare>" : "<head>"}) << Ini;
        EXPECT_TRUE(Project.Messages.empty()) << Project.MessageText();
    }
}

} // namespace
