#include "reader/DocCommentCollector.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TFormCase {
    const char* Name;
    const char* Source;
    // What is pending once every token of Source was fed, and the files named on the way.
    const char* Pending;
    std::vector<std::string> Includes;
};

class DocCommentCollectorForms : public ::testing::TestWithParam<TFormCase> {};

TEST_P(DocCommentCollectorForms, TakesBraceCommentsOnly)
{
    const TFormCase& C = GetParam();
    const std::string Text = testsupport::Crlf(C.Source);
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    TDocCommentCollector Comment;
    std::vector<std::string> Includes;
    for (Parser.Next(); Parser.Kind() != tokEndOfText; Parser.Next()) {
        std::string IncludeFile;
        const bool Taken = Comment.Feed(Parser, IncludeFile);
        EXPECT_EQ(Taken, Parser.Kind() == tokBraceComment) << Parser.GetText();
        if (!IncludeFile.empty())
            Includes.push_back(IncludeFile);
    }
    EXPECT_EQ(Comment.Pending(), C.Pending);
    EXPECT_EQ(Includes, C.Includes);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DocCommentCollectorForms,
    ::testing::Values(
        TFormCase{"BraceCommentIsPending", "{ Counts. }", "{ Counts. }", {}},
        TFormCase{"ParenCommentLeavesItPending", "{ Counts. } (* not this *)", "{ Counts. }", {}},
        TFormCase{"SlashCommentLeavesItPending", "{ Counts. }\n// not this\n", "{ Counts. }", {}},
        TFormCase{"LinesOfOneCommentJoined", "{ First\n  second }", "{ First\r\n  second }", {}},
        TFormCase{"LaterCommentReplaces", "{ One. } (* x *) { Two. }", "{ Two. }", {}},
        TFormCase{"IncludeDirectiveNamesItsFile", "{$I defs.inc} {$INCLUDE 'more.inc'}", "{$INCLUDE 'more.inc'}",
                  {"defs.inc", "more.inc"}},
        TFormCase{"IncludeDirectiveOverLines", "{$I\n defs.inc }", "{$I\r\n defs.inc }", {"defs.inc"}},
        TFormCase{"OtherDirectiveNamesNothing", "{$IFDEF X} {$I+}", "{$I+}", {}}),
    [](const ::testing::TestParamInfo<TFormCase>& I) { return std::string(I.param.Name); });

TEST(DocCommentCollector, TakeLeavesNothingPending)
{
    TDocCommentCollector Comment("{ Kept. }");
    EXPECT_EQ(Comment.Take(), "{ Kept. }");
    EXPECT_EQ(Comment.Pending(), "");
    EXPECT_EQ(Comment.AddComment("more }"), "");
    EXPECT_EQ(Comment.Pending(), "\r\nmore }");
}

} // namespace
