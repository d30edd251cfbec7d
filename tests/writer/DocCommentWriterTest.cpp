// What a doc comment gives a topic: its texts in each format, the sections the page asks
// for, the notices, inherited descriptions, the abstracts of list entries, and what an
// older template set without the new templates writes.

#include "model/DocComment.h"
#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "reader/DocCommentParser.h"
#include "support/HelpTypeFixture.h"
#include "support/HostSystem.h"
#include "support/RtfCheck.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using testsupport::Crlf;
using typestest::Section;

namespace {

/// The templates of the doc comments as probes that print what they are filled with.
const std::map<std::string, TLineList> DocProbes = {
    {"ParametersSection", {"(Parameters", "##Entries##", ")"}},
    {"ParameterEntry", {"  ##Name##: ##Text##"}},
    {"TypeParametersSection", {"(TypeParameters", "##Entries##", ")"}},
    {"TypeParameterEntry", {"  ##Name##: ##Text##"}},
    {"ReturnsSection", {"(Returns ##Text##)"}},
    {"ValueSection", {"(Value ##Text##)"}},
    {"ExceptionsSection", {"(Exceptions", "##Entries##", ")"}},
    {"ExceptionEntry", {"  ##Name##: ##Text##"}},
    {"RemarksSection", {"(Remarks ##Text##)"}},
    {"SeeAlsoSection", {"(SeeAlso", "##Entries##", ")"}},
    {"SeeAlsoEntry", {"  ##Name##"}},
    {"DeprecatedNotice", {"(Deprecated ##Text##)"}},
    {"PlatformNotice", {"(Platform)"}},
    {"ExperimentalNotice", {"(Experimental)"}},
    {"InheritedNotice", {"(From ##Source##)"}},
    {"DocCode", {"[code ##Text##]"}},
    {"DocCodeBlock", {"[pre ##Text##]"}},
    {"DocBold", {"[b ##Text##]"}},
    {"DocItalic", {"[i ##Text##]"}},
    {"DocBulletList", {"[ul ##Items##]"}},
    {"DocNumberList", {"[ol ##Items##]"}},
    {"DocTable", {"[table ##Items##]"}},
    {"DocBulletItem", {"[li ##Term##|##Text##]"}},
    {"DocNumberItem", {"[##Number## ##Term##|##Text##]"}},
    {"DocTableRow", {"[row ##Term##|##Text##]"}},
    {"ListAbstract", {" - ##Text##"}},
    {"ContentsAbstract", {" comment=##Text##"}},
};

/// Pages that print the description and then every section placeholder on a line of its
/// own, and list entries that print their abstract.
const std::map<std::string, TLineList> DocPages = {
    {"MethodPage",
     {"[Method ##MethodFullName##] ##MethodDescription##", "##Notices##", "##TypeParameters##", "##Parameters##",
      "##Returns##", "##Exceptions##", "##Remarks##", "##SeeAlso##", "[/Method]"}},
    {"PropertyPage",
     {"[Property ##TypeName##.##PropertyName##] ##PropertyDescription##", "##Notices##", "##Parameters##", "##Value##",
      "##Remarks##", "##SeeAlso##", "[/Property]"}},
    {"TypePage",
     {"[Type ##TypeName##] ##TypeDescription####TypeValues##", "##Notices##", "##TypeParameters##", "##Parameters##",
      "##Returns##", "##Remarks##", "##SeeAlso##", "[/Type]"}},
    {"ConstPage",
     {"[Const ##ConstantName##] ##ConstantDescription##", "##Notices##", "##Remarks##", "##SeeAlso##", "[/Const]"}},
    {"VarPage", {"[Var ##VariableName##] ##VariableDescription##", "##Notices##", "[/Var]"}},
    {"TypeListItem", {"(item ##ItemName####Abstract##)"}},
    {"TypeJump", {"(type ##TypeName####Abstract##)"}},
    {"ConstJump", {"(const ##ConstantName####Abstract##)"}},
};

/// What HTML Help writes besides the pages, as probes.
const std::map<std::string, TLineList> HtmlProbes = {
    {"Footer", {"[Footer]"}},
    {"StyleSheet", {"[StyleSheet]"}},
    {"HHP", {"[HHP]", "##UnitFiles##"}},
    {"HHC", {"[HHC]", "##ContentsEntries##", "[/HHC]"}},
    {"ContentsEntry", {"(entry ##EntryName####Abstract##)"}},
    {"ContentsBranch", {"(branch ##EntryName####Abstract##)", "##ContentsChildren##", "(/branch)"}},
    {"HHK", {"[HHK]", "##IndexEntries##"}},
    {"IndexEntry", {"(keyword ##Keyword##)", "##IndexTargets##"}},
    {"IndexTarget", {"  (target ##EntryName##)"}},
};

// Every build reads this one unit, and the expected texts name its members, so a change here
// reaches many cases. TBox<T> and TBox share a name and are told apart by their topics,
// Type_U_TBox and Type_U_TBox.2. Old and Trial occur both as methods and as variables. Join and
// Place have parameter lists that are hard to split: a default value holding ";(" and comments
// between the parameters.
const char* const Shapes = "unit U;\n"
                           "interface\n"
                           "type\n"
                           "  EShape = class end;\n"
                           "  TShape = class\n"
                           "  public\n"
                           "    procedure Draw; virtual;\n"
                           "    procedure Move(const DX, DY: Integer; var Fast: Boolean);\n"
                           "    function Find<T>(Key: T): Integer;\n"
                           "    property Color: Integer read FColor;\n"
                           "    property Items[Index: Integer]: Integer read GetItem;\n"
                           "    procedure Old; deprecated 'Use Draw';\n"
                           "    procedure Native; platform;\n"
                           "    procedure Trial; experimental;\n"
                           "    FOld, FNative: Integer platform;\n"
                           "  end;\n"
                           "  TCircle = class(TShape)\n"
                           "  public\n"
                           "    procedure Draw; override;\n"
                           "  published\n"
                           "    property Color;\n"
                           "  end;\n"
                           "  TSize = Integer experimental;\n"
                           "  TBox<T> = class\n"
                           "  public\n"
                           "    procedure Put(Item: T);\n"
                           "  end;\n"
                           "  TBox = class end;\n"
                           "  TKind = (kOne, ///< <c>One</c> of <see cref=\"TShape\"/>.\n"
                           "    kTwo {< plain TShape }, kThree);\n"
                           "const\n"
                           "  Max = 10;\n"
                           "  Min = 1;\n"
                           "  Gone = 0 deprecated 'Use Min';\n"
                           "  Sum = Min + platform;\n"
                           "var\n"
                           "  Old: Integer deprecated;\n"
                           "  Trial: Byte experimental;\n"
                           "procedure Join(const Sep: string = ';('; Parts: array of string;\n"
                           "  out Count, Total: Integer;\n"
                           "  constref Rest);\n"
                           "procedure Place(X: Integer; // Across, see TShape.\n"
                           "  Y: Integer {< <b>Down</b>.};\n"
                           "  Z: Integer (*< <script>alert(1)</script> {\\par} <img src=x> *);\n"
                           "  W: Integer //< <summary>}{ <img src=y> &lt;b&gt;</summary>\n"
                           "  );\n"
                           "implementation\n"
                           "end.\n";

// Attaches a comment as if the reader had found it. Body is the content alone, without comment
// signs. The item takes ownership of the parsed comment. Call it after the unit is read, since the
// item must exist, and before the project is built, since the pages are written from it then.
void SetDoc(THelpItem& Item, const std::string& Body)
{
    Item.SetDoc(std::make_unique<TDocComment>(ParseDocComment(Body)));
}

/// Which templates a build has: the doc probes and pages that print their placeholders;
/// those pages without the doc templates; or only the probes of an older set.
enum class TTemplateSet { Doc, PagesOnly, Older };

/// A project in a folder of its own with the probe templates and the unit U of Shapes
/// read in the extended reading (unless told otherwise).
class TDocBuild {
public:
    // The constructor stops once the unit is read, so a test can still attach comments and change
    // build options before it calls Write. FDir is declared before FChdir, and so is already
    // constructed when its path is used here.
    explicit TDocBuild(TOutputFormat Format = TOutputFormat::WinHelp, TTemplateSet Set = TTemplateSet::Doc,
                       bool Extended = true)
        : FChdir(FDir.Path()), FFormat(Format)
    {
        // The defaults go in first, so that the settings below override them and not the reverse.
        testsupport::SetDefaultOptions(Project);
        // This has to be set before AddUnit, because it decides how the unit is read. The options
        // that only the build uses may still change after the constructor.
        Project.FOptions.Extended = Extended;
        Project.FOptions.Format = Format;
        Project.FOptions.InheritDescriptions = true;
        // For the older set nothing is passed, so the pages are those that AddTemplates brings
        // itself, which print lines such as "[ConstPage U Max]" in place of "[Const Max]".
        typestest::AddTemplates(Project, Set == TTemplateSet::Older ? std::map<std::string, TLineList>() : DocPages);
        // With PagesOnly this is skipped: the pages ask for sections such as ##Remarks## while no
        // template exists to write them.
        if (Set == TTemplateSet::Doc)
            for (const auto& Entry : DocProbes)
                Project.AddTemplate(Entry.first, Entry.second);
        // HTML Help also needs its footer, style sheet, project, contents and index templates.
        // They are added whatever the template set is.
        if (Format == TOutputFormat::HtmlHelp)
            for (const auto& Entry : HtmlProbes)
                Project.AddTemplate(Entry.first, Entry.second);
        // The source is written with CRLF line ends. The relative name in AddUnit below finds it
        // because the project's folder is the current one by now.
        FDir.Write("U.PAS", Crlf(Shapes));
        Unit = Project.AddUnit("U.PAS");
        Shape = Unit->FindType("TShape");
        Circle = Unit->FindType("TCircle");
    }

