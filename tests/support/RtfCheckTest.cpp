// The checker that the shipped-template tests rely on must itself catch broken files.

#include "support/RtfCheck.h"

#include <gtest/gtest.h>

using testsupport::CheckRtf;

namespace {

// Two topics split by one \page. It also holds what a checker could trip over: nested groups,
// escaped braces, a jump to "contents" where the id is "Contents", and a line break after the last
// brace.
const char* const Sound = "{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}\r\n"
                          "#{\\footnote Contents}${\\footnote Contents}K{\\footnote Contents}\r\n"
                          "{\\uldb Unit A}{\\v Unit_A}\\par\r\n"
                          "\\page\r\n#{\\footnote Unit_A}${\\footnote A unit}K{\\footnote A;A unit}\r\n"
                          "Braces \\{ and \\} and \\\\ in text; {\\ul pop}{\\v contents}\\par\r\n}\r\n";

TEST(RtfCheckTest, SoundFileHasNoProblems)
{
    const auto R = CheckRtf(Sound);
    // The message is evaluated only on failure, when there is a first problem to show.
    EXPECT_TRUE(R.Problems.empty()) << R.Problems.front();
    // An assertion that ends the test, since the next lines index the second topic.
    ASSERT_EQ(R.Topics.size(), 2u);
    EXPECT_EQ(R.Topics[1].Ids, std::vector<std::string>{"Unit_A"});
    EXPECT_EQ(R.Topics[1].Keywords, std::vector<std::string>{"A;A unit"});
    EXPECT_EQ(R.Targets, (std::vector<std::string>{"Unit_A", "contents"}));
}

TEST(RtfCheckTest, BrokenFilesAreCaught)
{
    struct Case {
        const char* Name;
        std::string Text;
        // A part of the expected message is enough, and other problems may be reported beside it.
        const char* Problem;
    };
    const std::string S = Sound;
    // Each text breaks one rule. In "a } b}" the first brace already closes the document, so "b"
    // is the text after it. For the ids "A" and "a" the message names "a", the second one met.
    const Case Cases[] = {
        {"unclosed document", S.substr(0, S.rfind('}')), "the document is not one closed group"},
        {"stray closing brace", S + "}", "text after the document's closing brace"},
        {"unescaped brace in text", "{\\rtf1 #{\\footnote A}${\\footnote A}K{\\footnote A} a } b}", "text after"},
        {"jump to nowhere", "{\\rtf1 #{\\footnote A}${\\footnote A}K{\\footnote A}{\\uldb x}{\\v B}}",
         "jump to a missing topic: B"},
        {"two topics, one id",
         "{\\rtf1 #{\\footnote A}${\\footnote A}K{\\footnote A}\\page #{\\footnote a}${\\footnote A}K{\\footnote A}}",
         "two topics share the id a"},
        {"topic without title", "{\\rtf1 #{\\footnote A}K{\\footnote A}}", "topic 1 lacks"},
        {"id with a blank", "{\\rtf1 #{\\footnote A B}${\\footnote A}K{\\footnote A}}", "not a valid context string"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const auto R = CheckRtf(C.Text);
        bool Found = false;
        for (const std::string& P : R.Problems)
            Found = Found || P.find(C.Problem) != std::string::npos;
        // A missed fault may leave no problems at all, so the list is tested before its first
        // entry is read.
        EXPECT_TRUE(Found) << (R.Problems.empty() ? std::string("no problem reported") : R.Problems.front());
    }
}

} // namespace
