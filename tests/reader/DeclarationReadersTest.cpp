/*
 * Checks how declaration text is cut up and linked, in three table-driven suites. The first loads
 * a text into a parser, steps to its first token, runs one of three reader functions and compares
 * the returned string and the token left current. The second asks whether the current token begins
 * a section, in both readings, and checks that the parser has not moved. The third gives a routine
 * a unit with one known type and compares the link markup made from a declaration. Parsers,
 * projects and units are built afresh for each case, so the cases share no state.
 */
#include "console/Holders.h"
#include "support/TestSupport.h"
#include "support/WriterCalls.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using testsupport::AddProbeTemplates;
using testsupport::SetDefaultOptions;
using testsupport::TRecordingProject;

namespace {

// Picks the function the shared test body calls, which lets one case layout serve the three groups
// of rows below.
enum TReader { rdParenthesized, rdToSemicolon, rdToKeyword };

struct ReaderCase {
    const char* Name;
    TReader Reader;
    // The reader is called with the first token of the text current.
    const char* Text;
    // Compared exactly, blanks and line breaks included, because the three readers treat them
    // differently.
    const char* Result;
    // The ending token is left current and not consumed, so a caller can still decide by its kind
    // what follows.
    TTokenKind EndKind;
    const char* EndText;
};

class DeclarationReadersRead : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(DeclarationReadersRead, ReturnsTextAndStopsOnTheEndingToken)
{
    const ReaderCase& C = GetParam();
    // Declared before Parser and so destroyed after it, which keeps the pointer given to SetText
    // valid for the whole parse.
    const std::string Text = C.Text;
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    // Makes the first token current, as the readers expect. For ": TFoo; X" that is the colon, and
    // the text returned starts behind it.
    Parser.Next();

