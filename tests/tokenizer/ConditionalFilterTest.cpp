// Conditional compilation as the tokenizer applies it: which tokens come out of a text
// for a set of defined symbols, that the decisions stay the same when a reader steps back,
// and that no text hangs it, makes it read past the end, or costs more than its length.

#include "tokenizer/ConditionalFilter.h"
#include "tokenizer/ConditionExpression.h"
#include "tokenizer/DefinedSymbols.h"
#include "tokenizer/ParserMark.h"
#include "tokenizer/PasParser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

/// The significant tokens and the comments that come out of Text, joined with blanks.
std::string Filtered(const std::string& Text, TDefinedSymbols& Symbols)
{
    // Filter and parser must be given the same buffer, since the filter works on positions in the
    // parser's text. Text has to outlive both.
    TConditionalFilter Filter(Text.c_str(), Symbols);
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    Parser.FFilter = &Filter;
    std::string Result;
    for (Parser.Next(); Parser.Kind() != tokEndOfText; Parser.Next()) {
        const TTokenKind K = Parser.Kind();
        // A comment over several lines arrives in pieces. Leaving out the line breaks between them
        // joins the pieces with one blank, as if they were separate tokens.
        if (K == tokSpace || K == tokLineBreak || K == tokCommentLineBreak)
            continue;
        if (!Result.empty())
            Result += ' ';
        Result += Parser.GetText();
    }
    return Result;
}

std::string Filtered(const std::string& Text, const char* Defined)
{
    // Fresh symbols for each call keep a {$DEFINE} in one text from reaching the next.
    TDefinedSymbols Symbols;
    Symbols.DefineList(Defined);
    return Filtered(Text, Symbols);
}

// Defined is a list as DefineList takes it, such as "A B" or "CompilerVersion=35". Expected has
// the form Filtered returns: one blank between tokens, so "(TComponent)" is written "( TComponent
// )".
struct TFilterCase {
    const char* Name;
    const char* Defined;
    const char* Text;
    const char* Expected;
};

class ConditionalFilterTokens : public ::testing::TestWithParam<TFilterCase> {};

TEST_P(ConditionalFilterTokens, ComeOutOfTheBranchesTaken)
{
    const TFilterCase& C = GetParam();
    EXPECT_EQ(Filtered(C.Text, C.Defined), C.Expected);
}

