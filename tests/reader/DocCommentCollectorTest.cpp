/*
 * Scans short Pascal snippets token by token and checks which comments the collector keeps
 * pending, or reads from behind a declaration. Three suites each run a table of cases: a default
 * collector that takes brace comments, one built with TCommentForms::All, and the static
 * ReadTrailing, which moves the parser itself instead of being fed. Sources are written with \n
 * and converted before scanning, so the expected strings spell a line break inside a comment as
 * \r\n.
 */
#include "reader/DocCommentCollector.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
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
    // Held in a named local because the parser is handed a bare pointer, which has to stay valid
    // until the loop ends.
    const std::string Text = testsupport::Crlf(C.Source);
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    TDocCommentCollector Comment;
    std::vector<std::string> Includes;
    for (Parser.Next(); Parser.Kind() != tokEndOfText; Parser.Next()) {
        // Fresh for each token, so a name found after Feed was set by that very call.
        std::string IncludeFile;
        const bool Taken = Comment.Feed(Parser, IncludeFile);
        // Directives count as brace comments here: Feed takes them and they replace what was
        // pending, so {$IFDEF X} {$I+} ends with {$I+}.
        EXPECT_EQ(Taken, Parser.Kind() == tokBraceComment) << Parser.GetText();
        if (!IncludeFile.empty())
            Includes.push_back(IncludeFile);
    }
    EXPECT_EQ(Comment.Pending(), C.Pending);
    EXPECT_EQ(Includes, C.Includes);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DocCommentCollectorForms,
    ::testing::Values(TFormCase{"BraceCommentIsPending", "{ Counts. }", "{ Counts. }", {}},
                      TFormCase{"ParenCommentLeavesItPending", "{ Counts. } (* not this *)", "{ Counts. }", {}},
                      TFormCase{"SlashCommentLeavesItPending", "{ Counts. }\n// not this\n", "{ Counts. }", {}},
                      TFormCase{"LinesOfOneCommentJoined", "{ First\n  second }", "{ First\r\n  second }", {}},
                      TFormCase{"LaterCommentReplaces", "{ One. } (* x *) { Two. }", "{ Two. }", {}},
                      TFormCase{"IncludeDirectiveNamesItsFile",
                                "{$I defs.inc} {$INCLUDE 'more.inc'}",
                                "{$INCLUDE 'more.inc'}",
                                {"defs.inc", "more.inc"}},
                      TFormCase{"IncludeDirectiveOverLines", "{$I\n defs.inc }", "{$I\r\n defs.inc }", {"defs.inc"}},
                      TFormCase{"OtherDirectiveNamesNothing", "{$IFDEF X} {$I+}", "{$I+}", {}}),
    [](const ::testing::TestParamInfo<TFormCase>& I) { return std::string(I.param.Name); });

TEST(DocCommentCollector, TakeLeavesNothingPending)
{
    TDocCommentCollector Comment("{ Kept. }");
    EXPECT_EQ(Comment.Take(), "{ Kept. }");
    EXPECT_EQ(Comment.Pending(), "");
    // Added text gets a line break in front even when nothing is pending, and the empty result
    // shows that the call does not hand the text back.
    EXPECT_EQ(Comment.AddComment("more }"), "");
    EXPECT_EQ(Comment.Pending(), "\r\nmore }");
}

} // namespace

