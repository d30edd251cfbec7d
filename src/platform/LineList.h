#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// An ordered list of text entries; an entry may itself hold CR LF pairs.
using TLineList = std::vector<std::string>;

/// Every entry followed by CR LF.
std::string JoinedText(const TLineList& Lines);

/// Splits a text into lines at CR LF, a lone CR and a lone LF. A line break at the end
/// does not add an empty last line; an empty text gives no line.
TLineList SplitLines(const std::string& Text);

/// Offset of the first CR or LF among Size characters from Text, or Size when there is
/// none.
size_t LineBreakAt(const char* Text, size_t Size);

/// Every CR becomes a blank, every LF is dropped.
std::string JoinLines(const std::string& Text);