// In NestingInsideSkippedTextIsTracked A is undefined, so the inner {$ELSE} and {$ENDIF} must be
// matched with the inner {$IFDEF B} although all of it is skipped. Taking them for the outer
// group's would let y or z through instead of giving "w v". In MacrosNamingEachOtherStop A becomes
// B, whose text is A again; that A is already being replaced and stays, so "A B" comes out
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConditionalFilterTokens,
    ::testing::Values(
        TFilterCase{"IfdefTaken", "A", "{$IFDEF A} x {$ELSE} y {$ENDIF} z", "x z"},
        TFilterCase{"IfdefNotTaken", "", "{$IFDEF A} x {$ELSE} y {$ENDIF} z", "y z"},
        TFilterCase{"IfndefInverts", "A", "{$IFNDEF A} x {$ELSE} y {$ENDIF}", "y"},
        TFilterCase{"WithoutElse", "", "a {$IFDEF A} x {$ENDIF} b", "a b"},
        TFilterCase{"DirectiveWordsAndNamesInAnyCase", "a", "{$ifdef A} x {$Else} y {$EndIf}", "x"},
        TFilterCase{"ParenStarDirectives", "", "(*$IFDEF A*) x (*$ELSE*) y (*$ENDIF*)", "y"},
        TFilterCase{"MultiLineDirective", "B", "{$IF defined(A)\r\n  or defined(B)} x {$ENDIF}", "x"},
        TFilterCase{"NestingInsideSkippedTextIsTracked", "B",
                    "{$IFDEF A} {$IFDEF B} x {$ELSE} y {$ENDIF} z {$ELSE} w {$ENDIF} v", "w v"},
        TFilterCase{"NestedTaken", "A B", "{$IFDEF A} {$IFDEF B} x {$ELSE} y {$ENDIF} z {$ELSE} w {$ENDIF}", "x z"},
        TFilterCase{"FirstElseIfThatHolds", "C",
                    "{$IF defined(A)} a {$ELSEIF defined(B)} b {$ELSEIF defined(C)} c {$ELSE} d {$IFEND}", "c"},
        TFilterCase{"ElseAfterElseIfsThatFail", "", "{$IF defined(A)} a {$ELSEIF defined(B)} b {$ELSE} d {$ENDIF}",
                    "d"},
        TFilterCase{"TakenBranchEndsTheGroup", "A B", "{$IF defined(A)} a {$ELSEIF defined(B)} b {$ELSE} d {$ENDIF} e",
                    "a e"},
        TFilterCase{"OtherExpressionsCountAsTrue", "",
                    "{$IF FPC_FULLVERSION >= 30200} a {$ELSE} b {$ENDIF} {$IF declared(X)} c {$ENDIF}", "a c"},
        TFilterCase{"IfoptCountsAsTrue", "", "{$IFOPT R+} a {$ELSE} b {$ENDIF}", "a"},
        TFilterCase{"DefineCountsFromThereOn", "", "{$IFDEF X} a {$ENDIF} {$DEFINE X} {$IFDEF X} b {$ENDIF}", "b"},
        TFilterCase{"DefineWithValue", "", "{$DEFINE X:=3} {$IFDEF X} a {$ENDIF}", "a"},
        TFilterCase{"UndefRemoves", "X", "{$UNDEF X} {$IFDEF X} a {$ELSE} b {$ENDIF}", "b"},
        TFilterCase{"DefineInTextLeftOutCountsNot", "", "{$IFDEF A} {$DEFINE X} {$ENDIF} {$IFDEF X} a {$ENDIF}", ""},
        TFilterCase{"DirectivesOneAfterAnother", "A B", "{$IFDEF A}{$IFDEF B}x{$ENDIF}{$ENDIF}y", "x y"},
        // What the scanner reads as a string or as another comment is no directive.
        TFilterCase{"EndifInAStringLeftOut", "", "{$IFDEF A} s := '{$ENDIF}'; {$ELSE} b {$ENDIF}", "b"},
        TFilterCase{"EndifInAParenCommentLeftOut", "", "{$IFDEF A} (* {$ENDIF} *) a {$ENDIF} b", "b"},
        TFilterCase{"EndifInASlashCommentLeftOut", "", "{$IFDEF A} // {$ENDIF}\r\n a {$ENDIF} b", "b"},
        TFilterCase{"LaterLineOfACommentIsNoDirective", "", "{ note\r\n{$IFDEF A} still the note }\r\nx",
                    "{ note {$IFDEF A} still the note } x"},
        TFilterCase{"OtherDirectivesStayComments", "", "{$mode objfpc} {$I defs.inc} {$H+} x",
                    "{$mode objfpc} {$I defs.inc} {$H+} x"},
        TFilterCase{"SimilarWordsAreOtherDirectives", "", "{$IFDEFINED A} {$ELSEX} x", "{$IFDEFINED A} {$ELSEX} x"},
        TFilterCase{"StrayElseAndEndifArePassedOver", "", "a {$ELSE} b {$ENDIF} c {$ELSEIF defined(X)} d", "a b c d"},
        // A branch left out whose group is never closed is read, so nothing vanishes.
        TFilterCase{"IfNeverClosedIsRead", "", "a {$IFDEF A} b c", "a b c"},
        TFilterCase{"ElseNeverClosedIsRead", "A", "{$IFDEF A} a {$ELSE} b", "a b"},
        TFilterCase{"BranchAfterALeftOutOneIsTakenThoughNeverClosed", "", "{$IFDEF A} a {$ELSE} b", "b"},
        TFilterCase{"InnerGroupClosedOuterNot", "", "{$IFDEF A} a {$IFDEF B} b {$ENDIF} c", "a c"},
        TFilterCase{"DirectiveCutOffByTheEndIsAComment", "", "a {$IFDEF A b", "a {$IFDEF A b"},
        TFilterCase{"IfdefWithoutNameCountsAsTrue", "", "{$IFDEF} a {$ELSE} b {$ENDIF}", "a"},
        TFilterCase{"EmptyText", "", "", ""},
        TFilterCase{"IfWithAValue", "CompilerVersion=35", "{$IF CompilerVersion >= 35.0} new {$ELSE} old {$IFEND}",
                    "new"},
        TFilterCase{"ElseIfWithAValue", "CompilerVersion=30",
                    "{$IF CompilerVersion >= 35} a {$ELSEIF CompilerVersion >= 30} b {$ELSE} c {$ENDIF}", "b"},
        TFilterCase{"DefineGivesAValue", "", "{$DEFINE V := 3} {$IF V > 2} a {$ELSE} b {$ENDIF}", "a"},
        TFilterCase{"UnknownComparisonIsTakenAsTrue", "", "{$IF CompilerVersion < 20} old {$ELSE} new {$ENDIF}", "old"},
        TFilterCase{"MacroReplacesAWord", "",
                    "{$MACRO ON}{$DEFINE TProcessnamemacro:=TProcess} TProcessnamemacro = Class (TComponent)",
                    "{$MACRO ON} TProcess = Class ( TComponent )"},
        TFilterCase{"MacroNeedsMacrosOn", "", "{$DEFINE M:=X} M", "M"},
        TFilterCase{"ModeMacPasTurnsMacrosOn", "", "{$mode macpas}{$define M := X} M", "{$mode macpas} X"},
        TFilterCase{"MacroOffStopsAndOnResumes", "", "{$macro on}{$define M:=X} M {$macro off} M {$macro +} M",
                    "{$macro on} X {$macro off} M {$macro +} X"},
        TFilterCase{"UndefEndsAMacro", "", "{$macro on}{$define M:=X} M {$undef M} M", "{$macro on} X M"},
        TFilterCase{"MacroDefinedLaterCountsFromThereOn", "", "{$macro on} M {$define M:=X} M", "{$macro on} M X"},
        TFilterCase{"MacroOfSeveralTokens", "", "{$macro on}{$define L:=cdecl; external 'clib'} procedure P; L;",
                    "{$macro on} procedure P ; cdecl ; external 'clib' ;"},
        TFilterCase{"EmptyMacro", "", "{$macro on}{$define Rsc:=} a Rsc b RscRsc", "{$macro on} a b RscRsc"},
        TFilterCase{"MacroInAMacro", "", "{$macro on}{$define A:=B+1}{$define B:=C}A", "{$macro on} C + 1"},
        TFilterCase{"MacroOfItselfStops", "", "{$macro on}{$define A:=A+1} A", "{$macro on} A + 1"},
        TFilterCase{"MacrosNamingEachOtherStop", "", "{$macro on}{$define A:=B}{$define B:=A} A B", "{$macro on} A B"},
        TFilterCase{"MacrosInStringsAndCommentsStay", "", "{$macro on}{$define M:=X} 'M' (* M *) // M\r\n M",
                    "{$macro on} 'M' (* M *) // M X"},
        TFilterCase{"StringsAndNumbersInAMacroTextStay", "",
                    "{$macro on}{$define N:=X}{$define F:=Y}{$define E5:=Z}{$define M:='N' N $1F 1E5 #13} M $1F 1E5",
                    "{$macro on} 'N' X $1F 1E5 #13 $1F 1E5"},
        TFilterCase{"MacroNamesInAnyCase", "", "{$macro on}{$define m:=X} M", "{$macro on} X"},
        TFilterCase{"PartOfAWordIsNoMacro", "", "{$macro on}{$define M:=X} MM aM M1 &M", "{$macro on} MM aM M1 & X"},
        TFilterCase{"KeywordAsAMacro", "", "{$macro on}{$define resourcestring:=const} resourcestring",
                    "{$macro on} const"},
        TFilterCase{"DirectiveInAMacroTextIsAComment", "", "{$macro on}{$define M:=(*$IFDEF Z*) x} M y",
                    "{$macro on} (*$IFDEF Z*) x y"},
        TFilterCase{"CommentOpenedInAMacroTextEndsWithIt", "", "{$macro on}{$define M:=x (* c} M y",
                    "{$macro on} x (* c y"},
        TFilterCase{"MacroInTextLeftOutIsNoMacro", "", "{$macro on}{$IFDEF Z}{$define M:=X}{$ENDIF} M",
                    "{$macro on} M"},
        TFilterCase{"MacrosNestSixteenDeep", "",
                    [] {
                        // The case keeps just the pointer, so the string must be static to outlive
                        // the lambda.
                        static std::string Text = "{$macro on}";
                        // Each name stands for the next one, A1 for A2 up to A20 for A21.
                        // Replacement stops after 16 steps, and 1 + 16 gives the expected A17. The
                        // chain is longer than the limit, so its own end cannot be what stops it.
                        for (int I = 1; I <= 20; ++I)
                            Text += "{$define A" + std::to_string(I) + ":=A" + std::to_string(I + 1) + "}";
                        Text += " A1";
                        return Text.c_str();
                    }(),
                    "{$macro on} A17"}),
    [](const ::testing::TestParamInfo<TFilterCase>& I) { return std::string(I.param.Name); });

