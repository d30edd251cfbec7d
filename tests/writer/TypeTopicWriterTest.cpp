/*
 * Builds small Pascal units with probe templates, whose output is short bracketed markers, and
 * compares the type topics in the resulting RTF with exact text. BuildUnits runs a build and gives
 * back the RTF; Section cuts out the part from one marker up to the next, so a test looks at one
 * topic or one list. Tests that need messages or member totals pass their own TRecordingProject
 * and read it after the build. The cases go from the declaration text through the order of a
 * class's topics to inherited members, hidden types, a missing template and a second build.
 */
#include "support/HelpTypeFixture.h"
#include "support/WriterCalls.h"

#include <string>
#include <utility>
#include <vector>

using testsupport::Crlf;
using testsupport::TRecordingProject;
using typestest::BuildUnits;
using typestest::Section;

namespace {

/// Member topics as one line each, so that the order of a class's topics reads at a glance.
const std::map<std::string, TLineList> ShortMemberPages = {
    {"PropertyPage", {"[PropertyPage ##PropertyName##]"}},
    {"MethodPage", {"[MethodPage ##MethodName##]"}},
};

// The line end before "implementation" is added here, so Interface is passed without one at its
// end. Lines are joined with \n and put through Crlf as a whole.
std::string Unit(const std::string& Name, const std::string& Interface)
{
    return Crlf("unit " + Name + ";\ninterface\n" + Interface + "\nimplementation\nend.\n");
}

/// Everything written for the types of the one unit, up to its unit page.
std::string TypeTopics(const std::string& Rtf, const std::string& FirstType)
{
    // FirstType has to be the type whose page is written first among those wanted, since
    // everything after it up to the unit page is included. Pages come in the order of the names,
    // not of the declarations: TSize, declared after TWidget, is written before it and so falls
    // outside a section that starts at TWidget.
    return Section(Rtf, "[TypePage U " + FirstType + "]", "[UnitPage");
}

TEST(HelpTypeTopic, DeclarationTextPerKind)
{
    // One unit with a type of each kind, so that they can refer to each other: a name declared
    // here becomes a link, while Integer, TObject and TComponent, which the build does not know,
    // stay plain text.
    const std::string Rtf =
        BuildUnits({{"U.PAS", Unit("U", "type\n"
                                        "  TSize = Integer;\n"
                                        "  TAlias = TSize;\n"
                                        "  TColor = (clRed,\n"
                                        "    clBlue);\n"
                                        "  TBase = class end;\n"
                                        "  TChild = class(TBase) end;\n"
                                        "  TComp = class(Classes.TComponent) end;\n"
                                        "  TFwd = class;\n"
                                        "  TBaseClass = class of TBase;\n"
                                        "  TOld = object end;\n"
                                        "  IFoo = interface(IUnknown) end;\n"
                                        "  IDisp = dispinterface end;\n"
                                        "  TNotify = procedure(Sender: TObject; Size: TSize) of object;\n"
                                        "  TSimple = procedure;\n"
                                        "  TGetter = function: TSize;\n"
                                        "  TCompare = function(A, B: Pointer): Integer;\n"
                                        "  TRec = packed record\n"
                                        "    Zeta: TSize;\n"
                                        "    {!#NV} Alpha: Byte;\n"
                                        "  end;")}});
    // A link is written as the name, its target and a line end, which is why "\r\n" stands before
    // the closing semicolon or bracket. The type's own name is not linked. "Classes.TComponent"
    // loses its unit name, the line break and indentation inside TColor shrink to two blanks, and
    // an empty class body leaves no "end", so TBase and the forward TFwd read alike.
    const std::vector<std::pair<const char*, const char*>> Cases = {
        {"TSize", "type TSize = Integer;"},
        {"TAlias", "type TAlias = <TSize|Type_U_TSize>\r\n;"},
        {"TColor", "type TColor = (clRed,  clBlue);"},
        {"TBase", "type TBase = class;"},
        {"TChild", "type TChild = class(<TBase|Type_U_TBase>\r\n);"},
        {"TComp", "type TComp = class(TComponent);"},
        {"TFwd", "type TFwd = class;"},
        {"TBaseClass", "type TBaseClass = class of <TBase|Type_U_TBase>\r\n;"},
        {"TOld", "type TOld = object;"},
        {"IFoo", "type IFoo = interface(IUnknown);"},
        {"IDisp", "type IDisp = dispinterface;"},
        {"TNotify", "type TNotify = procedure(Sender: TObject; Size: <TSize|Type_U_TSize>\r\n);"},
        {"TSimple", "type TSimple = procedure;"},
        {"TGetter", "type TGetter = function: <TSize|Type_U_TSize>\r\n;"},
        {"TCompare", "type TCompare = function(A, B: Pointer): Integer;"},
        // Every field, hidden or not, in the order of the upper-cased names.
        {"TRec", "type TRec = record \\par\r\n{\\plain\\fs16\\tab }Alpha: Byte\\par {\\plain\\fs16\\tab }Zeta: "
                 "<TSize|Type_U_TSize>\r\n\\par end;\\par "},
    };
    for (const auto& C : Cases) {
        const std::string Page = "[TypePage U " + std::string(C.first) + "]";
        // Section keeps the start marker and stops before the end marker, so the expected text
        // begins with the page line and covers the declaration alone, whatever the description
        // holds.
        EXPECT_EQ(Page + "\r\ndecl=" + C.second + "\r\n", Section(Rtf, Page, "desc=")) << C.first;
    }
}

TEST(HelpTypeTopic, OtherKindsGetThePageAndTheCreditOnly)
{
    // Neither a record nor an alias gets a banner, lists or member topics: the credit follows the
    // description at once. The comment's braces and outer blanks are dropped, and a type without a
    // comment still gets its "desc=" line, with nothing after it.
    const std::string Rtf = BuildUnits({{"U.PAS", Unit("U", "type\n"
                                                            "  { Two fields. }\n"
                                                            "  TPoint = record X, Y: Integer; end;\n"
                                                            "  TSize = Integer;")}});
    EXPECT_EQ("[TypePage U TPoint]\r\n"
              "decl=type TPoint = record \\par\r\n{\\plain\\fs16\\tab }X: Integer\\par end;\\par \r\n"
              "desc=Two fields.\r\n"
              "[credit]\r\n"
              "[TypePage U TSize]\r\n"
              "decl=type TSize = Integer;\r\n"
              "desc=\r\n"
              "[credit]\r\n",
              TypeTopics(Rtf, "TPoint"));
}

TEST(HelpTypeTopic, ClassTopicsInOrder)
{
    // Handed to BuildUnits so that the build's messages can be read afterwards.
    TRecordingProject P;
    const std::string Rtf = BuildUnits({{"U.PAS", Unit("U", "type\n"
                                                            "  TWidget = class;\n"
                                                            "  { A widget of some TSize. }\n"
                                                            "  TWidget = class(TComponent)\n"
                                                            "  private\n"
                                                            "    FSize: Integer;\n"
                                                            "  public\n"
                                                            "    Tag: Integer;\n"
                                                            "    procedure Paint;\n"
                                                            "    function Clone: TWidget;\n"
                                                            "  published\n"
                                                            "    property Size: Integer read FSize;\n"
                                                            "    property OnChange: TNotifyEvent read FOnChange;\n"
                                                            "    property Align: Integer read FAlign;\n"
                                                            "  end;\n"
                                                            "  TSize = Integer;")}},
                                       ShortMemberPages, &P);
    // The order is page, banner, credit, the three lists, then the property topics and after them
    // the method topics, with names sorted inside each group: Align comes first though declared
    // last. The public field Tag counts as a property, and the private FSize appears nowhere.
    // OnChange is listed under the events, yet its item and its topic are those of a property, so
    // its page stands between Align and Size. The forward declaration adds no page of its own, and
    // TSize is linked in the description although it is declared later.
    EXPECT_EQ("[TypePage U TWidget]\r\n"
              "decl=type TWidget = class(TComponent);\r\n"
              "desc=A widget of some <TSize|Type_U_TSize>\r\n.\r\n"
              "[TypeBanner](pop U TWidget Properties Properties)\r\n"
              "|(pop U TWidget Methods Methods)\r\n"
              "|(pop U TWidget Events Events)\r\n"
              "\r\n"
              "[credit]\r\n"
              "[PropertiesList U TWidget]\r\n"
              "(local U TWidget)\r\n\r\n"
              "(item Align Property U TWidget)\r\n\r\n"
              "(item Size Property U TWidget)\r\n\r\n"
              "(item Tag Property U TWidget)\r\n\r\n"
              "[MethodsList U TWidget]\r\n"
              "(local U TWidget)\r\n\r\n"
              "(item Clone Method U TWidget)\r\n\r\n"
              "(item Paint Method U TWidget)\r\n\r\n"
              "[EventsList U TWidget]\r\n"
              "(local U TWidget)\r\n\r\n"
              "(item OnChange Property U TWidget)\r\n\r\n"
              "[PropertyPage Align]\r\n[credit]\r\n"
              "[PropertyPage OnChange]\r\n[credit]\r\n"
              "[PropertyPage Size]\r\n[credit]\r\n"
              "[PropertyPage Tag]\r\n[credit]\r\n"
              "[MethodPage Clone]\r\n[credit]\r\n"
              "[MethodPage Paint]\r\n[credit]\r\n",
              TypeTopics(Rtf, "TWidget"));

    // Keeps the progress messages that name the class, each with its level in front. Their order
    // is part of the check: the type at level 2, then its three lists at level 3. A topic built
    // for the forward declaration as well would show up as an additional entry.
    std::vector<std::string> Building;
    for (const auto& M : P.Messages)
        if (M.second.find("TWidget") != std::string::npos && M.second.compare(0, 8, "Building") == 0)
            Building.push_back(std::to_string(M.first) + " " + M.second);
    EXPECT_EQ((std::vector<std::string>{"2 Building type topic: TWidget", "3 Building properties list: TWidget",
                                        "3 Building methods list: TWidget", "3 Building events list: TWidget"}),
              Building);
}

TEST(HelpTypeTopic, BannerWithoutAnythingToJumpTo)
{
    // The only member is private, so the three totals are 0. The banner still names the three
    // areas, each through the template without a jump, and no list topic follows the credit.
    const std::string Rtf =
        BuildUnits({{"U.PAS", Unit("U", "type\n  TEmpty = class(TComponent)\n  private\n    FX: Integer;\n  end;")}},
                   ShortMemberPages);
    EXPECT_EQ("[TypePage U TEmpty]\r\n"
              "decl=type TEmpty = class(TComponent);\r\n"
              "desc=\r\n"
              "[TypeBanner](nojump U TEmpty Properties Properties)\r\n"
              "|(nojump U TEmpty Methods Methods)\r\n"
              "|(nojump U TEmpty Events Events)\r\n"
              "\r\n"
              "[credit]\r\n",
              TypeTopics(Rtf, "TEmpty"));
}

TEST(HelpTypeTopic, BannerPiecesAreJoinedWithTheirLineEnds)
{
    // A copy, because ShortMemberPages is shared by the tests; the two entries set below take the
    // place of the probe templates with those names.
    std::map<std::string, TLineList> Templates = ShortMemberPages;
    Templates["BannerPop"] = {"<pop ##JumpArea##", "##JumpName##>"};
    Templates["BannerNoJump"] = {"-"};
    const std::string Rtf =
        BuildUnits({{"U.PAS", Unit("U", "type\n  TFoo = class\n    procedure Run;\n  end;")}}, Templates);
    // Each template line is written with its own line end, the last one too, and the bar comes
    // directly before the next piece. The two-line pop template therefore gives "<pop Methods",
    // "Methods>" and then "|-", and the banner ends with one more line end. Properties and Events
    // have nothing to show and take the "-" template.
    EXPECT_EQ("[TypeBanner]-\r\n|<pop Methods\r\nMethods>\r\n|-\r\n\r\n", Section(Rtf, "[TypeBanner]", "[credit]"));
}

TEST(HelpTypeTopic, InterfacesAndObjectsAreWrittenLikeClasses)
{
    // Neither type has a visibility section, and their members are still shown. The bracketed
    // identifier below the interface's head yields no list item and no topic.
    const std::string Rtf = BuildUnits({{"U.PAS", Unit("U", "type\n"
                                                            "  IRunner = interface(IUnknown)\n"
                                                            "    ['{00000000-0000-0000-0000-000000000001}']\n"
                                                            "    function Done: Boolean;\n"
                                                            "    procedure Run;\n"
                                                            "  end;\n"
                                                            "  TOld = object\n"
                                                            "    X: Integer;\n"
                                                            "  end;")}},
                                       ShortMemberPages);
    // A list topic appears exactly where the banner has a jump: methods for IRunner, properties
    // for TOld. A jump without its list would lead nowhere, so the two have to follow the same
    // totals. The object's field X gets a property item and a property page, as a class's field
    // does.
    EXPECT_EQ("[TypePage U IRunner]\r\n"
              "decl=type IRunner = interface(IUnknown);\r\n"
              "desc=\r\n"
              "[TypeBanner](nojump U IRunner Properties Properties)\r\n"
              "|(pop U IRunner Methods Methods)\r\n"
              "|(nojump U IRunner Events Events)\r\n"
              "\r\n"
              "[credit]\r\n"
              "[MethodsList U IRunner]\r\n"
              "(local U IRunner)\r\n\r\n"
              "(item Done Method U IRunner)\r\n\r\n"
              "(item Run Method U IRunner)\r\n\r\n"
              "[MethodPage Done]\r\n[credit]\r\n"
              "[MethodPage Run]\r\n[credit]\r\n"
              "[TypePage U TOld]\r\n"
              "decl=type TOld = object;\r\n"
              "desc=\r\n"
              "[TypeBanner](pop U TOld Properties Properties)\r\n"
              "|(nojump U TOld Methods Methods)\r\n"
              "|(nojump U TOld Events Events)\r\n"
              "\r\n"
              "[credit]\r\n"
              "[PropertiesList U TOld]\r\n"
              "(local U TOld)\r\n\r\n"
              "(item X Property U TOld)\r\n\r\n"
              "[PropertyPage X]\r\n[credit]\r\n",
              TypeTopics(Rtf, "IRunner"));
}

TEST(HelpTypeTopic, InheritedListsOverTwoUnitsNameTheAncestorsUnit)
{
    // The descendant's unit is listed before its ancestor's, so the ancestor can be resolved only
    // once both units are known. The hidden method is there to show that it counts in no total.
    TRecordingProject P;
    const std::string Rtf = BuildUnits({{"WIDGETS.PAS", Unit("WIDGETS", "uses SHAPES;\n"
                                                                        "type\n"
                                                                        "  TChild = class(TBase)\n"
                                                                        "  public\n"
                                                                        "    property Width: Integer read FWidth;\n"
                                                                        "  end;")},
                                        {"SHAPES.PAS", Unit("SHAPES", "type\n"
                                                                      "  TBase = class\n"
                                                                      "  public\n"
                                                                      "    property Top: Integer read FTop;\n"
                                                                      "    property Left: Integer read FLeft;\n"
                                                                      "    {!#NV} procedure Hidden;\n"
                                                                      "  end;")}},
                                       ShortMemberPages, &P);
    // The type's own members come first under the local header, then the ancestor's under a remote
    // header, sorted anew: Left before Top. Remote headers and items carry SHAPES, the unit where
    // the ancestor is declared, because a link built with WIDGETS would have no target. Inherited
    // members are listed but get no topic here; the section ends after the page of Width.
    EXPECT_EQ("[TypePage WIDGETS TChild]\r\n"
              "decl=type TChild = class(<TBase|Type_SHAPES_TBase>\r\n);\r\n"
              "desc=\r\n"
              "[TypeBanner](pop WIDGETS TChild Properties Properties)\r\n"
              "|(nojump WIDGETS TChild Methods Methods)\r\n"
              "|(nojump WIDGETS TChild Events Events)\r\n"
              "\r\n"
              "[credit]\r\n"
              "[PropertiesList WIDGETS TChild]\r\n"
              "(local WIDGETS TChild)\r\n\r\n"
              "(item Width Property WIDGETS TChild)\r\n\r\n"
              "(remote SHAPES TBase)\r\n\r\n"
              "(item Left Property SHAPES TBase)\r\n\r\n"
              "(item Top Property SHAPES TBase)\r\n\r\n"
              "[PropertyPage Width]\r\n[credit]\r\n",
              Section(Rtf, "[TypePage WIDGETS TChild]", "[UnitPage"));

    // The project still holds its units after the build, so the counts can be asked for directly
    // and compared with what the banner showed.
    THelpType* Child = P.FUnits.Find("WIDGETS")->FindType("TChild");
    ASSERT_NE(nullptr, Child);
    EXPECT_EQ(1, VisiblePropertyCount(*Child));
    // Width from TChild itself plus Left and Top from TBase make 3, while the visible count above
    // stops at the type's own members.
    EXPECT_EQ(3, TotalPropertyCount(*Child));
    // The ancestor's one method is hidden, so the total is 0 and the banner has no jump to
    // methods.
    EXPECT_EQ(0, TotalMethodCount(*Child));
}

TEST(HelpTypeTopic, HiddenMembersAndHiddenAncestors)
{
    // A chain of three: TChild, then TMiddle, then the hidden TBase. TMiddle and TChild each have
    // a private method Secret, so a lookup by name alone could not tell which of them was wrongly
    // shown.
    const std::string Rtf = BuildUnits({{"U.PAS", Unit("U", "type\n"
                                                            "  {!#NV}\n"
                                                            "  TBase = class\n"
                                                            "  public\n"
                                                            "    property Left: Integer read FLeft;\n"
                                                            "    property OnGo: TNotifyEvent read FOnGo;\n"
                                                            "    procedure Run;\n"
                                                            "  end;\n"
                                                            "  TMiddle = class(TBase)\n"
                                                            "  private\n"
                                                            "    procedure Secret;\n"
                                                            "  public\n"
                                                            "    procedure Draw;\n"
                                                            "  end;\n"
                                                            "  TChild = class(TMiddle)\n"
                                                            "  public\n"
                                                            "    property Width: Integer read FWidth;\n"
                                                            "  private\n"
                                                            "    procedure Secret;\n"
                                                            "  end;")}},
                                       ShortMemberPages);
    // The hidden TBase adds nothing to the totals: TChild has one property and one
    // inherited method to jump to, and no event.
    EXPECT_EQ("[TypeBanner](pop U TChild Properties Properties)\r\n"
              "|(pop U TChild Methods Methods)\r\n"
              "|(nojump U TChild Events Events)\r\n\r\n",
              Section(Rtf, "[TypeBanner](pop U TChild", "[credit]"));
    // Lists still show the members of the hidden ancestor; a type whose own members are
    // all hidden gets no local header.
    EXPECT_EQ("[PropertiesList U TChild]\r\n"
              "(local U TChild)\r\n\r\n"
              "(item Width Property U TChild)\r\n\r\n"
              "(remote U TBase)\r\n\r\n"
              "(item Left Property U TBase)\r\n\r\n",
              Section(Rtf, "[PropertiesList U TChild]", "["));
    // TChild's one method is private, so the list opens with TMiddle's remote header instead of a
    // local one. The total behind the jump is 1, for Draw; Run of the hidden TBase is listed
    // without having been counted.
    EXPECT_EQ("[MethodsList U TChild]\r\n"
              "(remote U TMiddle)\r\n\r\n"
              "(item Draw Method U TMiddle)\r\n\r\n"
              "(remote U TBase)\r\n\r\n"
              "(item Run Method U TBase)\r\n\r\n",
              Section(Rtf, "[MethodsList U TChild]", "["));
    // A list is written only when its total is above zero. OnGo of TBase is the one event in the
    // chain and is not counted, so the topic is missing altogether, whereas Left was listed above
    // because Width had already made its total 1.
    EXPECT_EQ("", Section(Rtf, "[EventsList U TChild]", "[")) << "the hidden ancestor's event is not counted";
    // Section gives an empty text when its start marker does not occur, which is how these checks
    // show that a topic was not written.
    EXPECT_EQ("", Section(Rtf, "[TypePage U TBase]", "[")) << "the hidden ancestor has no page";
    EXPECT_EQ("", Section(Rtf, "[MethodPage Secret]", "[")) << "private methods have no topic";
}

TEST(HelpTypeTopic, AncestorChainEndsAtTheFirstTypeMetTwice)
{
    // A's TX derives from B's TX, but the name TX finds A's TX first, which would lead
    // back to it without end.
    TRecordingProject P;
    const std::string Rtf = BuildUnits({{"A.PAS", Unit("A", "uses B;\n"
                                                            "type\n"
                                                            "  TX = class(TX)\n"
                                                            "  public\n"
                                                            "    property PA: Integer read FA;\n"
                                                            "  end;\n"
                                                            "  TChild = class(TX)\n"
                                                            "  public\n"
                                                            "    property PC: Integer read FC;\n"
                                                            "  end;")},
                                        {"B.PAS", Unit("B", "type\n"
                                                            "  TX = class\n"
                                                            "  public\n"
                                                            "    property PB: Integer read FB;\n"
                                                            "  end;")}},
                                       ShortMemberPages, &P);
    // The walk goes from TChild to A's TX, and the ancestor name TX, looked up from unit A, gives
    // the same type again, so it stops there. B's TX is not reached and PB is missing from the
    // list.
    EXPECT_EQ("[PropertiesList A TChild]\r\n"
              "(local A TChild)\r\n\r\n"
              "(item PC Property A TChild)\r\n\r\n"
              "(remote A TX)\r\n\r\n"
              "(item PA Property A TX)\r\n\r\n",
              Section(Rtf, "[PropertiesList A TChild]", "["));
    // Started from TX itself, the walk meets its own start at the first step. The members are
    // listed once, with no remote header that repeats them.
    EXPECT_EQ("[PropertiesList A TX]\r\n"
              "(local A TX)\r\n\r\n"
              "(item PA Property A TX)\r\n\r\n",
              Section(Rtf, "[PropertiesList A TX]", "["));
    THelpUnit* A = P.FUnits.Find("A");
    ASSERT_NE(nullptr, A);
    // The totals must stop at the same point as the lists: PC and PA make 2 for TChild, PA alone
    // makes 1 for TX. A count that walked the chain without this check would not return.
    EXPECT_EQ(2, TotalPropertyCount(*A->FindType("TChild")));
    EXPECT_EQ(1, TotalPropertyCount(*A->FindType("TX")));
}

TEST(HelpTypeTopic, MissingListItemTemplateLeavesTheHeaders)
{
    // Set up by hand rather than through BuildUnits, because the project must lack one template of
    // the probe set. Probes, below, is a second project that serves only as the source of the
    // templates to copy.
    TRecordingProject P;
    testsupport::TempDir D;
    // Declared after D and so destroyed before it: the change of directory ends while the folder
    // object still exists. The file names used from here on are relative to that folder.
    testsupport::ScopedChdir C(D.Path());
    D.Write("U.PAS", Unit("U", "type\n  TFoo = class\n    procedure Run;\n  end;"));
    testsupport::SetDefaultOptions(P);
    // Every probe template but "TypeListItem".
    TRecordingProject Probes;
    testsupport::AddProbeTemplates(Probes);
    // The names are kept in upper case, so the comparison is written that way; with "TypeListItem"
    // nothing would be left out and the message checked at the end would not come.
    for (const auto& Entry : Probes.FTemplates)
        if (Entry.first != "TYPELISTITEM")
            P.AddTemplate(Entry.first, *Entry.second);
    P.AddUnit("U.PAS");
    P.Build("OUT");
    const std::string Rtf = typestest::MarkCredits(D.Read("OUT.RTF"));
    // The member's entry is the empty joined text of the missing template: an empty line.
    EXPECT_EQ("[MethodsList U TFoo]\r\n(local U TFoo)\r\n\r\n\r\n", Section(Rtf, "[MethodsList U TFoo]", "["));
    // The message names the template as the writer asked for it, not by its upper-case key. The
    // build reports the gap and goes on, since the headers of the list were written all the same.
    EXPECT_NE(std::string::npos, P.MessageText().find("Unable to locate template: TypeListItem"));
}

// What one build works out about a type's ancestors must not outlive it: after the
// ancestor changed, the totals and a second build see the new ancestor's members.
TEST(HelpTypeTopic, ASecondBuildSeesAChangedAncestor)
{
    TRecordingProject P;
    testsupport::TempDir D;
    testsupport::ScopedChdir C(D.Path());
    // TAnother starts out unrelated to TChild. Its two properties against the one of TBase make
    // the totals differ, 2 before the change and 3 after, so that a remembered value cannot pass
    // for a new one.
    D.Write("U.PAS",
            Unit("U", "type\n"
                      "  TBase = class\n    property P1: Integer read F;\n  end;\n"
                      "  TAnother = class\n    property Q1: Integer read F;\n    property Q2: Integer read F;\n  end;\n"
                      "  TChild = class(TBase)\n    property C1: Integer read F;\n  end;"));
    testsupport::SetDefaultOptions(P);
    testsupport::AddProbeTemplates(P);
    P.AddUnit("U.PAS");
    P.Build("OUT");
    // Cut down to TChild's own list, because P1 and Q1 also occur in the topics of the types that
    // declare them, whichever ancestor TChild has.
    const std::string First = Section(typestest::MarkCredits(D.Read("OUT.RTF")), "[PropertiesList U TChild]", "[");
    EXPECT_NE(std::string::npos, First.find("P1")) << First;
    EXPECT_EQ(std::string::npos, First.find("Q1")) << First;

    THelpType* Child = P.FUnits.Find("U")->FindType("TChild");
    ASSERT_NE(nullptr, Child);
    // The ancestor is held by name, so setting the name is enough to move TChild to another
    // parent. The source file stays as it was; what changes is the project's own record of the
    // type.
    Child->FAncestor = "TAnother";
    // Asked between builds, and after a build that wrote TChild last.
    EXPECT_EQ(3, TotalPropertyCount(*Child));
    // The same project is built again without adding its unit a second time, and OUT.RTF is read
    // anew, so the second text comes from the changed record.
    P.Build("OUT");
    const std::string Second = Section(typestest::MarkCredits(D.Read("OUT.RTF")), "[PropertiesList U TChild]", "[");
    EXPECT_EQ(std::string::npos, Second.find("P1")) << Second;
    EXPECT_NE(std::string::npos, Second.find("Q1")) << Second;
    EXPECT_NE(std::string::npos, Second.find("Q2")) << Second;
    // Child was looked up before the second build and is used after it, so a build has to keep the
    // type objects in place. The total must also agree with the one asked for between the builds.
    EXPECT_EQ(3, TotalPropertyCount(*Child));
}

} // namespace
