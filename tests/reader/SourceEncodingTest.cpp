/*
 * Checks ToWindows1252, which turns UTF-8 and marked UTF-16 text into Windows-1252, and shows
 * through LoadSourceText which reading applies it. Two tables drive parameterised tests, a row
 * giving a test name, the input and the exact bytes expected. The UTF-16 rows hold code units,
 * which Utf16 writes out in either byte order, so one row covers both. Separate tests take a text
 * cut off within a character and the time needed for a large one.
 */
#include "reader/SourceEncoding.h"
#include "reader/SourceText.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Name becomes the test's name, so it has to be unique in its table and fit for an identifier. The
// texts are std::string and not char pointers because the NUL case holds a zero byte and needs an
// explicit length.
struct TEncodingCase {
    const char* Name;
    std::string Text;
    std::string Expected;
};

class SourceEncodingWindows1252 : public ::testing::TestWithParam<TEncodingCase> {};

TEST_P(SourceEncodingWindows1252, ConvertsUtf8Only) { EXPECT_EQ(ToWindows1252(GetParam().Text), GetParam().Expected); }

// The euro sign E2 82 AC comes out as the one byte 80, and the four bytes F0 9F 98 80 as one
// question mark: characters are counted, not bytes. U+0080 gives a question mark, while U+0081 and
// U+009D keep their number. Some literals are split because a hex escape would take in a following
// letter such as e.
INSTANTIATE_TEST_SUITE_P(
    Texts, SourceEncodingWindows1252,
    ::testing::Values(
        TEncodingCase{"Empty", "", ""}, TEncodingCase{"AsciiStays", "unit A;\r\n", "unit A;\r\n"},
        TEncodingCase{"MarkGoes", "\xEF\xBB\xBFunit A;", "unit A;"}, TEncodingCase{"OnlyTheMark", "\xEF\xBB\xBF", ""},
        TEncodingCase{"LatinLetters",
                      "{ Gr\xC3\xBC\xC3\x9F"
                      "e \xC3\xA9 }",
                      "{ Gr\xFC\xDF"
                      "e \xE9 }"},
        TEncodingCase{"EuroAndQuotes", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D \xE2\x80\x94", "\x80 \x93x\x94 \x97"},
        TEncodingCase{"NoCodeBecomesAQuestionMark", "\xE4\xB8\xAD \xF0\x9F\x98\x80 \xCE\xA9", "? ? ?"},
        TEncodingCase{"ControlCodesOfTheHighHalf", "\xC2\x80\xC2\x81\xC2\x9D", "?\x81\x9D"},
        TEncodingCase{"AsciiRunThenUtf8", "unit LongerThanAWord; { \xC3\xA9 }", "unit LongerThanAWord; { \xE9 }"},
        TEncodingCase{"MarkThenAsciiRun", "\xEF\xBB\xBFunit LongerThanAWord;\xC3\xA9", "unit LongerThanAWord;\xE9"},
        TEncodingCase{"NulKept", std::string("a\0\xC3\xA9", 4), std::string("a\0\xE9", 3)},
        // Without a mark, a text that is not UTF-8 throughout is taken for Windows-1252.
        TEncodingCase{"Windows1252AfterAsciiRunStays", "unit LongerThanAWord; caf\xE9 \xC3\xA9",
                      "unit LongerThanAWord; caf\xE9 \xC3\xA9"},
        TEncodingCase{"Windows1252Stays", "caf\xE9 \xC3\xA9", "caf\xE9 \xC3\xA9"},
        TEncodingCase{"OverlongFormStays", "\xC0\xAF \xC3\xA9", "\xC0\xAF \xC3\xA9"},
        TEncodingCase{"SurrogateStays", "\xED\xA0\x80 \xC3\xA9", "\xED\xA0\x80 \xC3\xA9"},
        TEncodingCase{"BeyondTheLastCharacterStays", "\xF4\x90\x80\x80 \xC3\xA9", "\xF4\x90\x80\x80 \xC3\xA9"},
        TEncodingCase{"SequenceCutOffAtTheEndStays", "\xC3\xA9\xE2\x82", "\xC3\xA9\xE2\x82"},
        // With a mark, the bytes that are no UTF-8 are kept as they are.
        TEncodingCase{"MarkedTextKeepsStrayBytes", "\xEF\xBB\xBF\xE9\xC3\xA9\xE2\x82", "\xE9\xE9\xE2\x82"}),
    [](const ::testing::TestParamInfo<TEncodingCase>& I) { return std::string(I.param.Name); });

/// The UTF-16 bytes of Units, after the byte-order mark of that order.
std::string Utf16(bool BigEndian, const std::vector<uint16_t>& Units)
{
    std::string Bytes = BigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const uint16_t Unit : Units) {
        // For 0x20AC High is 0x20 and Low is 0xAC, so little-endian text gets AC 20 and big-endian
        // text 20 AC.
        const char High = static_cast<char>(Unit >> 8);
        const char Low = static_cast<char>(Unit & 0xFF);
        Bytes += BigEndian ? High : Low;
        Bytes += BigEndian ? Low : High;
    }
    return Bytes;
}

