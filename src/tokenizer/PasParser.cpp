#include "tokenizer/PasParser.h"

#include "tokenizer/CompilerDirective.h"
#include "tokenizer/ConditionalFilter.h"
#include "tokenizer/Keywords.h"

#include <cstring>

namespace {

enum : uint8_t {
    cfSpace = 1, // blanks and control characters other than CR and LF
    cfWord = 2,  // letters, digits and '_'
    cfDigit = 4,
    cfHex = 8,
    cfNumber = 16 // what a number takes without a look at the next character
};

struct TCharFlags {
    uint8_t F[256];
    /// A word character upper-cased (a to z only), summed into the keyword hash as the
    /// word is scanned; 0 for every other byte, which ends the word.
    uint8_t WordUpper[256];
};

constexpr TCharFlags MakeCharFlags()
{
    TCharFlags T{};
    for (int C = 1; C <= 32; ++C)
        if (C != '\r' && C != '\n')
            T.F[C] |= cfSpace;
    for (int C = '0'; C <= '9'; ++C)
        T.F[C] |= cfWord | cfDigit | cfHex | cfNumber;
    for (int C = 'A'; C <= 'Z'; ++C)
        T.F[C] |= cfWord;
    for (int C = 'a'; C <= 'z'; ++C)
        T.F[C] |= cfWord;
    T.F[static_cast<int>('_')] |= cfWord;
    for (int C = 0; C < 256; ++C)
        if ((T.F[C] & cfWord) != 0)
            T.WordUpper[C] = static_cast<uint8_t>(C >= 'a' && C <= 'z' ? C - ('a' - 'A') : C);
    for (int C = 'A'; C <= 'F'; ++C)
        T.F[C] |= cfHex;
    for (int C = 'a'; C <= 'f'; ++C)
        T.F[C] |= cfHex;
    T.F[static_cast<int>('E')] |= cfNumber;
    T.F[static_cast<int>('e')] |= cfNumber;
    return T;
}

constexpr TCharFlags CharFlags = MakeCharFlags();

inline bool Has(unsigned char C, uint8_t Flag) { return (CharFlags.F[C] & Flag) != 0; }

// Letters and '_': the word characters that are not digits.
inline bool StartsWord(unsigned char C) { return (CharFlags.F[C] & (cfWord | cfDigit)) == cfWord; }

} // namespace

std::string TmPasToken::GetText() const
{
    if (FBuffer == nullptr || FLength <= 0)
        return std::string();
    return std::string(FBuffer + FStart, static_cast<size_t>(FLength));
}

void TmPasParser::SetText(const char* Text)
{
    FBuffer = Text;
    FToken.FBuffer = Text;
    FRunPos = 0;
}

TTokenKind TmPasParser::KeywordKind(const char* Word, size_t Length) const { return ::KeywordKind(Word, Length); }

