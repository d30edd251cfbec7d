// Bytes that a unit or include file should not hold, or not in that form: a NUL, UTF-16
// text, control codes. The reading says what it passed over, with status 1, and keeps
// what came before; no control code reaches an HTML file.

#include "robustness/ShippedTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using robustness::Banner;
using robustness::ShippedTool;

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

/// The shipped tool, in the specified reading when Extended is false.
class TReadingTool : public ShippedTool {
public:
    // Switches the reading by editing tolmar.ini in the tool's directory, so the edit is in place
    // before a test calls Run. The extended reading needs no edit, because the shipped file is
    // expected to hold Extended=1 already.
    explicit TReadingTool(bool Extended)
    {
        if (Extended)
            return;
        std::string Ini = Dir.Read("tolmar.ini");
        // The newline in the pattern ties the match to the start of a line, so a longer key that
        // merely ends in Extended is not hit.
        const size_t At = Ini.find("\nExtended=1");
        EXPECT_NE(At, std::string::npos);
        // 11 is the newline plus the ten characters of Extended=1. The replacement is as long, so
        // only the digit changes.
        Ini.replace(At, 11, "\nExtended=0");
        Dir.Write("tolmar.ini", Ini);
    }
};

const char* ReadingName(bool Extended) { return Extended ? "extended reading" : "specified reading"; }

TEST(InputFaultsTest, ANulEndsTheUnitWhereItStandsAndFailsTheRun)
{
    const std::string Unit = "unit U;\r\ninterface\r\nconst\r\n  { Before. }\r\n  Before = 1;\r\n"
                             "  { a \0 b }\r\n  After = 2;\r\nimplementation\r\nend.\r\n"s;
    for (const bool Extended : {false, true}) {
        for (const char* Workers : {"\\j1", "\\j4"}) {
            SCOPED_TRACE(std::string(ReadingName(Extended)) + " " + Workers);
            TReadingTool T(Extended);
            T.Dir.Write("U.PAS", Unit);
            EXPECT_EQ(T.Run({"\\uU.PAS", "\\uBIG.PAS", "\\hX", Workers}), 1);
            // Comparing everything before the build message as one string also fixes the order:
            // the error stands between the two units' lines, with four workers as with one.
            EXPECT_EQ(T.Out.substr(0, T.Out.find("Building to file: ")),
                      Banner() + "Adding unit: U.PAS\r\nERROR: Unit U.PAS: NUL byte at line 6\r\n"
                                 "Adding unit: BIG.PAS\r\n");
            const std::string Rtf = T.Dir.Read("X.RTF");
            // The help file is written although the status is 1, and holds the declaration in
            // front of the NUL.
            EXPECT_NE(Rtf.find("Before"), std::string::npos);
            EXPECT_EQ(Rtf.find("After"), std::string::npos);
            // The unit after it is read as a whole.
            EXPECT_NE(Rtf.find("C599"), std::string::npos);
        }
    }
    // Whatever the verbosity, the run says why it failed.
    TReadingTool T(true);
    T.Dir.Write("U.PAS", Unit);
    EXPECT_EQ(T.Run({"\\uU.PAS", "\\hX", "\\v-1"}), 1);
    // At this verbosity the "Adding unit" line is gone, but the banner and the error remain.
    EXPECT_EQ(T.Out, Banner() + "ERROR: Unit U.PAS: NUL byte at line 6\r\n");
}

TEST(InputFaultsTest, ANulInAnIncludeFileNamesTheIncludeFile)
{
    for (const bool Extended : {false, true}) {
        SCOPED_TRACE(ReadingName(Extended));
        TReadingTool T(Extended);
        T.Dir.Write("U.PAS",
                    "unit U;\r\ninterface\r\nconst\r\n{$I PART.INC}\r\n  Last = 3;\r\nimplementation\r\nend.\r\n");
        T.Dir.Write("PART.INC", "  First = 1;\n  { \0 }\n  Lost = 2;\n"s);
        EXPECT_EQ(T.Run({"\\uU.PAS", "\\hX"}), 1);
        EXPECT_NE(T.Out.find("Adding include file: PART.INC\r\nERROR: Include file PART.INC: NUL byte at line 2\r\n"),
                  std::string::npos)
            << T.Out;
        const std::string Rtf = T.Dir.Read("X.RTF");
        EXPECT_NE(Rtf.find("First"), std::string::npos);
        EXPECT_EQ(Rtf.find("Lost"), std::string::npos);
        // Last follows the include directive in the unit, so the NUL ends the include file but not
        // the unit that includes it.
        EXPECT_NE(Rtf.find("Last"), std::string::npos);
    }
}

TEST(InputFaultsTest, AMissingIncludeFileFailsTheExtendedReadingOnly)
{
    const std::string Unit =
        "unit U;\r\ninterface\r\nconst\r\n  Before = 1;\r\n{$I NONE.INC}\r\n  After = 2;\r\nimplementation\r\nend.\r\n";
    for (const bool Extended : {false, true}) {
        for (const char* Workers : {"\\j1", "\\j4"}) {
            SCOPED_TRACE(std::string(ReadingName(Extended)) + " " + Workers);
            TReadingTool T(Extended);
            T.Dir.Write("U.PAS", Unit);
            // The specified reading prints the same message without the ERROR prefix and leaves
            // the status at 0.
            EXPECT_EQ(T.Run({"\\uU.PAS", "\\uBIG.PAS", "\\hX", Workers}), Extended ? 1 : 0);
            // In its unit's place whatever the number of workers.
            EXPECT_EQ(T.Out.substr(0, T.Out.find("Building to file: ")),
                      Banner() + "Adding unit: U.PAS\r\n" + (Extended ? "ERROR: " : "") +
                          "Unable to locate include file: NONE.INC\r\nAdding unit: BIG.PAS\r\n");
            // The rest of the unit is read.
            EXPECT_NE(T.Dir.Read("X.RTF").find("After"), std::string::npos);
        }
    }
    // Whatever the verbosity, the run says why it failed.
    TReadingTool T(true);
    T.Dir.Write("U.PAS", Unit);
    EXPECT_EQ(T.Run({"\\uU.PAS", "\\hX", "\\v-1"}), 1);
    EXPECT_EQ(T.Out, Banner() + "ERROR: Unable to locate include file: NONE.INC\r\n");
}