// Expression is a std::string because some rows build theirs at run time, and a pointer into a
// temporary would dangle.
struct TConditionCase {
    const char* Name;
    std::string Expression;
    bool Expected;
};

class ConditionExpressionValue : public ::testing::TestWithParam<TConditionCase> {};

// EvaluateCondition answers plain true or false, and what it cannot decide counts as true. That is
// why the garbled rows expect true even where the readable part, defined(B), is false.
TEST_P(ConditionExpressionValue, WithADefinedAndBUndefined)
{
    TDefinedSymbols Symbols;
    Symbols.Define("A");
    EXPECT_EQ(EvaluateCondition(GetParam().Expression, Symbols), GetParam().Expected);
}

// AndBindsCloserThanOr reads as A or (B and B), which is true; grouped from the left it would be
// (A or B) and B, which is false. The Parentheses row forces that second grouping and expects
// false.
INSTANTIATE_TEST_SUITE_P(
    Expressions, ConditionExpressionValue,
    ::testing::Values(
        TConditionCase{"Defined", "defined(A)", true}, TConditionCase{"NotDefined", "defined(B)", false},
        TConditionCase{"Undefined", "undefined(B)", true}, TConditionCase{"UndefinedOfDefined", "UNDEFINED(a)", false},
        TConditionCase{"Not", "not defined(A)", false}, TConditionCase{"NotNot", "NOT not defined(A)", true},
        TConditionCase{"And", "defined(A) and defined(B)", false},
        TConditionCase{"Or", "defined(B) or defined(A)", true},
        TConditionCase{"AndBindsCloserThanOr", "defined(A) or defined(B) and defined(B)", true},
        TConditionCase{"Parentheses", "(defined(A) or defined(B)) and defined(B)", false},
        TConditionCase{"OtherOperandIsTrue", "defined(B) or (FPC_FULLVERSION >= 30200)", true},
        TConditionCase{"OtherOperandWithinAnd", "defined(B) and declared(X)", false},
        // X has no value, so neither has the comparison nor its negation.
        TConditionCase{"NotOfOtherOperand", "not (X > 1)", true},
        TConditionCase{"StringHoldingABracket", "defined(B) or (S = ')')", true},
        TConditionCase{"DefinedWithoutBrackets", "defined A", true},
        // Garbled: the whole counts as true.
        TConditionCase{"MissingBracket", "(defined(B)", true}, TConditionCase{"MissingOperand", "defined(B) and", true},
        TConditionCase{"TrailingText", "defined(B) defined(B)", true}, TConditionCase{"Empty", "", true},
        // Too deep to follow: counts as true rather than running out of stack.
        TConditionCase{"DeepBrackets", std::string(5000, '(') + "defined(B)" + std::string(5000, ')'), true},
        TConditionCase{"ManyNots",
                       [] {
                           // The number of negations is even, so working them all out would give
                           // the value of defined(B), which is false. Expecting true therefore
                           // shows that the depth limit ended the evaluation.
                           std::string Nots;
                           for (int I = 0; I < 100000; ++I)
                               Nots += "not ";
                           return Nots + "defined(B)";
                       }(),
                       true}),
    [](const ::testing::TestParamInfo<TConditionCase>& I) { return std::string(I.param.Name); });

