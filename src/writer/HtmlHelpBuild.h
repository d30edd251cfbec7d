#pragma once

#include <string>

struct TBuildConfig;

/// The build of HTML Help. In the folder of OutputName, whose base name is NAME: the
/// contents page index.html ("Header", "Contents", "Footer"), the stylesheet NAME.css
/// ("StyleSheet"), a file per registered unit, UNIT.html, holding "Header", the unit's
/// topics and "Footer", then NAME.hhc ("HHC"), NAME.hhk ("HHK") and, once everything
/// else is written, the project file NAME.hhp ("HHP"). Each file goes through a
/// temporary file of its own and replaces the earlier one only when complete; an error
/// ends the build and goes to the caller.
void BuildHtmlHelp(const TBuildConfig& Config, const std::string& OutputName);
