/*
 * Runs comment bodies through the documentation parser and compares the result, dumped as one line
 * of text, with the expected one. XMLDoc tags and @-tags go through the same ParseDocComment, so
 * the tables cover each language, both mixed, and what becomes of broken markup. Further suites
 * pass the parsed comment on to Abstract, ask IsDocMarkup whether a body is documentation markup
 * at all, and parse inputs built from 100000 parts or more, where counts and plain text take the
 * place of a full dump.
 */
#include "reader/DocCommentParser.h"
#include "support/DocCommentDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using testsupport::DumpDocComment;
using testsupport::DumpDocText;
using testsupport::NestingFaults;

namespace {

// The four tables for this type differ only in theme, so a new parsing rule needs a row and no
// code. The rows point to string literals, which live for the whole run, so they can be copied
// freely.
struct ParseCase {
    const char* Name;
    // The text between the comment's delimiters, which are already gone. It goes to the parser
    // unconverted, so line breaks are written as \r\n here.
    const char* Body;
    // Sections come in a fixed order whatever the source order: "@abstract(Short.) Long text."
    // dumps the summary first. Several param entries keep the order written. A name stands in
    // parentheses and stays empty when missing, as in param()[x]. Inside the brackets {p} is a
    // paragraph break, {br} a line break and {link:X|text} a link with its own text; a line break
    // in a code block shows as a backslash and n. An empty body dumps as an empty string.
    const char* Dump;
};

void PrintTo(const ParseCase& C, std::ostream* Out) { *Out << C.Name; }

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique
// within one table. The table's prefix keeps equal names in different tables apart.
std::string CaseName(const ::testing::TestParamInfo<ParseCase>& Info) { return Info.param.Name; }

class DocCommentParse : public ::testing::TestWithParam<ParseCase> {};

// The dump pins where text ends up. Text outside a section joins the summary as a new paragraph,
// so "<summary>A.</summary> B. <returns>C</returns> D." has the summary A.{p}B.{p}D. and returns
// C. An @param without parentheses runs to a blank line or the next section tag; with parentheses
// it runs to the matching one, so "@param(Factor the (scale) factor) Scales." leaves "Scales." to
// the summary.
TEST_P(DocCommentParse, GivesTheSections)
{
    const ParseCase& C = GetParam();
    // Malformed markup gives a result, not an error. What cannot be read as a tag stays as typed,
    // such as "@param(A the value" without its closing parenthesis. Unknown tags and stray closing
    // tags vanish while the text around them stays, and whatever is still open at the end of its
    // section is closed there.
    TDocComment Doc = ParseDocComment(C.Body);
    // Closing an outer tag closes the inner ones first: "<b>a<i>b</b>c</i>" gives
    // {b}a{i}b{/i}{/b}c, and the late </i> then finds nothing open and is dropped. Parentheses of
    // an @-tag limit this. In "<i>a @bold(b</i>c) d</i>" the first </i> cannot reach the italic
    // opened outside, so that one lasts until after d.
    EXPECT_EQ(DumpDocComment(Doc), C.Dump);
    // Checked apart from the dump, so an expected string that was itself written with unpaired
    // starts and ends would still fail.
    EXPECT_EQ(NestingFaults(Doc), "");
}

// ---------------------------------------------------------------- XMLDoc

INSTANTIATE_TEST_SUITE_P(
    XmlDoc, DocCommentParse,
    ::testing::Values(
        ParseCase{"Summary", "<summary>Adds a value.</summary>", "summary[Adds a value.]"},
        ParseCase{"TextOutsideSectionsIsSummary", "Adds a value.", "summary[Adds a value.]"},
        ParseCase{"LinesJoinWithOneBlank", " <summary>\r\n Adds a\r\n   value.\r\n </summary>",
                  "summary[Adds a value.]"},
        ParseCase{"BlankLineIsParagraph", "First.\r\n \r\nSecond.", "summary[First.{p}Second.]"},
        ParseCase{"Remarks", "<summary>S.</summary>\r\n<remarks>R.</remarks>", "summary[S.] remarks[R.]"},
        ParseCase{"ParamsInTheOrderWritten",
                  "<param name=\"B\">the second</param>\r\n<param name='A'>the first</param>",
                  "param(B)[the second] param(A)[the first]"},
        ParseCase{"TypeParam", "<typeparam name=\"T\">the item type</typeparam>", "typeparam(T)[the item type]"},
        ParseCase{"ReturnsAndValue", "<returns>the count</returns><value>the size</value>",
                  "returns[the count] value[the size]"},
        ParseCase{"Exception", "<exception cref=\"EConvertError\">S is no number</exception>",
                  "exception(EConvertError)[S is no number]"},
        ParseCase{"SeeIsALink", "Uses <see cref=\"TFoo.Bar\"/> twice.", "summary[Uses {link:TFoo.Bar} twice.]"},
        ParseCase{"SeeWithTextShowsIt", "See <see cref=\"Unit.TFoo\">the <b>class</b></see>.",
                  "summary[See {link:Unit.TFoo|the class}.]"},
        ParseCase{"SeeLangwordIsCode", "Gives <see langword=\"nil\"/>.", "summary[Gives {c:nil}.]"},
        ParseCase{"SeeAlsoEntries", "<seealso cref=\"TA\"/><seealso cref=\"TB\">the other</seealso>",
                  "see(TA)[] see(TB)[the other]"},
        ParseCase{"ParamRef", "Scales <paramref name=\"A\"/> by <typeparamref name=\"T\"/>.",
                  "summary[Scales {ref:A} by {ref:T}.]"},
        ParseCase{"InlineCode", "Call <c>Free</c> after.", "summary[Call {c:Free} after.]"},
        ParseCase{"CodeBlockKeepsLinesAndIndentation",
                  "Like this:\r\n <code>\r\n   if A then\r\n     B;\r\n\r\n   C;\r\n </code>",
                  "summary[Like this: {code:if A then\\n  B;\\n\\nC;}]"},
        ParseCase{"ParaSeparatesParagraphs", "<para>One.</para><para>Two.</para> Three.",
                  "summary[One.{p}Two.{p}Three.]"},
        ParseCase{"BrIsALineBreak", "One<br/>Two<br>Three", "summary[One{br}Two{br}Three]"},
        ParseCase{"TwoBrsAreAParagraph", "One<br/> <br/>Two", "summary[One{p}Two]"},
        ParseCase{"BreaksAtTheEndsDropped", "<br/><para>One.<br/></para>\r\n\r\n", "summary[One.]"},
        ParseCase{"BoldAndItalic", "<b>bold</b> and <i>italic</i>", "summary[{b}bold{/b} and {i}italic{/i}]"},
        ParseCase{"BulletList",
                  "<list type=\"bullet\">\r\n<item><description>one</description></item>\r\n"
                  "<item><description>two</description></item>\r\n</list>",
                  "summary[{list:bullet}{item}{desc}one{/desc}{/item}{item}{desc}two{/desc}{/item}{/list}]"},
        ParseCase{"TableWithTerms",
                  "<list type=\"table\"><item><term>A</term><description>first</description></item></list>",
                  "summary[{list:table}{item}{term}A{/term}{desc}first{/desc}{/item}{/list}]"},
        ParseCase{"NumberListOfPlainItems", "Steps:<list type=\"number\"><item>one</item> <item>two</item></list>done",
                  "summary[Steps:{list:number}{item}one{/item}{item}two{/item}{/list}done]"},
        ParseCase{"UnknownListTypeIsBullet", "<list type=\"odd\"><item>a</item></list>",
                  "summary[{list:bullet}{item}a{/item}{/list}]"},
        ParseCase{"InheritDoc", "<inheritdoc/>", "inheritdoc"},
        ParseCase{"Entities", "a &lt; b &amp;&amp; c &gt; d &quot;q&quot; &apos;s&apos;",
                  "summary[a < b && c > d \"q\" 's']"},
        ParseCase{"NumericEntities", "&#65;&#x42;&#X43;", "summary[ABC]"},
        ParseCase{"NumericEntityOutsideTheSharedRangeStays", "&#0; &#128; &#10; &#x;",
                  "summary[&#0; &#128; &#10; &#x;]"},
        ParseCase{"UnknownEntityStays", "AT&T; &foo; & done", "summary[AT&T; &foo; & done]"},
        ParseCase{"EntitiesInAttributes", "<see cref=\"TList&lt;T&gt;\"/>", "summary[{link:TList<T>}]"},
        ParseCase{"EntityInCodeDecoded", "<c>A &lt; B</c>", "summary[{c:A < B}]"},
        ParseCase{"SectionsWrittenTwiceAreJoined", "<remarks>One.</remarks><remarks>Two.</remarks>",
                  "remarks[One.{p}Two.]"},
        ParseCase{"TextAfterASectionGoesToTheSummary", "<summary>A.</summary> B. <returns>C</returns> D.",
                  "summary[A.{p}B.{p}D.] returns[C]"},
        ParseCase{"SelfClosedSectionIsEmpty", "<summary/>Text<param name=\"A\"/>", "summary[Text] param(A)[]"}),
    CaseName);

// ---------------------------------------------------------------- @-tags

INSTANTIATE_TEST_SUITE_P(
    AtTags, DocCommentParse,
    ::testing::Values(
        ParseCase{"ParamToTheEndOfItsParagraph", "Scales.\r\n@param Factor the factor\r\n  to use\r\n\r\nMore.",
                  "summary[Scales.{p}More.] param(Factor)[the factor to use]"},
        ParseCase{"ParamNameOnTheNextLine", "@param\r\n  Factor the factor", "param(Factor)[the factor]"},
        ParseCase{"ParamAloneBeforeABlankLineHasNoName", "@param\r\n\r\nText.", "summary[Text.] param()[]"},
        ParseCase{"ParamInParentheses", "@param(Factor the (scale) factor) Scales.",
                  "summary[Scales.] param(Factor)[the (scale) factor]"},
        ParseCase{"ParamEndsAtTheNextSectionTag", "@param A first @param B second @returns(the sum)",
                  "param(A)[first] param(B)[second] returns[the sum]"},
        ParseCase{"ParamEndsAtAnXmlSectionTag", "@param A first<remarks>R</remarks>", "remarks[R] param(A)[first]"},
        ParseCase{"ReturnsSynonyms", "@returns x @return(y) @result z", "returns[x{p}y{p}z]"},
        ParseCase{"Raises", "@raises(EInOutError the file is missing) @exception EFoo bad",
                  "exception(EInOutError)[the file is missing] exception(EFoo)[bad]"},
        ParseCase{"See", "@see TFoo.Bar\r\n\r\n@seealso(Unit.TFoo the class)",
                  "see(TFoo.Bar)[] see(Unit.TFoo)[the class]"},
        ParseCase{"Link", "Uses @link(TFoo) and @link(TFoo.Bar the @bold(method)).",
                  "summary[Uses {link:TFoo} and {link:TFoo.Bar|the @bold(method)}.]"},
        ParseCase{
            "NamesOfGenericsKeepTheirTypeParameters",
            "@link(TList<K, V>.Add the add) @link(TList{T}) @see IList<T> x\r\n\r\n@link(TList<T the rest)",
            "summary[{link:TList<K, V>.Add|the add} {link:TList{T}}{p}{link:TList|<T the rest}] see(IList<T>)[x]"},
        ParseCase{"CodeWithBalancedParentheses", "Call @code(Free(X)) now.", "summary[Call {c:Free(X)} now.]"},
        ParseCase{"LongcodeKeepsLines", "@longcode(#\r\n  A := (1);\r\n    B;\r\n#) after",
                  "summary[{code:A := (1);\\n  B;} after]"},
        ParseCase{"LongcodeDelimiterIsAnyMark", "@longcode(!x := ')'!)", "summary[{code:x := ')'}]"},
        ParseCase{"BoldAndItalicNest", "@bold(very @italic(much)) so", "summary[{b}very {i}much{/i}{/b} so]"},
        ParseCase{"Br", "One @br Two", "summary[One{br}Two]"},
        ParseCase{"Abstract", "@abstract(Short.) Long text.", "summary[Long text.] abstract[Short.]"},
        ParseCase{"DeprecatedWithMessage", "@deprecated Use Area instead.", "deprecated[Use Area instead.]"},
        ParseCase{"DeprecatedAlone", "Old. @deprecated", "summary[Old.] deprecated[]"},
        ParseCase{"NameAndClassNameAreFilledLater", "Creates a @classname; see @name.",
                  "summary[Creates a {classname}; see {name}.]"},
        ParseCase{"TrueFalseNilAreCode", "@true, @false or @nil", "summary[{c:True}, {c:False} or {c:nil}]"},
        ParseCase{"DoubleAtIsAnAt", "a@@b and @@param", "summary[a@b and @param]"},
        ParseCase{"UnknownWordStays", "@todo fix @paramx", "summary[@todo fix @paramx]"},
        ParseCase{"AtAfterALetterIsNoTag", "ask me@name.org", "summary[ask me@name.org]"},
        ParseCase{"NamesInAnyCase", "@Returns(the count) @BOLD(x)", "summary[{b}x{/b}] returns[the count]"},
        ParseCase{"SectionInParenthesesStaysAsWritten", "@bold(x @param A y)", "summary[{b}x @param A y{/b}]"},
        ParseCase{"BothLanguagesInOneComment", "<summary>Adds @code(A).</summary>\r\n@param A the value",
                  "summary[Adds {c:A}.] param(A)[the value]"},
        ParseCase{"CodeKeepsEntitiesAsWritten", "@code(a &lt; b) &lt;", "summary[{c:a &lt; b} <]"},
        ParseCase{"CodeHoldsNoTags", "@code(<b>x</b> @name)", "summary[{c:<b>x</b> @name}]"}),
    CaseName);

// ---------------------------------------------------------------- nesting

INSTANTIATE_TEST_SUITE_P(
    Nesting, DocCommentParse,
    ::testing::Values(
        ParseCase{"SectionEndClosesBold", "<summary><b>Adds</summary><remarks>x</remarks>",
                  "summary[{b}Adds{/b}] remarks[x]"},
        ParseCase{"OuterCloseClosesInner", "<b>a<i>b</b>c</i>", "summary[{b}a{i}b{/i}{/b}c]"},
        ParseCase{"BoldInBoldIsOneRun", "<b>a<b>b</b>c</b>d", "summary[{b}abc{/b}d]"},
        ParseCase{"ListInADescription",
                  "<list><item><description>a<list><item>b</item></list></description></item></list>",
                  "summary[{list:bullet}{item}{desc}a{list:bullet}{item}b{/item}{/list}{/desc}{/item}{/list}]"},
        ParseCase{"TextDirectlyInAListIsAnItem", "<list><item>a</item>b</list>",
                  "summary[{list:bullet}{item}a{/item}{item}b{/item}{/list}]"},
        ParseCase{"ItemClosesTheItemBefore", "<list><item>a<item>b</list>",
                  "summary[{list:bullet}{item}a{/item}{item}b{/item}{/list}]"},
        ParseCase{"DescriptionClosesTheTerm", "<list><item><term>t<description>d</list>",
                  "summary[{list:bullet}{item}{term}t{/term}{desc}d{/desc}{/item}{/list}]"},
        ParseCase{"DescriptionClosesBoldOfTheItem", "<list><item><term>T</term><b><description>D</list>",
                  "summary[{list:bullet}{item}{term}T{/term}{b}{/b}{desc}D{/desc}{/item}{/list}]"},
        ParseCase{"ItemInsideParenthesesCannotCloseOutside", "<list><item><b>a @bold(<item>b)</list>",
                  "summary[{list:bullet}{item}{b}a b{/b}{/item}{/list}]"},
        ParseCase{"CodeInsideInlineCodeIsText", "<c>a<code>b</code>c</c>", "summary[{c:abc}]"},
        ParseCase{"UnclosedCodeEndsWithItsSection", "<summary><c>x</summary><remarks>y</remarks>",
                  "summary[{c:x}] remarks[y]"},
        ParseCase{"BoldTagInsideAtBoldStaysInside", "@bold(a <b>b) c</b>", "summary[{b}a b{/b} c]"},
        ParseCase{"CloseInParenthesesLeavesOuterOpen", "<i>a @bold(b</i>c) d</i>", "summary[{i}a {b}bc{/b} d{/i}]"},
        ParseCase{"ParamRefInParam", "<param name=\"A\">twice <paramref name=\"B\"/></param>",
                  "param(A)[twice {ref:B}]"}),
    CaseName);

// ---------------------------------------------------------------- bad input

INSTANTIATE_TEST_SUITE_P(
    BadInput, DocCommentParse,
    ::testing::Values(
        ParseCase{"Empty", "", ""}, ParseCase{"UnclosedTagIsText", "a <summary b", "summary[a <summary b]"},
        ParseCase{"UnclosedAttributeIsText", "<param name=\"A>text", "summary[<param name=\"A>text]"},
        ParseCase{"AttributeWithoutValueIsText", "if a<b c>d then", "summary[if a<b c>d then]"},
        ParseCase{"LessThanAlone", "a < b <= c <", "summary[a < b <= c <]"},
        ParseCase{"UnknownTagDroppedTextKept", "<example>Call <tt>it</tt>.</example>", "summary[Call it.]"},
        ParseCase{"ScriptDroppedTextKept", "<script src=\"x.js\">alert(1)</script>", "summary[alert(1)]"},
        ParseCase{"GenericAfterANameStays", "A TList<Integer> of values", "summary[A TList<Integer> of values]"},
        ParseCase{"ParamWithoutName", "<param>x</param>", "param()[x]"},
        ParseCase{"AtParamWithoutName", "@param", "param()[]"},
        ParseCase{"AtParamNeverClosed", "@param(A the value", "summary[@param(A the value]"},
        ParseCase{"AtCodeNeverClosed", "@code(x @bold(y)", "summary[@code(x {b}y{/b}]"},
        ParseCase{"AtBoldWithoutParentheses", "@bold x", "summary[@bold x]"},
        ParseCase{"LongcodeNeverClosed", "@longcode(#x", "summary[@longcode(#x]"},
        ParseCase{"LongcodeLetterDelimiterStays", "@longcode(xax)", "summary[@longcode(xax)]"},
        ParseCase{"StrayClosesDropped", "a</b></list></summary></c>b", "summary[ab]"},
        ParseCase{"ItemOutsideAListDropped", "<item><term>x</term></item>", "summary[x]"},
        ParseCase{"UnclosedEverythingClosedAtTheEnd", "<summary><b><i><list><item><term>x",
                  "summary[{b}{i}{list:bullet}{item}{term}x{/term}{/item}{/list}{/i}{/b}]"},
        ParseCase{"UnclosedSeeKeepsItsText", "<see cref=\"X\">the text", "summary[{link:X|the text}]"},
        ParseCase{"SeeWithEmptyCrefIsText", "<see cref=\"\">the text</see>", "summary[the text]"},
        ParseCase{"ListsNestEightDeep", "<list><list><list><list><list><list><list><list><list>x",
                  "summary[{list:bullet}{item}{list:bullet}{item}{list:bullet}{item}{list:bullet}{item}"
                  "{list:bullet}{item}{list:bullet}{item}{list:bullet}{item}{list:bullet}{item}x"
                  "{/item}{/list}{/item}{/list}{/item}{/list}{/item}{/list}{/item}{/list}{/item}{/list}"
                  "{/item}{/list}{/item}{/list}]"},
        ParseCase{"MarkupFromEntitiesIsText", "&lt;b&gt;x&lt;/b&gt;", "summary[<b>x</b>]"}),
    CaseName);

// ---------------------------------------------------------------- abstract

struct AbstractCase {
    // Shown through PrintTo only, as the table for this type has no name function and its tests
    // are numbered.
    const char* Name;
    const char* Body;
    // The dump of a bare text, without the section name and brackets that a whole comment gets.
    // Empty when there is neither an abstract nor a summary.
    const char* Abstract;
};

void PrintTo(const AbstractCase& C, std::ostream* Out) { *Out << C.Name; }

class DocCommentAbstract : public ::testing::TestWithParam<AbstractCase> {};

// A sentence ends at a dot followed by a blank, a break or the end of the text, which is why
// "TFoo.Bar" does not end one. Closing tags between the dot and the blank do not matter, so
// "<i>Adds.</i> Then." stops after Adds. Inline code does: in "Version 2.<c>x</c> only. More." the
// code follows the dot directly, and the sentence runs on to "only."
TEST_P(DocCommentAbstract, IsTheFirstSentence)
{
    const AbstractCase& C = GetParam();
    TDocText Text = Abstract(ParseDocComment(C.Body));
    EXPECT_EQ(DumpDocText(Text), C.Abstract);
    // The cut can fall inside a bold run. "<b>Adds. Then</b> more." loses its own closing tag with
    // the rest of the sentence, so the abstract has to supply the end itself.
    EXPECT_EQ(testsupport::NestingFault(Text), "");
}

// Without a dot the abstract stops at the first paragraph break, list or code block, and a line
// break just before that block is dropped too. An explicit @abstract is used whole and wins over
// the summary. Remarks are no substitute: with only those the result is empty.
INSTANTIATE_TEST_SUITE_P(
    Abstracts, DocCommentAbstract,
    ::testing::Values(AbstractCase{"FirstSentence", "Adds a value. Then sorts.", "Adds a value."},
                      AbstractCase{"DotInANameIsNoEnd", "Calls TFoo.Bar once. Then.", "Calls TFoo.Bar once."},
                      AbstractCase{"DotAtALineEnd", "Adds a value.\r\nThen sorts.", "Adds a value."},
                      AbstractCase{"NoDotIsTheWholeSummary", "Adds a value", "Adds a value"},
                      AbstractCase{"DotInCodeIsNoEnd", "Calls <c>A. B</c> once. Then.", "Calls {c:A. B} once."},
                      AbstractCase{"StopsAtAParagraph", "Adds a value\r\n\r\nThen sorts.", "Adds a value"},
                      AbstractCase{"StopsAtAList", "Adds<list><item>a. b</item></list>", "Adds"},
                      AbstractCase{"DotBeforeABreak", "Adds.<br/>Then.", "Adds."},
                      AbstractCase{"NoBreakBeforeTheCodeBlockItStopsAt", "Like<br/><code>x</code>", "Like"},
                      AbstractCase{"BoldCutIsClosed", "<b>Adds. Then</b> more.", "{b}Adds.{/b}"},
                      AbstractCase{"DotBeforeBoldEndThenBlank", "<i>Adds.</i> Then.", "{i}Adds.{/i}"},
                      AbstractCase{"DotBeforeCodeIsNoEnd", "Version 2.<c>x</c> only. More.", "Version 2.{c:x} only."},
                      AbstractCase{"GivenAbstractWins", "@abstract(Short.) Long. Text.", "Short."},
                      AbstractCase{"OnlyTheSummary", "<remarks>R. S.</remarks>", ""}));

// ---------------------------------------------------------------- which comments

struct MarkupCase {
    const char* Name;
    const char* Body;
    // TripleSlash settles the answer by itself, even for plain words. With Other the body has to
    // show markup.
    TDocCommentForm Form;
    bool IsMarkup;
};

void PrintTo(const MarkupCase& C, std::ostream* Out) { *Out << C.Name; }

class DocCommentIsMarkup : public ::testing::TestWithParam<MarkupCase> {};

// Asks about the raw body, without parsing it first. A false answer does not mean that the parser
// would reject the text: ParseDocComment also accepts plain words and makes them the summary.
TEST_P(DocCommentIsMarkup, TellsTheLanguage)
{
    const MarkupCase& C = GetParam();
    EXPECT_EQ(IsDocMarkup(C.Body, C.Form), C.IsMarkup);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, DocCommentIsMarkup,
    ::testing::Values(MarkupCase{"TripleSlashAlways", "plain words", TDocCommentForm::TripleSlash, true},
                      MarkupCase{"PlainBraces", "plain words", TDocCommentForm::Other, false},
                      MarkupCase{"StartsWithAKnownTag", " \r\n <summary>x</summary>", TDocCommentForm::Other, true},
                      MarkupCase{"KnownTagLaterIsNot", "x <summary>y</summary>", TDocCommentForm::Other, false},
                      MarkupCase{"OldLanguageTagIsNot", "<P>one<BR>two", TDocCommentForm::Other, false},
                      MarkupCase{"UnknownTagIsNot", "<TFoo> separator", TDocCommentForm::Other, false},
                      MarkupCase{"KnownAtTag", "Scales. @param(A x)", TDocCommentForm::Other, true},
                      MarkupCase{"AtTagAtTheEnd", "Old. @deprecated", TDocCommentForm::Other, true},
                      MarkupCase{"UnknownAtWordIsNot", "@todo later", TDocCommentForm::Other, false},
                      MarkupCase{"MailAddressIsNot", "mail me@param.org", TDocCommentForm::Other, false},
                      MarkupCase{"LongerWordIsNot", "@params", TDocCommentForm::Other, false},
                      MarkupCase{"EscapedAtIsNot", "@@param", TDocCommentForm::Other, false}));

// ---------------------------------------------------------------- size

std::string Repeated(const std::string& Part, size_t Count)
{
    std::string Out;
    // One allocation instead of repeated growth: the largest input here is 15 characters times
    // 500000, or 7500000. An empty Part is fine and gives an empty string, which the size cases
    // without an End rely on.
    Out.reserve(Part.size() * Count);
    for (size_t I = 0; I < Count; ++I)
        Out += Part;
    return Out;
}

// Looks at the pieces of this one text. A start and its end are separate kinds, so counting
// BoldStart gives the number of bold runs.
size_t CountPieces(const TDocText& Text, TDocPieceKind Kind)
{
    size_t Count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const TDocPiece& Piece : Text.FPieces)
        Count += Piece.FKind == Kind;
    return Count;
}