    THelpMethod* Method(THelpType* Type, const char* Name) { return Type->FindMethod(Name); }

    /// Builds and gives the topic file (WinHelp) or the unit's page (HTML Help).
    std::string Write()
    {
        // Everything set on the items must be in place by now. The tests call this once for each
        // build and make a new TDocBuild for another format or another set of comments.
        Project.Build("OUT");
        // HTML Help gives each type a page of its own after the unit's.
        return FFormat == TOutputFormat::WinHelp
                   ? typestest::MarkCredits(FDir.Read("OUT.RTF"))
                   : FDir.Read("U.html") + FDir.Read("U-TShape.html") + FDir.Read("U-TCircle.html");
    }
    // For output that Write leaves out, such as U-TKind.html or the contents file OUT.hhc. Those
    // files exist only after Write has run.
    std::string Read(const std::string& Name) const { return FDir.Read(Name); }

    // Public, so that a test can change options between reading and building, and look at the
    // recorded messages afterwards.
    testsupport::TRecordingProject Project;
    // These three are plain pointers to what Project has read. This class does not delete them,
    // and they are of no use once Project is gone.
    THelpUnit* Unit = nullptr;
    THelpType* Shape = nullptr;
    THelpType* Circle = nullptr;

private:
    // The order of these members matters: FChdir is built from the path of FDir and, as members
    // are destroyed in reverse, goes before the folder does.
    testsupport::TempDir FDir;
    testsupport::ScopedChdir FChdir;
    TOutputFormat FFormat;
};

/// The page of the constant Name, less the line end of its last line.
std::string ConstLine(const std::string& Text, const char* Name)
{
    // For Max with the body "@link(Max)", the section "[Const Max] Max\r\n" becomes "[Const Max]
    // Max". Two characters are cut without a look at what they are, and a text shorter than that
    // is given unchanged, so a page that was not found shows up in the comparison.
    const std::string Page = Section(Text, std::string("[Const ") + Name + "]", "[/Const]");
    return Page.size() >= 2 ? Page.substr(0, Page.size() - 2) : Page;
}

// One comment and what each format makes of it. Both expected texts start after "[Const Max] " and
// leave out the page's last line end, as the test adds the first and ConstLine removes the second.
struct TTextCase {
    // Becomes part of the test's name, so it must be unique in the table and consist of characters
    // that GoogleTest accepts there: letters and digits, no spaces.
    const char* Name;
    const char* Body;
    // Raw RTF, where braces and backslashes of the text carry a backslash. Each link is followed
    // by a line end of its own, which is why a full stop after a link stands on a new line here
    // but not in Html.
    const char* WinHelp;
    const char* Html;
};

// Each form of the comment language, on the description of the constant Max.
const TTextCase TextCases[] = {
    {"EscapesEveryCharacter", "a {b} \\c &lt;script&gt; &amp; \"q\"", "a \\{b\\} \\\\c <script> & \"q\"",
     "a {b} \\c &lt;script&gt; &amp; &quot;q&quot;"},
    {"UnknownTagsAreDroppedTheirTextKept", "<script>alert(1)</script> <b onclick=\"x\">B</b>", "alert(1) [b B]",
     "alert(1) [b B]"},
    {"InlineCode", "Call <c>Draw{}</c> or @code(Move<T>)", "Call [code Draw\\{\\}] or [code Move<T>]",
     "Call [code Draw{}] or [code Move&lt;T&gt;]"},
    {"BoldAndItalicNest", "<b>bold <i>both</i></b> @italic(it)", "[b bold [i both]] [i it]",
     "[b bold [i both]] [i it]"},
    {"LineAndParagraphBreaks", "one<br/>two<para>three</para>", "one\\line two\\par three", "one<br>two<p>three"},
    {"CodeBlockKeepsLinesAndIndentation", "<code>\n  if A then\n    B;\n</code>", "[pre if A then\\line   B;]",
     "[pre if A then<br>  B;]"},
    {"LinkToAType", "See <see cref=\"TShape\"/>.", "See <TShape|Type_U_TShape>\r\n.", "See <TShape|Type_U_TShape>."},
    {"LinkWithItsOwnText", "<see cref=\"TShape\">shapes</see>", "<shapes|Type_U_TShape>\r\n", "<shapes|Type_U_TShape>"},
    {"LinkToAMember", "@link(TShape.Draw)", "<TShape.Draw|Method_U_TShape_Draw>\r\n",
     "<TShape.Draw|Method_U_TShape_Draw>"},
    {"LinkQualifiedByTheUnit", "<see cref=\"U.TShape\"/>", "<U.TShape|Type_U_TShape>\r\n", "<U.TShape|Type_U_TShape>"},
    {"LinkToTheUnit", "<see cref=\"U\"/>", "<U|Unit_U>\r\n", "<U|Unit_U>"},
    {"LinkThatResolvesToNothingIsPlainText", "<see cref=\"TShape.Nothing\"/> <see cref=\"Nowhere\"/>",
     "TShape.Nothing Nowhere", "TShape.Nothing Nowhere"},
    {"LinkToItselfIsPlainText", "@link(Max)", "Max", "Max"},
    // A generic and its plain namesake are told apart by the type parameters written.
    {"LinkToAGenericInBothForms", "<see cref=\"TBox{T}\"/> @link(TBox<T>)",
     "<TBox\\{T\\}|Type_U_TBox>\r\n <TBox<T>|Type_U_TBox>\r\n", "<TBox{T}|Type_U_TBox> <TBox&lt;T&gt;|Type_U_TBox>"},
    {"LinkToThePlainNamesake", "@link(TBox)", "<TBox|Type_U_TBox.2>\r\n", "<TBox|Type_U_TBox.2>"},
    {"LinkToAGenericQualifiedToItsMemberAndSeeAlso",
     "<see cref=\"U.TBox{T}\"/> @link(TBox<T>.Put) @see TBox<T> @see TBox",
     "<U.TBox\\{T\\}|Type_U_TBox>\r\n <TBox<T>.Put|Method_U_TBox_Put>\r\n\r\n"
     "(SeeAlso\r\n  <TBox<T>|Type_U_TBox>\r\n\r\n  <TBox|Type_U_TBox.2>\r\n\r\n)",
     "<U.TBox{T}|Type_U_TBox> <TBox&lt;T&gt;.Put|Method_U_TBox_Put>\r\n"
     "(SeeAlso\r\n  <TBox&lt;T&gt;|Type_U_TBox>\r\n  <TBox|Type_U_TBox.2>\r\n)"},
    // A list never closed: what stands before it is the name (and @link's text the rest).
    {"LinkWithTypeParametersNeverClosed", "<see cref=\"TBox{(}.Put\"/> @link(TBox<T)",
     "<TBox\\{(\\}.Put|Method_U_TBox_Put>\r\n <<T|Type_U_TBox.2>\r\n",
     "<TBox{(}.Put|Method_U_TBox_Put> <&lt;T|Type_U_TBox.2>"},
    {"LinkWithTypeParametersThatNoneHasFallsBack", "@link(TBox<K, V>)", "<TBox<K, V>|Type_U_TBox>\r\n",
     "<TBox&lt;K, V&gt;|Type_U_TBox>"},
    {"LinkTextIsEscaped", "<see cref=\"TShape\">a{&lt;}</see>", "<a\\{<\\}|Type_U_TShape>\r\n",
     "<a{&lt;}|Type_U_TShape>"},
    {"NameIsFilledIn", "@name is @classname", "Max is Max", "Max is Max"},
    {"BulletList", "<list type=\"bullet\"><item><description>a</description></item><item>b</item></list>",
     "[ul [li |a][li |b]]", "[ul [li |a][li |b]]"},
    {"NumberedListAndTable",
     "<list type=\"number\"><item>x</item></list><list type=\"table\"><item><term>T</term><description>d</description>"
     "</item></list>",
     "[ol [1 |x]][table [row T|d]]", "[ol [1 |x]][table [row T|d]]"},
};

// Holds no state: each test makes its own builds from its parameter.
class DocCommentText : public ::testing::TestWithParam<TTextCase> {};

// The description of a constant suits this check because it prints right behind the page's heading
// on one line, with the sections on lines below it.
TEST_P(DocCommentText, InBothFormats)
{
    const TTextCase& C = GetParam();
    for (const TOutputFormat Format : {TOutputFormat::WinHelp, TOutputFormat::HtmlHelp}) {
        // A new project for each format, because the format is fixed before the templates are
        // added and the unit is read.
        TDocBuild Build(Format);
        SetDoc(*Build.Unit->FindConst("Max"), C.Body);
        // The format's name is streamed into the failure message, since both formats run within
        // one test.
        EXPECT_EQ("[Const Max] " + std::string(Format == TOutputFormat::WinHelp ? C.WinHelp : C.Html),
                  ConstLine(Build.Write(), "Max"))
            << (Format == TOutputFormat::WinHelp ? "WinHelp" : "HTML Help");
    }
}

// Names each test after its case in place of a running number, so that a failure or a filter says
// which form is meant.
INSTANTIATE_TEST_SUITE_P(Forms, DocCommentText, ::testing::ValuesIn(TextCases),
                         [](const ::testing::TestParamInfo<TTextCase>& Info) { return std::string(Info.param.Name); });

// Covers the sections of a method and of both kinds of property, indexed and plain, from comments
// that mix XML tags with @ tags.
TEST(DocCommentSections, EachSectionFromItsTemplatesParametersInDeclarationOrder)
{
    TDocBuild Build;
    // The parameters are given out of order and in another case: fast, dy, DX. The page must list
    // them as declared and spelled there: DX, DY, Fast. DZ is not declared at all, yet its text is
    // kept and comes last. EShape is a type of the unit and becomes a link, while EOther is
    // unknown and stays plain text.
    SetDoc(*Build.Method(Build.Shape, "Move"),
           "<summary>Moves it.</summary>"
           "<param name=\"fast\">Quickly.</param><param name=\"dy\">Down.</param><param name=\"DX\">Right.</param>"
           "<param name=\"DZ\">Deep.</param>"
           "<remarks>Not <c>Draw</c>.</remarks>"
           "<exception cref=\"EShape\">When stuck.</exception><exception cref=\"EOther\">Never.</exception>"
           "<seealso cref=\"TShape.Draw\"/><seealso cref=\"TCircle\">circles</seealso>");
    SetDoc(*Build.Method(Build.Shape, "Find"),
           "@param Key what to find\n\n@returns(Its index)\n<typeparam name=\"T\">The key's type.</typeparam>");
    // The index of a property counts as a parameter, and "index" finds it although it is declared
    // as Index.
    SetDoc(*Build.Shape->FindProperty("Items"), "<param name=\"index\">From 0.</param><value>The item.</value>");
    // A property has no ##Returns## on its page: text given with @returns comes out in the Value
    // section.
    SetDoc(*Build.Shape->FindProperty("Color"), "@returns(The colour.)");
    const std::string Rtf = Build.Write();

    // Empty lines in SeeAlso come from two line ends in a row, that of the link and that of the
    // entry's template. In Exceptions the link's line end falls inside the entry, so ": When
    // stuck." starts a line.
    EXPECT_EQ(Section(Rtf, "[Method TShape.Move]", "[/Method]"),
              "[Method TShape.Move] Moves it.\r\n"
              "(Parameters\r\n  DX: Right.\r\n  DY: Down.\r\n  Fast: Quickly.\r\n  DZ: Deep.\r\n)\r\n"
              "(Exceptions\r\n  <EShape|Type_U_EShape>\r\n: When stuck.\r\n  EOther: Never.\r\n)\r\n"
              "(Remarks Not [code Draw].)\r\n"
              "(SeeAlso\r\n  <TShape.Draw|Method_U_TShape_Draw>\r\n\r\n  <circles|Type_U_TCircle>\r\n\r\n)\r\n");
    // There is no summary, so only the space of the page's own heading line stands before the
    // first section.
    EXPECT_EQ(Section(Rtf, "[Method TShape.Find]", "[/Method]"),
              "[Method TShape.Find] \r\n(TypeParameters\r\n  T: The key's type.\r\n)\r\n"
              "(Parameters\r\n  Key: what to find\r\n)\r\n(Returns Its index)\r\n");
    EXPECT_EQ(Section(Rtf, "[Property TShape.Items]", "[/Property]"),
              "[Property TShape.Items] \r\n(Parameters\r\n  Index: From 0.\r\n)\r\n(Value The item.)\r\n");
    EXPECT_EQ(Section(Rtf, "[Property TShape.Color]", "[/Property]"),
              "[Property TShape.Color] \r\n(Value The colour.)\r\n");
    // The parameter that the routine lacks is reported once, at \V1.
    std::vector<std::pair<int32_t, std::string>> Reported;
    for (const auto& M : Build.Project.Messages)
        if (M.second.find("no parameter") != std::string::npos)
            Reported.push_back(M);
    // This must stop the test when it fails, as the next line reads the first element.
    ASSERT_EQ(Reported.size(), 1u);
    EXPECT_EQ(Reported[0], (std::pair<int32_t, std::string>(1, "U.TShape.Move: no parameter named DZ")));
}

TEST(DocCommentSections, ParameterNamesAreReadPastModifiersDefaultsAndBrackets)
{
    // The declaration holds what a simple split at semicolons or commas would get wrong: a default
    // value with a semicolon and a bracket in a string, two names sharing one "out" and one type,
    // and a last parameter with no type. The comment names them in reverse order and in other
    // cases, so declaration order in the result cannot come from the comment.
    TDocBuild Build;
    SetDoc(*Build.Unit->FindMethod("Join"), "@param rest r\n@param TOTAL t\n@param count c\n@param parts p\n"
                                            "@param sep s");
    const std::string Rtf = Build.Write();
    EXPECT_EQ(
        Section(Rtf, "[Method Join]", "[/Method]"),
        "[Method Join] \r\n(Parameters\r\n  Sep: s\r\n  Parts: p\r\n  Count: c\r\n  Total: t\r\n  Rest: r\r\n)\r\n");
    // Every name given must have been matched: one that was read wrongly, for example with its
    // modifier, would be reported as missing from the routine.
    EXPECT_EQ(Build.Project.MessageText().find("no parameter"), std::string::npos) << Build.Project.MessageText();
}

TEST(DocCommentSections, CommentsInTheParameterListJoinTheDocCommentsEntries)
{
    // X is the one parameter described twice in the second case. The doc comment's "Given." comes
    // first, then a paragraph break, \par or <p>, then the comment from the list. Z loses its
    // script and img tags but keeps the text alert(1) and the escaped {\par}, while W keeps its
    // img tag as escaped text.
    struct TCase {
        const char* Doc; // null: no doc comment
        const char* WinHelp;
        const char* Html;
    };
    // The list's comments are in the comment language (names linked, tags dropped) or in
    // doc markup (escaped); they never describe the routine, and no markup of theirs reaches
    // the output.
    const TCase Cases[] = {
        {nullptr,
         "[Method Place] \r\n(Parameters\r\n  X: Across, see <TShape|Type_U_TShape>\r\n.\r\n  Y: [b Down].\r\n  Z: "
         "alert(1) \\{\\\\par\\} \r\n  W: \\}\\{ <img src=y> <b>\r\n)\r\n",
         "[Method Place] \r\n(Parameters\r\n  X: Across, see <TShape|Type_U_TShape>.\r\n  Y: [b Down].\r\n  Z: "
         "alert(1) {\\par} \r\n  W: }{ &lt;img src=y&gt; &lt;b&gt;\r\n)\r\n"},
        {"Places. @param(X Given.)",
         "[Method Place] Places.\r\n(Parameters\r\n  X: Given.\\par Across, see <TShape|Type_U_TShape>\r\n.\r\n"
         "  Y: [b Down].\r\n  Z: alert(1) \\{\\\\par\\} \r\n  W: \\}\\{ <img src=y> <b>\r\n)\r\n",
         "[Method Place] Places.\r\n(Parameters\r\n  X: Given.<p>Across, see <TShape|Type_U_TShape>.\r\n"
         "  Y: [b Down].\r\n  Z: alert(1) {\\par} \r\n  W: }{ &lt;img src=y&gt; &lt;b&gt;\r\n)\r\n"},
    };
    // Four builds in all, two comments in two formats. The trace below tells them apart in a
    // failure.
    for (const TCase& C : Cases)
        for (const TOutputFormat Format : {TOutputFormat::WinHelp, TOutputFormat::HtmlHelp}) {
            SCOPED_TRACE(std::string(C.Doc ? C.Doc : "-") + (Format == TOutputFormat::WinHelp ? " WinHelp" : " HTML"));
            TDocBuild Build(Format);
            // Without a doc comment the routine has none at all, and the Parameters section must
            // come from the list's comments alone.
            if (C.Doc)
                SetDoc(*Build.Unit->FindMethod("Place"), C.Doc);
            EXPECT_EQ(Section(Build.Write(), "[Method Place]", "[/Method]"),
                      Format == TOutputFormat::WinHelp ? C.WinHelp : C.Html);
        }
    // The specified reading keeps the comments in the list's text, and describes nothing.
    TDocBuild Specified(TOutputFormat::WinHelp, TTemplateSet::Doc, false);
    // With the extended reading off, the templates and pages are the same as above, so the absence
    // of a Parameters section is due to the reading.
    EXPECT_EQ(Section(Specified.Write(), "[Method Place]", "[/Method]"), "[Method Place] \r\n");
}

TEST(DocCommentSections, EnumerationValuesInDocMarkupAreWrittenAsAnyDescription)
{
    for (const TOutputFormat Format : {TOutputFormat::WinHelp, TOutputFormat::HtmlHelp}) {
        SCOPED_TRACE(Format == TOutputFormat::WinHelp ? "WinHelp" : "HTML Help");
        TDocBuild Build(Format);
        // No comment is attached here: the descriptions come from the source itself, where kOne
        // and kTwo each have a comment behind them and kThree has none.
        std::string Text = Build.Write();
        // The values stand on the enumeration's own page, which is not among the three pages that
        // Write gives.
        if (Format == TOutputFormat::HtmlHelp)
            Text += Build.Read("U-TKind.html");
        // The comment language (kTwo's, which names TShape) stays as it was: its names linked.
        EXPECT_EQ(Section(Text, "[Type TKind]", "[/Type]"),
                  Format == TOutputFormat::WinHelp
                      ? "[Type TKind] kOne\\tab [code One] of <TShape|Type_U_TShape>\r\n.\\par \r\n"
                        "kTwo\\tab plain <TShape|Type_U_TShape>\r\n\\par \r\nkThree\\par \r\n"
                      : "[Type TKind] <p class=\"value\">kOne<span class=\"tab\"></span>[code One] of "
                        "<TShape|Type_U_TShape>.</p><p class=\"value\">kTwo<span class=\"tab\"></span>plain "
                        "<TShape|Type_U_TShape></p><p class=\"value\">kThree</p>\r\n");
    }
}

TEST(DocCommentSections, EmptySectionsWriteNothingHeadingIncluded)
{
    TDocBuild Build;
    // A summary alone, and a comment of parameters that all are empty of text.
    SetDoc(*Build.Method(Build.Shape, "Draw"), "Draws.");
    // The tags are present but hold nothing, which must give the same page as having no tags: no
    // "(Remarks )" may appear.
    SetDoc(*Build.Unit->FindConst("Min"), "<summary></summary><remarks></remarks>");
    const std::string Rtf = Build.Write();
    // The method page has seven lines that hold only a section placeholder. None of them may leave
    // an empty line behind, so the page ends right after the description.
    EXPECT_EQ(Section(Rtf, "[Method TShape.Draw]", "[/Method]"), "[Method TShape.Draw] Draws.\r\n");
    EXPECT_EQ(Section(Rtf, "[Const Min]", "[/Const]"), "[Const Min] \r\n");
    // Nor does an item without a doc comment.
    EXPECT_EQ(Section(Rtf, "[Const Max]", "[/Const]"), "[Const Max] \r\n");
}

// A notice can come from a directive in the declaration, from the comment or from both, and must
// be written in each case.
TEST(DocCommentNotices, FromTheDirectivesAndFromDeprecatedTags)
{
    struct TCase {
        const char* Method;
        const char* Body; // null: no doc comment
        const char* Notices;
    };
    // Old is declared with the message 'Use Draw'. With "@deprecated and slow" the two texts are
    // joined by a space, the directive's first. Draw has no directive, so the tag alone makes the
    // notice, with an empty text. Move has neither and gets no notice.
    const TCase Cases[] = {
        {"Old", nullptr, "(Deprecated Use Draw)\r\n"},
        {"Old", "@deprecated and slow", "(Deprecated Use Draw and slow)\r\n"},
        {"Draw", "<summary>S</summary>@deprecated", "(Deprecated )\r\n"},
        {"Native", nullptr, "(Platform)\r\n"},
        {"Trial", nullptr, "(Experimental)\r\n"},
        {"Move", nullptr, ""},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Method) + " " + (C.Body ? C.Body : "-"));
        // Each case needs its own build, as a comment attached for one case would stay on the
        // method for the next.
        TDocBuild Build;
        if (C.Body)
            SetDoc(*Build.Method(Build.Shape, C.Method), C.Body);
        std::string Page = Section(Build.Write(), std::string("[Method TShape.") + C.Method + "]", "[/Method]");
        // Drops the heading line with the description, so only the notices are compared. "[Method
        // TShape.Old] \r\n(Deprecated Use Draw)\r\n" leaves "(Deprecated Use Draw)\r\n". These
        // methods have no other section filled.
        Page.erase(0, Page.find("\r\n") + 2);
        EXPECT_EQ(Page, C.Notices);
    }
}

