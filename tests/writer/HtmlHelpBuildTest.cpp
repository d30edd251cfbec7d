// The HTML Help build: which files it writes and in what order, what the contents tree and
// the index hold, the same bytes for every number of workers, and what a failure leaves.

#include "console/Holders.h"
#include "platform/MemoryFileSystem.h"
#include "platform/ProductInfo.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

using testsupport::Crlf;
using testsupport::TRecordingProject;

namespace {

/// The probe templates with short ones for the files HTML Help adds, which print their
/// placeholders.
void AddHtmlProbes(THelpProject& P)
{
    testsupport::AddProbeTemplates(P);
    const std::vector<std::pair<const char*, TLineList>> Probes = {
        {"Footer", {"[Footer]"}},
        {"StyleSheet", {"[StyleSheet]"}},
        {"HHP", {"[HHP ##HelpFileName## ##ContentsFile## ##IndexFile## ##StyleSheet##]", "##UnitFiles##"}},
        {"HHC", {"[HHC]", "##ContentsEntries##", "[/HHC]"}},
        {"ContentsEntry", {"(entry ##EntryName## ##EntryFile## ##EntryJump##)"}},
        {"ContentsBranch", {"(branch ##EntryName## ##EntryFile## ##EntryJump##)", "##ContentsChildren##", "(/branch)"}},
        {"HHK", {"[HHK]", "##IndexEntries##"}},
        {"IndexEntry", {"(keyword ##Keyword##)", "##IndexTargets##"}},
        {"IndexTarget", {"  (target ##EntryName## ##EntryFile## ##EntryJump##)"}},
    };
    // "Header" of the probe set prints nothing: one of the HTML pages comes first.
    for (auto& Entry : P.FTemplates)
        if (Entry.first == "HEADER")
            *Entry.second = {"[Header ##PageTitle## ##StyleSheet##]"};
    for (const auto& Probe : Probes)
        P.AddTemplate(Probe.first, Probe.second);
}

const char* const Geometry = "unit GEO;\ninterface\ntype\n"
                             "  { A shape. }\n"
                             "  TShape = class\n"
                             "  public\n"
                             "    procedure Draw;\n"
                             "    property Origin: Integer read FOrigin;\n"
                             "    property OnChange: TNotify read FOnChange;\n"
                             "  private\n"
                             "    FOrigin: Integer;\n"
                             "  end;\n"
                             "  TEmpty = class end;\n"
                             "  TSize = Integer;\n"
                             "const\n  Max = 10;\n  {!#NV} Hidden = 1;\n"
                             "procedure Draw;\n"
                             "implementation\nend.\n";
const char* const Empty = "unit AUX;\ninterface\nimplementation\nend.\n";

struct THtmlBuild {
    /// The names created, in the order they were; with workers a file may be created
    /// ahead of the sequential order, or given up and created again.
    std::vector<std::string> Created;
    /// The names put in place, in the order they were.
    std::vector<std::string> Committed;
    std::map<std::string, std::string> Files;
    std::string Messages;
    std::string Error;
};

/// A record with a method and a property, which the extended reading documents as a
/// class's members, beside a field, which its page shows instead.
const char* const Records = "unit REC;\ninterface\ntype\n"
                            "  TRec = record\n"
                            "    F: Integer;\n"
                            "    procedure Foo;\n"
                            "    property P: Integer read F;\n"
                            "  end;\n"
                            "implementation\nend.\n";

/// The files of the build of GEO and AUX into H\\OUT.
const char* const BuildFiles[] = {"H\\index.html", "H\\OUT.css", "H\\AUX.html", "H\\GEO.html",
                                  "H\\OUT.hhc",    "H\\OUT.hhk", "H\\OUT.hhp"};

/// P's build into H\\OUT with Workers: its error, the files it created and put in place
/// with what they hold, and its messages.
THtmlBuild RunBuild(TRecordingProject& P, TMemoryFileSystem& Files, int Workers)
{
    P.Messages.clear();
    P.SetWorkers(Workers);
    THtmlBuild Run;
    try {
        P.Build("H\\OUT.RTF");
    } catch (const std::exception& E) {
        Run.Error = E.what();
    }
    Run.Created = Files.CreatedNames();
    Run.Committed = Files.CommittedNames();
    for (const std::string& Name : Run.Created)
        Run.Files[Name] = Files.Content(Name);
    Run.Messages = P.MessageText();
    return Run;
}

/// With Earlier every file of the build is there before, holding "built before: " and its name.
THtmlBuild BuildHtml(int Workers, const std::string& BlockedFile = std::string(), bool Earlier = false,
                     bool RecordUnit = false)
{
    TMemoryFileSystem Files;
    Files.AddFile("GEO.PAS", Geometry);
    Files.AddFile("AUX.PAS", Empty);
    Files.AddFile("REC.PAS", Records);
    Files.AddFile("H\\OUT.hhp", "the project built before");
    if (Earlier)
        for (const char* Name : BuildFiles)
            Files.AddFile(Name, std::string("built before: ") + Name);
    if (!BlockedFile.empty())
        Files.BlockCreate(BlockedFile);
    TFileSystemOverride Guard(Files);
    TRecordingProject P;
    testsupport::SetDefaultOptions(P);
    P.FOptions.Format = TOutputFormat::HtmlHelp;
    AddHtmlProbes(P);
    P.SetNotifyLevel(1);
    if (RecordUnit) {
        P.FOptions.Extended = true;
        P.AddUnit("REC.PAS");
    } else {
        P.AddUnit("GEO.PAS");
        P.AddUnit("AUX.PAS");
    }
    THtmlBuild Run = RunBuild(P, Files, Workers);
    Run.Files["H\\OUT.hhp"] = Files.Content("H\\OUT.hhp");
    if (Earlier)
        for (const char* Name : BuildFiles)
            Run.Files[Name] = Files.Content(Name);
    return Run;
}

TEST(HtmlHelpBuild, WritesTheFilesOfAnHtmlHelpProjectInOrder)
{
    const THtmlBuild Run = BuildHtml(1);
    EXPECT_EQ(Run.Error, "");
    // Each visible type has a page of its own, after the units' files.
    EXPECT_EQ(Run.Created, (std::vector<std::string>{"H\\index.html", "H\\OUT.css", "H\\AUX.html", "H\\GEO.html",
                                                     "H\\GEO-TEmpty.html", "H\\GEO-TShape.html", "H\\GEO-TSize.html",
                                                     "H\\OUT.hhc", "H\\OUT.hhk", "H\\OUT.hhp"}));
    // Put in place in the same order, once all are written.
    EXPECT_EQ(Run.Committed, Run.Created);
    EXPECT_EQ(Run.Messages, "Building to file: H\\index.html\n"
                            "Building to file: H\\OUT.css\n"
                            "Building unit: AUX\n"
                            "Building unit: GEO\n"
                            "Building to file: H\\OUT.hhc\n"
                            "Building to file: H\\OUT.hhk\n"
                            "Building to file: H\\OUT.hhp");
    EXPECT_EQ(Run.Files.at("H\\index.html"),
              Crlf("[Header Contents - OUT OUT.css]\n[Contents]\n[UnitJump AUX]\n\n[UnitJump GEO]\n\n[Footer]\n"));
    EXPECT_EQ(Run.Files.at("H\\OUT.css"), Crlf("[StyleSheet]\n"));
    // A unit's file: its head, its topics as the writers write them, its foot.
    const std::string& Aux = Run.Files.at("H\\AUX.html");
    EXPECT_EQ(Aux, Crlf("[Header AUX unit - OUT OUT.css]\n[UnitPage AUX]\n<p class=\"credit\">") +
                       ProductInfo::CreditText + Crlf("</p>\n[Footer]\n"));
    EXPECT_EQ(Run.Files.at("H\\GEO.html").find("[TypePage"), std::string::npos);
    EXPECT_EQ(Run.Files.at("H\\GEO-TSize.html"), Crlf("[Header TSize type - GEO - OUT OUT.css]\n[TypePage GEO TSize]\n"
                                                      "decl=type TSize = Integer;\ndesc=\n<p class=\"credit\">") +
                                                     ProductInfo::CreditText + Crlf("</p>\n[Footer]\n"));
    EXPECT_NE(Run.Files.at("H\\GEO-TShape.html").find(Crlf("[TypePage GEO TShape]\n")), std::string::npos);
    EXPECT_EQ(Run.Files.at("H\\OUT.hhp"), Crlf("[HHP OUT.chm OUT.hhc OUT.hhk OUT.css]\nAUX.html\nGEO.html\n"
                                               "GEO-TEmpty.html\nGEO-TShape.html\nGEO-TSize.html\n"));
}

TEST(HtmlHelpBuild, ContentsTreeListsTheTopicsThatAreWritten)
{
    const THtmlBuild Run = BuildHtml(1);
    // Units, then their types, constants and routines; a class with its members (the
    // properties and events, then the methods); nothing hidden, no branch without entries.
    EXPECT_EQ(Run.Files.at("H\\OUT.hhc"), Crlf("[HHC]\n"
                                               "(entry AUX AUX.html Unit_AUX)\n"
                                               "(branch GEO GEO.html Unit_GEO)\n"
                                               "(entry TEmpty GEO-TEmpty.html Type_GEO_TEmpty)\n"
                                               "(branch TShape GEO-TShape.html Type_GEO_TShape)\n"
                                               "(entry OnChange GEO-TShape.html Property_GEO_TShape_OnChange)\n"
                                               "(entry Origin GEO-TShape.html Property_GEO_TShape_Origin)\n"
                                               "(entry Draw GEO-TShape.html Method_GEO_TShape_Draw)\n"
                                               "(/branch)\n"
                                               "(entry TSize GEO-TSize.html Type_GEO_TSize)\n"
                                               "(entry Max GEO.html Constant_GEO_Max)\n"
                                               "(entry Draw GEO.html Method_GEO_Draw)\n"
                                               "(/branch)\n"
                                               "[/HHC]\n"));
}

TEST(HtmlHelpBuild, IndexHoldsEveryKeywordOnceWithAllItsTopics)
{
    const THtmlBuild Run = BuildHtml(1);
    // The keywords of the shipped WinHelp topics, in the registry's order of names; the
    // list topics of a class only when they are written.
    EXPECT_EQ(Run.Files.at("H\\OUT.hhk"),
              Crlf("[HHK]\n"
                   "(keyword AUX)\n"
                   "  (target AUX unit AUX.html Unit_AUX)\n"
                   "(keyword AUX unit)\n"
                   "  (target AUX unit AUX.html Unit_AUX)\n"
                   "(keyword Contents)\n"
                   "  (target Contents index.html Contents)\n"
                   "(keyword Draw)\n"
                   "  (target TShape.Draw GEO-TShape.html Method_GEO_TShape_Draw)\n"
                   "  (target Draw GEO.html Method_GEO_Draw)\n"
                   "(keyword GEO)\n"
                   "  (target GEO unit GEO.html Unit_GEO)\n"
                   "(keyword GEO unit)\n"
                   "  (target GEO unit GEO.html Unit_GEO)\n"
                   "(keyword Max)\n"
                   "  (target Max constant GEO.html Constant_GEO_Max)\n"
                   "(keyword OnChange)\n"
                   "  (target TShape.OnChange GEO-TShape.html Property_GEO_TShape_OnChange)\n"
                   "(keyword Origin)\n"
                   "  (target TShape.Origin GEO-TShape.html Property_GEO_TShape_Origin)\n"
                   "(keyword TEmpty)\n"
                   "  (target TEmpty class GEO-TEmpty.html Type_GEO_TEmpty)\n"
                   "(keyword TShape)\n"
                   "  (target TShape class GEO-TShape.html Type_GEO_TShape)\n"
                   "(keyword TShape events)\n"
                   "  (target TShape events GEO-TShape.html Events_GEO_TShape)\n"
                   "(keyword TShape methods)\n"
                   "  (target TShape methods GEO-TShape.html Methods_GEO_TShape)\n"
                   "(keyword TShape properties)\n"
                   "  (target TShape properties GEO-TShape.html Properties_GEO_TShape)\n"
                   "(keyword TShape.Draw)\n"
                   "  (target TShape.Draw GEO-TShape.html Method_GEO_TShape_Draw)\n"
                   "(keyword TShape.OnChange)\n"
                   "  (target TShape.OnChange GEO-TShape.html Property_GEO_TShape_OnChange)\n"
                   "(keyword TShape.Origin)\n"
                   "  (target TShape.Origin GEO-TShape.html Property_GEO_TShape_Origin)\n"
                   "(keyword TSize)\n"
                   "  (target TSize type GEO-TSize.html Type_GEO_TSize)\n"));
}

// The contents and the index list the topics a record with methods writes for its members
// (and its list topics, in the index), as they do a class's; its field has no topic, but
// an anchor in the record's declaration, which they list first, as the declaration has it.
TEST(HtmlHelpBuild, ARecordsMethodsAndPropertiesHaveContentsAndIndexEntries)
{
    const THtmlBuild Run = BuildHtml(1, std::string(), false, true);
    ASSERT_EQ(Run.Error, "");
    const std::string& Page = Run.Files.at("H\\REC-TRec.html");
    EXPECT_NE(Page.find("[MethodPage REC Foo TRec TRec_Foo TRec.Foo]"), std::string::npos);
    EXPECT_NE(Page.find("[PropertyPage REC TRec P]"), std::string::npos);
    EXPECT_EQ(Page.find("[PropertyPage REC TRec F]"), std::string::npos);
    EXPECT_EQ(Run.Files.at("H\\OUT.hhc"), Crlf("[HHC]\n"
                                               "(branch REC REC.html Unit_REC)\n"
                                               "(branch TRec REC-TRec.html Type_REC_TRec)\n"
                                               "(entry F REC-TRec.html Property_REC_TRec_F)\n"
                                               "(entry P REC-TRec.html Property_REC_TRec_P)\n"
                                               "(entry Foo REC-TRec.html Method_REC_TRec_Foo)\n"
                                               "(/branch)\n"
                                               "(/branch)\n"
                                               "[/HHC]\n"));
    EXPECT_EQ(Run.Files.at("H\\OUT.hhk"), Crlf("[HHK]\n"
                                               "(keyword Contents)\n"
                                               "  (target Contents index.html Contents)\n"
                                               "(keyword F)\n"
                                               "  (target TRec.F REC-TRec.html Property_REC_TRec_F)\n"
                                               "(keyword Foo)\n"
                                               "  (target TRec.Foo REC-TRec.html Method_REC_TRec_Foo)\n"
                                               "(keyword P)\n"
                                               "  (target TRec.P REC-TRec.html Property_REC_TRec_P)\n"
                                               "(keyword REC)\n"
                                               "  (target REC unit REC.html Unit_REC)\n"
                                               "(keyword REC unit)\n"
                                               "  (target REC unit REC.html Unit_REC)\n"
                                               "(keyword TRec)\n"
                                               "  (target TRec record REC-TRec.html Type_REC_TRec)\n"
                                               "(keyword TRec methods)\n"
                                               "  (target TRec methods REC-TRec.html Methods_REC_TRec)\n"
                                               "(keyword TRec properties)\n"
                                               "  (target TRec properties REC-TRec.html Properties_REC_TRec)\n"
                                               "(keyword TRec.F)\n"
                                               "  (target TRec.F REC-TRec.html Property_REC_TRec_F)\n"
                                               "(keyword TRec.Foo)\n"
                                               "  (target TRec.Foo REC-TRec.html Method_REC_TRec_Foo)\n"
                                               "(keyword TRec.P)\n"
                                               "  (target TRec.P REC-TRec.html Property_REC_TRec_P)\n"));
}

TEST(HtmlHelpBuild, EveryWorkerCountWritesTheSameFilesAndMessages)
{
    const THtmlBuild One = BuildHtml(1);
    for (int Workers : {2, 8}) {
        const THtmlBuild Many = BuildHtml(Workers);
        EXPECT_EQ(Many.Committed, One.Committed) << Workers;
        std::vector<std::string> Created = Many.Created;
        std::vector<std::string> Expected = One.Created;
        std::sort(Created.begin(), Created.end());
        std::sort(Expected.begin(), Expected.end());
        EXPECT_EQ(Created, Expected) << Workers;
        EXPECT_EQ(Many.Files, One.Files) << Workers;
        EXPECT_EQ(Many.Messages, One.Messages) << Workers;
    }
}

TEST(HtmlHelpBuild, AFileThatCannotBeWrittenEndsTheBuildBeforeTheProjectFile)
{
    const THtmlBuild One = BuildHtml(1, "H\\GEO.html");
    EXPECT_NE(One.Error.find("H\\GEO.html"), std::string::npos) << One.Error;
    EXPECT_EQ(One.Created, (std::vector<std::string>{"H\\index.html", "H\\OUT.css", "H\\AUX.html", "H\\GEO.html"}));
    for (int Workers : {1, 2, 4}) {
        SCOPED_TRACE(Workers);
        const THtmlBuild Run = BuildHtml(Workers, "H\\GEO.html");
        EXPECT_EQ(Run.Error, One.Error);
        EXPECT_EQ(Run.Messages, One.Messages);
        // Workers may have begun later files; none is put in place.
        for (const std::string& Name : One.Created)
            EXPECT_NE(std::find(Run.Created.begin(), Run.Created.end(), Name), Run.Created.end()) << Name;
        EXPECT_EQ(Run.Committed, std::vector<std::string>());
        // No project file names an incomplete help: the earlier one stays.
        EXPECT_EQ(Run.Files.at("H\\OUT.hhp"), "the project built before");
    }
}

/// Ten units of twenty classes each, whose pages are written in runs by the workers, and
/// whose descriptions link to a class of the next unit; BlockedFile cannot be created.
THtmlBuild BuildManyPages(int Workers, const std::string& BlockedFile)
{
    TMemoryFileSystem Files;
    for (int U = 0; U < 10; ++U) {
        std::string Source = "unit M" + std::to_string(U) + ";\ninterface\ntype\n";
        for (int T = 0; T < 20; ++T)
            Source += "  { Class " + std::to_string(T) + ", see TK" + std::to_string(T) + "_" +
                      std::to_string((U + 1) % 10) + ". }\n  TK" + std::to_string(T) + "_" + std::to_string(U) +
                      " = class\n  public\n    procedure Run;\n    property Size: Integer read FSize;\n  end;\n";
        Files.AddFile("M" + std::to_string(U) + ".PAS", Source + "const\n  Limit = 1;\nimplementation\nend.\n");
    }
    Files.AddFile("H\\OUT.hhp", "the project built before");
    if (!BlockedFile.empty())
        Files.BlockCreate(BlockedFile);
    TFileSystemOverride Guard(Files);
    TRecordingProject P;
    testsupport::SetDefaultOptions(P);
    P.FOptions.Format = TOutputFormat::HtmlHelp;
    AddHtmlProbes(P);
    P.SetNotifyLevel(1);
    for (int U = 0; U < 10; ++U)
        P.AddUnit("M" + std::to_string(U) + ".PAS");
    return RunBuild(P, Files, Workers);
}

TEST(HtmlHelpBuild, ManyPagesComeOutAsOneWorkerWritesThemAlsoWhenOneFails)
{
    // Nothing fails; a unit's file, a type page in the middle of a unit's second run, and
    // the index, which the workers write beside the pages, cannot be created.
    for (const char* Blocked : {"", "H\\M3.html", "H\\M6-TK17_6.html", "H\\OUT.hhk"}) {
        SCOPED_TRACE(Blocked);
        const THtmlBuild One = BuildManyPages(1, Blocked);
        if (*Blocked) {
            EXPECT_NE(One.Error.find(Blocked), std::string::npos) << One.Error;
            EXPECT_EQ(One.Committed, std::vector<std::string>());
        } else {
            EXPECT_EQ(One.Error, "");
            EXPECT_EQ(One.Committed.size(), 10u + 200u + 5u);
            EXPECT_NE(One.Files.at("H\\M4-TK2_4.html").find("<TK2_5|Type_M5_TK2_5>"), std::string::npos);
        }
        for (int Workers : {2, 3, 8}) {
            SCOPED_TRACE(Workers);
            const THtmlBuild Many = BuildManyPages(Workers, Blocked);
            EXPECT_EQ(Many.Error, One.Error);
            EXPECT_EQ(Many.Messages, One.Messages);
            EXPECT_EQ(Many.Committed, One.Committed);
            for (const std::string& Name : One.Committed)
                EXPECT_TRUE(Many.Files.at(Name) == One.Files.at(Name)) << Name;
        }
    }
}

TEST(HtmlHelpBuild, AFailedBuildLeavesTheEarlierHelpWhole)
{
    // Failing at a unit, after the contents page and the stylesheet, and at the last file.
    for (const char* Blocked : {"H\\GEO.html", "H\\OUT.hhp"})
        for (int Workers : {1, 4}) {
            SCOPED_TRACE(std::string(Blocked) + " " + std::to_string(Workers));
            const THtmlBuild Run = BuildHtml(Workers, Blocked, true);
            EXPECT_NE(Run.Error.find(Blocked), std::string::npos) << Run.Error;
            for (const char* Name : BuildFiles)
                EXPECT_EQ(Run.Files.at(Name), std::string("built before: ") + Name);
        }
    // Nothing in the way: every file is replaced.
    const THtmlBuild Run = BuildHtml(1, std::string(), true);
    EXPECT_EQ(Run.Error, "");
    for (const char* Name : BuildFiles)
        EXPECT_EQ(Run.Files.at(Name).find("built before"), std::string::npos) << Name;
}

/// The file Name of the build of Source, a unit BIG read the extended way, into H\\OUT;
/// with Summaries the probes of the templates of the summaries, the hierarchy and the
/// identifier index too, and members down to Scope.
std::string BuiltFile(const std::string& Source, const std::string& Name, bool Summaries = false,
                      TLevel Scope = lvPublic, const std::string& Other = std::string())
{
    TMemoryFileSystem Files;
    Files.AddFile("BIG.PAS", Source);
    Files.AddFile("OTHER.PAS", Other);
    TFileSystemOverride Guard(Files);
    TRecordingProject P;
    testsupport::SetDefaultOptions(P);
    P.FOptions.Format = TOutputFormat::HtmlHelp;
    P.FOptions.Extended = true;
    AddHtmlProbes(P);
    if (Summaries) {
        const std::vector<std::pair<const char*, TLineList>> Probes = {
            {"TypeSummary",
             {"[summary ##UnitName## ##TypeJumpName##]", "##TypeAncestors##", "##TypeDescendants##",
              "##TypeMembers##"}},
            {"TypeAncestors", {"ancestors:", "##AncestorEntries##"}},
            {"TypeDescendants", {"descendants:", "##DescendantEntries##"}},
            {"AncestorLink", {"  (##EntryName## ##EntryUnit## ##EntryFile## ##EntryJump##)"}},
            {"AncestorName", {"  (##EntryName##)"}},
            {"MemberKind", {"##KindName## ##KindId##:", "##KindRows##"}},
            {"MemberGroup", {"  -- ##GroupName##"}},
            {"InheritedGroup", {"  -- from ##EntryName## ##EntryFile## ##EntryJump##"}},
            {"MemberRow",
             {"  ##MemberVisibility## ##EntryKind## ##EntryName## ##EntryFile## ##EntryJump## "
              "[##MemberDeclaration##] [##EntryAbstract##]##MemberBadges##"}},
            {"Badge", {" <##BadgeName##>"}},
            {"UnitSummary", {"[unit summary ##UnitName##]", "##SummaryTables##"}},
            {"SummaryTable", {"##SummaryHeading##:", "##SummaryRows##"}},
            {"SummaryRow", {"  ##EntryKind## ##EntryName## ##EntryFile## ##EntryJump## [##EntryAbstract##]"}},
            {"HierarchyPage", {"[hierarchy]", "##HierarchyTree##", "[/hierarchy]"}},
            {"HierarchyBranch",
             {"(##EntryName## ##EntryUnit## ##EntryFile## ##EntryJump##", "##HierarchyChildren##", ")"}},
            {"HierarchyEntry", {"(##EntryName## ##EntryUnit## ##EntryFile## ##EntryJump##)"}},
            {"HierarchyName", {"(##EntryName##", "##HierarchyChildren##", ")"}},
            {"IdentifierPage", {"[identifiers]", "##IdentifierLetters##", "##IdentifierGroups##", "[/identifiers]"}},
            {"IdentifierLetter", {"letter ##Letter##"}},
            {"IdentifierGroup", {"group ##Letter##:", "##IdentifierRows##"}},
            {"IdentifierRow", {"  ##EntryName## ##EntryKind## ##EntryOwner## ##EntryFile## ##EntryJump##"}},
        };
        for (const auto& Probe : Probes)
            P.AddTemplate(Probe.first, Probe.second);
    }
    P.SetScope(Scope);
    P.AddUnit("BIG.PAS");
    if (!Other.empty())
        P.AddUnit("OTHER.PAS");
    P.Build("H\\OUT.RTF");
    return Files.Content(Name);
}

/// The index of Source, a unit read the extended way, as (keyword, its targets' jumps) in order.
std::vector<std::pair<std::string, std::vector<std::string>>> IndexOf(const std::string& Source)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> Index;
    const std::string Text = BuiltFile(Source, "H\\OUT.hhk");
    for (size_t At = 0, End; At < Text.size(); At = End + 2) {
        End = Text.find("\r\n", At);
        const std::string Line = Text.substr(At, End - At);
        if (Line.rfind("(keyword ", 0) == 0)
            Index.push_back({Line.substr(9, Line.size() - 10), {}});
        else if (Line.rfind("  (target ", 0) == 0)
            Index.back().second.push_back(Line.substr(Line.rfind(' ') + 1, Line.size() - Line.rfind(' ') - 2));
    }
    return Index;
}

