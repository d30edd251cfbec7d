/*
 * Runs Pascal source through TmPasParser and compares kind, start offset and text of the tokens it
 * yields. A source string goes into a TText block, SetText hands its pointer to the parser, Next
 * reads one token into FToken, and Current copies that into a TTok for comparison. The table of
 * scan cases takes this path through ScanAll. The other tests drive the parser by hand to look at
 * state that lasts between tokens: the run position, the bracket counters and the comment state.
 * SetText comes before the first scan in each of them, and the TText must live as long as the
 * parser reads from it.
 */
#include "tokenizer/PasParser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The text in a heap block of exactly its size plus the NUL, so that a read past the NUL
// shows up under the address sanitizer.
class TText {
public:
    // Copies by size and not up to a NUL, so a source with a NUL in its middle arrives whole. An
    // empty source still gets a block of one byte.
    explicit TText(const std::string& Text) : FData(new char[Text.size() + 1])
    {
        std::memcpy(FData.get(), Text.data(), Text.size());
        // new char[] leaves the block uninitialised, so the end mark has to be written here.
        FData[Text.size()] = '\0';
    }
    // The pointer stays owned by this object and is valid only while it lives, so a temporary
    // TText must not be used for SetText.
    const char* Get() const { return FData.get(); }

private:
    // The array form of unique_ptr matches new char[] with delete[]. It also makes the class
    // impossible to copy, so two objects cannot own one block.
    std::unique_ptr<char[]> FData;
};