/// Text as UTF-16 with its byte-order mark; Text holds ASCII and Latin-1 letters only.
std::string Utf16(const std::string& Text, bool BigEndian)
{
    std::string Bytes = BigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char C : Text) {
        // Each character becomes two bytes, the zero one first in big-endian order: 'A' gives 00
        // 41, or 41 00 in little-endian. This is enough because Latin-1 codes equal the first 256
        // Unicode code points, so E9 stands for U+00E9.
        Bytes += BigEndian ? '\0' : C;
        Bytes += BigEndian ? C : '\0';
    }
    return Bytes;
}

TEST(InputFaultsTest, Utf16IsReadInTheExtendedReadingAndReportedInTheSpecified)
{
    const std::string Unit = "unit W;\r\ninterface\r\nconst\r\n  { Caf\xE9 open. }\r\n  Opened = 1;\r\n"
                             "implementation\r\nend.\r\n";
    for (const bool BigEndian : {false, true}) {
        SCOPED_TRACE(BigEndian ? "big-endian" : "little-endian");
        TReadingTool Extended(true);
        Extended.Dir.Write("W.PAS", Utf16(Unit, BigEndian));
        EXPECT_EQ(Extended.Run({"\\uW.PAS", "\\hX"}), 0) << Extended.Out;
        // The accented letter must come back as the single byte E9, which shows that the text was
        // converted and not just stripped of its zero bytes.
        EXPECT_NE(Extended.Dir.Read("X.RTF").find("Caf\xE9 open."), std::string::npos);
        EXPECT_NE(Extended.Dir.Read("X.RTF").find("Opened"), std::string::npos);

        TReadingTool Specified(false);
        Specified.Dir.Write("W.PAS", Utf16(Unit, BigEndian));
        EXPECT_EQ(Specified.Run({"\\uW.PAS", "\\hX"}), 1);
        EXPECT_NE(
            Specified.Out.find("Adding unit: W.PAS\r\nERROR: Unit W.PAS: UTF-16 text needs [Parsing] Extended=1\r\n"),
            std::string::npos)
            << Specified.Out;
        // Unlike a unit with a stray NUL, which keeps what came before it, this one must not bring
        // its constant into the help.
        EXPECT_EQ(Specified.Dir.Read("X.RTF").find("Opened"), std::string::npos);
    }
}

TEST(InputFaultsTest, NoControlCodeReachesTheHtml)
{
    ShippedTool T;
    // The \x option below names its configuration by a relative path, so the HTML configuration is
    // copied into the tool's directory first.
    fs::copy(std::string(TOLMAR_SOURCE_DIR) + "/config/htmlhelp", T.Dir.Path() + "htmlhelp",
             fs::copy_options::recursive);
    // The literal is split after \x02 because a hex escape takes every hex digit that follows:
    // \x02b would be the one character 2B, not code 2 and a letter b.
    T.Dir.Write("C.PAS", "unit C;\r\n{ The unit \x01 of \x1B[31m codes. }\r\ninterface\r\nconst\r\n"
                         "  { Bell \x07, form feed \x0C, delete \x7F, tab \t. }\r\n  Marked = 'a\x02"
                         "b';\r\n"
                         "implementation\r\nend.\r\n");
    // Control codes other than NUL do not fail the run.
    EXPECT_EQ(T.Run({"\\xhtmlhelp/tolmar.ini", "\\uC.PAS", "\\hX"}), 0) << T.Out;
    size_t Pages = 0;
    // The iterator does not descend into subdirectories, so the files copied to htmlhelp are not
    // checked as output.
    for (const fs::directory_entry& E : fs::directory_iterator(T.Dir.Path())) {
        const std::string Extension = E.path().extension().string();
        if (Extension != ".html" && Extension != ".hhc" && Extension != ".hhk" && Extension != ".hhp")
            continue;
        ++Pages;
        const std::string Name = E.path().filename().string();
        const std::string Text = T.Dir.Read(Name);
        for (const char Ch : Text) {
            // Plain char may be signed; without the cast, bytes from 80 up would be negative and
            // count as below 20 hex.
            const unsigned char B = static_cast<unsigned char>(Ch);
            EXPECT_FALSE((B < 0x20 && B != '\t' && B != '\r' && B != '\n') || B == 0x7F)
                << Name << " holds byte " << static_cast<int>(B);
        }
    }
    // Without this the test would pass if no page had been written, since the loop would have
    // checked nothing.
    EXPECT_GT(Pages, 0u);
    const std::string Page = T.Dir.Read("C.html");
    // A control code is replaced by one character reference, not dropped, so the letters around it
    // stay apart.
    EXPECT_NE(Page.find("'a&#xFFFD;b'"), std::string::npos) << Page;
    // The tab is allowed in HTML text and comes through unchanged, while the delete code is
    // replaced.
    EXPECT_NE(Page.find("delete &#xFFFD;, tab \t."), std::string::npos) << Page;
}

} // namespace
