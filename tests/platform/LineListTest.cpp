/*
 * Checks how text is cut into lines and put back together. SplitLines takes CR LF, a lone CR or a
 * lone LF as one break, and a break ends a line instead of opening another. JoinedText ends each
 * entry with CR LF, so a split followed by a join turns mixed breaks into one kind.
 */
#include "platform/LineList.h"

#include <gtest/gtest.h>

namespace {

struct TSplitCase {
    const char* Name;
    std::string Text;
    TLineList Lines;
};

TEST(PlatformLineList, SplitLinesAtEveryKindOfLineBreak)
{
    const TSplitCase Cases[] = {
        {"empty text gives no line", "", {}},
        {"only a line break gives one empty line", "\r\n", {""}},
        {"only a lone LF gives one empty line", "\n", {""}},
        {"no final break keeps the last line", "a\r\nb", {"a", "b"}},
        {"final break adds no empty line", "a\r\nb\r\n", {"a", "b"}},
        {"lone CR and lone LF split", "a\rb\nc", {"a", "b", "c"}},
        {"empty line between breaks kept", "a\r\n\r\nb", {"a", "", "b"}},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
        {"CR CR LF is two breaks", "a\r\r\nb", {"a", "", "b"}},
        {"two final breaks keep one empty line", "a\n\n", {"a", ""}},
        {"blanks kept", "  x \t\r\n", {"  x \t"}},
    };
    for (const TSplitCase& Case : Cases)
        EXPECT_EQ(SplitLines(Case.Text), Case.Lines) << Case.Name;
}

TEST(PlatformLineList, JoinedTextEndsEveryEntryWithCrLf)
{
    EXPECT_EQ(JoinedText({}), "");
    EXPECT_EQ(JoinedText({""}), "\r\n");
    EXPECT_EQ(JoinedText({"a", "", "b"}), "a\r\n\r\nb\r\n");
    // An entry is not split again: its inner break passes through, so one entry comes out as two
    // lines.
    EXPECT_EQ(JoinedText({"x\r\ny"}), "x\r\ny\r\n");
}

TEST(PlatformLineList, SplitThenJoinGivesCrLfText)
{
    EXPECT_EQ(JoinedText(SplitLines("a\nb\rc\r\n")), "a\r\nb\r\nc\r\n");
}

} // namespace
