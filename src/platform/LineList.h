#pragma once

#include <string>
#include <vector>

/// An ordered list of text entries; an entry may itself hold CR LF pairs.
using TLineList = std::vector<std::string>;

/// Every entry followed by CR LF.
std::string JoinedText(const TLineList& Lines);

/// Splits a text into lines at CR LF, a lone CR and a lone LF. A line break at the end
/// does not add an empty last line; an empty text gives no line.
TLineList SplitLines(const std::string& Text);