// The three answers of ConditionValue; Untold stands for an empty optional. EvaluateCondition
// hides this third case by turning it into true.
enum TTold { No, Yes, Untold };

struct TValueCase {
    const char* Name;
    std::string Expression;
    TTold Expected;
};

class ConditionValueOfValues : public ::testing::TestWithParam<TValueCase> {};

TEST_P(ConditionValueOfValues, WithTheValuesOfTheCommandLine)
{
    TDefinedSymbols Symbols;
    // Values are kept as text and worked out when a condition uses them: Chain comes to 35 + 1 =
    // 36, while Self leads back to itself and has no value. Big is 2^53 - 1, so Big + 1 leaves the
    // range in which a double holds each whole number exactly. SizeOf(Pointer) is one name here,
    // brackets included.
    Symbols.DefineList("A, CompilerVersion=35 RTLVersion = 35.0, FPC_FULLVERSION=30202, SizeOf(Pointer)=8, Half=0.5, "
                       "Hex=$1F, Empty=, Self=Self+1, Chain=CompilerVersion+1, Big=9007199254740991");
    Symbols.DefineOption("ONE=1");
    const std::optional<bool> Value = ConditionValue(GetParam().Expression, Symbols);
    // The empty case has to be tested first, since reading an empty optional is undefined.
    const TTold Told = !Value ? Untold : *Value ? Yes : No;
    EXPECT_EQ(Told, GetParam().Expected);
}

// Arithmetic traces as 30202 div 10000 = 3, times 100 = 300; 30202 mod 10000 = 202, div 100 = 2;
// the sum is 302. An unknown side leaves "and" or "or" undecided unless the other side settles it:
// false and unknown is No, true or unknown is Yes, but true and unknown is Untold. Division by
// zero and a real operand of div give no value instead of an error.
INSTANTIATE_TEST_SUITE_P(
    Expressions, ConditionValueOfValues,
    ::testing::Values(
        TValueCase{"GreaterEqual", "CompilerVersion >= 35", Yes}, TValueCase{"Greater", "CompilerVersion > 35", No},
        TValueCase{"Less", "CompilerVersion < 36", Yes}, TValueCase{"LessEqual", "CompilerVersion <= 34", No},
        TValueCase{"Equal", "CompilerVersion = 35", Yes}, TValueCase{"NotEqual", "CompilerVersion <> 35", No},
        TValueCase{"WholeAndRealAreOneNumber", "CompilerVersion >= 35.0", Yes},
        TValueCase{"RealValue", "RTLVersion < 35.5", Yes}, TValueCase{"RealFraction", "Half * 2 = 1", Yes},
        TValueCase{"ExponentAndHex", "1.5E2 = 150", Yes}, TValueCase{"HexValue", "Hex = 31", Yes},
        TValueCase{"NamesInAnyCase", "compilerversion = 35", Yes},
        TValueCase{"Arithmetic", "FPC_FULLVERSION div 10000 * 100 + FPC_FULLVERSION mod 10000 div 100 = 302", Yes},
        TValueCase{"PlusBeforeComparison", "CompilerVersion + 1 > 35", Yes},
        TValueCase{"UnaryMinusAndParentheses", "-(2 - 5) = 3", Yes}, TValueCase{"Division", "7 / 2 = 3.5", Yes},
        TValueCase{"DivAndModCutTowardZero", "(-7 div 2 = -3) and (-7 mod 2 = -1)", Yes},
        TValueCase{"DivisionByZeroIsUntold", "1 div 0 = 0", Untold},
        TValueCase{"DivOfARealIsUntold", "Half div 1 = 0", Untold},
        TValueCase{"BeyondExactNumbersIsUntold", "Big + 1 > 0", Untold},
        TValueCase{"SizeOfAGivenName", "SizeOf(Pointer) = 8", Yes},
        TValueCase{"SizeOfAnotherName", "SizeOf(Integer) = 4", Untold},
        TValueCase{"ValueReadThroughAnotherName", "Chain = 36", Yes},
        TValueCase{"ValueOfItselfIsUntold", "Self > 0", Untold}, TValueCase{"EmptyValueIsUntold", "Empty = 0", Untold},
        TValueCase{"OptionWithValue", "ONE = 1", Yes}, TValueCase{"UnknownNameInAComparison", "Unknown >= 1", Untold},
        TValueCase{"AndToldByItsFalseSide", "defined(B) and (Unknown >= 1)", No},
        TValueCase{"AndWithItsTrueSideUntold", "defined(A) and (Unknown >= 1)", Untold},
        TValueCase{"OrToldByItsTrueSide", "(Unknown >= 1) or defined(A)", Yes},
        TValueCase{"NotOfUntoldIsUntold", "not (Unknown >= 1)", Untold},
        TValueCase{"Xor", "defined(A) xor (CompilerVersion = 35)", No},
        TValueCase{"TrueAndFalse", "TRUE and not False", Yes}, TValueCase{"TruthsCompare", "False < True", Yes},
        TValueCase{"ValuedNameIsDefined", "defined(CompilerVersion) and not undefined(FPC_FULLVERSION)", Yes},
        TValueCase{"DeclaredOfAValuedName", "declared(CompilerVersion)", Yes},
        TValueCase{"DeclaredOfAnotherName", "declared(TBytes)", Untold},
        // Pascal's precedence: "and" binds closer than ">=", so this compares 35 and a truth.
        TValueCase{"ComparisonNeedsParentheses", "CompilerVersion >= 35 and defined(A)", Untold},
        TValueCase{"NumberIsNoTruth", "CompilerVersion", Untold}, TValueCase{"ZeroAndOneAreTruths", "0", No},
        TValueCase{"OneAndNotZero", "1 and not 0", Yes},
        TValueCase{"OtherNumberInAndIsUntold", "defined(B) and 2", Untold},
        TValueCase{"NumberAndTruthDoNotCompare", "defined(A) = 1", Untold},
        TValueCase{"StringIsUntold", "FPC_TARGET = 'linux'", Untold},
        TValueCase{"OtherFunctionIsUntold", "High(Integer) > 0", Untold},
        TValueCase{"CHexIsNoNumber", "0x1F = 31", Untold},
        TValueCase{"MissingOperandIsUntold", "CompilerVersion >=", Untold},
        TValueCase{"ComparisonsDoNotChain", "1 < 2 < 3", Untold}),
    [](const ::testing::TestParamInfo<TValueCase>& I) { return std::string(I.param.Name); });

