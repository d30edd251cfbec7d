// The strings of the search data: whatever a unit's text holds, it stays one string of a
// script, in ASCII, and cannot end the script element or become markup.

#include "writer/HtmlSearchIndex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TJsCase {
    const char* Name;
    std::string Text;
    const char* Expected;
};

TEST(HtmlSearchIndex, AppendJsStringEscapesAllButPlainCharacters)
{
    const TJsCase Cases[] = {
        {"plain text stays", "TList.Create(A: Integer) = [x] + y - z * 2 / 3_",
         "\"TList.Create(A: Integer) = [x] + y - z * 2 / 3_\""},
        {"quotes and backslash cannot end the string", "a\"b'c\\d", "\"a\\u0022b\\u0027c\\u005Cd\""},
        // "/" stays: with "<" escaped no end tag can form.
        {"a script end tag is no tag", "</script><b>", "\"\\u003C/script\\u003E\\u003Cb\\u003E\""},
        {"entities and schemes are text", "&amp; javascript:", "\"\\u0026amp; javascript:\""},
        {"line ends are blanks, controls none", std::string("a\r\nb\x01", 5), "\"a\\u0020\\u0020b\\uFFFD\""},
        {"a tab too", "a\tb", "\"a\\u0020b\""},
        {"Windows-1252 letters are their characters", "\xE9\x80\x9F\x81", "\"\\u00E9\\u20AC\\u0178\\uFFFD\""},
        {"empty", "", "\"\""},
    };
    for (const TJsCase& Case : Cases) {
        std::string Result = "x";
        AppendJsString(Result, Case.Text);
        EXPECT_EQ(Result, std::string("x") + Case.Expected) << Case.Name;
    }
}

} // namespace