// Joins the text pieces and skips the rest, so inline code, links and breaks leave no trace: two
// paragraphs "word" come out as "wordword". The characters are fetched through the text that holds
// the piece.
std::string PlainText(const TDocText& Text)
{
    std::string Out;
    for (const TDocPiece& Piece : Text.FPieces)
        if (Piece.FKind == TDocPieceKind::Text)
            Out += Text.Text(Piece);
    return Out;
}

// Each of these would take minutes if a step rescanned the text; the counts show that
// nothing of them is lost.
TEST(DocCommentParseSize, HundredThousandTags)
{
    const size_t N = 100000;
    TDocComment Doc = ParseDocComment(Repeated("<b>x</b> <c>y</c> <see cref=\"Z\"/> ", N));
    // Needs each </b> to take effect. Bold inside bold merges into one run, so a missed close
    // would lower this count.
    EXPECT_EQ(CountPieces(Doc.FSummary, TDocPieceKind::BoldStart), N);
    EXPECT_EQ(CountPieces(Doc.FSummary, TDocPieceKind::Code), N);
    EXPECT_EQ(CountPieces(Doc.FSummary, TDocPieceKind::Link), N);
    EXPECT_EQ(NestingFaults(Doc), "");
}

TEST(DocCommentParseSize, MillionLines)
{
    // Each part holds two line breaks, so N / 2 parts make N lines.
    const size_t N = 1000000;
    // The @param stands alone before a blank line, so it becomes a parameter without name or text
    // and does not take the next "word" as its name.
    TDocComment Doc = ParseDocComment(Repeated("word @param\r\n\r\n", N / 2));
    // Compared inside EXPECT_TRUE so that a failure reports the length and not two strings of up
    // to 2000000 characters. The blank after each "word" is gone because it stands at the end of
    // its paragraph.
    EXPECT_TRUE(PlainText(Doc.FSummary) == Repeated("word", N / 2)) << PlainText(Doc.FSummary).size();
    EXPECT_EQ(Doc.FParameters.size(), N / 2);
    // Breaks stand between paragraphs and the one at the end is dropped, hence 499999 for 500000
    // words.
    EXPECT_EQ(CountPieces(Doc.FSummary, TDocPieceKind::ParagraphBreak), N / 2 - 1);
}