// A hostile chain of values that name each other many times over ends without a value
// instead of taking the power of its length.
TEST(ConditionExpression, ValuesNamingEachOtherEndQuickly)
{
    TDefinedSymbols Symbols;
    // V0 is the sum of 50 times V1, V1 the sum of 50 times V2, and so on to V19, which names the
    // undefined V20. Following each mention separately would take about 50 to the power of 20
    // steps.
    for (int I = 0; I < 20; ++I) {
        std::string Value;
        for (int J = 0; J < 50; ++J)
            Value += (J ? "+V" : "V") + std::to_string(I + 1);
        Symbols.DefineValue("V" + std::to_string(I), Value, false);
    }
    // A steady clock is not moved by changes of the system time, so the limit measures elapsed
    // time alone.
    const auto Start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ConditionValue("V0 > 0", Symbols).has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - Start, std::chrono::seconds(1));
}

TEST(DefinedSymbols, ListsAndOptionsGiveNamesAndValues)
{
    TDefinedSymbols Symbols;
    // The list mixes what must be tolerated: a leading blank, blanks around "=", a doubled blank,
    // an empty entry between commas, a name with an empty value, and a value without a name.
    // Neither 35 nor 7 may end up as a name of its own.
    Symbols.DefineList(" DEBUG,CompilerVersion = 35  FPC_FULLVERSION=30202,,X=, =7");
    Symbols.DefineOption("RTLVERSION=35.0");
    Symbols.DefineOption("PLAIN");
    for (const char* Name : {"DEBUG", "COMPILERVERSION", "fpc_fullversion", "X", "RTLVersion", "PLAIN"})
        EXPECT_TRUE(Symbols.IsDefined(Name)) << Name;
    EXPECT_FALSE(Symbols.IsDefined("35"));
    EXPECT_FALSE(Symbols.IsDefined("7"));
    // ASSERT ends the test here on failure, because the next line would dereference the null
    // pointer.
    ASSERT_NE(Symbols.Value("CompilerVersion"), nullptr);
    EXPECT_EQ(*Symbols.Value("CompilerVersion"), "35");
    EXPECT_EQ(*Symbols.Value("FPC_FULLVERSION"), "30202");
    // X= gives an empty value, which differs from no value at all: DEBUG, listed without "=",
    // answers null below.
    EXPECT_EQ(*Symbols.Value("X"), "");
    EXPECT_EQ(*Symbols.Value("RTLVERSION"), "35.0");
    EXPECT_EQ(Symbols.Value("DEBUG"), nullptr);
    // Values of options are no macros; {$DEFINE X:=text} gives both.
    EXPECT_EQ(Symbols.Macro("CompilerVersion"), nullptr);
    // The true argument also makes the text a macro, which the values given by options above are
    // not.
    Symbols.DefineValue("M", "TProcess", true);
    EXPECT_TRUE(Symbols.IsDefined("m"));
    EXPECT_EQ(*Symbols.Macro("m"), "TProcess");
    // Undefining has to drop all three together, the name, its macro and its value; a leftover
    // macro would go on replacing words.
    Symbols.Undefine("M");
    EXPECT_FALSE(Symbols.IsDefined("M"));
    EXPECT_EQ(Symbols.Macro("M"), nullptr);
    EXPECT_EQ(Symbols.Value("M"), nullptr);
}

TEST(ConditionalFilter, SkippedTextLeavesTheBracketCountersAlone)
{
    // The round brackets outside the branch cancel out. Counting the skipped ones as well would
    // leave FRoundCount at 3, and FSquareCount would not be 0 either.
    const std::string Text = "( {$IFDEF A} ((( ]] {$ENDIF} )";
    TDefinedSymbols Symbols;
    TConditionalFilter Filter(Text.c_str(), Symbols);
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    Parser.FFilter = &Filter;
    while (Parser.Kind() != tokEndOfText)
        Parser.Next();
    EXPECT_EQ(Parser.FRoundCount, 0);
    EXPECT_EQ(Parser.FSquareCount, 0);
}

