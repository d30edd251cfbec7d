#pragma once

#include <string>

struct TBuildConfig;

/// The build of WinHelp: the topic file (OutputName with ".RTF": "Header", the contents
/// topic, every registered unit's topics and the closing brace), then the project file
/// (".HPJ", from "HPJ"). Each file replaces the earlier one only when complete; an error
/// ends the build and goes to the caller.
void BuildWinHelp(const TBuildConfig& Config, const std::string& OutputName);