struct SizeCase {
    const char* Name;
    // Most parts open something that they do not close, so repeating them piles up open tags or
    // failed searches for an end.
    const char* Part;
    const char* End;       // after all the parts, as many times
    const char* PlainPart; // the plain text each part leaves in the summary
};

void PrintTo(const SizeCase& C, std::ostream* Out) { *Out << C.Name; }

class DocCommentHostileSize : public ::testing::TestWithParam<SizeCase> {};

// Guards against work that grows with the square of the input. With "@code(a" a search for the
// missing parenthesis from each of the 100000 tags to the end of the text would read about
// 35000000000 characters in all. The test sets no time limit, so such a slowdown shows only as a
// very long run.
TEST_P(DocCommentHostileSize, KeepsTheText)
{
    const SizeCase& C = GetParam();
    const size_t N = 100000;
    // The closing parts follow after the opening ones and not in between, so "<b>a" with "</b>"
    // opens 100000 tags before the first one closes.
    TDocComment Doc = ParseDocComment(Repeated(C.Part, N) + Repeated(C.End, N));
    std::string Plain = PlainText(Doc.FSummary);
    // A failure shows the length and the first 200 characters, enough to see which part of the
    // pattern was lost.
    EXPECT_TRUE(Plain == Repeated(C.PlainPart, N)) << Plain.size() << " characters: " << Plain.substr(0, 200);
    EXPECT_EQ(NestingFaults(Doc), "");
}