// The compiled index keeps a keyword and its targets in one block, and chmcmd fails on one
// that does not fit: a keyword with too many topics is split by owner, and an owner with
// too many in parts; every topic stays in the index once per keyword it has.
TEST(HtmlHelpBuild, AKeywordWithTooManyTopicsIsSplitByOwner)
{
    std::string Source = "{$MODE DELPHI}\nunit BIG;\ninterface\ntype\n";
    for (int I = 0; I < 400; ++I)
        Source += "  TC" + std::to_string(I) + " = class\n    constructor Create;\n  end;\n";
    Source += "  TBig = class\n";
    for (int I = 0; I < 600; ++I)
        Source += "    constructor Create(A" + std::to_string(I) + ": Integer); overload;\n";
    Source += "  end;\n  TFew = class\n    constructor Create;\n  end;\nimplementation\nend.\n";
    const auto Index = IndexOf(Source);

    std::map<std::string, std::vector<std::string>> Split;
    std::vector<std::string> Keywords;
    for (const auto& Entry : Index) {
        const std::string& Keyword = Entry.first;
        EXPECT_LE(Entry.second.size(), 250u) << Keyword;
        EXPECT_LE(2 * (Keyword.size() + 1) + 8 * Entry.second.size(), 1980u) << Keyword;
        const std::string Base = Keyword.substr(0, Keyword.find(" ("));
        if (Base == "Create" || Base == "TBig.Create")
            Keywords.push_back(Keyword);
        auto& Targets = Split[Base];
        Targets.insert(Targets.end(), Entry.second.begin(), Entry.second.end());
    }
    // "Create" is split by owner, in the order of the owners' names; TBig's 600 in parts.
    ASSERT_GE(Keywords.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(Keywords.begin(), Keywords.begin() + 6),
              (std::vector<std::string>{"Create (TBig, 1)", "Create (TBig, 2)", "Create (TBig, 3)", "Create (TC0)",
                                        "Create (TC1)", "Create (TC10)"}));
    EXPECT_NE(std::find(Keywords.begin(), Keywords.end(), "Create (TFew)"), Keywords.end());
    EXPECT_EQ(std::count(Keywords.begin(), Keywords.end(), "Create"), 0);
    EXPECT_EQ(Keywords.back(), "TBig.Create (TBig, 3)");
    // Nothing is lost or given twice.
    for (const char* Base : {"Create", "TBig.Create"}) {
        std::vector<std::string> Targets = Split.at(Base);
        EXPECT_EQ(Targets.size(), std::string(Base) == "Create" ? 1001u : 600u) << Base;
        std::sort(Targets.begin(), Targets.end());
        EXPECT_EQ(std::adjacent_find(Targets.begin(), Targets.end()), Targets.end()) << Base;
    }
    // A keyword that fits stays whole.
    EXPECT_EQ(Split.at("TFew.Create"), std::vector<std::string>{"Method_BIG_TFew_Create"});
    EXPECT_NE(std::find_if(Index.begin(), Index.end(), [](const auto& E) { return E.first == "TFew.Create"; }),
              Index.end());
}

