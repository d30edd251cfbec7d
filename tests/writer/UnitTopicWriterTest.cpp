/*
 * Checks the exact RTF text one help unit writes, and so the order of its topics, its page and the
 * credit lines. Most tests pass Pascal declarations and a template map to the fixture, which
 * parses and builds them in a temporary directory and hands back the output without its frame.
 * Expected text is kept in a short notation that is expanded before the comparison. The last test
 * skips the full build and writes the unit into a file object that throws, to see how far the
 * output got.
 */
#include "platform/ProductInfo.h"
#include "support/TestSupport.h"
#include "support/WriterCalls.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

using namespace testsupport;

namespace {

// Already holds its own CRLF pairs, because Expand inserts it verbatim and converts only the line
// feeds of the expected text.
const std::string Credit = std::string("\\par\r\n\\s2 \\par ") + ProductInfo::CreditText + " \\par\\pard\\plain\r\n";

/// One-line pages and jumps, so that the unit's part of the RTF file reads as a list of
/// what was written in which order.
std::map<std::string, TLineList> SmallTemplates()
{
    // Header and Contents must stay in step with Frame in TTopicFixture::Build, which strips
    // exactly these two lines. Tests change their own copy of the map, by erasing or replacing one
    // entry.
    return {
        {"Header", {"[Header]"}},
        {"Contents", {"[Contents]"}},
        {"HPJ", {"[HPJ]"}},
        {"UnitPage",
         {"[UnitPage ##UnitName##]", "##TypeList##", "##ConstantList##", "##VariableList##", "##MethodList##"}},
        {"TypeJump", {"(T ##UnitName## ##TypeName##)"}},
        {"ConstJump", {"(C ##UnitName## ##ConstantName##)"}},
        {"VarJump", {"(V ##UnitName## ##VariableName##)"}},
        {"MethodJump", {"(M ##UnitName## ##MethodName##)"}},
        {"TypePage", {"[TypePage ##TypeName##]"}},
        {"ConstPage", {"[ConstPage ##ConstantName##]"}},
        {"VarPage", {"[VarPage ##VariableName##]"}},
        {"MethodPage", {"[MethodPage ##MethodName##]"}},
    };
}

struct TTopicFixture {
    TTopicFixture() : Chdir(Dir.Path()) { SetDefaultOptions(Project); }

    /// Parses Source as the interface of unit U with the given templates and builds; returns
    /// what the unit wrote (the RTF file without its header, contents and closing brace).
    std::string Build(const std::string& Source, const std::map<std::string, TLineList>& Templates)
    {
        // Templates have to be registered before Project.Build; one left out of the map is
        // reported through Messages during the build.
        for (const auto& T : Templates)
            Project.AddTemplate(T.first, T.second);
        // Source is joined directly to "implementation", so it must be empty or end with a line
        // feed.
        Dir.Write("U.PAS", "unit U;\ninterface\n" + Source + "implementation\nend.\n");
        EXPECT_NE(nullptr, Project.AddUnit("U.PAS"));
        // Drops whatever adding the templates and the unit reported, so that Count sees only
        // messages from the build.
        Project.Messages.clear();
        Project.Build("OUT");
        const std::string Rtf = Dir.Read("OUT.RTF");
        const std::string Frame = "[Header]\r\n[Contents]\r\n";
        const std::string End = "}\r\n";
        EXPECT_EQ(0u, Rtf.find(Frame));
        // The closing brace must be the very last thing in the file, hence the search from the
        // end.
        EXPECT_EQ(Rtf.size() - End.size(), Rtf.rfind(End));
        // Frame is 22 characters and End is 3, so a file of 60 characters yields the 35 between
        // them.
        return Rtf.substr(Frame.size(), Rtf.size() - Frame.size() - End.size());
    }

    // Level and whole text must both match; repeated messages count separately, which lets tests
    // tell one report per declaration from a single one.
    int Count(int Level, const std::string& Message) const
    {
        int N = 0;
        for (const auto& M : Project.Messages)
            if (M.first == Level && M.second == Message)
                ++N;
        return N;
    }

