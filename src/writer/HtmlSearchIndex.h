#pragma once

#include "platform/FileSystem.h"

#include <string>
#include <string_view>

class TBuildContext;

/// The script file that holds what the pages' script searches and shows as the contents
/// tree; a page loads it with a script element, so it works from file:// and in the
/// compiled help, with no request of its own.
inline constexpr const char* SearchDataFile = "index-data.js";
/// The script file of the pages ("Script", as written).
inline constexpr const char* PageScriptFile = "index-script.js";

/// Appends Text as a script's string literal in double quotes, in ASCII alone: every
/// character but a letter, a digit, a blank and . , : ; ( ) [ ] = + - * / _ becomes an
/// escape (\uXXXX, a Windows-1252 byte as the character it stands for, a tab or line end
/// as a blank, another control character as U+FFFD), so no text of a unit can end the
/// string, the script element (</script>) or become markup.
void AppendJsString(std::string& Result, std::string_view Text);

/// Writes the search data ("SearchData" with its line "##SearchEntries##"): per topic of
/// the contents tree (units, their declarations, a type's members; in the order of the
/// contents) a "SearchEntry" whose placeholders are string literals (AppendJsString):
/// "##EntryName##" (with an overload's parameters), "##EntryKind##", "##EntryOwner##",
/// "##EntryHref##" (file, "#" and id), "##EntryAbstract##" (the first sentence of its
/// description as plain text), and the number "##EntryParent##": the index of the entry
/// above it in the tree, -1 for a unit.
void WriteSearchData(TBuildContext& Build, TTextFile& F);