// Overloads show their parameter lists, generics their type parameters, in the contents
// tree and in the titles of the index's targets (escaped, as every name), and the keywords
// stay the names.
TEST(HtmlHelpBuild, NamesakesAreToldApartInTheContentsAndTheIndex)
{
    const std::string Source = "{$MODE DELPHI}\nunit BIG;\ninterface\ntype\n"
                               "  IList = interface end;\n"
                               "  IList<T> = interface\n    procedure Add(const Item: T);\n  end;\n"
                               "  TCalc = class\n    procedure Clear; overload;\n"
                               "    procedure Clear(X: Integer;\n      Y: Integer); overload;\n  end;\n"
                               "function Max<T>(A, B: T): T;\n"
                               "implementation\nend.\n";
    EXPECT_EQ(BuiltFile(Source, "H\\OUT.hhc"), Crlf("[HHC]\n"
                                                    "(branch BIG BIG.html Unit_BIG)\n"
                                                    "(entry IList BIG-IList.html Type_BIG_IList)\n"
                                                    "(branch IList&lt;T&gt; BIG-IList.2.html Type_BIG_IList.2)\n"
                                                    "(entry Add BIG-IList.2.html Method_BIG_IList.2_Add)\n"
                                                    "(/branch)\n"
                                                    "(branch TCalc BIG-TCalc.html Type_BIG_TCalc)\n"
                                                    "(entry Clear() BIG-TCalc.html Method_BIG_TCalc_Clear)\n"
                                                    "(entry Clear(X: Integer; Y: Integer) BIG-TCalc.html "
                                                    "Method_BIG_TCalc_Clear.2)\n"
                                                    "(/branch)\n"
                                                    "(entry Max&lt;T&gt; BIG.html Method_BIG_Max)\n"
                                                    "(/branch)\n"
                                                    "[/HHC]\n"));
    const std::string Index = BuiltFile(Source, "H\\OUT.hhk");
    for (const char* Entry :
         {"(keyword Clear)\r\n  (target TCalc.Clear() BIG-TCalc.html Method_BIG_TCalc_Clear)\r\n"
          "  (target TCalc.Clear(X: Integer; Y: Integer) BIG-TCalc.html Method_BIG_TCalc_Clear.2)\r\n",
          "(keyword IList)\r\n  (target IList interface BIG-IList.html Type_BIG_IList)\r\n"
          "  (target IList&lt;T&gt; interface BIG-IList.2.html Type_BIG_IList.2)\r\n",
          "(keyword Add)\r\n  (target IList&lt;T&gt;.Add BIG-IList.2.html Method_BIG_IList.2_Add)\r\n",
          "(keyword Max)\r\n  (target Max&lt;T&gt; BIG.html Method_BIG_Max)\r\n"})
        EXPECT_NE(Index.find(Entry), std::string::npos) << Entry << "\n" << Index;
}

