#pragma once

#include <cstddef>
#include <cstdint>

/// The lines of one file's text, counted only as far as a declaration asks: declarations
/// come mostly in the order of the text, so each count goes on from the last, and the
/// implementation part after the last one is never looked at. LF, CR LF and a CR alone
/// each end a line.
class TSourceLines {
public:
    /// Text (not owned) holds Length bytes; File is the file's index among its unit's
    /// source files.
    TSourceLines(const char* Text, size_t Length, uint32_t File) : FText(Text), FLength(Length), FFile(File) {}

    /// The line (1 for the first) of the byte at Offset. An offset past the text (in a
    /// macro's text, which follows it in the tokenizer's buffer) gives the line counted
    /// last, the one the declaration before stands on.
    uint32_t LineOf(int32_t Offset);
    uint32_t File() const { return FFile; }

private:
    bool EndsLine(size_t At) const
    {
        return FText[At] == '\n' || (FText[At] == '\r' && (At + 1 >= FLength || FText[At + 1] != '\n'));
    }

    const char* FText;
    size_t FLength;
    uint32_t FFile;
    /// The line of byte FPos.
    size_t FPos = 0;
    uint32_t FLine = 1;
};
