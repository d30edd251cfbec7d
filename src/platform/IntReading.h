#pragma once

#include <cstdint>
#include <string>

/// Optional leading spaces, an optional sign, then decimal digits, or "$" and hexadecimal
/// digits. Anything else (an empty text, trailing characters, a value outside the signed
/// 32-bit range) fails and leaves Value unchanged.
bool TryStrToInt(const std::string& Text, int32_t& Value);

/// The INI rule: a text longer than two characters that begins with "0x" or "0X" is read
/// as hexadecimal digits after the prefix; anything else as TryStrToInt.
bool TryIniStrToInt(const std::string& Text, int32_t& Value);