/// The lines of Text from the one that starts with First up to the one before the first
/// that starts with End.
std::string Between(const std::string& Text, const std::string& First, const std::string& End)
{
    const size_t From = Text.find("\r\n" + First);
    if (From == std::string::npos)
        return "(no " + First + ")";
    const size_t To = Text.find("\r\n" + End, From + 2);
    return Text.substr(From + 2, To == std::string::npos ? std::string::npos : To - From);
}

// A class's page: its ancestor chain across units, ending at a name no unit declares, its
// known descendants, and its members by kind (the list topics' ids), grouped by visibility
// when more than public ones are shown, with their declarations and first sentences, then
// what each ancestor adds that no member before redeclares or hides; a method's hints are
// badges.
TEST(HtmlHelpBuild, ATypePageSummarizesItsChainDescendantsAndMembers)
{
    const std::string Other = "unit OTHER;\ninterface\ntype\n"
                              "  TBase = class(TPersistent)\n"
                              "  public\n"
                              "    { Draws it. Then more. }\n    procedure Draw; virtual;\n"
                              "    { Counts. }\n    function Count: Integer;\n"
                              "    procedure Clear;\n"
                              "    property Size: Integer read FSize;\n"
                              "  end;\n"
                              "implementation\nend.\n";
    const std::string Source = "unit BIG;\ninterface\ntype\n"
                               "  TMid = class(TBase)\n"
                               "  protected\n"
                               "    { Helps <B>you</B>.<P>Never shown. }\n    procedure Help;\n"
                               "  public\n"
                               "    { Draws better. }\n    procedure Draw; override;\n"
                               "    procedure Clear(X: Integer); reintroduce;\n"
                               "    procedure Old; platform; deprecated;\n"
                               "  end;\n"
                               "  TLeaf = class(TMid)\n  end;\n"
                               "  TOther = class(TMid)\n  end;\n"
                               "implementation\nend.\n";
    const std::string Page = BuiltFile(Source, "H\\BIG-TMid.html", true, lvProtected, Other);
    EXPECT_EQ(Between(Page, "[summary", "[MethodPage"),
              Crlf("[summary BIG TMid]\n"
                   "ancestors:\n"
                   "  (TBase OTHER OTHER-TBase.html Type_OTHER_TBase)\n"
                   "  (TPersistent)\n"
                   "descendants:\n"
                   "  (TLeaf BIG BIG-TLeaf.html Type_BIG_TLeaf)\n"
                   "  (TOther BIG BIG-TOther.html Type_BIG_TOther)\n"
                   "Properties Properties_BIG_TMid:\n"
                   "  -- from TBase OTHER-TBase.html Type_OTHER_TBase\n"
                   "  public property Size OTHER-TBase.html Property_OTHER_TBase_Size "
                   "[property Size: Integer read FSize;] []\n"
                   "Methods Methods_BIG_TMid:\n"
                   "  -- public\n"
                   "  public procedure Clear BIG-TMid.html Method_BIG_TMid_Clear "
                   "[procedure Clear(X: Integer); reintroduce;] []\n"
                   "  public procedure Draw BIG-TMid.html Method_BIG_TMid_Draw "
                   "[procedure Draw; override;] [Draws better.]\n"
                   "  public procedure Old BIG-TMid.html Method_BIG_TMid_Old "
                   "[procedure Old; platform; deprecated;] [] <deprecated> <platform>\n"
                   "  -- protected\n"
                   "  protected procedure Help BIG-TMid.html Method_BIG_TMid_Help [procedure Help;] [Helps you.]\n"
                   "  -- from TBase OTHER-TBase.html Type_OTHER_TBase\n"
                   "  public function Count OTHER-TBase.html Method_OTHER_TBase_Count "
                   "[function Count: Integer;] [Counts.]\n"));
    // The summary stands between the type's topic and its first member's.
    EXPECT_LT(Page.find("[TypePage BIG TMid]"), Page.find("[summary"));
    // Only public members: no groups; a class without members of its own still lists its
    // ancestors' and gets no descendants line.
    const std::string Leaf = BuiltFile(Source, "H\\BIG-TLeaf.html", true, lvPublic, Other);
    EXPECT_EQ(Leaf.find("descendants:"), std::string::npos);
    EXPECT_EQ(Leaf.find("  -- public"), std::string::npos);
    EXPECT_NE(Leaf.find(Crlf("Methods Methods_BIG_TLeaf:\n  -- from TMid BIG-TMid.html Type_BIG_TMid\n")),
              std::string::npos)
        << Leaf;
    // The unit's page: a table per kind it declares, in the order of its page, nothing for
    // the others.
    EXPECT_NE(BuiltFile(Source, "H\\BIG.html", true, lvPublic, Other)
                  .find(Crlf("[unit summary BIG]\nTypes:\n"
                             "  class TLeaf BIG-TLeaf.html Type_BIG_TLeaf []\n"
                             "  class TMid BIG-TMid.html Type_BIG_TMid []\n"
                             "  class TOther BIG-TOther.html Type_BIG_TOther []\n[Footer]")),
              std::string::npos)
        << BuiltFile(Source, "H\\BIG.html", true, lvPublic, Other);
}

