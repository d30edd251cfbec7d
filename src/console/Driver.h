#pragma once

#include <string>
#include <vector>

/// The whole run of the tool over its arguments (without the program name, "@FILE" ones
/// not yet read); returns the exit status. Lossy marks the arguments in which the system
/// put "?" for characters it could not pass (CommandLineArguments): a "?" there is no
/// wildcard.
int RunTolmar(const std::vector<std::string>& Arguments, const std::vector<bool>& Lossy = {});

/// The unit files that Name, with "*" or "?" in its last component, stands for: as if each
/// had been given as an argument of its own, so upper-cased, and in the order of those
/// names, whatever order the system lists the folder in.
std::vector<std::string> MatchingUnitFiles(const std::string& Name);