TEST(DocCommentNotices, ConstantsVariablesFieldsAndAliasesFromTheirHints)
{
    // From and To are spelled out because the cases lie on four kinds of page, each with its own
    // closing line. Fields are written on property pages, so FOld and FNative are looked up there.
    // They are declared together, and the one hint behind their type counts for both.
    struct TCase {
        const char* From;
        const char* To;
        const char* Page;
    };
    // A hint in the middle of a value names a constant (Sum = Min + platform).
    const TCase Cases[] = {
        {"[Const Gone]", "[/Const]", "[Const Gone] \r\n(Deprecated Use Min and soon gone)\r\n"},
        {"[Const Sum]", "[/Const]", "[Const Sum] \r\n"},
        {"[Var Old]", "[/Var]", "[Var Old] \r\n(Deprecated )\r\n"},
        {"[Var Trial]", "[/Var]", "[Var Trial] \r\n(Experimental)\r\n"},
        {"[Property TShape.FOld]", "[/Property]", "[Property TShape.FOld] \r\n(Platform)\r\n"},
        {"[Property TShape.FNative]", "[/Property]", "[Property TShape.FNative] \r\n(Platform)\r\n"},
        {"[Type TSize]", "[/Type]", "[Type TSize] \r\n(Experimental)\r\n"},
    };
    for (const TOutputFormat Format : {TOutputFormat::WinHelp, TOutputFormat::HtmlHelp}) {
        // One build serves all the cases of a format here, since only Gone gets a comment and the
        // other notices come from the source.
        TDocBuild Build(Format);
        // A doc comment's @deprecated joins the hint's message.
        SetDoc(*Build.Unit->FindConst("Gone"), "@deprecated and soon gone");
        // HTML Help writes the alias on a page of its own.
        std::string Text = Build.Write();
        // The page is added to the text, so that the loop below can search a single string in both
        // formats.
        if (Format == TOutputFormat::HtmlHelp)
            Text += Build.Read("U-TSize.html");
        for (const TCase& C : Cases)
            EXPECT_EQ(Section(Text, C.From, C.To), C.Page) << (Format == TOutputFormat::WinHelp ? "WinHelp" : "HTML");
    }
}