void TmPasParser::Next()
{
    const unsigned char* B = reinterpret_cast<const unsigned char*>(FBuffer);
    int32_t Pos = FRunPos;
    // Inside a comment an LF belongs to the piece; outside, LFs are passed over.
    if (FCommentState != csNoComment && B[Pos] != 0) {
        ContinueComment();
        return;
    }
    while (B[Pos] == '\n')
        ++Pos;
    const unsigned char C = B[Pos];
    FToken.FStart = Pos;
    int32_t End = Pos + 1;

    // Words and blanks are most tokens; they are told apart before the switch. What
    // calls out goes last, so that the other tokens cost no saved registers.
    if (StartsWord(C)) {
        ScanWord(B, Pos);
        return;
    }
    if (Has(C, cfSpace)) {
        while (Has(B[End], cfSpace))
            ++End;
        FToken.FKind = tokSpace;
        FToken.FLength = End - Pos;
        FRunPos = End;
        return;
    }

    TTokenKind Kind;
    switch (C) {
    case 0:
        if (FFilter != nullptr && LeaveMacro(Pos))
            return;
        FToken.FKind = tokEndOfText;
        FToken.FLength = 0;
        FRunPos = Pos;
        return;
    case '\r':
        // The token takes in the LF, but the scan goes on at the LF, which is passed over.
        FToken.FKind = tokLineBreak;
        FToken.FLength = 2;
        FRunPos = Pos + 1;
        return;
    case '#':
        while (Has(B[End], cfDigit))
            ++End;
        Kind = tokCharCode;
        break;
    case '$':
        while (Has(B[End], cfHex))
            ++End;
        Kind = tokHexNumber;
        break;
    case '\'':
        ScanString(B, Pos);
        return;
    case '(':
        if (B[End] == '*') {
            if (B[End + 1] == '$' && FFilter != nullptr && PassConditionals(Pos))
                return;
            FCommentState = csParenComment;
            FRunPos = Pos;
            ContinueComment();
            return;
        }
        if (B[End] == '.') {
            Kind = tokSquareOpen;
            ++End;
        } else {
            Kind = tokRoundOpen;
            ++FRoundCount;
        }
        break;
    case ')':
        Kind = tokRoundClose;
        --FRoundCount;
        break;
    case '{':
        if (B[End] == '$' && FFilter != nullptr && PassConditionals(Pos))
            return;
        FCommentState = csBraceComment;
        FRunPos = Pos;
        ContinueComment();
        return;
    case '/':
        if (B[End] == '/') {
            FCommentState = csSlashComment;
            FRunPos = Pos;
            ContinueComment();
            return;
        }
        Kind = tokSymbol;
        break;
    case '[':
        Kind = tokSquareOpen;
        ++FSquareCount;
        break;
    case ']':
        Kind = tokSquareClose;
        --FSquareCount;
        break;
    case '.':
        if (B[End] == ')') {
            Kind = tokSquareClose;
            ++End;
        } else {
            Kind = tokPoint;
        }
        break;
    case ':':
        if (B[End] == '=') {
            Kind = tokAssign;
            ++End;
        } else {
            Kind = tokColon;
        }
        break;
    case '<':
        if (B[End] == '=') {
            Kind = tokLessEqual;
            ++End;
        } else if (B[End] == '>') {
            Kind = tokNotEqual;
            ++End;
        } else {
            Kind = tokLess;
        }
        break;
    case '>':
        if (B[End] == '=') {
            Kind = tokGreaterEqual;
            ++End;
        } else {
            Kind = tokGreater;
        }
        break;
    case '=':
        Kind = tokEqual;
        break;
    case ';':
        Kind = tokSemicolon;
        break;
    case ',':
        Kind = tokComma;
        break;
    case '*':
        Kind = tokStar;
        break;
    case '+':
        Kind = tokPlus;
        break;
    case '-':
        Kind = tokMinus;
        break;
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
        Kind = tokNumber;
        for (;;) {
            if (Has(B[End], cfNumber)) {
                ++End;
            } else if (B[End] == '.' && B[End + 1] != '.') {
                // A second '.' makes a range such as 1..9, which the number leaves alone.
                Kind = tokFloat;
                ++End;
            } else {
                break;
            }
        }
        break;
    case '!':
    case '"':
    case '%':
    case '&':
    case '?':
    case '@':
    case '\\':
    case '^':
    case '`':
    case '~':
        Kind = tokSymbol;
        break;
    default:
        // The vertical bar, '}' outside a comment, 127 and the bytes from 128 up.
        Kind = tokUnknown;
        break;
    }
    FToken.FKind = Kind;
    FToken.FLength = End - Pos;
    FRunPos = End;
}

[[gnu::noinline]] bool TmPasParser::PassConditionals(int32_t Pos)
{
    int32_t Resume = FFilter->Pass(Pos);
    if (Resume < 0)
        return false;
    // Directives one after the other are passed over here, so that the scan below never
    // meets one that the filter takes.
    for (;;) {
        Pos = Resume;
        while (FBuffer[Pos] == '\n')
            ++Pos;
        if (!OpensDirective(FBuffer, Pos) || (Resume = FFilter->Pass(Pos)) < 0)
            break;
    }
    FRunPos = Pos;
    Next();
    return true;
}

// This and ContinueComment stay out of line: inlined, their calls would make every token
// pay for saved registers.
[[gnu::noinline]] void TmPasParser::ScanWord(const unsigned char* B, int32_t Start)
{
    uint32_t Hash = CharFlags.WordUpper[B[Start]];
    const unsigned char* P = B + Start + 1;
    while (const uint8_t Up = CharFlags.WordUpper[*P]) {
        Hash += Up;
        ++P;
    }
    const int32_t End = static_cast<int32_t>(P - B);
    FToken.FLength = End - Start;
    FRunPos = End;
    FToken.FKind = KeywordKindOfHash(FBuffer + Start, static_cast<size_t>(End - Start), Hash);
    if (FFilter != nullptr && FFilter->WatchesWords())
        PassMacro(Start, End);
}

