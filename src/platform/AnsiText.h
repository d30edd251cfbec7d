#pragma once

#include <string>

// Only the Windows host layer uses these. The tool keeps names and text in the ANSI code
// page, as the system's narrow calls, its INI files and the help compiler read them; the
// system's wide calls take UTF-16.

/// Text in UTF-16; false when Text holds a byte sequence the ANSI code page does not define
/// (Wide is then empty).
bool WidenAnsi(const std::string& Text, std::wstring& Wide);

/// Wide in the ANSI code page. A character the code page lacks becomes "?", never a
/// look-alike, so that a name cannot turn into the name of another file; Exact (when
/// given) tells whether every character was kept.
std::string NarrowToAnsi(const std::wstring& Wide, bool* Exact = nullptr);
