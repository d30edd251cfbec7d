#pragma once

#include "tokenizer/TokenKind.h"

#include <cstddef>
#include <cstdint>
#include <string>

/// Sum of the character codes (unsigned bytes) of an upper-case word; 0 for an empty word.
uint32_t KeywordHash(const char* Word, size_t Length);
uint32_t KeywordHash(const std::string& Word);

/// The keyword kind of a word in any letter case, or tokIdentifier.
TTokenKind KeywordKind(const char* Word, size_t Length);
/// KeywordKind for a scanner that summed the upper-cased bytes while it scanned the word:
/// Hash is KeywordHash of the upper-case word.
TTokenKind KeywordKindOfHash(const char* Word, size_t Length, uint32_t Hash);