// {$UNDEF} in the branch taken would turn the decision round if it were made again.
TEST(ConditionalFilter, SteppingBackReplaysEveryDecision)
{
    // A is defined at first, so x is read and A is undefined on the way; the second group then
    // takes w. Deciding anew on the second pass, with A now undefined, would give "yw" instead of
    // "xw".
    const std::string Text = "{$IFDEF A}{$UNDEF A} x {$ELSE} y {$ENDIF} {$IFDEF A} z {$ELSE} w {$ENDIF}";
    TDefinedSymbols Symbols;
    Symbols.Define("A");
    TConditionalFilter Filter(Text.c_str(), Symbols);
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    Parser.FFilter = &Filter;
    // Reads from wherever the parser stands to the end, so the caller sets the position before
    // each call.
    auto Significant = [&] {
        std::string Seen;
        for (Parser.NextNonJunk(); Parser.Kind() != tokEndOfText; Parser.NextNonJunk())
            Seen += Parser.GetText();
        return Seen;
    };
    EXPECT_EQ(Significant(), "xw");
    // Position -1 puts the parser before the first character, so the next token read is the first
    // again.
    Parser.SetRunPos(-1);
    EXPECT_EQ(Significant(), "xw");

    Parser.SetRunPos(-1);
    // Taken before a token is read, so restoring it replays the whole text.
    const TParserMark Start(Parser);
    // The look ahead has to pass the first {$IFDEF} and the {$UNDEF} to reach x. It must not move
    // the parser: the NextNonJunk that follows still delivers x.
    EXPECT_EQ(PeekSignificant(Parser), tokIdentifier);
    Parser.NextNonJunk();
    EXPECT_EQ(Parser.GetText(), "x");
    Start.Restore(Parser);
    EXPECT_EQ(Significant(), "xw");
    // Replaying neither repeats nor reverses the effect of {$UNDEF} on the symbols.
    EXPECT_FALSE(Symbols.IsDefined("A"));
}

// Readers go back with marks and positions inside and around a macro's text; each must
// replay the tokens first read, and a word seen again after its macro is undefined keeps
// its first reading.
TEST(ConditionalFilter, SteppingBackReplaysEveryMacro)
{
    // The text covers a macro of one token, one of several tokens and one of none. The last word
    // comes after the {$undef} of its macro and so stays as written.
    const std::string Text =
        "{$macro on}{$define Empty:=}{$define Lib:=cdecl; external 'c'}"
        "{$define TProcessnamemacro:=TProcess}\r\n"
        "TProcessnamemacro = class procedure P; Lib; Empty end;{$undef TProcessnamemacro}{$undef Lib} "
        "TProcessnamemacro";
    TDefinedSymbols Symbols;
    TConditionalFilter Filter(Text.c_str(), Symbols);
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    Parser.FFilter = &Filter;
    std::vector<TParserMark> Marks;
    std::vector<std::string> Tokens;
    for (Parser.NextNonJunk(); Parser.Kind() != tokEndOfText; Parser.NextNonJunk()) {
        // The mark is taken after the token is read, so Marks[I] belongs to Tokens[I], and
        // restoring it makes that token current again.
        Marks.emplace_back(Parser);
        Tokens.push_back(Parser.GetText());
    }
    // "Lib;" yields five tokens: cdecl, ";", external and 'c' from the macro, then the ";" of the
    // text itself. Empty yields none, so end follows directly.
    const std::vector<std::string> Expected = {"TProcess", "=",     "class", "procedure",        "P",
                                               ";",        "cdecl", ";",     "external",         "'c'",
                                               ";",        "end",   ";",     "TProcessnamemacro"};
    EXPECT_EQ(Tokens, Expected);
    for (size_t I = 0; I < Marks.size(); ++I) {
        Marks[I].Restore(Parser);
        std::vector<std::string> Rest{Parser.GetText()};
        for (Parser.NextNonJunk(); Parser.Kind() != tokEndOfText; Parser.NextNonJunk())
            Rest.push_back(Parser.GetText());
        EXPECT_EQ(Rest, std::vector<std::string>(Expected.begin() + static_cast<std::ptrdiff_t>(I), Expected.end()))
            << "from token " << I;
        // Stepping back one character before a token and reading on finds it again (a word
        // of one letter before it would be that character).
        Marks[I].Restore(Parser);
        Parser.SetRunPos(Parser.FToken.FStart - 1);
        // The position may have landed on the token before the wanted one. That token ends at or
        // before the start of the marked one, and then one more step reaches it.
        if (Parser.FToken.FStart + Parser.FToken.FLength <= Marks[I].Token.FStart)
            Parser.NextNonJunk();
        EXPECT_EQ(Parser.GetText(), Expected[I]) << "stepping back before token " << I;
    }
    // After all the jumps a full pass from the start must still give the first reading.
    Parser.SetRunPos(-1);
    std::vector<std::string> Again;
    for (Parser.NextNonJunk(); Parser.Kind() != tokEndOfText; Parser.NextNonJunk())
        Again.push_back(Parser.GetText());
    EXPECT_EQ(Again, Expected);
}

// A macro that a unit defines counts in its include files, and the reverse.
TEST(ConditionalFilter, MacrosCountAcrossTheFilesOfAUnit)
{
    // The symbols are the one thing the three texts share; each Read makes its own filter and
    // parser, as separate files of a unit would have.
    TDefinedSymbols Symbols;
    auto Read = [&](const std::string& Text) {
        TConditionalFilter Filter(Text.c_str(), Symbols);
        TmPasParser Parser;
        Parser.SetText(Text.c_str());
        Parser.FFilter = &Filter;
        std::string Seen;
        for (Parser.NextNonJunk(); Parser.Kind() != tokEndOfText; Parser.NextNonJunk())
            Seen += Parser.GetText() + " ";
        return Seen;
    };
    EXPECT_EQ(Read("{$macro on}{$define TProcessnamemacro:=TProcess} A"), "A ");
    // This text does not turn macros on itself. The replacement shows that both the switch and the
    // definition from the text before were kept in Symbols. The B defined here is then used by the
    // third text.
    EXPECT_EQ(Read("TProcessnamemacro = class {$define B:=C}"), "TProcess = class ");
    EXPECT_EQ(Read("B"), "C ");
}