    // Dir must stay declared before Chdir: members are initialised in this order, and the
    // constructor passes Dir.Path() to Chdir. Destruction runs in reverse.
    TempDir Dir;
    ScopedChdir Chdir;
    TRecordingProject Project;
};

struct TOrderCase {
    const char* Name;
    const char* Source;
    const char* Expected; // "|" stands for the credit lines
};

// Found by googletest through argument-dependent lookup, so it has to stay in the namespace of
// TOrderCase; failures then show the case name instead of raw bytes.
void PrintTo(const TOrderCase& C, std::ostream* Os) { *Os << C.Name; }

// Turns "[UnitPage U]\n|" into the page line ending in CRLF followed by Credit. A literal bar
// therefore can't appear in expected text.
std::string Expand(const char* Expected)
{
    std::string R;
    for (const char* P = Expected; *P; ++P) {
        if (*P == '|')
            R += Credit;
        else if (*P == '\n')
            R += "\r\n";
        else
            R += *P;
    }
    return R;
}

// Each topic carries its own credit, and the unit page follows all of them. The first case
// declares the kinds in reverse of the output order, and the second shuffles names, so source
// order can't pass by accident.
const TOrderCase OrderCases[] = {
    {"KindsInFixedOrderWhateverTheSource", "procedure P;\nvar V: Integer;\nconst C = 1;\ntype T = Integer;\n",
     "[TypePage T]\n|[ConstPage C]\n|[VarPage V]\n|[MethodPage P]\n|"
     "[UnitPage U]\n(T U T)\n(C U C)\n(V U V)\n(M U P)\n|"},
    {"SortedByName", "const\n  Cc = 3;\n  Aa = 1;\n  Bb = 2;\n",
     "[ConstPage Aa]\n|[ConstPage Bb]\n|[ConstPage Cc]\n|[UnitPage U]\n(C U Aa)\n(C U Bb)\n(C U Cc)\n|"},
    {"HiddenDeclarationGetsNeitherTopicNorJump", "const\n  A = 1;\n  {!#NV}\n  B = 2;\n",
     "[ConstPage A]\n|[UnitPage U]\n(C U A)\n|"},
    {"HiddenTypeTakesItsMembersWithIt", "type\n  {!#NV}\n  TFoo = class\n    procedure Bar;\n  end;\n",
     "[UnitPage U]\n|"},
    {"NoDeclarationsGivesPageWithoutListLines", "", "[UnitPage U]\n|"},
};

class HelpUnitTopicOrder : public ::testing::TestWithParam<TOrderCase> {};

TEST_P(HelpUnitTopicOrder, TopicsThenPageThenCredit)
{
    TTopicFixture F;
    EXPECT_EQ(Expand(GetParam().Expected), F.Build(GetParam().Source, SmallTemplates()));
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, HelpUnitTopicOrder, ::testing::ValuesIn(OrderCases),
                         [](const ::testing::TestParamInfo<TOrderCase>& I) { return std::string(I.param.Name); });

TEST(HelpUnitTopic, JumpOfTwoLinesGivesTwoLinesPerDeclaration)
{
    TTopicFixture F;
    auto T = SmallTemplates();
    // The expected order V1 A, V2 A, V1 B, V2 B shows that the whole template is repeated for each
    // variable, not each line for all variables.
    T["VarJump"] = {"(V1 ##VariableName##)", "(V2 ##VariableName##)"};
    EXPECT_EQ(Expand("[VarPage A]\n|[VarPage B]\n|[UnitPage U]\n(V1 A)\n(V2 A)\n(V1 B)\n(V2 B)\n|"),
              F.Build("var\n  A: Integer;\n  B: Integer;\n", T));
}

TEST(HelpUnitTopic, PageWithoutMethodListStillWritesRoutineTopics)
{
    TTopicFixture F;
    auto T = SmallTemplates();
    // Without ##MethodList## the jump to P disappears, but its topic must remain, since topics
    // don't depend on which lists the page asks for.
    T["UnitPage"] = {"[UnitPage ##UnitName##]", "##ConstantList##"};
    EXPECT_EQ(Expand("[ConstPage C]\n|[MethodPage P]\n|[UnitPage U]\n(C U C)\n|"),
              F.Build("const C = 1;\nprocedure P;\n", T));
}

TEST(HelpUnitTopic, MissingJumpTemplateLeavesEntriesOutAndIsReportedPerDeclaration)
{
    TTopicFixture F;
    auto T = SmallTemplates();
    T.erase("ConstJump");
    EXPECT_EQ(Expand("[ConstPage A]\n|[ConstPage B]\n|[VarPage V]\n|[UnitPage U]\n(V U V)\n|"),
              F.Build("const\n  A = 1;\n  B = 2;\nvar V: Integer;\n", T));
    // One report for A and one for B; the list line itself leaves no blank line in the page.
    EXPECT_EQ(2, F.Count(0, "Unable to locate template: ConstJump"));
}

TEST(HelpUnitTopic, MissingUnitPageStillWritesTopicsAndCredit)
{
    TTopicFixture F;
    auto T = SmallTemplates();
    T.erase("UnitPage");
    // The first bar ends the topic of A; the second is the unit's own credit, written although no
    // page precedes it.
    EXPECT_EQ(Expand("[ConstPage A]\n||"), F.Build("const A = 1;\n", T));
    EXPECT_EQ(1, F.Count(0, "Unable to locate template: UnitPage"));
}

TEST(HelpUnitTopic, ReportsTheUnitAtLevelOneAndTopicsAtLevelTwo)
{
    TTopicFixture F;
    F.Build("const A = 1;\n", SmallTemplates());
    EXPECT_EQ(1, F.Count(1, "Building unit: U"));
    EXPECT_EQ(1, F.Count(2, "Building constant topic: A"));
}

// A file that fails as soon as a marked text is written to it.
class TFailingFile : public TTextFile {
public:
    explicit TFailingFile(std::string FailOn) : FFailOn(std::move(FailOn)) {}
    void Write(const char* Data, size_t Size) override
    {
        // The check comes before the append, so the failing text never reaches Written. The mark
        // is found only if it lies within a single Write call.
        const std::string Text(Data, Size);
        if (Text.find(FFailOn) != std::string::npos)
            throw EFileError("disk full");
        Written += Text;
    }
    void Close() override {}
    void Discard() override {}

    std::string Written;

private:
    std::string FFailOn;
};

TEST(HelpUnitTopic, FailingDeclarationTopicStopsBeforeThePage)
{
    TTopicFixture F;
    for (const auto& T : SmallTemplates())
        F.Project.AddTemplate(T.first, T.second);
    F.Dir.Write("U.PAS", "unit U;\ninterface\nconst A = 1;\nvar V: Integer;\nprocedure P;\n");
    THelpUnit* U = F.Project.AddUnit("U.PAS");
    // Fatal, unlike the check in Build, because U is dereferenced below.
    ASSERT_NE(nullptr, U);
    // Constants are written before variables, so the failure strikes after the topic of A and its
    // credit, with the topic of P and the unit page still to come.
    TFailingFile File("[VarPage V]");
    EXPECT_THROW(WriteTopic(*U, File), EFileError);
    EXPECT_EQ(Expand("[ConstPage A]\n|"), File.Written);
}

} // namespace