struct TUtf16Case {
    const char* Name;
    // Code units rather than characters, so that a surrogate without its partner can be written
    // down.
    std::vector<uint16_t> Units;
    std::string Expected;
};

class SourceEncodingUtf16 : public ::testing::TestWithParam<TUtf16Case> {};

TEST_P(SourceEncodingUtf16, ReadsBothByteOrdersAsWindows1252)
{
    EXPECT_EQ(ToWindows1252(Utf16(false, GetParam().Units)), GetParam().Expected) << "little-endian";
    EXPECT_EQ(ToWindows1252(Utf16(true, GetParam().Units)), GetParam().Expected) << "big-endian";
}

// In D83D D83D DE00 the first unit has no partner and gives one question mark; the pair after it
// gives the second.
INSTANTIATE_TEST_SUITE_P(
    Texts, SourceEncodingUtf16,
    ::testing::Values(TUtf16Case{"OnlyTheMark", {}, ""},
                      TUtf16Case{"Ascii", {'u', 'n', 'i', 't', ' ', 'A', ';', '\r', '\n'}, "unit A;\r\n"},
                      TUtf16Case{"LatinAndEuro", {'{', 0xE9, 0xFC, ' ', 0x20AC, 0x2014, '}'}, "{\xE9\xFC \x80\x97}"},
                      TUtf16Case{"NoCodeBecomesAQuestionMark", {0x4E2D, ' ', 0x03A9}, "? ?"},
                      TUtf16Case{"SurrogatePairIsOneCharacter", {'a', 0xD83D, 0xDE00, 'b'}, "a?b"},
                      TUtf16Case{"UnpairedHighSurrogate", {'a', 0xD83D, 'b'}, "a?b"},
                      TUtf16Case{"UnpairedLowSurrogate", {'a', 0xDE00, 'b'}, "a?b"},
                      TUtf16Case{"HighSurrogateLast", {'a', 0xD83D}, "a?"},
                      TUtf16Case{"TwoHighSurrogates", {0xD83D, 0xD83D, 0xDE00}, "??"},
                      TUtf16Case{"NulKept", {'a', 0, 'b'}, std::string("a\0b", 3)}),
    [](const ::testing::TestParamInfo<TUtf16Case>& I) { return std::string(I.param.Name); });

TEST(SourceEncoding, Utf16CutOffInACharacterEndsWithAQuestionMark)
{
    for (const bool BigEndian : {false, true}) {
        SCOPED_TRACE(BigEndian ? "big-endian" : "little-endian");
        const std::string Whole = Utf16(BigEndian, {'a', 'b'});
        // Whole has six bytes, the mark and two units; five of them leave a and half of b.
        EXPECT_EQ(ToWindows1252(Whole.substr(0, Whole.size() - 1)), "a?");
        // Three bytes are the mark and half of a unit, so there is no whole character before the
        // question mark.
        EXPECT_EQ(ToWindows1252(Whole.substr(0, 3)), "?");
    }
}

TEST(SourceEncoding, LinearOnALargeText)
{
    std::string Text;
    for (int I = 0; I < 2000000; ++I)
        Text += "\xE2\x82\xAC";
    const auto Start = std::chrono::steady_clock::now();
    const std::string Converted = ToWindows1252(Text);
    const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print the strings, two million bytes
    // each, on a failure.
    EXPECT_TRUE(Converted == std::string(2000000, '\x80'));
    EXPECT_LT(Seconds, 5.0);
}

TEST(SourceEncoding, OnlyTheExtendedReadingConverts)
{
    testsupport::TempDir Dir;
    Dir.Write("U.PAS", "\xEF\xBB\xBF{ 5 \xE2\x82\xAC }\n");
    std::vector<std::string> Faults;
    // The classic reading keeps the mark and the UTF-8 bytes; the line end becomes CR LF in both
    // readings.
    EXPECT_EQ(LoadSourceText(Dir.Path() + "U.PAS", TReading::Classic, Faults), "\xEF\xBB\xBF{ 5 \xE2\x82\xAC }\r\n");
    EXPECT_EQ(LoadSourceText(Dir.Path() + "U.PAS", TReading::Extended, Faults), "{ 5 \x80 }\r\n");
    EXPECT_TRUE(Faults.empty());
}

} // namespace
