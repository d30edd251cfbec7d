#pragma once

#include "tokenizer/TokenKind.h"

#include <cstdint>
#include <string>
#include <string_view>

class TConditionalFilter;

/// The current token of a TmPasParser: its text is FLength characters of FBuffer from
/// FStart.
class TmPasToken {
public:
    TTokenKind FKind = tokNone;
    int32_t FStart = 0;
    int32_t FLength = 0;
    const char* FBuffer = nullptr;

    /// A new string holding the token's text.
    std::string GetText() const;
    /// The token's text in place, for appending it without a copy: Size() characters
    /// from Data(), none when GetText would be empty.
    size_t Size() const { return FBuffer != nullptr && FLength > 0 ? static_cast<size_t>(FLength) : 0; }
    const char* Data() const { return FBuffer != nullptr ? FBuffer + FStart : ""; }
    std::string_view View() const { return std::string_view(Data(), Size()); }
    void AppendTo(std::string& Text) const
    {
        // Most tokens of a declaration are one character long; push_back is inline.
        if (Size() == 1)
            Text.push_back(FBuffer[FStart]);
        else
            Text.append(Data(), Size());
    }
    /// Text becomes the token's text, in the room Text already has.
    void AssignTo(std::string& Text) const { Text.assign(Data(), Size()); }
};

enum TCommentState : uint8_t { csParenComment = 0, csBraceComment = 1, csNoComment = 2, csSlashComment = 3 };

/// Splits a NUL-terminated text into tokens, one per Next, in place. Blanks, line breaks
/// and comment pieces are tokens; only LF is passed over. Counts open brackets in 8 bits.
class TmPasParser {
public:
    TmPasParser() = default;
    TmPasParser(const TmPasParser&) = delete;
    TmPasParser& operator=(const TmPasParser&) = delete;

    TmPasToken FToken;
    TCommentState FCommentState = csNoComment;
    const char* FBuffer = nullptr;
    int32_t FRunPos = 0;
    uint8_t FRoundCount = 0;
    uint8_t FSquareCount = 0;
    /// Room where a reader of declaration text puts its result together. Readers run one
    /// at a time, so they share it, and each result is allocated once, at its size.
    std::string FScratch;
    /// Conditional compilation for a unit's text in the extended reading (not owned):
    /// its directives never come out as tokens, nor does the text they leave out, and the
    /// macros it replaces come out as their texts (FBuffer then becomes its copy of the
    /// text). Null: every directive is a comment, every branch is read, no word replaced.
    TConditionalFilter* FFilter = nullptr;

    /// Attaches the text (not owned; it must end with a NUL) and sets FRunPos to 0.
    void SetText(const char* Text);
    /// Scans exactly one token at FRunPos.
    void Next();
    /// Next, repeated while the token is a comment piece, a line break or blanks.
    void NextNonJunk();
    /// FRunPos := Pos, then Next. Pos -1 acts as if a blank stood before the text: the
    /// token becomes tokSpace (start 0, length 0) and FRunPos 0.
    void SetRunPos(int32_t Pos);
    /// The keyword kind of a word, or tokIdentifier.
    TTokenKind KeywordKind(const char* Word, size_t Length) const;

    TTokenKind Kind() const { return FToken.FKind; }
    std::string GetText() const { return FToken.GetText(); }

private:
    /// Scans one piece of the running comment at FRunPos, as FCommentState says.
    void ContinueComment();
    /// Scans the word whose first letter is at Start, and looks up its keyword kind.
    void ScanWord(const unsigned char* B, int32_t Start);
    /// Scans the string literal whose opening quote is at Start.
    void ScanString(const unsigned char* B, int32_t Start);
    /// When the filter passes over the directive comment at Pos, passes over it and every
    /// directive after it, scans the next token and gives true; false otherwise.
    bool PassConditionals(int32_t Pos);
    /// When the filter replaces the word from Start to End by a macro's text, goes on in
    /// that text: its first token becomes the current one (a blank of no length when the
    /// text is empty).
    void PassMacro(int32_t Start, int32_t End);
    /// When the NUL at Pos ends a macro's text, goes on after the word it replaced, scans
    /// the next token and gives true; false at the end of the text.
    bool LeaveMacro(int32_t Pos);
};
