#pragma once

#include <string>

/// Text that starts with a UTF-8 byte-order mark, or that is valid UTF-8 and holds
/// multi-byte sequences, converted to Windows-1252: the mark goes, and a character that
/// has no code there becomes "?" (with a mark, bytes that are no UTF-8 stay as they are).
/// Any other text is given back as it came.
std::string ToWindows1252(std::string Text);