// Unfinished tags remain in the text as typed, so their PlainPart equals the Part. Complete tags
// leave just their "a", whether they are closed, left open or stray. Lists nest eight deep at
// most, and the text of the deeper ones has to survive too.
INSTANTIATE_TEST_SUITE_P(Hostile, DocCommentHostileSize,
                         ::testing::Values(SizeCase{"UnclosedCodeParentheses", "@code(a", "", "@code(a"},
                                           SizeCase{"UnclosedLongcode", "@longcode(#a", "", "@longcode(#a"},
                                           SizeCase{"UnclosedAttributes", "<b x=\"a", "", "<b x=\"a"},
                                           SizeCase{"UnclosedTags", "<summary a", "", "<summary a"},
                                           SizeCase{"OpenBoldsThenStrayCloses", "<b>a", "</i>", "a"},
                                           SizeCase{"DeeplyNestedBoldsClosed", "<b>a", "</b>", "a"},
                                           SizeCase{"NestedLists", "<list>a", "", "a"},
                                           SizeCase{"StrayItalicCloses", "</i>a", "", "a"}),
                         [](const ::testing::TestParamInfo<SizeCase>& Info) { return std::string(Info.param.Name); });

// Parentheses nest deeper than the parser recurses: the inner tags stay as written.
TEST(DocCommentParseSize, DeeplyNestedAtTags)
{
    const size_t N = 100000;
    TDocComment Doc = ParseDocComment(Repeated("@bold(@italic(x", N) + Repeated("))", N));
    std::string Plain = PlainText(Doc.FSummary);
    // One run each, although several bold and italic tags take effect: inside the outermost pair,
    // further bold and italic merge into what is already open.
    EXPECT_EQ(CountPieces(Doc.FSummary, TDocPieceKind::BoldStart), 1u);
    EXPECT_EQ(CountPieces(Doc.FSummary, TDocPieceKind::ItalicStart), 1u);
    // The tag names contain no x, so this counts just the text. The cast gives both sides a signed
    // type.
    EXPECT_EQ(std::count(Plain.begin(), Plain.end(), 'x'), static_cast<long>(N));
    // The input has 2 * N closing parentheses. The outermost 32 tags, 16 bold and 16 italic, use
    // up one each; the other 199968 remain as text along with the tags they belong to. Changing
    // how deep the parser recurses changes the 32 here.
    EXPECT_EQ(std::count(Plain.begin(), Plain.end(), ')'), static_cast<long>(2 * N - 32));
    EXPECT_EQ(NestingFaults(Doc), "");
}

} // namespace
