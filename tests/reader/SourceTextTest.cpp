#include "reader/SourceText.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Builds the long inputs and expectations; a Count of zero gives an empty string.
std::string Repeat(const std::string& Piece, size_t Count)
{
    std::string Result;
    for (size_t I = 0; I < Count; ++I)
        Result += Piece;
    return Result;
}

// In "a\rb\n\r" the LF alone gains a CR, giving "a\rb\r\n\r". The 5000 empty lines are the extreme
// for growth, as 5000 bytes become 10000.
INSTANTIATE_TEST_SUITE_P(
    Texts, SourceTextLineEnds,
    ::testing::Values(LineEndCase{"Empty", "", ""}, LineEndCase{"NoLineEnd", "unit A;", "unit A;"},
                      LineEndCase{"DosLinesStay", "a\r\nb\r\n", "a\r\nb\r\n"},
                      LineEndCase{"UnixLines", "a\nb\n", "a\r\nb\r\n"}, LineEndCase{"LfFirst", "\nx", "\r\nx"},
                      LineEndCase{"MixedAfterADosLine", "a\r\nb\nc\r\n\n", "a\r\nb\r\nc\r\n\r\n"},
                      LineEndCase{"LoneCrStays", "a\rb\n\r", "a\rb\r\n\r"},
                      LineEndCase{"NulInsideKept", std::string("a\0\nb", 4), std::string("a\0\r\nb", 5)},
                      // Lines shorter than the room set aside for the CRs make the result grow.
                      LineEndCase{"OnlyEmptyLines", std::string(5000, '\n'), Repeat("\r\n", 5000)},
                      LineEndCase{"ShortLinesThenLong", Repeat("x\n", 3000) + std::string(20000, 'y') + "\n",
                                  Repeat("x\r\n", 3000) + std::string(20000, 'y') + "\r\n"}),
    [](const ::testing::TestParamInfo<LineEndCase>& I) { return std::string(I.param.Name); });

// Bytes is what the file holds and Text what loading returns. Faults is compared whole, so an
// empty list demands that nothing was reported.
struct TLoadCase {
    const char* Name;
    TReading Reading;
    std::string Bytes;
    std::string Text;
    std::vector<std::string> Faults;
};

class SourceTextLoad : public ::testing::TestWithParam<TLoadCase> {};

TEST_P(SourceTextLoad, EndsAtANulAndSaysWhatItPassedOver)
{
    const TLoadCase& C = GetParam();
    testsupport::TempDir Dir;
    Dir.Write("U.PAS", C.Bytes);
    std::vector<std::string> Faults;
    EXPECT_EQ(LoadSourceText(Dir.Path() + "U.PAS", C.Reading, Faults), C.Text);
    EXPECT_EQ(Faults, C.Faults);
}

// The classic reading goes by the name "specified" in these tests.
const TReading Specified = TReading::Classic;
const TReading Extended = TReading::Extended;

INSTANTIATE_TEST_SUITE_P(
    Files, SourceTextLoad,
    ::testing::Values(
        TLoadCase{"NoFault", Specified, "unit A;\n", "unit A;\r\n", {}},
        TLoadCase{"NulFirst", Specified, std::string("\0unit A;", 8), "", {"NUL byte at line 1"}},
        TLoadCase{"NulOnTheThirdUnixLine",
                  Specified,
                  std::string("a\nb\n{ \0 }\n", 10),
                  "a\r\nb\r\n{ ",
                  {"NUL byte at line 3"}},
        TLoadCase{"NulOnTheThirdDosLine",
                  Extended,
                  std::string("a\r\nb\r\n\0", 7),
                  "a\r\nb\r\n",
                  {"NUL byte at line 3"}},
        TLoadCase{"LoneCrEndsALine", Specified, std::string("a\rb\r\0", 5), "a\rb\r", {"NUL byte at line 3"}},
        TLoadCase{"OnlyTheFirstNulCounts", Extended, std::string("a\n\0\n\0", 5), "a\r\n", {"NUL byte at line 2"}},
        TLoadCase{"NulAfterUtf8",
                  Extended,
                  std::string("\xEF\xBB\xBF\xC3\xA9\n\0", 7),
                  "\xE9\r\n",
                  {"NUL byte at line 2"}},
        TLoadCase{"Utf16Read", Extended, std::string("\xFF\xFEu\0;\0\n\0", 8), "u;\r\n", {}},
        TLoadCase{"NulInUtf16", Extended, std::string("\xFE\xFF\0u\0\n\0\0\0;", 10), "u\r\n", {"NUL byte at line 2"}},
        // The bytes as they are: the text ends at the high byte of the first character.
        TLoadCase{"Utf16NotRead",
                  Specified,
                  std::string("\xFF\xFEu\0;\0", 6),
                  "\xFF\xFEu",
                  {"UTF-16 text needs [Parsing] Extended=1"}},
        TLoadCase{"Utf16BigEndianNotRead",
                  Specified,
                  std::string("\xFE\xFF\0u", 4),
                  "\xFE\xFF",
                  {"UTF-16 text needs [Parsing] Extended=1"}}),
    [](const ::testing::TestParamInfo<TLoadCase>& I) { return std::string(I.param.Name); });

} // namespace