[[gnu::noinline]] void TmPasParser::PassMacro(int32_t Start, int32_t End)
{
    const int32_t At = FFilter->Expansion(Start, End - Start);
    if (At < 0)
        return;
    FBuffer = FFilter->Buffer();
    FToken.FBuffer = FBuffer;
    if (FBuffer[At] == 0) {
        // Nothing stands in the word's place. A token of no length rather than the next one,
        // so that a row of empty macros and directives cannot nest these calls deeply.
        FToken.FKind = tokSpace;
        FToken.FStart = End;
        FToken.FLength = 0;
        FRunPos = End;
        return;
    }
    FRunPos = At;
    Next();
}

[[gnu::noinline]] bool TmPasParser::LeaveMacro(int32_t Pos)
{
    const int32_t Back = FFilter->ReturnFrom(Pos);
    if (Back < 0)
        return false;
    // A comment that a macro's text opens ends with it.
    FCommentState = csNoComment;
    FRunPos = Back;
    Next();
    return true;
}

void TmPasParser::ScanString(const unsigned char* B, int32_t Start)
{
    FToken.FKind = tokStringLiteral;
    // A literal that opens with three quotes ends at the first quote after the third.
    int32_t Pos = (B[Start + 1] == '\'' && B[Start + 2] == '\'') ? Start + 2 : Start;
    for (;;) {
        unsigned char C = B[Pos];
        if (C == 0 || C == '\r' || C == '\n') {
            FToken.FKind = tokBadString;
            break;
        }
        ++Pos;
        if (B[Pos] == '\'')
            break;
    }
    // Takes in the closing quote, or the CR or LF that cut the literal off.
    if (B[Pos] != 0)
        ++Pos;
    FToken.FLength = Pos - Start;
    FRunPos = Pos;
}

[[gnu::noinline]] void TmPasParser::ContinueComment()
{
    const unsigned char* B = reinterpret_cast<const unsigned char*>(FBuffer);
    int32_t Start = FRunPos;
    int32_t Pos = Start;
    // The runs between stops are found by the library's string search, which also stops
    // at the NUL that ends the text.
    if (FCommentState == csSlashComment) {
        FToken.FKind = tokSlashComment;
        Pos += static_cast<int32_t>(std::strcspn(FBuffer + Pos, "\r"));
        // The CR is left for the next token, which is then a line break.
        if (B[Pos] == '\r')
            FCommentState = csNoComment;
    } else {
        const bool Paren = FCommentState == csParenComment;
        const char* const Stops = Paren ? "*\r\n" : "}\r\n";
        FToken.FKind = Paren ? tokParenComment : tokBraceComment;
        for (;;) {
            Pos += static_cast<int32_t>(std::strcspn(FBuffer + Pos, Stops));
            const unsigned char C = B[Pos];
            if (C == 0)
                break;
            if (C == '\n') {
                // What stood before the LF on this line is dropped from the piece.
                Start = ++Pos;
                continue;
            }
            if (C == '\r') {
                if (Pos == Start) {
                    FToken.FKind = tokCommentLineBreak;
                    FToken.FStart = Pos;
                    FToken.FLength = 2;
                    FRunPos = Pos + 1;
                    return;
                }
                break;
            }
            if (C == '}') {
                ++Pos;
                FCommentState = csNoComment;
                break;
            }
            // C is '*'; the search starts at the opening '(', so "(*)" closes itself. A
            // row of stars is passed over at once, not with one search for each.
            while (B[Pos + 1] == '*')
                ++Pos;
            if (B[Pos + 1] == ')') {
                Pos += 2;
                FCommentState = csNoComment;
                break;
            }
            ++Pos;
        }
    }
    FToken.FStart = Start;
    FToken.FLength = Pos - Start;
    FRunPos = Pos;
}

void TmPasParser::NextNonJunk()
{
    do {
        Next();
    } while (IsJunkKind(FToken.FKind));
}

void TmPasParser::SetRunPos(int32_t Pos)
{
    if (Pos < 0) {
        // As if a blank stood before the text: nothing before the buffer is read.
        FToken.FKind = tokSpace;
        FToken.FStart = 0;
        FToken.FLength = 0;
        FRunPos = 0;
        return;
    }
    FRunPos = Pos;
    Next();
}
