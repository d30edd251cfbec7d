#pragma once

#include "model/Options.h"

#include <string>
#include <vector>

/// Turns every LF that does not follow a CR into CR LF, so that a file with Unix line
/// ends reads exactly as the same file with Windows line ends.
std::string ToDosLineEnds(std::string Text);

/// Reads a unit or include file whole (EFileError when it cannot be read), with its line
/// ends made CR LF; in the extended reading, a UTF-8 or UTF-16 file is converted to
/// Windows-1252. The string's own terminating NUL ends the text for the tokenizer, so the
/// text ends before a NUL in the file. What the reading passes over is added to Faults,
/// one message each for the caller to put after the file's name: "NUL byte at line L",
/// and in the specified reading, which takes the bytes as they are, "UTF-16 text needs
/// [Parsing] Extended=1" in its place.
std::string LoadSourceText(const std::string& FileName, TReading Reading, std::vector<std::string>& Faults);
