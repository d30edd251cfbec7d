#pragma once

#include <string>
#include <vector>

/// The arguments after the program's name, as the system's command line gives them. Lossy
/// (when given) tells for each whether a character the ANSI code page lacks became "?"
/// in it (Windows only).
std::vector<std::string> CommandLineArguments(int Argc, char** Argv, std::vector<bool>* Lossy = nullptr);
/// Writes Text and CR LF to standard output (buffered; flushed at exit and before input).
void ConsoleWriteLine(const std::string& Text);
/// Reads one line from standard input and discards it; returns at end of input too.
void ConsoleReadLine();
/// Flushes standard output.
void ConsoleFlush();