    std::string Result;
    switch (C.Reader) {
    case rdParenthesized:
        Result = ReadParenthesized(Parser);
        break;
    case rdToSemicolon:
        Result = ReadToSemicolon(Parser);
        break;
    case rdToKeyword:
        Result = ReadToKeyword(Parser);
        break;
    }
    EXPECT_EQ(Result, C.Result);
    EXPECT_EQ(static_cast<int>(Parser.Kind()), static_cast<int>(C.EndKind));
    EXPECT_EQ(Parser.GetText(), C.EndText);
}

// The outer brackets are dropped and inner pairs kept. A run of blanks becomes one blank, but the
// ends are not trimmed, so "( A )" gives " A ". A bare line feed counts as a blank, while CR LF is
// kept with one blank for the indent after it. A square bracket opens the list only when it is the
// current token: starting on Foo, the reader passes over [X] and returns the A of (A).
INSTANTIATE_TEST_SUITE_P(
    Parenthesized, DeclarationReadersRead,
    ::testing::Values(
        ReaderCase{"BlankRunsBecomeOne", rdParenthesized, "(A: Integer;   var B: string) X",
                   "A: Integer; var B: string", tokRoundClose, ")"},
        ReaderCase{"NotTrimmed", rdParenthesized, "( A )", " A ", tokRoundClose, ")"},
        ReaderCase{"SquareList", rdParenthesized, "[Index: Integer]", "Index: Integer", tokSquareClose, "]"},
        ReaderCase{"InnerBracketsKept", rdParenthesized, "(A: array[0..1] of T; P: (x, y)) Z",
                   "A: array[0..1] of T; P: (x, y)", tokRoundClose, ")"},
        ReaderCase{"ParenthesesInSquareList", rdParenthesized, "[A: (B)]", "A: (B)", tokSquareClose, "]"},
        ReaderCase{"SkipsForwardToRoundBracket", rdParenthesized, "Foo [X] (A) B", "A", tokRoundClose, ")"},
        ReaderCase{"NoBracketAtAll", rdParenthesized, "Foo; Bar", "", tokEndOfText, ""},
        ReaderCase{"LineBreakThenOneBlank", rdParenthesized, "(A;\r\n      B)", "A;\r\n B", tokRoundClose, ")"},
        ReaderCase{"BareLineFeedBetweenBlanks", rdParenthesized, "(A  \n  B)", "A B", tokRoundClose, ")"},
        ReaderCase{"CommentKept", rdParenthesized, "(A {first} B)", "A {first} B", tokRoundClose, ")"},
        ReaderCase{"UnclosedList", rdParenthesized, "(A, B", "A, B", tokEndOfText, ""}),
    [](const ::testing::TestParamInfo<ReaderCase>& I) { return std::string(I.param.Name); });

// The current token is dropped unless it is already the semicolon, which gives an empty text.
// Round brackets hide a semicolon and square ones do not, so "= [a; b];" stops early with "[a".
// Blanks at both ends go and those inside stay, but a text that runs out without a semicolon keeps
// its tail: "= 1 \r\n" gives "1 \r\n".
INSTANTIATE_TEST_SUITE_P(
    ToSemicolon, DeclarationReadersRead,
    ::testing::Values(
        ReaderCase{"OnSemicolonDoesNotMove", rdToSemicolon, "; X;", "", tokSemicolon, ";"},
        ReaderCase{"ArrayType", rdToSemicolon, ": array[0..1] of Integer; X", "array[0..1] of Integer", tokSemicolon,
                   ";"},
        ReaderCase{"SemicolonInParentheses", rdToSemicolon, "= (a, b; c); X", "(a, b; c)", tokSemicolon, ";"},
        ReaderCase{"SemicolonInSquareBracketsEnds", rdToSemicolon, "= [a; b];", "[a", tokSemicolon, ";"},
        ReaderCase{"NilIsText", rdToSemicolon, "= nil; Y = 2;", "nil", tokSemicolon, ";"},
        ReaderCase{"NilInsideValue", rdToSemicolon, "= nil or nil ;", "nil or nil", tokSemicolon, ";"},
        ReaderCase{"Trimmed", rdToSemicolon, ":  \t Integer \t ;", "Integer", tokSemicolon, ";"},
        ReaderCase{"BlanksKeptInside", rdToSemicolon, ": set  of\tByte;", "set  of\tByte", tokSemicolon, ";"},
        ReaderCase{"BareLineFeedBetweenBlanks", rdToSemicolon, ": A  \n  B;", "A  B", tokSemicolon, ";"},
        ReaderCase{"LineBreakAndCommentKept", rdToSemicolon, ": A {c}\r\n  B;", "A {c}\r\n  B", tokSemicolon, ";"},
        ReaderCase{"EndOfTextNotTrimmed", rdToSemicolon, "= 1 \r\n", "1 \r\n", tokEndOfText, ""}),
    [](const ::testing::TestParamInfo<ReaderCase>& I) { return std::string(I.param.Name); });

// The current token is passed over whatever it is: "; Integer;" gives "Integer", where
// ReadToSemicolon would not move. After it, a semicolon or a word such as read, write, index or
// default ends the text, except inside round brackets, where "T(index; read)" is kept whole.
INSTANTIATE_TEST_SUITE_P(
    ToKeyword, DeclarationReadersRead,
    ::testing::Values(
        ReaderCase{"StopsAtRead", rdToKeyword, ": Integer read FX write SetX;", "Integer", tokRead, "read"},
        ReaderCase{"StopsAtSemicolon", rdToKeyword, ": TFoo; X", "TFoo", tokSemicolon, ";"},
        ReaderCase{"StopsAtIndex", rdToKeyword, ": string index 3 read GetS;", "string", tokIndex, "index"},
        ReaderCase{"StopsAtDefault", rdToKeyword, ": Integer  default 0;", "Integer", tokDefault, "default"},
        ReaderCase{"KeywordInParenthesesIsText", rdToKeyword, ": T(index; read) read F;", "T(index; read)", tokRead,
                   "read"},
        ReaderCase{"CurrentTokenNotExamined", rdToKeyword, "; Integer;", "Integer", tokSemicolon, ";"},
        ReaderCase{"CurrentKeywordNotExamined", rdToKeyword, "read FX write SetX;", "FX", tokWrite, "write"},
        ReaderCase{"NilIsText", rdToKeyword, ": TFoo nil read X", "TFoo nil", tokRead, "read"},
        ReaderCase{"EndOfTextNotTrimmed", rdToKeyword, ": Integer ", "Integer ", tokEndOfText, ""}),
    [](const ::testing::TestParamInfo<ReaderCase>& I) { return std::string(I.param.Name); });

struct SectionCase {
    // May hold several tokens, since generic and operator are judged by what follows them.
    const char* Word;
    bool IsSection;
    // What the extended reading says, which also ends a section at resourcestring,
    // threadvar and where a generic routine or a free operator begins.
    bool IsSectionExtended;
};

class DeclarationReadersSectionKeyword : public ::testing::TestWithParam<SectionCase> {};

TEST_P(DeclarationReadersSectionKeyword, KnowsTheSectionWords)
{
    // Both readings run on the same word, so a row also shows where they differ, as resourcestring
    // does.
    for (const bool Extended : {false, true}) {
        TRecordingProject Project;
        Project.FOptions.Extended = Extended;
        auto* Unit = new THelpUnit(&Project);
        const std::string Text = GetParam().Word;
        TmPasParser Parser;
        Parser.SetText(Text.c_str());
        Parser.Next();
        const int32_t Position = Parser.FRunPos;
        EXPECT_EQ(TUnitReader(*Unit, Project.ReadOptions(*Unit)).IsSectionKeyword(Parser),
                  Extended ? GetParam().IsSectionExtended : GetParam().IsSection)
            << (Extended ? "extended" : "specified");
        // What it looks ahead at is read again by the caller.
        EXPECT_EQ(Parser.FRunPos, Position);
        // The current token must still be the first word: "generic X" is cut at its blank to
        // "generic". A delimiter at position 0 is a token of its own, so ";" takes length 1, and a
        // word without delimiters gives npos and is taken whole.
        EXPECT_EQ(Parser.GetText(), Text.substr(0, Text.find_first_of(" ;(") == 0 ? 1 : Text.find_first_of(" ;(")));
    }
}

// Letter case does not matter, and the whole word must match: "Types" is no section though "type"
// is. In the extended reading "generic procedure" counts and "generic X" does not, so the word
// generic alone decides nothing.
INSTANTIATE_TEST_SUITE_P(
    Words, DeclarationReadersSectionKeyword,
    ::testing::Values(SectionCase{"const", true, true}, SectionCase{"Function", true, true},
                      SectionCase{"IMPLEMENTATION", true, true}, SectionCase{"procedure", true, true},
                      SectionCase{"type", true, true}, SectionCase{"var", true, true},
                      SectionCase{"begin", false, false}, SectionCase{"constructor", false, false},
                      SectionCase{"resourcestring", false, true}, SectionCase{"threadvar", false, true},
                      SectionCase{"uses", false, false}, SectionCase{"Types", false, false},
                      SectionCase{";", false, false}, SectionCase{"generic procedure", false, true},
                      SectionCase{"generic X", false, false}, SectionCase{"operator +(A, B: T): T;", false, true},
                      SectionCase{"operator X;", false, false}),
    [](const ::testing::TestParamInfo<SectionCase>& I) {
        // GoogleTest accepts letters, digits and underscores in a test name, so "generic X"
        // becomes generic_X. Two words that differ just in punctuation would collide.
        std::string Name;
        // The cast matters because isalnum is undefined for a negative char.
        for (char C : std::string(I.param.Word))
            Name += std::isalnum(static_cast<unsigned char>(C)) ? C : '_';
        return Name;
    });

struct LinkCase {
    const char* Name;
    const char* Declaration;
    const char* Rtf;
};

class DeclarationReadersLink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(DeclarationReadersLink, LinksTheTypeAfterEachColon)
{
    TRecordingProject Project;
    SetDefaultOptions(Project);
    AddProbeTemplates(Project);
    auto* Unit = new THelpUnit(&Project);
    // Becomes part of the link target: TFoo in unit U is addressed as Type_U_TFoo.
    Unit->FUnitName = "U";
    Project.FUnits.Add("U", Unit);
    auto* Foo = new THelpType(Unit);
    Foo->FTypeName = "TFoo";
    Unit->FTypes.Add("TFoo", Foo);
    // Serves as the item whose declaration is linked and as a name found in the unit, which the
    // row "Next: Run" needs to show that a routine gets no link to itself.
    auto* Routine = new THelpMethod(Unit);
    Routine->FMethodName = "Run";
    Unit->FMethods.Add("Run", Routine);

