#pragma once

#include <string>
#include <vector>

/// The whole run of the tool over its arguments (without the program name); returns the
/// exit status.
int RunTolmar(const std::vector<std::string>& Arguments);