// The hierarchy: roots in the order of the pages, an undeclared ancestor above the types
// that name it, a cycle of ancestors written once after the rest, and a long chain nested
// all the way down, every branch closed.
TEST(HtmlHelpBuild, TheHierarchyPageTreesEveryClassOnce)
{
    std::string Source = "unit BIG;\ninterface\ntype\n"
                         "  TRoot = class\n  end;\n"
                         "  TKid = class(TRoot)\n  end;\n"
                         "  TOrphan = class(TMissing)\n  end;\n"
                         "  TA = class(TB)\n  end;\n  TB = class(TA)\n  end;\n"
                         "  IThing = interface\n  end;\n"
                         "  TRec = record\n  end;\n";
    constexpr int Depth = 2000;
    Source += "  ZD0 = class\n  end;\n";
    for (int I = 1; I < Depth; ++I)
        Source += "  ZD" + std::to_string(I) + " = class(ZD" + std::to_string(I - 1) + ")\n  end;\n";
    Source += "implementation\nend.\n";
    const std::string Page = BuiltFile(Source, "H\\index-hierarchy.html", true);
    EXPECT_EQ(Between(Page, "[hierarchy]", "(ZD0"),
              Crlf("[hierarchy]\n"
                   "(IThing BIG BIG-IThing.html Type_BIG_IThing)\n"
                   "(TMissing\n(TOrphan BIG BIG-TOrphan.html Type_BIG_TOrphan)\n)\n"
                   "(TRoot BIG BIG-TRoot.html Type_BIG_TRoot\n(TKid BIG BIG-TKid.html Type_BIG_TKid)\n)\n"));
    EXPECT_EQ(Page.find("TRec"), std::string::npos);
    const size_t Deep = Page.find("(ZD0 ");
    const size_t Cycle = Page.find("(TA ");
    ASSERT_NE(Deep, std::string::npos);
    ASSERT_NE(Cycle, std::string::npos);
    const std::string Chain = Page.substr(Deep, Cycle - Deep);
    EXPECT_EQ(std::count(Chain.begin(), Chain.end(), '('), Depth);
    EXPECT_EQ(std::count(Chain.begin(), Chain.end(), ')'), Depth);
    EXPECT_NE(Chain.find(Crlf("(ZD1999 BIG BIG-ZD1999.html Type_BIG_ZD1999)\n)\n)\n")), std::string::npos);
    EXPECT_EQ(Page.substr(Cycle), Crlf("(TA BIG BIG-TA.html Type_BIG_TA\n(TB BIG BIG-TB.html Type_BIG_TB)\n)\n"
                                       "[/hierarchy]\n[Footer]\n"));
}