    EXPECT_EQ(LinkDeclaration(*Routine, GetParam().Declaration), GetParam().Rtf);
}

// Integer is not registered in the unit and stays plain, while TFoo becomes a link followed by CR
// LF. Blanks after a colon shrink to one and those before it stay. Braces and backslashes are
// escaped inside and outside types, since they are control characters in RTF.
INSTANTIATE_TEST_SUITE_P(
    Declarations, DeclarationReadersLink,
    ::testing::Values(
        LinkCase{"Empty", "", ""}, LinkCase{"NoColon", "A, B;  (*c*)\r\n C", "A, B;  (*c*)\r\n C"},
        LinkCase{"CommentsOutsideTypesEscaped", "A { {x\\y }: TFoo", "A \\{ \\{x\\\\y \\}: <TFoo|Type_U_TFoo>\r\n"},
        LinkCase{"EachColon", "A, B: Integer; const C: TFoo", "A, B: Integer; const C: <TFoo|Type_U_TFoo>\r\n"},
        LinkCase{"BlanksBeforeColonStay", "A  :   TFoo ; B", "A  : <TFoo|Type_U_TFoo>\r\n; B"},
        LinkCase{"SemicolonInParenthesesKeepsType", "P: procedure(X: Integer; Y: TFoo); Q: TFoo",
                 "P: procedure(X: Integer; Y: <TFoo|Type_U_TFoo>\r\n); Q: <TFoo|Type_U_TFoo>\r\n"},
        LinkCase{"NilIsText", "A: TFoo = nil; B: TFoo", "A: <TFoo|Type_U_TFoo>\r\n = nil; B: <TFoo|Type_U_TFoo>\r\n"},
        LinkCase{"TypeTextEscaped", "const S: string = '{'", "const S: string = '\\{'"},
        LinkCase{"OwnNameNotLinked", "Next: Run", "Next: Run"}),
    [](const ::testing::TestParamInfo<LinkCase>& I) { return std::string(I.param.Name); });

} // namespace
