/*
 * Parses a whole text as a signed 32-bit integer and reports failure by returning false. The
 * public readers settle sign and base, ReadMagnitude gathers the digits in 64 bits, and ToInt32
 * applies the sign and checks the range. Value is written only in that last step, so a failed read
 * cannot leave it half changed.
 */
#include "platform/IntReading.h"

namespace {

int HexDigitValue(char C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    return -1;
}

// Reads Text[Pos..] as digits of Base, all of them and at least one, into a magnitude
// that may reach 2^31 (the size of the most negative value). False on anything else.
bool ReadMagnitude(const std::string& Text, size_t Pos, int Base, int64_t& Magnitude)
{
    if (Pos >= Text.size())
        return false;
    int64_t Result = 0;
    for (; Pos < Text.size(); ++Pos) {
        const int Digit = HexDigitValue(Text[Pos]);
        // A letter counts as 10 to 15, so in base 10 it fails here just as a non-digit with its -1
        // does.
        if (Digit < 0 || Digit >= Base)
            return false;
        Result = Result * Base + Digit;
        // Tested after each digit, so Result stays below 2^36 and a long run of digits cannot
        // overflow 64 bits.
        if (Result > INT64_C(2147483648))
            return false;
    }
    Magnitude = Result;
    return true;
}

bool ToInt32(bool Negative, int64_t Magnitude, int32_t& Value)
{
    const int64_t Result = Negative ? -Magnitude : Magnitude;
    // A magnitude of 2^31 passes only with a minus: "-$80000000" gives -2147483648, while
    // "$80000000" fails.
    if (Result > INT32_MAX || Result < INT32_MIN)
        return false;
    Value = static_cast<int32_t>(Result);
    return true;
}

} // namespace

bool TryStrToInt(const std::string& Text, int32_t& Value)
{
    size_t Pos = 0;
    while (Pos < Text.size() && Text[Pos] == ' ')
        ++Pos;
    bool Negative = false;
    if (Pos < Text.size() && (Text[Pos] == '+' || Text[Pos] == '-')) {
        Negative = Text[Pos] == '-';
        ++Pos;
    }
    int Base = 10;
    if (Pos < Text.size() && Text[Pos] == '$') {
        Base = 16;
        ++Pos;
    }
    int64_t Magnitude = 0;
    return ReadMagnitude(Text, Pos, Base, Magnitude) && ToInt32(Negative, Magnitude, Value);
}

bool TryIniStrToInt(const std::string& Text, int32_t& Value)
{
    if (Text.size() > 2 && Text[0] == '0' && (Text[1] == 'x' || Text[1] == 'X')) {
        int64_t Magnitude = 0;
        return ReadMagnitude(Text, 2, 16, Magnitude) && ToInt32(false, Magnitude, Value);
    }
    return TryStrToInt(Text, Value);
}