// A reader may look past an include directive before it reads the include file; a macro
// that the file defines still counts in the words after the directive.
TEST(ConditionalFilter, MacrosOfAnIncludeFileCountAfterALookPastIt)
{
    const std::string Text = "{$macro on} A {$I defs.inc} TProcessnamemacro = class";
    TDefinedSymbols Symbols;
    TConditionalFilter Filter(Text.c_str(), Symbols);
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    Parser.FFilter = &Filter;
    Parser.NextNonJunk();
    EXPECT_EQ(Parser.GetText(), "A");
    // Marks the place just before the include directive, to which the reader returns after looking
    // ahead.
    const TParserMark AtA(Parser);
    std::string Ahead;
    for (Parser.NextNonJunk(); Parser.Kind() != tokEndOfText; Parser.NextNonJunk())
        Ahead += Parser.GetText() + " ";
    // The look ahead finds the word unreplaced, because its macro is not defined yet.
    EXPECT_EQ(Ahead, "TProcessnamemacro = class ");
    AtA.Restore(Parser);
    const std::string Include = "{$define TProcessnamemacro:=TProcess}";
    // It shares Symbols with the outer filter, which is how the macro reaches the outer text.
    TConditionalFilter IncludeFilter(Include.c_str(), Symbols);
    TmPasParser IncludeParser;
    IncludeParser.SetText(Include.c_str());
    IncludeParser.FFilter = &IncludeFilter;
    // Definitions take effect as the tokens are read, so the include file has to be read to its
    // end before the outer parser goes on.
    while (IncludeParser.Kind() != tokEndOfText)
        IncludeParser.Next();
    std::string Read;
    // The same words are read a second time, now with the macro defined. The first, unreplaced
    // reading must not be held on to here, whereas a replacement once made is kept even after an
    // {$undef}.
    for (Parser.NextNonJunk(); Parser.Kind() != tokEndOfText; Parser.NextNonJunk())
        Read += Parser.GetText() + " ";
    EXPECT_EQ(Read, "TProcess = class ");
}

// An expression without a value is heard of once, with its line as the messages count
// lines (LF, CR LF and a lone CR each end one) and its blanks made single.
TEST(ConditionalFilter, ExpressionsWithoutAValueAreReportedOnceWithTheirLine)
{
    const std::string Text =
        "a\r\n{$IF X > 1} b {$ENDIF}\n{$IF defined(A)} c {$ENDIF}\r"
        "{$IFDEF Z} {$IF Q} {$ENDIF} {$ELSEIF Y\r\n   =  2} d {$ENDIF} {$IF CompilerVersion >= 35} e {$ENDIF}";
    TDefinedSymbols Symbols;
    // The last condition can be worked out with this value, and {$IF defined(A)} with the symbol
    // below, so neither is reported.
    Symbols.DefineOption("COMPILERVERSION=35");
    Symbols.Define("A");
    std::vector<std::string> Heard;
    Symbols.FOnUnknownCondition = [&](const char* In, int32_t Line, std::string_view Expression) {
        // Compares pointers, not contents: the callback must receive the very buffer the filter
        // was given.
        EXPECT_EQ(In, Text.c_str());
        Heard.push_back(std::to_string(Line) + ": " + std::string(Expression));
    };
    TConditionalFilter Filter(Text.c_str(), Symbols);
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    Parser.FFilter = &Filter;
    // The second pass goes over the same conditions again. Heard still holds two entries
    // afterwards, so a replayed decision is not reported anew.
    for (int Pass = 0; Pass < 2; ++Pass) {
        std::string Seen;
        for (Parser.NextNonJunk(); Parser.Kind() != tokEndOfText; Parser.NextNonJunk())
            Seen += Parser.GetText();
        // The undecided conditions count as true, so b and d are read along with a, c and e.
        EXPECT_EQ(Seen, "abcde");
        Parser.SetRunPos(-1);
    }
    // The {$IF Q} in the text left out is never decided.
    EXPECT_EQ(Heard, (std::vector<std::string>{"2: X > 1", "4: Y = 2"}));
}

/// The directives as the tokenizer meets them, token by token from From: what the scan of
/// FindConditionalDirectives must find without the tokens.
std::vector<TPlacedDirective> DirectivesByTokens(const std::string& Text, int32_t From)
{
    std::vector<TPlacedDirective> Found;
    TmPasParser Scanner;
    // No filter is attached, so directives in branches that would be left out are met as well.
    Scanner.SetText(Text.c_str());
    Scanner.FRunPos = From;
    for (;;) {
        // Must be noted before Next: inside a comment of several lines the next token is a later
        // piece of it, and a directive-like text at its start does not count.
        const bool NewToken = Scanner.FCommentState == csNoComment;
        Scanner.Next();
        const TTokenKind Kind = Scanner.Kind();
        if (Kind == tokEndOfText)
            break;
        if (!NewToken || (Kind != tokBraceComment && Kind != tokParenComment))
            continue;
        const TCompilerDirective D = ReadConditionalDirective(Text.c_str(), Scanner.FToken.FStart);
        if (D.Kind == TDirectiveKind::None)
            continue;
        Found.push_back({Scanner.FToken.FStart, D});
        // A directive may run over several lines, while the token covers just its first piece.
        // Moving to the directive's end and clearing the comment state keeps the remaining pieces
        // from being read as comment text.
        Scanner.FRunPos = D.End;
        Scanner.FCommentState = csNoComment;
    }
    return Found;
}