struct TTok {
    // Kept as int, so that a failure prints a plain number and the kind compares directly with the
    // parser's value.
    int Kind;
    // Offset from the start of the source, counted in bytes from 0.
    int32_t Start;
    // An own copy of the characters, so a token can be kept after the source block is gone.
    std::string Text;
    bool operator==(const TTok& O) const { return Kind == O.Kind && Start == O.Start && Text == O.Text; }
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of TTok. Without it a mismatch would be printed as raw bytes.
void PrintTo(const TTok& T, std::ostream* Os)
{
    *Os << "{" << T.Kind << " @" << T.Start << " \"";
    // Read as unsigned char, since a signed 0xFF would become a negative int and print as
    // ffffffff. The switch back to std::dec matters because std::hex sticks to the stream and
    // would change the Start of later tokens.
    for (unsigned char C : T.Text) {
        if (C < 32 || C >= 127)
            *Os << "\\x" << std::hex << static_cast<int>(C) << std::dec;
        else
            *Os << C;
    }
    *Os << "\"}";
}

TTok Tok(TTokenKind Kind, int32_t Start, const std::string& Text) { return {Kind, Start, Text}; }

TTok Current(const TmPasParser& P)
{
    // The token has to refer to the same buffer as the parser, since FStart is an offset into it.
    // EXPECT is used because ASSERT returns without a value and does not compile in a function
    // that returns one.
    EXPECT_EQ(P.FToken.FBuffer, P.FBuffer);
    return {P.FToken.FKind, P.FToken.FStart, P.FToken.GetText()};
}

// Every token up to and including the first tokEndOfText.
std::vector<TTok> ScanAll(const std::string& Source)
{
    // Lives until the function returns; the tokens in Result have their own texts by then.
    TText Text(Source);
    TmPasParser P;
    P.SetText(Text.Get());
    std::vector<TTok> Result;
    // The bound keeps a scanner that stops advancing from hanging the test. In that case the
    // result lacks the final tokEndOfText and the comparison fails.
    for (int I = 0; I < 10000; ++I) {
        P.Next();
        Result.push_back(Current(P));
        if (P.FToken.FKind == tokEndOfText)
            break;
    }
    return Result;
}

struct TScanCase {
    // Becomes part of the test's name, so it must be unique in the table and valid as a name in
    // GoogleTest.
    const char* Name;
    // A std::string and not a char pointer, because one case has a NUL inside its source.
    std::string Source;
    std::vector<TTok> Expected;
};

// Built with a count, because a string made from the literal would stop at the NUL and be empty.
// It has to stand before ScanCases, whose initialisation uses it.
const std::string NulAfter = std::string(1, '\0');

// A line break token spans two characters but the scan goes on right after the CR, so
// CrTakesTheLetterAfterIt sees its b twice: in the break at 1 and as a word at 2. An LF between
// tokens is passed over and leaves a gap in the offsets, as from the break at 1 to b at 3 in
// CrLfIsOneLineBreak. In a brace or paren comment a CR ends the current piece, while a bare LF
// restarts it: the piece in LfRestartsTheCommentPiece begins at 5. A tokBadString includes the CR
// or LF that cut it.
const TScanCase ScanCases[] = {
    {"EmptyText", "", {Tok(tokEndOfText, 0, "")}},
    {"Assignment",
     "a:=b;",
     {Tok(tokIdentifier, 0, "a"), Tok(tokAssign, 1, ":="), Tok(tokIdentifier, 3, "b"), Tok(tokSemicolon, 4, ";"),
      Tok(tokEndOfText, 5, "")}},
    {"CrLfIsOneLineBreak",
     "a\r\nb",
     {Tok(tokIdentifier, 0, "a"), Tok(tokLineBreak, 1, "\r\n"), Tok(tokIdentifier, 3, "b"), Tok(tokEndOfText, 4, "")}},
    {"BareLfMakesNoToken",
     "a\nb\n",
     {Tok(tokIdentifier, 0, "a"), Tok(tokIdentifier, 2, "b"), Tok(tokEndOfText, 4, "")}},
    {"OnlyLfs", "\n\n", {Tok(tokEndOfText, 2, "")}},
    {"CrTakesTheLetterAfterIt",
     "a\rb",
     {Tok(tokIdentifier, 0, "a"), Tok(tokLineBreak, 1, "\rb"), Tok(tokIdentifier, 2, "b"), Tok(tokEndOfText, 3, "")}},
    {"CrBeforeTheNulTakesTheNul",
     "a\r",
     {Tok(tokIdentifier, 0, "a"), Tok(tokLineBreak, 1, "\r" + NulAfter), Tok(tokEndOfText, 2, "")}},
    {"TwoCrs", "\r\r\n", {Tok(tokLineBreak, 0, "\r\r"), Tok(tokLineBreak, 1, "\r\n"), Tok(tokEndOfText, 3, "")}},
    {"BlankRunStopsAtLineEnds",
     " \t\x01\x0b\x0c\x0e\x1f x  \n  \r\n",
     {Tok(tokSpace, 0, " \t\x01\x0b\x0c\x0e\x1f "), Tok(tokIdentifier, 8, "x"), Tok(tokSpace, 9, "  "),
      Tok(tokSpace, 12, "  "), Tok(tokLineBreak, 14, "\r\n"), Tok(tokEndOfText, 16, "")}},
    {"ScanStopsAtTheFirstNul", "a" + NulAfter + "b", {Tok(tokIdentifier, 0, "a"), Tok(tokEndOfText, 1, "")}},
    {"WordsAndKeywords",
     "Begin bEGIN BEGIN1 Ends string _x1",
     {Tok(tokBegin, 0, "Begin"), Tok(tokSpace, 5, " "), Tok(tokBegin, 6, "bEGIN"), Tok(tokSpace, 11, " "),
      Tok(tokIdentifier, 12, "BEGIN1"), Tok(tokSpace, 18, " "), Tok(tokIdentifier, 19, "Ends"), Tok(tokSpace, 23, " "),
      Tok(tokStringKeyword, 24, "string"), Tok(tokSpace, 30, " "), Tok(tokIdentifier, 31, "_x1"),
      Tok(tokEndOfText, 34, "")}},
    {"HighBytesSplitWords",
     "ab\xe9"
     "cd\xff",
     {Tok(tokIdentifier, 0, "ab"), Tok(tokUnknown, 2, "\xe9"), Tok(tokIdentifier, 3, "cd"), Tok(tokUnknown, 5, "\xff"),
      Tok(tokEndOfText, 6, "")}},
    {"UnknownCharacters",
     "|}\x7f\x80",
     {Tok(tokUnknown, 0, "|"), Tok(tokUnknown, 1, "}"), Tok(tokUnknown, 2, "\x7f"), Tok(tokUnknown, 3, "\x80"),
      Tok(tokEndOfText, 4, "")}},
    {"Symbols",
     "!\"%&?@\\^`~/x",
     {Tok(tokSymbol, 0, "!"), Tok(tokSymbol, 1, "\""), Tok(tokSymbol, 2, "%"), Tok(tokSymbol, 3, "&"),
      Tok(tokSymbol, 4, "?"), Tok(tokSymbol, 5, "@"), Tok(tokSymbol, 6, "\\"), Tok(tokSymbol, 7, "^"),
      Tok(tokSymbol, 8, "`"), Tok(tokSymbol, 9, "~"), Tok(tokSymbol, 10, "/"), Tok(tokIdentifier, 11, "x"),
      Tok(tokEndOfText, 12, "")}},
    {"Punctuation",
     "=;,*+-.:)]",
     {Tok(tokEqual, 0, "="), Tok(tokSemicolon, 1, ";"), Tok(tokComma, 2, ","), Tok(tokStar, 3, "*"),
      Tok(tokPlus, 4, "+"), Tok(tokMinus, 5, "-"), Tok(tokPoint, 6, "."), Tok(tokColon, 7, ":"),
      Tok(tokRoundClose, 8, ")"), Tok(tokSquareClose, 9, "]"), Tok(tokEndOfText, 10, "")}},
    {"TwoCharacterOperators",
     "<><=>=:==><>",
     {Tok(tokNotEqual, 0, "<>"), Tok(tokLessEqual, 2, "<="), Tok(tokGreaterEqual, 4, ">="), Tok(tokAssign, 6, ":="),
      Tok(tokEqual, 8, "="), Tok(tokGreater, 9, ">"), Tok(tokNotEqual, 10, "<>"), Tok(tokEndOfText, 12, "")}},
    {"LoneOperatorsAtTheEnd", "<", {Tok(tokLess, 0, "<"), Tok(tokEndOfText, 1, "")}},
    {"BracketsOfTwoCharacters",
     "(.x.)([",
     {Tok(tokSquareOpen, 0, "(."), Tok(tokIdentifier, 2, "x"), Tok(tokSquareClose, 3, ".)"), Tok(tokRoundOpen, 5, "("),
      Tok(tokSquareOpen, 6, "["), Tok(tokEndOfText, 7, "")}},

    {"RangeOfNumbers",
     "1..10",
     {Tok(tokNumber, 0, "1"), Tok(tokPoint, 1, "."), Tok(tokPoint, 2, "."), Tok(tokNumber, 3, "10"),
      Tok(tokEndOfText, 5, "")}},
    {"Float", "3.14", {Tok(tokFloat, 0, "3.14"), Tok(tokEndOfText, 4, "")}},
    {"ExponentWithoutPoint", "12E5", {Tok(tokNumber, 0, "12E5"), Tok(tokEndOfText, 4, "")}},
    {"NoSignAfterExponent",
     "1.5E-3",
     {Tok(tokFloat, 0, "1.5E"), Tok(tokMinus, 4, "-"), Tok(tokNumber, 5, "3"), Tok(tokEndOfText, 6, "")}},
    {"PointBeforeCloseIsTaken", "1.)", {Tok(tokFloat, 0, "1."), Tok(tokRoundClose, 2, ")"), Tok(tokEndOfText, 3, "")}},
    {"PointAtTheEnd", "7.", {Tok(tokFloat, 0, "7."), Tok(tokEndOfText, 2, "")}},
    {"EveryPointAfterTheFirst", "1.2.3e", {Tok(tokFloat, 0, "1.2.3e"), Tok(tokEndOfText, 6, "")}},
    {"NumberEndsAtALetter", "0x1F", {Tok(tokNumber, 0, "0"), Tok(tokIdentifier, 1, "x1F"), Tok(tokEndOfText, 4, "")}},
    {"HexNumber",
     "$FFx $aB09 $",
     {Tok(tokHexNumber, 0, "$FF"), Tok(tokIdentifier, 3, "x"), Tok(tokSpace, 4, " "), Tok(tokHexNumber, 5, "$aB09"),
      Tok(tokSpace, 10, " "), Tok(tokHexNumber, 11, "$"), Tok(tokEndOfText, 12, "")}},
    {"CharCodes",
     "#13#10#$",
     {Tok(tokCharCode, 0, "#13"), Tok(tokCharCode, 3, "#10"), Tok(tokCharCode, 6, "#"), Tok(tokHexNumber, 7, "$"),
      Tok(tokEndOfText, 8, "")}},

    {"String", "'abc';", {Tok(tokStringLiteral, 0, "'abc'"), Tok(tokSemicolon, 5, ";"), Tok(tokEndOfText, 6, "")}},
    {"DoubledQuoteSplitsTheLiteral",
     "'it''s'",
     {Tok(tokStringLiteral, 0, "'it'"), Tok(tokStringLiteral, 4, "'s'"), Tok(tokEndOfText, 7, "")}},
    {"EmptyString", "''", {Tok(tokStringLiteral, 0, "''"), Tok(tokEndOfText, 2, "")}},
    {"QuoteString", "''''", {Tok(tokStringLiteral, 0, "''''"), Tok(tokEndOfText, 4, "")}},
    {"ThreeQuotesOpenALiteral",
     "'''x'y",
     {Tok(tokStringLiteral, 0, "'''x'"), Tok(tokIdentifier, 5, "y"), Tok(tokEndOfText, 6, "")}},
    {"ThreeQuotesAtTheEnd", "'''", {Tok(tokBadString, 0, "'''"), Tok(tokEndOfText, 3, "")}},
    {"StringCutByCrLf",
     "'abc\r\nx",
     {Tok(tokBadString, 0, "'abc\r"), Tok(tokIdentifier, 6, "x"), Tok(tokEndOfText, 7, "")}},
    {"StringCutByLf",
     "'a\nb'",
     {Tok(tokBadString, 0, "'a\n"), Tok(tokIdentifier, 3, "b"), Tok(tokBadString, 4, "'"), Tok(tokEndOfText, 5, "")}},
    {"StringCutByTheEnd", "'abc", {Tok(tokBadString, 0, "'abc"), Tok(tokEndOfText, 4, "")}},
    {"LoneQuote", "'", {Tok(tokBadString, 0, "'"), Tok(tokEndOfText, 1, "")}},
    {"CommentCharactersInAString", "'{(*//'", {Tok(tokStringLiteral, 0, "'{(*//'"), Tok(tokEndOfText, 7, "")}},

    {"ParenCommentClosesItself",
     "(*)x",
     {Tok(tokParenComment, 0, "(*)"), Tok(tokIdentifier, 3, "x"), Tok(tokEndOfText, 4, "")}},
    {"RowOfStarsClosesAtTheLastStar",
     "(***)x(****",
     {Tok(tokParenComment, 0, "(***)"), Tok(tokIdentifier, 5, "x"), Tok(tokParenComment, 6, "(****"),
      Tok(tokEndOfText, 11, "")}},
    {"RowsOfStarsOverLines",
     "(** row **\r\n** *)x",
     {Tok(tokParenComment, 0, "(** row **"), Tok(tokCommentLineBreak, 10, "\r\n"), Tok(tokParenComment, 12, "** *)"),
      Tok(tokIdentifier, 17, "x"), Tok(tokEndOfText, 18, "")}},
    {"ParenComment",
     "(* a*b } *) c",
     {Tok(tokParenComment, 0, "(* a*b } *)"), Tok(tokSpace, 11, " "), Tok(tokIdentifier, 12, "c"),
      Tok(tokEndOfText, 13, "")}},
    {"CompilerDirectiveIsABraceComment",
     "{$I file.inc}",
     {Tok(tokBraceComment, 0, "{$I file.inc}"), Tok(tokEndOfText, 13, "")}},
    {"BraceCommentsDoNotNest",
     "{ { *) }x }",
     {Tok(tokBraceComment, 0, "{ { *) }"), Tok(tokIdentifier, 8, "x"), Tok(tokSpace, 9, " "), Tok(tokUnknown, 10, "}"),
      Tok(tokEndOfText, 11, "")}},
    {"SlashCommentEndsBeforeCr",
     "// note\r\nx",
     {Tok(tokSlashComment, 0, "// note"), Tok(tokLineBreak, 7, "\r\n"), Tok(tokIdentifier, 9, "x"),
      Tok(tokEndOfText, 10, "")}},
    {"LfDoesNotEndASlashComment",
     "//a\nb }\r",
     {Tok(tokSlashComment, 0, "//a\nb }"), Tok(tokLineBreak, 7, "\r" + NulAfter), Tok(tokEndOfText, 8, "")}},
    {"SlashCommentAtTheEnd",
     "x//",
     {Tok(tokIdentifier, 0, "x"), Tok(tokSlashComment, 1, "//"), Tok(tokEndOfText, 3, "")}},
    {"CommentOverThreeLines",
     "{ first\r\nsecond\r\nthird }x",
     {Tok(tokBraceComment, 0, "{ first"), Tok(tokCommentLineBreak, 7, "\r\n"), Tok(tokBraceComment, 9, "second"),
      Tok(tokCommentLineBreak, 15, "\r\n"), Tok(tokBraceComment, 17, "third }"), Tok(tokIdentifier, 24, "x"),
      Tok(tokEndOfText, 25, "")}},
    {"EmptyLineInAComment",
     "(*a\r\n\r\nb*)",
     {Tok(tokParenComment, 0, "(*a"), Tok(tokCommentLineBreak, 3, "\r\n"), Tok(tokCommentLineBreak, 5, "\r\n"),
      Tok(tokParenComment, 7, "b*)"), Tok(tokEndOfText, 10, "")}},
    {"LfRestartsTheCommentPiece",
     "(* a\nb *)c",
     {Tok(tokParenComment, 5, "b *)"), Tok(tokIdentifier, 9, "c"), Tok(tokEndOfText, 10, "")}},
    {"LfBeforeTheClosingBrace", "{a\n}", {Tok(tokBraceComment, 3, "}"), Tok(tokEndOfText, 4, "")}},
    {"CommentLineBreakBeforeTheNul",
     "{a\r",
     {Tok(tokBraceComment, 0, "{a"), Tok(tokCommentLineBreak, 2, "\r" + NulAfter), Tok(tokEndOfText, 3, "")}},
    {"OpenBraceCommentRunsToTheEnd",
     "{ open\r\nmore",
     {Tok(tokBraceComment, 0, "{ open"), Tok(tokCommentLineBreak, 6, "\r\n"), Tok(tokBraceComment, 8, "more"),
      Tok(tokEndOfText, 12, "")}},
    {"OpenParenCommentRunsToTheEnd", "(* x *", {Tok(tokParenComment, 0, "(* x *"), Tok(tokEndOfText, 6, "")}},
    {"OpenParenCommentEndsAfterLfs", "(*\n\n", {Tok(tokParenComment, 4, ""), Tok(tokEndOfText, 4, "")}},
};

// Adds no state of its own: the parameter brings both the source and the expected tokens, and each
// case runs as a separate test.
class PasParserScanTest : public ::testing::TestWithParam<TScanCase> {};

TEST_P(PasParserScanTest, YieldsTheTokens) { EXPECT_EQ(ScanAll(GetParam().Source), GetParam().Expected); }

INSTANTIATE_TEST_SUITE_P(Cases, PasParserScanTest, ::testing::ValuesIn(ScanCases),
                         [](const ::testing::TestParamInfo<TScanCase>& Info) { return std::string(Info.param.Name); });

TEST(PasParserTest, EndOfTextRepeatsAndKeepsTheRunPosition)
{
    // The end is reached in different ways: at once, after a word, inside an open comment, after a
    // cut string and after an LF that gives no token.
    const char* Sources[] = {"", "a", "{ open", "'bad", "x\n"};
    for (const char* Source : Sources) {
        TText Text(Source);
        TmPasParser P;
        P.SetText(Text.Get());
        do
            P.Next();
        while (P.FToken.FKind != tokEndOfText);
        const TTok First = Current(P);
        const int32_t RunPos = P.FRunPos;
        // The end token does not consume the NUL, so the run position stays on it. For the x with
        // an LF both values are 2.
        EXPECT_EQ(RunPos, First.Start) << Source;
        // Further calls must neither walk past the NUL nor change the token, which lets a caller
        // ask again without checking first.
        for (int I = 0; I < 3; ++I) {
            P.Next();
            EXPECT_EQ(Current(P), First) << Source;
            EXPECT_EQ(P.FRunPos, RunPos) << Source;
        }
    }
}

TEST(PasParserTest, BracketCountersFollowRoundAndSquareBrackets)
{
    struct TCase {
        const char* Source;
        int Round;
        int Square;
    };
    // Two opened and one closed leave 1, and two closed from zero leave 254. Brackets in strings
    // and comments do not count, nor does the opening of a paren comment.
    const TCase Cases[] = {
        {"((a)", 1, 0},  {"[[]", 0, 1},
        {"(.[.)", 0, 1}, // (. and .) are not counted
        {"a)", 255, 0},  // wraps below zero
        {"]]", 0, 254},  {"{(} '(' (* [ *) // (", 0, 0},
        {"(*)", 0, 0},   {"(* (", 0, 0},
    };
    for (const TCase& C : Cases) {
        TText Text(C.Source);
        TmPasParser P;
        P.SetText(Text.Get());
        // The counters are compared only after the whole source is read, so each value is the sum
        // over all its tokens.
        do
            P.Next();
        while (P.FToken.FKind != tokEndOfText);
        EXPECT_EQ(P.FRoundCount, C.Round) << C.Source;
        EXPECT_EQ(P.FSquareCount, C.Square) << C.Source;
    }
}

TEST(PasParserTest, BracketCountersWrapAt256)
{
    const std::string Source(256, '(');
    TText Text(Source);
    TmPasParser P;
    P.SetText(Text.Get());
    // Each call reads one bracket, so 255 calls bring the counter to the largest value of a byte
    // and the next one takes it to 0. A count of 0 therefore does not prove that no bracket is
    // open.
    for (int I = 0; I < 255; ++I)
        P.Next();
    EXPECT_EQ(P.FRoundCount, 255);
    P.Next();
    EXPECT_EQ(P.FRoundCount, 0);
}

TEST(PasParserTest, SetRunPosRescans)
{
    // Offsets used below: x at 0, the assignment at 1 and 2, the digit at 3, a blank at 4, the
    // bracket at 5.
    TText Text("x:=1 (y");
    TmPasParser P;
    P.SetText(Text.Get());
    P.Next();
    P.Next();
    ASSERT_EQ(P.FToken.FKind, tokAssign);
    // The run position is the offset after the current token, here 3.
    const int32_t AfterAssign = P.FRunPos;

    // One back: the last character of the token becomes the token.
    P.SetRunPos(AfterAssign - 1);
    // SetRunPos scans at once, so no Next is needed to see the token. Started at 2, in the middle
    // of the assignment, the scan finds only the equal sign.
    EXPECT_EQ(Current(P), Tok(tokEqual, 2, "="));
    EXPECT_EQ(P.FRunPos, AfterAssign);

    // At a saved position: what followed becomes the token again.
    P.SetRunPos(AfterAssign);
    EXPECT_EQ(Current(P), Tok(tokNumber, 3, "1"));
    // The first call has moved the run position past the digit, so setting the same position again
    // shows that the result depends on the argument alone.
    P.SetRunPos(AfterAssign);
    EXPECT_EQ(Current(P), Tok(tokNumber, 3, "1"));

    // The counters are not restored, so a rescanned bracket counts twice.
    P.SetRunPos(5);
    P.SetRunPos(5);
    EXPECT_EQ(Current(P), Tok(tokRoundOpen, 5, "("));
    // No scan had reached offset 5 before, so the counter was 0 and both counts come from the two
    // calls above.
    EXPECT_EQ(P.FRoundCount, 2);
}

TEST(PasParserTest, SetRunPosBeforeTheTextActsAsABlank)
{
    // One step and several steps before the text must behave alike.
    const int32_t Positions[] = {-1, -7};
    for (int32_t Pos : Positions) {
        TText Text("unit");
        TmPasParser P;
        P.SetText(Text.Get());
        // Moves past the word first, so that the later unit token can only come from a real return
        // to the start.
        P.Next();
        P.SetRunPos(Pos);
        // The token is a blank of no length at 0, not at the negative position.
        EXPECT_EQ(Current(P), Tok(tokSpace, 0, "")) << Pos;
        // The run position is pulled up to 0, so the next call reads the text from its first
        // character.
        EXPECT_EQ(P.FRunPos, 0) << Pos;
        P.Next();
        EXPECT_EQ(Current(P), Tok(tokUnit, 0, "unit")) << Pos;
    }

    // With no text at all the blank still comes first, and the end is reported only by the call
    // after it.
    TText Empty("");
    TmPasParser P;
    P.SetText(Empty.Get());
    P.SetRunPos(-1);
    EXPECT_EQ(Current(P), Tok(tokSpace, 0, ""));
    P.Next();
    EXPECT_EQ(Current(P), Tok(tokEndOfText, 0, ""));
}

TEST(PasParserTest, NextNonJunkSkipsCommentsBlanksAndLineBreaks)
{
    // The second call has to cross everything from offset 1 to 23 in one go: blanks, a comment
    // over two lines, a paren comment, a slash comment and two line breaks.
    TText Text("a {c\r\n d} (*e*)\t// f\r\n\r\n;");
    TmPasParser P;
    P.SetText(Text.Get());
    P.NextNonJunk();
    EXPECT_EQ(Current(P), Tok(tokIdentifier, 0, "a"));
    P.NextNonJunk();
    EXPECT_EQ(Current(P), Tok(tokSemicolon, 24, ";"));
    P.NextNonJunk();
    EXPECT_EQ(Current(P), Tok(tokEndOfText, 25, ""));
    // The end of the text is not junk, so the call returns there each time and does not look for
    // more.
    P.NextNonJunk();
    EXPECT_EQ(Current(P), Tok(tokEndOfText, 25, ""));
}

TEST(PasParserTest, NextNonJunkStopsAtTheEndInsideAComment)
{
    TText Text("x { never closed\r\n");
    TmPasParser P;
    P.SetText(Text.Get());
    P.NextNonJunk();
    P.NextNonJunk();
    // The source has 18 characters, with the CR at 16 and the LF at 17, so the end lies behind
    // both.
    EXPECT_EQ(Current(P), Tok(tokEndOfText, 18, ""));
    // The state survives the end of the text, which is how an unclosed comment can be told from a
    // closed one.
    EXPECT_EQ(P.FCommentState, csBraceComment);
}

TEST(PasParserTest, TokenTextsGiveBackTheSourceWithoutItsLfs)
{
    // Line breaks hold CR LF but the scan moves on by the CR only; dropping the LFs from
    // both sides lets the texts be joined.
    const std::string Source = "unit U; {$I a.inc}\r\ninterface\r\n(* two\r\n   lines *)\r\nconst S = 'it''s'#13;"
                               " X = $1F + 1.5E3; // done\r\ntype T = class(TObject) A: array[0..9] of Byte; end;\r\n";
    std::string Joined;
    // The conditional binds less tightly than the || before it, so either kind of break adds a
    // single CR. Its own text would add a second character that the scan passes again.
    for (const TTok& T : ScanAll(Source))
        Joined += T.Kind == tokLineBreak || T.Kind == tokCommentLineBreak ? std::string("\r") : T.Text;
    std::string Expected;
    // Every LF in the source follows a CR. A bare LF inside a brace or paren comment would lose
    // the piece before it, and the texts would no longer add up.
    for (char C : Source)
        if (C != '\n')
            Expected += C;
    EXPECT_EQ(Joined, Expected);
}

TEST(PasParserTest, KeywordKindIsTheKeywordLookup)
{
    // No SetText here: the lookup works on the word passed in and needs no source.
    TmPasParser P;
    EXPECT_EQ(P.KeywordKind("Property", 8), tokProperty);
    // The length decides and not the NUL, so the x after the eight letters is not seen. A caller
    // can thus point into the middle of a source.
    EXPECT_EQ(P.KeywordKind("Propertyx", 8), tokProperty);
    // The start of a keyword is not enough; the whole word has to match.
    EXPECT_EQ(P.KeywordKind("Prop", 4), tokIdentifier);
}

} // namespace
