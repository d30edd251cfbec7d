// How the "Keyword" template wraps a reserved word: around the word as written, escaped by
// the format, whatever shape the template has; not at all without it.

#include "writer/KeywordMark.h"
#include "console/Holders.h"
#include "support/DeclarationFixture.h"
#include "support/TestSupport.h"
#include "writer/BuildContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TMarkCase {
    const char* Name;
    /// The template's lines; none for a set without it.
    std::vector<std::string> Template;
    TOutputFormat Format;
    const char* Word;
    const char* Expected;
};

const TMarkCase MarkCases[] = {
    {"WrapsTheWordAsWritten",
     {"<span class=\"kw\">##Keyword##</span>"},
     TOutputFormat::HtmlHelp,
     "Record",
     "<span class=\"kw\">Record</span>"},
    {"PlaceholderInAnyCase", {"<b>##keyword##</b>"}, TOutputFormat::HtmlHelp, "of", "<b>of</b>"},
    {"TwiceIsFilledEachTime", {"[##Keyword##|##Keyword##]"}, TOutputFormat::HtmlHelp, "end", "[end|end]"},
    {"LinesRunOn", {"<i>", "##Keyword##", "</i>"}, TOutputFormat::HtmlHelp, "type", "<i>type</i>"},
    {"EscapedByTheFormat", {"{\\b ##Keyword##}"}, TOutputFormat::WinHelp, "a{b}", "{\\b a\\{b\\}}"},
    {"WithoutTheTemplateAsItIs", {}, TOutputFormat::HtmlHelp, "a&b", "a&amp;b"},
};

class KeywordMark : public testing::TestWithParam<TMarkCase> {};

TEST_P(KeywordMark, WrapsAWord)
{
    testsupport::TRecordingProject P;
    testsupport::SetDefaultOptions(P);
    P.FOptions.Format = GetParam().Format;
    testsupport::AddProbeTemplates(P);
    if (!GetParam().Template.empty())
        P.AddTemplate("Keyword", GetParam().Template);
    const TBuildConfig Config = P.BuildConfig();
    TBuildContext Context(Config, nullptr);
    const TKeywordMark& Mark = Context.KeywordMark();
    EXPECT_EQ(Mark.Active(), !GetParam().Template.empty());
    std::string Result = "x ";
    Mark.Append(Result, GetParam().Word);
    EXPECT_EQ(Result, std::string("x ") + GetParam().Expected);
    // A set without the template is asked nothing: no message of a missing one.
    EXPECT_EQ(P.MessageText().find("Keyword"), std::string::npos) << P.MessageText();
}

INSTANTIATE_TEST_SUITE_P(Cases, KeywordMark, testing::ValuesIn(MarkCases),
                         [](const testing::TestParamInfo<TMarkCase>& Info) { return std::string(Info.param.Name); });

/// The declarations ("decl=" up to "desc=") of the topics of Source, a unit U read as
/// Extended says, with a Keyword template that brackets the word, one after the other.
std::string MarkedDeclarations(const std::string& Source, bool Extended)
{
    testsupport::TempDir D;
    testsupport::ScopedChdir C(D.Path());
    D.Write("U.PAS", testsupport::Crlf("unit U;\ninterface\n" + Source + "implementation\nend.\n"));
    testsupport::TRecordingProject P;
    testsupport::SetDefaultOptions(P);
    P.FOptions.Extended = Extended;
    testsupport::AddProbeTemplates(P);
    P.AddTemplate("Keyword", {"[##Keyword##]"});
    P.AddUnit("U.PAS");
    P.Build("OUT");
    const std::string Rtf = D.Read("OUT.RTF");
    std::string Lines;
    for (size_t At = Rtf.find("decl="); At != std::string::npos; At = Rtf.find("decl=", At + 1))
        Lines += Rtf.substr(At + 5, Rtf.find("\r\ndesc=", At) - At - 5) + "\n";
    return Lines;
}

// In both readings: the reserved words of declarations are marked, those that a comment or
// a string holds, and names that hold one, are not; a link stays a link.
TEST(KeywordMarks, OnlyTheReservedWordsOfADeclaration)
{
    const std::string Source = "type\n  TArr = array { of } [0..1] of Byte;\n"
                               "procedure Go(Endpoint: TArr; const TypeName: string = 'end');\n";
    EXPECT_EQ(MarkedDeclarations(Source, false),
              "[type] TArr = [array] \\{ of \\} [0..1] [of] Byte;\n"
              "[procedure] Go(Endpoint: <TArr|Type_U_TArr>\r\n; [const] TypeName: [string] = 'end');\n");
    EXPECT_EQ(MarkedDeclarations(Source, true),
              "[type] TArr = [array] [0..1] [of] Byte;\n"
              "[procedure] Go(Endpoint: <TArr|Type_U_TArr>\r\n; [const] TypeName: [string] = 'end');\n");
}

} // namespace
