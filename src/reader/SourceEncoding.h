#pragma once

#include <string>

/// Whether Text starts with a UTF-16 byte-order mark, little- or big-endian.
bool IsUtf16Text(const std::string& Text);

/// Text that starts with a UTF-8 byte-order mark, or that is valid UTF-8 and holds
/// multi-byte sequences, converted to Windows-1252: the mark goes, and a character that
/// has no code there becomes "?" (with a mark, bytes that are no UTF-8 stay as they are).
/// UTF-16 text (IsUtf16Text) is converted the same way, an unpaired surrogate and a last
/// byte without its pair taken as U+FFFD, which becomes "?". Any other text is given
/// back as it came.
std::string ToWindows1252(std::string Text);
