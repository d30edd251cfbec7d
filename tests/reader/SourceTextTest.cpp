#include "reader/SourceText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LineEndCase {
    const char* Name;
    std::string Text;
    std::string Expected;
};

class SourceTextLineEnds : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(SourceTextLineEnds, EveryLfFollowsACr)
{
    const LineEndCase& C = GetParam();
    EXPECT_EQ(ToDosLineEnds(C.Text), C.Expected);
}

std::string Repeat(const std::string& Piece, size_t Count)
{
    std::string Result;
    for (size_t I = 0; I < Count; ++I)
        Result += Piece;
    return Result;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SourceTextLineEnds,
    ::testing::Values(
        LineEndCase{"Empty", "", ""},
        LineEndCase{"NoLineEnd", "unit A;", "unit A;"},
        LineEndCase{"DosLinesStay", "a\r\nb\r\n", "a\r\nb\r\n"},
        LineEndCase{"UnixLines", "a\nb\n", "a\r\nb\r\n"},
        LineEndCase{"LfFirst", "\nx", "\r\nx"},
        LineEndCase{"MixedAfterADosLine", "a\r\nb\nc\r\n\n", "a\r\nb\r\nc\r\n\r\n"},
        LineEndCase{"LoneCrStays", "a\rb\n\r", "a\rb\r\n\r"},
        LineEndCase{"NulInsideKept", std::string("a\0\nb", 4), std::string("a\0\r\nb", 5)},
        // Lines shorter than the room set aside for the CRs make the result grow.
        LineEndCase{"OnlyEmptyLines", std::string(5000, '\n'), Repeat("\r\n", 5000)},
        LineEndCase{"ShortLinesThenLong", Repeat("x\n", 3000) + std::string(20000, 'y') + "\n",
                    Repeat("x\r\n", 3000) + std::string(20000, 'y') + "\r\n"}),
    [](const ::testing::TestParamInfo<LineEndCase>& I) { return std::string(I.param.Name); });

} // namespace