TEST(DocCommentNotices, TheSpecifiedReadingWritesNone)
{
    // The specified reading keeps no directives of a member; the pages hold the
    // placeholders but stay as they were.
    TDocBuild Build(TOutputFormat::WinHelp, TTemplateSet::Doc, false);
    // The build has all the notice templates, and Old, Native and Trial carry their directives, so
    // only the reading can keep the notices away.
    const std::string Rtf = Build.Write();
    // Each search stops before the notice's text or closing bracket, so it would find the notice
    // whatever its message is.
    EXPECT_EQ(Rtf.find("(Deprecated"), std::string::npos);
    EXPECT_EQ(Rtf.find("(Platform"), std::string::npos);
    EXPECT_EQ(Rtf.find("(From"), std::string::npos);
}

// TCircle overrides Draw and redeclares Color, both without a description in the source. What
// their pages show must come from TShape, with a notice that links to the member it was taken
// from.
TEST(DocCommentInheritance, OverridesAndRedeclaredPropertiesShowTheirAncestorsDescription)
{
    struct TCase {
        const char* Name;
        // The value given to InheritDescriptions, which TDocBuild itself turns on.
        bool Option;
        const char* BaseDraw;  // the ancestor's doc comment
        const char* ChildDraw; // the override's, null for none
        const char* Page;
    };
    // The notice appears only where the text really is the ancestor's. An own description
    // suppresses both text and notice, and so does an ancestor that has nothing to give. An
    // <inheritdoc/> tag asks for the text by itself, whatever the option says.
    const TCase Cases[] = {
        {"Inherited", true, "Draws it.", nullptr,
         "[Method TCircle.Draw] Draws it.\r\n(From <TShape.Draw|Method_U_TShape_Draw>\r\n)\r\n"},
        {"OptionOff", false, "Draws it.", nullptr, "[Method TCircle.Draw] \r\n"},
        {"OwnDescriptionWins", true, "Draws it.", "Draws a circle.", "[Method TCircle.Draw] Draws a circle.\r\n"},
        {"InheritDocAsksEvenWithTheOptionOff", false, "Draws it.", "<inheritdoc/>",
         "[Method TCircle.Draw] Draws it.\r\n(From <TShape.Draw|Method_U_TShape_Draw>\r\n)\r\n"},
        {"NothingToInherit", true, nullptr, nullptr, "[Method TCircle.Draw] \r\n"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TDocBuild Build;
        // Changing the option after the unit was read is enough, since inheritance is worked out
        // during the build.
        Build.Project.FOptions.InheritDescriptions = C.Option;
        if (C.BaseDraw)
            SetDoc(*Build.Method(Build.Shape, "Draw"), C.BaseDraw);
        if (C.ChildDraw)
            SetDoc(*Build.Method(Build.Circle, "Draw"), C.ChildDraw);
        EXPECT_EQ(Section(Build.Write(), "[Method TCircle.Draw]", "[/Method]"), C.Page);
    }
    // A redeclared property, from an ancestor that has only a description of the
    // specified comment language.
    TDocBuild Build;
    // The counterpart to the build below: with no description on TShape.Color the redeclared
    // property shows neither a text nor a notice.
    const std::string Rtf = Build.Write();
    EXPECT_EQ(Section(Rtf, "[Property TCircle.Color]", "[/Property]"), "[Property TCircle.Color] \r\n");
    TDocBuild Described;
    // Sets the plain description directly and attaches no doc comment, so inheritance has to work
    // from this field as well. Its <BR> is translated for the format, to \line here.
    Described.Shape->FindProperty("Color")->FDescription = "The colour <BR>of it.";
    EXPECT_EQ(Section(Described.Write(), "[Property TCircle.Color]", "[/Property]"),
              "[Property TCircle.Color] The colour \\line of it.\r\n"
              "(From <TShape.Color|Property_U_TShape_Color>\r\n)\r\n");
}

TEST(DocCommentAbstract, ListEntriesShowTheFirstSentence)
{
    for (const TOutputFormat Format : {TOutputFormat::WinHelp, TOutputFormat::HtmlHelp}) {
        SCOPED_TRACE(Format == TOutputFormat::WinHelp ? "WinHelp" : "HTML Help");
        TDocBuild Build(Format);
        // The first sentence ends inside the bold text. The abstract must stop at "it." and still
        // close the bold, giving "Moves [b it.]" with nothing left open.
        SetDoc(*Build.Method(Build.Shape, "Move"), "Moves <b>it. Then</b> stops. Really.");
        // The text of @abstract takes precedence over the first sentence, which would be "Shapes &
        // more.".
        SetDoc(*Build.Shape, "@abstract(A shape.) Shapes & more.");
        // There is no full stop, so the whole text counts as the first sentence. The braces show
        // that abstracts are escaped as well, in RTF only.
        SetDoc(*Build.Unit->FindConst("Max"), "The most {shapes}");
        const std::string Text = Build.Write();
        const bool Rtf = Format == TOutputFormat::WinHelp;
        EXPECT_NE(Text.find("(item Move - Moves [b it.])"), std::string::npos) << Text;
        // An item without a comment must lack the " - " too. The dash belongs to the ListAbstract
        // template, which is left out altogether when there is no text.
        EXPECT_NE(Text.find("(item Draw)"), std::string::npos);
        EXPECT_NE(Text.find("(type TShape - A shape.)"), std::string::npos);
        EXPECT_NE(Text.find(Rtf ? "(const Max - The most \\{shapes\\})" : "(const Max - The most {shapes})"),
                  std::string::npos);
        EXPECT_NE(Text.find("(const Min)"), std::string::npos);
        // The remaining checks concern the contents file, which belongs to HTML Help.
        if (Rtf)
            continue;
        // The contents tree takes the abstract without markup, for an attribute value.
        const std::string Contents = Build.Read("OUT.hhc");
        // The same sentence as in the list entry above, but with the bold marks gone: "Moves it."
        // and not "Moves [b it.]".
        EXPECT_NE(Contents.find("(entry Move comment=Moves it.)"), std::string::npos) << Contents;
        EXPECT_NE(Contents.find("(branch TShape comment=A shape.)"), std::string::npos) << Contents;
        EXPECT_NE(Contents.find("(entry Min)"), std::string::npos) << Contents;
    }
}

TEST(DocCommentOlderTemplates, WithoutTheNewTemplatesTextStaysUnmarkedAndNothingIsAskedFor)
{
    // The templates of an older set: no page holds a section placeholder, and there is
    // no inline template; the comments still give their text, and no message asks for
    // a template.
    TDocBuild Build(TOutputFormat::WinHelp, TTemplateSet::Older);
    // Without templates for them the bold and code texts appear bare, and the list items are set
    // apart by line breaks: "Bold code\line a\line b".
    SetDoc(*Build.Unit->FindConst("Max"), "<b>Bold</b> <c>code</c> <list><item>a</item><item>b</item></list>");
    // The older pages have no place for remarks or parameters, so both must vanish without a
    // message. The link needs no doc template and still works.
    SetDoc(*Build.Unit->FindConst("Min"), "<see cref=\"TShape\"/><remarks>R</remarks><param name=\"X\">x</param>");
    const std::string Rtf = Build.Write();
    // This ends at the next constant page, whichever it is, while the check for Min names Sum as
    // the page that follows. Gone is declared between Min and Sum, but its page does not stand
    // there: the pages are not in declaration order.
    EXPECT_EQ(Section(Rtf, "[ConstPage U Max]", "[ConstPage"), "[ConstPage U Max]\r\nvalue=10;\r\n"
                                                               "desc=Bold code\\line a\\line b\r\n[credit]\r\n");
    EXPECT_EQ(Section(Rtf, "[ConstPage U Min]", "[ConstPage U Sum]"),
              "[ConstPage U Min]\r\nvalue=1;\r\ndesc=<TShape|Type_U_TShape>\r\n\r\n[credit]\r\n");
    EXPECT_EQ(Build.Project.MessageText().find("Unable to locate template"), std::string::npos)
        << Build.Project.MessageText();
}

TEST(DocCommentOlderTemplates, APagePlaceholderWithoutItsTemplateIsReported)
{
    // The opposite of the older set: the page asks for the remarks, so the lack of a template for
    // them must be reported and not passed over.
    TDocBuild Build(TOutputFormat::WinHelp, TTemplateSet::PagesOnly);
    SetDoc(*Build.Unit->FindConst("Max"), "<remarks>R</remarks>");
    const std::string Rtf = Build.Write();
    // The text "R" is left out entirely. It is not written bare, as the text of an inline form
    // would be.
    EXPECT_EQ(Section(Rtf, "[Const Max]", "[/Const]"), "[Const Max] \r\n");
    EXPECT_NE(Build.Project.MessageText().find("Unable to locate template: RemarksSection"), std::string::npos);
}

// Every section and inline form at once, with text that is markup in one format or the other.
const char* const Hostile =
    "<summary>A {brace} \\par} <script>alert('x')</script> &lt;b&gt; <b>bold <i>it <c>code{</c></i></b> "
    "<see cref=\"TShape.Draw\">}{</see> @name</summary>"
    "<param name=\"DX\">{\\b</param><param name=\"Nope\">}}}</param><typeparam name=\"T\">{</typeparam>"
    "<returns>}</returns><value>{{</value>"
    "<remarks><code>\n  begin {\n  end }\n</code><list type=\"table\"><item><term>{</term><description>}<br/>"
    "</description></item></list><list type=\"number\"><item>\\</item></list></remarks>"
    "<exception cref=\"EShape\">{</exception><seealso cref=\"TShape.Draw\">}{</seealso>"
    "@deprecated }{ <img src=x onerror=alert(1)>";

/// The project of a shipped configuration (INI relative to the source folder) with the unit
/// U of Shapes, every declaration of which has the comment Body.
class TShippedBuild {
public:
    // Reads, attaches and builds all at once, so a test only looks at the files and messages
    // afterwards. Nothing can be changed between reading and building, unlike in TDocBuild.
    explicit TShippedBuild(const std::string& Ini, const std::string& Body = Hostile) : FChdir(Dir.Path())
    {
        // The path starts at the source folder, as the current folder is the temporary one by now.
        // The templates and options come from this file, not from probes.
        Project.ReadConfigurationFile(std::string(TOLMAR_SOURCE_DIR) + "/" + Ini);
        Dir.Write("U.PAS", Crlf(Shapes));
        THelpUnit* Unit = Project.AddUnit("U.PAS");
        // The loops reach the constants, the types and the members of the types. The unit's
        // variables and its own routines, Join and Place, keep what they were read with.
        for (int I = 0; I < Unit->FConsts.Count(); ++I)
            SetDoc(*Unit->FConsts.Object(I), Body);
        for (int I = 0; I < Unit->FTypes.Count(); ++I) {
            THelpType* Type = Unit->FTypes.Object(I);
            SetDoc(*Type, Body);
            for (int M = 0; M < Type->MethodCount(); ++M)
                SetDoc(*Type->GetMethod(M), Body);
            for (int P = 0; P < Type->PropertyCount(); ++P)
                SetDoc(*Type->GetProperty(P), Body);
        }
        Project.Build("OUT");
    }

    // Public because the tests read the written files from it. It must stay above FChdir, which is
    // built from its path.
    testsupport::TempDir Dir;
    testsupport::TRecordingProject Project;

private:
    testsupport::ScopedChdir FChdir;
};

TEST(DocCommentShipped, WinHelpTopicsStayBalancedAndEveryJumpLands)
{
    TShippedBuild Build("config/tolmar.ini");
    // The shipped configuration has to bring every template that its pages ask for. A missing one
    // would be reported with this text.
    EXPECT_EQ(Build.Project.MessageText().find("Unable to"), std::string::npos) << Build.Project.MessageText();
    const std::string Rtf = Build.Dir.Read("OUT.RTF");
    // This and the next check make sure that the comments were written at all. Without them the
    // check of the RTF could pass on a topic file that holds none of the difficult text.
    ASSERT_NE(Rtf.find("{\\b Parameters}"), std::string::npos);
    // Joins the message of the directive on Old with the comment's @deprecated text, whose braces
    // must arrive escaped. Left bare, the "}" would close a group of the page.
    ASSERT_NE(Rtf.find("{\\b Deprecated.} Use Draw \\}\\{"), std::string::npos);
    // Every problem is added as a failure of its own, so one run lists them all.
    for (const std::string& Problem : testsupport::CheckRtf(Rtf).Problems)
        ADD_FAILURE() << Problem;
}

TEST(DocCommentShipped, HtmlHelpPagesHoldNoMarkupOfTheComments)
{
    TShippedBuild Build("config/htmlhelp/tolmar.ini");
    EXPECT_EQ(Build.Project.MessageText().find("Unable to"), std::string::npos) << Build.Project.MessageText();
    std::string Html;
    // The folder is read in no particular order. That does no harm, as the pages are only searched
    // and never compared as a whole.
    for (const auto& Entry : std::filesystem::directory_iterator(Build.Dir.Path()))
        if (Entry.path().extension() == ".html")
            Html += Build.Dir.Read(Entry.path().filename().string());
    // Proves that the sections were written, so that the searches for unwanted markup below have
    // something to look through.
    ASSERT_NE(Html.find("<h2>Parameters</h2>"), std::string::npos);
    // A tag that is not well formed stays as text, escaped.
    EXPECT_NE(Html.find("&lt;b&gt;"), std::string::npos);
    // The attributes have no quotes, so this is not taken as a tag. It must appear as text, and
    // the next check makes sure that it appears nowhere as an element.
    EXPECT_NE(Html.find("&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
    EXPECT_EQ(Html.find("<img"), std::string::npos);
    // The only script elements are the Footer's, which load the tool's own files.
    size_t Scripts = 0;
    // The lengths 26 and 28 are those of the two strings compared, up to the end of the file name,
    // so whatever follows the name is left open. Any other "<script", such as one from the summary
    // of the comment, fails and shows its first 40 characters.
    for (size_t At = Html.find("<script"); At != std::string::npos; At = Html.find("<script", At + 1), ++Scripts)
        EXPECT_TRUE(Html.compare(At, 26, "<script src=\"index-data.js") == 0 ||
                    Html.compare(At, 28, "<script src=\"index-script.js") == 0)
            << Html.substr(At, 40);
    // Without script elements the loop above would have checked nothing, so their absence counts
    // as a failure as well.
    EXPECT_GT(Scripts, 0u);
    // The link checker reads the pages with a real HTML parser, where the host has one.
    const std::string Python = "/usr/bin/python3";
    // The checks above have run by this point. Only the link check is skipped, with the reason
    // given.
    if (OnWindows || !std::filesystem::exists(Python))
        GTEST_SKIP() << "no " << Python << " of this system to run the link checker";
    std::string Out;
    // The checker runs on the build's folder and has to end with 0. Its output is shown when it
    // does not.
    EXPECT_EQ(testsupport::RunExecutable(Python, Build.Dir.Path(),
                                         {std::string(TOLMAR_SOURCE_DIR) + "/tests/htmlhelp/htmlcheck.py", "."}, "",
                                         Out),
              0)
        << Out;
}

TEST(DocCommentShipped, DeepNestingAndManyTagsStayBalanced)
{
    // High enough that a reader or writer that called itself once for each level would need a
    // hundred thousand nested calls for the first body below.
    constexpr int Count = 100000;
    std::string Nested, Many;
    for (int I = 0; I < Count; ++I) {
        // The tags are never closed, so each round opens another list inside the last description.
        // All of them are still open when the comment ends, and the writer has to close whatever
        // it opened.
        Nested += "<list><item><term>qz</term><description>";
        // The counterpart without depth: three short forms side by side in each round. The braces
        // are split between two of them, so each must be escaped within its own form.
        Many += "<c>qz{</c><b>}</b><see cref=\"TShape\"/>";
    }
    // Pointers spare a copy of the two long strings.
    for (const std::string* Body : {&Nested, &Many}) {
        TShippedBuild Build("config/tolmar.ini", *Body);
        const std::string Rtf = Build.Dir.Read("OUT.RTF");
        for (const std::string& Problem : testsupport::CheckRtf(Rtf).Problems)
            ADD_FAILURE() << Problem;
        // Every text of the comment is kept, however deep: on the constant's page once.
        const size_t Begin = Rtf.find("Constant_U_Max}"), End = Rtf.find("\\page", Begin);
        // This has to stop the test: substr throws when it is given a start beyond the end of the
        // text. A missing "\page" needs no such check, as the piece then runs to the end of the
        // file.
        ASSERT_NE(Begin, std::string::npos);
        const std::string Page = Rtf.substr(Begin, End - Begin);
        int Found = 0;
        // Each round of either body holds "qz" once, so the page must have exactly Count of them.
        // The search goes on behind the two letters just found.
        for (size_t At = Page.find("qz"); At != std::string::npos; At = Page.find("qz", At + 2))
            ++Found;
        EXPECT_EQ(Found, Count);
    }
}

// No clock is read here. Work that grew with the square of the count would show only in how long
// the test runs.
TEST(DocCommentShipped, HundredThousandParameterCommentsAreWrittenInLinearTime)
{
    // Matching each parameter against every comment would take 10^10 steps here.
    constexpr int Count = 100000;
    // The source is put together here, as one routine with parameters A0 to A99999. Each has its
    // comment in front of the separator, for example "A5: Integer {< qz5 };", and the last has no
    // semicolon.
    std::string Source = "unit U;\ninterface\nprocedure P(";
    for (int I = 0; I < Count; ++I)
        Source +=
            "A" + std::to_string(I) + ": Integer {< qz" + std::to_string(I) + " }" + (I + 1 < Count ? ";\n" : "\n");
    Source += ");\nimplementation\nend.\n";
    testsupport::TempDir Dir;
    testsupport::ScopedChdir Chdir(Dir.Path());
    testsupport::TRecordingProject Project;
    Project.ReadConfigurationFile(std::string(TOLMAR_SOURCE_DIR) + "/config/tolmar.ini");
    Dir.Write("U.PAS", Crlf(Source));
    Project.AddUnit("U.PAS");
    Project.Build("OUT");
    const std::string Rtf = Dir.Read("OUT.RTF");
    // The first, a middle and the last parameter stand for the rest. The number in each comment is
    // that of its name, so a comment that slipped to a neighbour would be noticed.
    for (const char* Entry :
         {"{\\i A0}\\tab qz0\\par", "{\\i A50000}\\tab qz50000\\par", "{\\i A99999}\\tab qz99999\\par"})
        EXPECT_NE(Rtf.find(Entry), std::string::npos) << Entry;
    for (const std::string& Problem : testsupport::CheckRtf(Rtf).Problems)
        ADD_FAILURE() << Problem;
}

// Units may be written by several workers at once. Neither the messages nor the topic file may
// depend on which one finishes first.
TEST(DocCommentSections, UnknownParametersAreReportedInTheSameOrderForAnyNumberOfWorkers)
{
    // The first element of each array belongs to the run with one worker, the second to the run
    // with four.
    std::vector<std::string> Runs[2];
    std::string Rtf[2];
    for (int Run = 0; Run < 2; ++Run) {
        // Each run has a folder and a project of its own, so nothing is carried over from the
        // first to the second.
        testsupport::TempDir Dir;
        testsupport::ScopedChdir Chdir(Dir.Path());
        testsupport::TRecordingProject Project;
        testsupport::SetDefaultOptions(Project);
        Project.FOptions.Extended = true;
        typestest::AddTemplates(Project, DocPages);
        for (const auto& Entry : DocProbes)
            Project.AddTemplate(Entry.first, Entry.second);
        // Has to be set before the build, whose work it divides. With four units there is one for
        // each worker in the second run.
        Project.SetWorkers(Run == 0 ? 1 : 4);
        for (const char* Name : {"A", "B", "C", "D"}) {
            Dir.Write(std::string(Name) + ".PAS", Crlf(std::string("unit ") + Name +
                                                       ";\ninterface\nprocedure Run(X: Integer);\n"
                                                       "procedure Stop(X: Integer);\nimplementation\nend.\n"));
            THelpUnit* Unit = Project.AddUnit(std::string(Name) + ".PAS");
            // Y does not exist in Run, and neither does Z in Stop. X in Stop does exist, so it
            // must not be reported. That gives two messages for each unit.
            SetDoc(*Unit->FindMethod("Run"), "@param Y why");
            SetDoc(*Unit->FindMethod("Stop"), "@param(Z how) @param(X what)");
        }
        Project.Build("OUT");
        Rtf[Run] = Dir.Read("OUT.RTF");
        // All messages are kept for the comparison, not only those about parameters. The number in
        // front is the one the project recorded with the message.
        for (const auto& Message : Project.Messages)
            Runs[Run].push_back(std::to_string(Message.first) + " " + Message.second);
    }
    EXPECT_EQ(Runs[0], Runs[1]);
    EXPECT_EQ(Rtf[0], Rtf[1]);
    std::vector<std::string> Reported;
    // Takes the messages of the run with four workers, the one whose order could vary.
    for (const std::string& Message : Runs[1])
        if (Message.find("no parameter") != std::string::npos)
            Reported.push_back(Message);
    // The order is that in which the units were added, and within a unit Run comes before Stop:
    // eight messages for four units. Comparing the two runs alone would not notice an order that
    // is wrong in both.
    EXPECT_EQ(Reported, (std::vector<std::string>{"1 A.Run: no parameter named Y", "1 A.Stop: no parameter named Z",
                                                  "1 B.Run: no parameter named Y", "1 B.Stop: no parameter named Z",
                                                  "1 C.Run: no parameter named Y", "1 C.Stop: no parameter named Z",
                                                  "1 D.Run: no parameter named Y", "1 D.Stop: no parameter named Z"}));
}

} // namespace
