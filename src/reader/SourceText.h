#pragma once

#include "model/Options.h"

#include <string>

/// Turns every LF that does not follow a CR into CR LF, so that a file with Unix line
/// ends reads exactly as the same file with Windows line ends.
std::string ToDosLineEnds(std::string Text);

/// Reads a unit or include file whole (EFileError when it cannot be read), with its line
/// ends made CR LF; in the extended reading, a UTF-8 file is converted to Windows-1252.
/// The string's own terminating NUL ends the text for the tokenizer.
std::string LoadSourceText(const std::string& FileName, TReading Reading);
