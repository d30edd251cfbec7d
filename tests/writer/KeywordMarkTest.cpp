// How the "Keyword" template wraps a reserved word: around the word as written, escaped by
// the format, whatever shape the template has; not at all without it.

#include "writer/KeywordMark.h"
#include "console/Holders.h"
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

} // namespace