std::string Described(const std::vector<TPlacedDirective>& Found)
{
    // Writes each find as position:kind:argument start-argument end-end, so a failed comparison
    // prints readable numbers and a single string comparison covers all fields.
    std::string Text;
    for (const TPlacedDirective& P : Found)
        Text += std::to_string(P.Pos) + ":" + std::to_string(static_cast<int>(P.Directive.Kind)) + ":" +
                std::to_string(P.Directive.ArgStart) + "-" + std::to_string(P.Directive.ArgEnd) + "-" +
                std::to_string(P.Directive.End) + " ";
    return Text;
}

TEST(ConditionalFilter, DirectivesAreFoundWhereTheTokenizerMeetsThem)
{
    // No expected positions are written out. Each text goes through both the direct scan and the
    // tokenizer, and the two must agree on places, kinds and argument ranges.
    const std::vector<std::string> Texts = {
        "{$IFDEF A} x {$ELSE} y {$ENDIF}",
        "'{$IFDEF A}' {$IFDEF B}",
        "// {$IFDEF A}\r\n{$IFDEF B}",
        "{ {$IFDEF A} } {$IFDEF B}",
        "(* {$IFDEF A} *) (*$IFDEF B*) (*) {$IFDEF C}",
        "(**) (***) (**$IFDEF A*) (*$IFDEF B**)",
        // A bare LF in a comment's first piece moves the piece's start.
        "{\n{$IFDEF A} x} {$ENDIF}",
        "{ a\n(*$IFDEF A*) b } {$ENDIF}",
        "(*\n{$IFDEF A} *) {$ENDIF}",
        "{\n\r\n{$IFDEF A}} {$ENDIF}",
        "'''{$IFDEF A}' {$IFDEF B}",
        "'it''s' {$IFDEF A} 'cut\r\n{$IFDEF B}",
        "#39{$IFDEF A} $FF{$ELSE} 1.(*$ENDIF*)",
        "{$IFDEF A",
        "(*$IFDEF A",
        "{$IFDEFINED A} {$IF2} {$I+} {$IFOPT R+}",
    };
    for (const std::string& Text : Texts)
        EXPECT_EQ(Described(FindConditionalDirectives(Text.c_str(), 0)), Described(DirectivesByTokens(Text, 0)))
            << Text;

    // Texts put together from the pieces that open, close and cut comments and strings.
    const char* const Pieces[] = {
        "{",   "}",  "(*",         "*)",      "*",        "(",         ")",           "(.",     ".)", "//",
        "/",   "'",  "''",         "'''",     "\r\n",     "\n",        "\r",          " ",      "x",  "1.",
        "#39", "$F", "{$IFDEF A}", "{$ELSE}", "{$ENDIF}", "(*$IF B*)", "{$DEFINE C}", "{$I x}", "{$"};
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937 Random(20240611);
    for (int N = 0; N < 20000; ++N) {
        std::string Text;
        // Between 1 and 30 pieces.
        const int Count = 1 + static_cast<int>(Random() % 30);
        for (int I = 0; I < Count; ++I)
            Text += Pieces[Random() % (sizeof(Pieces) / sizeof(Pieces[0]))];
        // From ranges from 0 to the text's length inclusive, so a scan may begin inside a comment,
        // a string or a directive, or at the very end. Both ways must then read the remainder
        // alike.
        const int32_t From = static_cast<int32_t>(Random() % (Text.size() + 1));
        // ASSERT stops at the first mismatch, so a single fault does not print thousands of random
        // texts.
        ASSERT_EQ(Described(FindConditionalDirectives(Text.c_str(), From)), Described(DirectivesByTokens(Text, From)))
            << "from " << From << " in " << Text;
    }
}

// Each of these would take minutes if a directive scanned the rest of the text again.
TEST(ConditionalFilter, CostGrowsWithTheTextOnly)
{
    const int Count = 100000;
    std::string Unclosed;
    // One group with 100000 further branches. It is left open here, and the {$ENDIF} is added
    // below where a closed group is wanted.
    std::string Branches = "{$IF defined(A)} a ";
    std::string Closed;
    for (int I = 0; I < Count; ++I) {
        Unclosed += "{$IFDEF A} x\r\n";
        Branches += "{$ELSEIF defined(B)} b\r\n";
        Closed += "{$IFDEF A} x {$ELSE} y {$ENDIF}\r\n";
    }
    const auto Start = std::chrono::steady_clock::now();
    // Sizes only: a failure should not print a text of a million characters.
    EXPECT_EQ(Filtered(Unclosed, "").size(), 2u * Count - 1);
    // The group is never closed, so what follows the branch taken is read too.
    EXPECT_EQ(Filtered(Branches, "A").size(), 2u * (Count + 1) - 1);
    // Once the group is closed, just the branch taken remains: the single a when A is defined, or
    // below the first b when B is, although all the later conditions hold as well.
    EXPECT_EQ(Filtered(Branches + "{$ENDIF}", "A").size(), 1u);
    EXPECT_EQ(Filtered(Branches + "{$ENDIF}", "B").size(), 1u);
    // Each group gives its y, so the length is again 2 * 100000 - 1.
    EXPECT_EQ(Filtered(Closed, "").size(), 2u * Count - 1);
    const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    // The limit covers all five readings together and is wide enough for slow machines, while a
    // cost growing with the square of the length would exceed it.
    EXPECT_LT(Seconds, 20.0);
}

} // namespace
