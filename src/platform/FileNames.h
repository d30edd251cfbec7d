#pragma once

#include <string>

/// Separators of a name: the backslash and the colon, and on this host the slash too.
bool IsPathDelimiter(char C);

/// The extension is the part of the last component from its last "." onward; it is
/// replaced by Extension, or Extension is appended when the last component has none.
std::string ChangeFileExt(const std::string& FileName, const std::string& Extension);

/// The last component (after the last separator).
std::string ExtractFileName(const std::string& FileName);

/// Everything up to and including the last separator; empty when there is none.
std::string ExtractFilePath(const std::string& FileName);

/// True when Name holds "*" or "?".
bool HasWildcard(const std::string& Name);

/// Whether Name matches Pattern, in which "*" stands for any run of characters (none too)
/// and "?" for exactly one; letters match without regard to ASCII case, as names do.
bool MatchesWildcard(const std::string& Pattern, const std::string& Name);