// The identifier index: every name with a topic once, grouped by first letter, namesakes
// with their kinds and owners, overloads with their parameters.
TEST(HtmlHelpBuild, TheIdentifierPageListsEveryNameByLetter)
{
    const std::string Source = "{$MODE DELPHI}\nunit BIG;\ninterface\ntype\n"
                               "  TCalc = class\n    procedure Add; overload;\n"
                               "    procedure Add(X: Integer); overload;\n"
                               "    property Count: Integer read FCount;\n  end;\n"
                               "const\n  _Hidden = 1;\n  {!#NV} Secret = 2;\n"
                               "procedure Add;\nimplementation\nend.\n";
    EXPECT_EQ(Between(BuiltFile(Source, "H\\index-identifiers.html", true), "[identifiers]", "[/identifiers]"),
              Crlf("[identifiers]\n"
                   "letter A\nletter B\nletter C\nletter T\nletter _\n"
                   "group A:\n"
                   "  Add() procedure TCalc BIG-TCalc.html Method_BIG_TCalc_Add\n"
                   "  Add(X: Integer) procedure TCalc BIG-TCalc.html Method_BIG_TCalc_Add.2\n"
                   "  Add procedure BIG BIG.html Method_BIG_Add\n"
                   "group B:\n"
                   "  BIG unit  BIG.html Unit_BIG\n"
                   "group C:\n"
                   "  Count property TCalc BIG-TCalc.html Property_BIG_TCalc_Count\n"
                   "group T:\n"
                   "  TCalc class BIG BIG-TCalc.html Type_BIG_TCalc\n"
                   "group _:\n"
                   "  _Hidden constant BIG BIG.html Constant_BIG__Hidden\n"));
}

} // namespace