namespace {

struct TAllFormsCase {
    const char* Name;
    const char* Source;
    const char* Pending;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in messages; without
// it the struct would be shown as raw bytes.
void PrintTo(const TAllFormsCase& C, std::ostream* Os) { *Os << C.Name; }

class DocCommentCollectorAllForms : public ::testing::TestWithParam<TAllFormsCase> {};

TEST_P(DocCommentCollectorAllForms, TakesEveryFormThatDescribes)
{
    const TAllFormsCase& C = GetParam();
    const std::string Text = testsupport::Crlf(C.Source);
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    TDocCommentCollector Comment(TCommentForms::All);
    for (Parser.Next(); Parser.Kind() != tokEndOfText; Parser.Next()) {
        std::string IncludeFile;
        const bool Taken = Comment.Feed(Parser, IncludeFile);
        const TTokenKind Kind = Parser.Kind();
        // Being taken is not the same as becoming pending: {$H+} and {< back } must both return
        // true here, yet they leave the earlier comment in place.
        EXPECT_EQ(Taken, Kind == tokBraceComment || Kind == tokParenComment || Kind == tokSlashComment)
            << Parser.GetText();
    }
    EXPECT_EQ(Comment.Pending(), C.Pending);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DocCommentCollectorAllForms,
    ::testing::Values(TAllFormsCase{"ParenComment", "{ One. } (* Two\n  lines. *)", "(* Two\r\n  lines. *)"},
                      TAllFormsCase{"SlashRunOnConsecutiveLines", "// One\n   // two\n//\n/// three\n",
                                    "// One\r\n// two\r\n//\r\n/// three"},
                      TAllFormsCase{"BlankLineEndsARun", "// One\n\n// Two\n", "// Two"},
                      TAllFormsCase{"SignificantTokenEndsARun", "// One\nX // Two\n", "// Two"},
                      TAllFormsCase{"DirectivesAndDisabledOnesLeaveItPending",
                                    "// Kept.\n{$H+} {.$IFDEF X} (*$I x*) //$ no\n", "// Kept."},
                      TAllFormsCase{"PointingBackLeavesItPending", "{ Kept. } {< back } //< back\n(*< back *)",
                                    "{ Kept. }"},
                      TAllFormsCase{"TagRightAfterTheOpeningIsNoPointer", "{<summary>Kept.</summary>}",
                                    "{<summary>Kept.</summary>}"}),
    [](const ::testing::TestParamInfo<TAllFormsCase>& I) { return std::string(I.param.Name); });

struct TTrailingCase {
    const char* Name;
    const char* Source; // from the declaration's last token on
    // One entry for each comment in source order, with a run of // lines joined into a single
    // entry. Empty when what follows does not describe the declaration.
    std::vector<std::string> Comments;
    const char* Next; // the next token after them that is no blank or line break
};

void PrintTo(const TTrailingCase& C, std::ostream* Os) { *Os << C.Name; }

class DocCommentCollectorTrailing : public ::testing::TestWithParam<TTrailingCase> {};

TEST_P(DocCommentCollectorTrailing, ReadsWhatDescribesFromBehind)
{
    const TTrailingCase& C = GetParam();
    const std::string Text = testsupport::Crlf(C.Source);
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    Parser.Next();
    // ReadTrailing starts from the declaration's last token, so a case whose source begins with
    // anything else is stopped here.
    ASSERT_EQ(Parser.Kind(), tokSemicolon);
    EXPECT_EQ(TDocCommentCollector::ReadTrailing(Parser), C.Comments);
    // The parser has to be left before the next significant token, not on it: this loop steps at
    // least once and would otherwise jump over B in "; B".
    do
        Parser.Next();
    while (Parser.Kind() == tokSpace || Parser.Kind() == tokLineBreak);
    EXPECT_EQ(Parser.GetText(), C.Next);
}

// Position decides the owner. In "; // A" the next line's // at the declaration's own column
// belongs to the next declaration, while an indented one continues the run. A comment with code
// after it on the line is left alone, unless that code is the comma. A comment starting with <
// points back even across a blank line.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocCommentCollectorTrailing,
    ::testing::Values(
        TTrailingCase{"SameLine", "; { A. }\nB", {"{ A. }"}, "B"},
        TTrailingCase{"SameLineOverLines", "; { A\n  more. }\nB", {"{ A\r\n  more. }"}, "B"},
        TTrailingCase{"SeveralOnTheLine", "; (* A. *) // B.\nC", {"(* A. *)", "// B."}, "C"},
        TTrailingCase{"SlashRunGoesOn", ";  // A\n  // more\n\n  // next's\nB", {"// A\r\n// more"}, "// next's"},
        TTrailingCase{"SlashLineInLineWithTheDeclarationIsTheNextOnes", "; // A\n// next's\nB", {"// A"}, "// next's"},
        TTrailingCase{"NextLineIsTheNextDeclarations", ";\n{ B. }\nB", {}, "{ B. }"},
        TTrailingCase{"PointingBackFromLaterLines", ";\n\n  {< A. }\n  ///< more\nB", {"{< A. }", "///< more"}, "B"},
        TTrailingCase{"DeclarationAfterItOnItsLine", "; { B. } B", {}, "{ B. }"},
        TTrailingCase{"BeforeTheCommaThatEndsIt", "; {/}, B", {"{/}"}, ","},
        TTrailingCase{"DirectiveStops", "; {$I x.inc} { A. }\nB", {}, "{$I x.inc}"},
        TTrailingCase{"NothingBehind", "; B", {}, "B"}),
    [](const ::testing::TestParamInfo<TTrailingCase>& I) { return std::string(I.param.Name); });

} // namespace
