/*
 * Runs two readers of int32_t text, TryStrToInt and TryIniStrToInt, over tables of accepted and
 * refused spellings. Each test passes its reader as a function pointer, together with its table,
 * to CheckCases, which gives the rows to the reader one by one. Taken together, the tables fix the
 * grammar: leading spaces, at most one sign, then decimal digits or "$" with hex digits, nothing
 * after them, and a result within int32_t.
 */
#include "platform/IntReading.h"

#include <gtest/gtest.h>

namespace {

// Value counts only where Ok is true; the 0 in the refused rows is a filler that is never
// compared.
struct TIntCase {
    const char* Text;
    bool Ok;
    int32_t Value;
};

// Value is left untouched on failure, so a failing case must still read 12345.
void CheckCases(bool (*Read)(const std::string&, int32_t&), const std::vector<TIntCase>& Cases)
{
    for (const TIntCase& Case : Cases) {
        // Set anew for each row, so that a number left by one row cannot pass for the result of
        // the next. No table expects 12345, so a reader that returns true without storing anything
        // fails as well.
        int32_t Value = 12345;
        EXPECT_EQ(Read(Case.Text, Value), Case.Ok) << '"' << Case.Text << '"';
        EXPECT_EQ(Value, Case.Ok ? Case.Value : 12345) << '"' << Case.Text << '"';
    }
}

TEST(PlatformIntReading, TryStrToIntReadsDecimalAndDollarHex)
{
    // The sign applies to the magnitude, so "-$80000000" reaches INT32_MIN although 2147483648
    // without the minus is out of range. Leading zeros do not count towards any length limit.
    CheckCases(TryStrToInt, {
                                {"0", true, 0},
                                {"42", true, 42},
                                {"007", true, 7},
                                {"+5", true, 5},
                                {"-5", true, -5},
                                {"   12", true, 12},
                                {"$10", true, 16},
                                {"$ff", true, 255},
                                {"$7FFFFFFF", true, INT32_MAX},
                                {"-$10", true, -16},
                                {"+$A", true, 10},
                                {"-$80000000", true, INT32_MIN},
                                {"2147483647", true, INT32_MAX},
                                {"-2147483648", true, INT32_MIN},
                                {"-0", true, 0},
                                {"00000000000000000000001", true, 1},
                            });
}

TEST(PlatformIntReading, TryStrToIntRejectsEverythingElse)
{
    // Hex digits are a magnitude, not a bit pattern: "$FFFFFFFF" is refused and not read as -1.
    // The 20-digit row passes 64 bits too, so a reader that sums in 64 bits without a check would
    // wrap on it.
    CheckCases(TryStrToInt, {
                                {"", false, 0},
                                {" ", false, 0},
                                {"+", false, 0},
                                {"-", false, 0},
                                {"$", false, 0},
                                {"-$", false, 0},
                                {"$-1", false, 0},
                                {"12 ", false, 0},
                                {"1x", false, 0},
                                {"\t12", false, 0},
                                {"- 5", false, 0},
                                {"+-5", false, 0},
                                {"0x10", false, 0},
                                {"x10", false, 0},
                                {"$G", false, 0},
                                {"1.5", false, 0},
                                {"2147483648", false, 0},
                                {"-2147483649", false, 0},
                                {"$80000000", false, 0},
                                {"$FFFFFFFF", false, 0},
                                {"99999999999999999999", false, 0},
                                {"$FFFFFFFFFFFFFFFFFF", false, 0},
                            });
}

TEST(PlatformIntReading, TryIniStrToIntAddsTheZeroXPrefix)
{
    // "0x" counts only at the very start of the text: " 0x10" and "-0x10" fail, although a space
    // or a sign may stand before "$". After the prefix only hex digits may follow, so "0x-1" fails
    // and "0X1f" gives 16 + 15 = 31.
    CheckCases(TryIniStrToInt, {
                                   {"0x10", true, 16},
                                   {"0X1f", true, 31},
                                   {"0x7FFFFFFF", true, INT32_MAX},
                                   {"0x0", true, 0},
                                   {"0x", false, 0},
                                   {"0X", false, 0},
                                   {"0xG", false, 0},
                                   {"0x-1", false, 0},
                                   {"0x 1", false, 0},
                                   {"0x1 ", false, 0},
                                   {"0xFFFFFFFF", false, 0},
                                   {"0x80000000", false, 0},
                                   {" 0x10", false, 0},
                                   {"-0x10", false, 0},
                                   // Everything else is the ordinary reading.
                                   {"$10", true, 16},
                                   {"-12", true, -12},
                                   {"  7", true, 7},
                                   {"0", true, 0},
                                   {"01", true, 1},
                                   {"abc", false, 0},
                                   {"", false, 0},
                               });
}

} // namespace
