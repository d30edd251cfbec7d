/*
 * Checks the keyword lookup against a table that pairs Pascal keywords, in upper case, with their
 * token kinds. The tests run the table through the lookup in several letter cases, pin the hash
 * sums it relies on and the groups of words that share a sum, and try near misses that must come
 * out as tokIdentifier. A later test feeds words to TmPasParser and compares the kind it reports
 * with the lookup's, so that both ways to a kind stay in step. The last one walks the kind values
 * 0 to 255 to see which count as directives.
 */
#include "tokenizer/Keywords.h"
#include "tokenizer/PasParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Word has to be in upper case: Mixed lowers only every second letter, and the hash groups are
// summed from the word as it stands here.
struct TKeyword {
    const char* Word;
    TTokenKind Kind;
};

// clang-format off
const TKeyword AllKeywords[] = {
    {"ABSOLUTE", tokAbsolute}, {"ABSTRACT", tokAbstract}, {"AND", tokAnd}, {"ARRAY", tokArray},
    {"AS", tokAs}, {"ASM", tokAsm}, {"ASSEMBLER", tokAssembler}, {"AUTOMATED", tokAutomated},
    {"BEGIN", tokBegin}, {"CASE", tokCase}, {"CDECL", tokCdecl}, {"CLASS", tokClass},
    {"CONST", tokConst}, {"CONSTRUCTOR", tokConstructor}, {"DEFAULT", tokDefault},
    {"DESTRUCTOR", tokDestructor}, {"DISPID", tokDispid}, {"DISPINTERFACE", tokDispinterface},
    {"DIV", tokDiv}, {"DO", tokDo}, {"DOWNTO", tokDownto}, {"DYNAMIC", tokDynamic},
    {"ELSE", tokElse}, {"END", tokEnd}, {"EXCEPT", tokExcept}, {"EXPORT", tokExport},
    {"EXPORTS", tokExports}, {"EXTERNAL", tokExternal}, {"FAR", tokFar}, {"FILE", tokFile},
    {"FINALIZATION", tokFinalization}, {"FINALLY", tokFinally}, {"FOR", tokFor},
    {"FORWARD", tokForward}, {"FUNCTION", tokFunction}, {"GOTO", tokGoto}, {"IF", tokIf},
    {"IMPLEMENTATION", tokImplementation}, {"IN", tokIn}, {"INDEX", tokIndex},
    {"INHERITED", tokInherited}, {"INITIALIZATION", tokInitialization}, {"INLINE", tokInline},
    {"INTERFACE", tokInterface}, {"IS", tokIs}, {"STRING", tokStringKeyword}, {"LABEL", tokLabel},
    {"LIBRARY", tokLibrary}, {"MESSAGE", tokMessage}, {"MOD", tokMod}, {"NAME", tokName},
    {"NEAR", tokNear}, {"NIL", tokNil}, {"NODEFAULT", tokNodefault}, {"NOT", tokNot},
    {"OBJECT", tokObject}, {"OF", tokOf}, {"OR", tokOr}, {"OUT", tokOut},
    {"OVERRIDE", tokOverride}, {"PACKED", tokPacked}, {"PASCAL", tokPascal},
    {"PRIVATE", tokPrivate}, {"PROCEDURE", tokProcedure}, {"PROGRAM", tokProgram},
    {"PROPERTY", tokProperty}, {"PROTECTED", tokProtected}, {"PUBLIC", tokPublic},
    {"PUBLISHED", tokPublished}, {"RAISE", tokRaise}, {"READ", tokRead}, {"READONLY", tokReadonly},
    {"RECORD", tokRecord}, {"REGISTER", tokRegister}, {"REPEAT", tokRepeat},
    {"RESIDENT", tokResident}, {"RESOURCESTRING", tokResourcestring}, {"SAFECALL", tokSafecall},
    {"SET", tokSet}, {"SHL", tokShl}, {"SHR", tokShr}, {"STDCALL", tokStdcall},
    {"STORED", tokStored}, {"STRINGRESOURCE", tokStringresource}, {"THEN", tokThen},
    {"THREADVAR", tokThreadvar}, {"TO", tokTo}, {"TRY", tokTry}, {"TYPE", tokType},
    {"UNIT", tokUnit}, {"UNTIL", tokUntil}, {"USES", tokUses}, {"VAR", tokVar},
    {"VIRTUAL", tokVirtual}, {"WHILE", tokWhile}, {"WITH", tokWith}, {"WRITE", tokWrite},
    {"WRITEONLY", tokWriteonly}, {"XOR", tokXor},
};
// clang-format on

TTokenKind KindOf(const std::string& Word) { return KeywordKind(Word.data(), Word.size()); }

std::string Lower(std::string S)
{
    // tolower is defined only for EOF and the values of unsigned char, so a char that may be
    // negative is cast first.
    for (char& C : S)
        C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    return S;
}

std::string UpperCaseAscii(std::string S)
{
    // The scan test hashes this result, so that END, end and EnD give one sum: 69 + 78 + 68 = 215.
    for (char& C : S)
        C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    return S;
}

// Letter case alternating from upper, as BeGiN.
std::string Mixed(std::string S)
{
    // Even places are left as they are, which is why the input must already be upper case. IF
    // becomes If, and an empty or one-letter word comes back unchanged.
    for (size_t I = 1; I < S.size(); I += 2)
        S[I] = static_cast<char>(std::tolower(static_cast<unsigned char>(S[I])));
    return S;
}

TEST(KeywordsTest, EveryKeywordGivesItsKindInAnyLetterCase)
{
    // Pins the table size, so that an entry lost from the table cannot pass unnoticed; the loop
    // alone would simply test fewer words.
    ASSERT_EQ(sizeof(AllKeywords) / sizeof(AllKeywords[0]), 99u);
    for (const TKeyword& K : AllKeywords) {
        const std::string Word = K.Word;
        EXPECT_EQ(static_cast<int>(KindOf(Word)), static_cast<int>(K.Kind)) << Word;
        EXPECT_EQ(static_cast<int>(KindOf(Lower(Word))), static_cast<int>(K.Kind)) << Lower(Word);
        EXPECT_EQ(static_cast<int>(KindOf(Mixed(Word))), static_cast<int>(K.Kind)) << Mixed(Word);
    }
}

TEST(KeywordsTest, KeywordKindsAreDistinct)
{
    std::set<int> Kinds;
    // insert gives false in second when the kind is already in the set. Because the kinds differ,
    // a lookup that confuses two keywords cannot satisfy the test above.
    for (const TKeyword& K : AllKeywords)
        EXPECT_TRUE(Kinds.insert(K.Kind).second) << K.Word;
}

// The lookup switches on these hashes; a word that shares one must still be told apart.
TEST(KeywordsTest, SharedHashesGroupExactlyTheseWords)
{
    // Words stand in alphabetical order within a group, to match the sorted groups below. DIV is
    // 68 + 73 + 86 = 227 and NIL is 78 + 73 + 76 = 227. RESOURCESTRING and STRINGRESOURCE have the
    // same letters in another order, so a plain sum cannot tell them apart.
    const std::map<uint32_t, std::vector<std::string>> Expected = {
        {227, {"DIV", "NIL"}},
        {231, {"FOR", "SHL"}},
        {284, {"CASE", "READ"}},
        {320, {"UNIT", "USES"}},
        {447, {"INLINE", "PUBLIC", "RECORD"}},
        {517, {"DEFAULT", "DYNAMIC", "MESSAGE"}},
        {533, {"FORWARD", "LIBRARY"}},
        {606, {"READONLY", "RESIDENT"}},
        {1087, {"RESOURCESTRING", "STRINGRESOURCE"}},
    };
    std::map<uint32_t, std::vector<std::string>> Groups;
    for (const TKeyword& K : AllKeywords)
        Groups[KeywordHash(K.Word)].push_back(K.Word);
    std::map<uint32_t, std::vector<std::string>> Shared;
    for (auto& G : Groups) {
        if (G.second.size() > 1) {
            // Sorting frees the comparison from the order of the table. It has to come before the
            // insert, which copies the group.
            std::sort(G.second.begin(), G.second.end());
            Shared.insert(G);
        }
    }
    EXPECT_EQ(Shared, Expected);
    // The map is ordered by hash, so its first and last keys are the bounds: no keyword of the
    // table sums to less than 143 or more than 1087.
    EXPECT_EQ(Groups.begin()->first, 143u);
    EXPECT_EQ(Groups.begin()->second, std::vector<std::string>{"IF"});
    EXPECT_EQ(Groups.rbegin()->first, 1087u);
}

TEST(KeywordsTest, HashSumsUnsignedBytes)
{
    struct TCase {
        std::string Word;
        uint32_t Hash;
    };
    // IF is 73 + 70 and FI is 70 + 73, so order does not count. The two-byte word is 255 + 1, and
    // 300 times 90 is 27000, which a sum kept in 8 bits would cut to 120.
    const TCase Cases[] = {
        {"", 0},
        {"A", 65},
        {"IF", 143},
        {"FI", 143},
        {"\xFF\x01", 256},              // a signed sum would give 0
        {std::string(300, 'Z'), 27000}, // beyond any 8- or 16-bit wrap
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(KeywordHash(C.Word), C.Hash) << C.Word;
        EXPECT_EQ(KeywordHash(C.Word.data(), C.Word.size()), C.Hash) << C.Word;
    }
}

TEST(KeywordsTest, WordsThatAreNotKeywordsAreIdentifiers)
{
    // The last two words differ from each other by 32 in their high byte, just as a small letter
    // differs from its capital, so folding bytes beyond a to z would show up here.
    const std::string NotKeywords[] = {
        "FI", // hash of IF
        "fi",
        "VID", // hash and length of DIV
        "LIN", // hash and length of NIL
        "ON",
        "AT",
        "x",
        "_",
        "Publics", // begins with PUBLIC
        "BEGIN1",
        "Ends",
        "_end",
        "end_",
        "RESOURCESTRINGS", // one past the longest keyword
        "STRINGRESOURCf",  // longest length, wrong last letter
        std::string(300, 'a'),
        "",
        "B\xC5GIN", // only a to z are upper-cased
        "b\xE5gin",
    };
    for (const std::string& Word : NotKeywords)
        EXPECT_EQ(static_cast<int>(KindOf(Word)), static_cast<int>(tokIdentifier)) << Word;
}

// The scanner sums the hash while it reads a word; its kinds must be the lookup's.
TEST(KeywordsTest, ScannedWordsGetTheKindsOfTheLookup)
{
    // The underscore is 95 and the digit 48, together 143. The empty word and the words with high
    // bytes are left out, since the scanner does not return those as one word token.
    std::vector<std::string> Words = {"_0", // hash of IF, with a digit and an underscore
                                      "FI",
                                      "VID",
                                      "LIN",
                                      "ON",
                                      "x",
                                      "_",
                                      "Publics",
                                      "BEGIN1",
                                      "_end",
                                      "end_",
                                      "e1nd",
                                      "RESOURCESTRINGS",
                                      "STRINGRESOURCf",
                                      std::string(300, 'a')};
    for (const TKeyword& K : AllKeywords) {
        Words.push_back(K.Word);
        Words.push_back(Lower(K.Word));
        Words.push_back(Mixed(K.Word));
    }
    for (const std::string& Word : Words) {
        // The semicolon ends the word without joining it. Text is declared before Parser and so
        // outlives it.
        const std::string Text = Word + ";";
        TmPasParser Parser;
        Parser.SetText(Text.c_str());
        Parser.Next();
        EXPECT_EQ(Parser.GetText(), Word);
        EXPECT_EQ(static_cast<int>(Parser.Kind()), static_cast<int>(KindOf(Word))) << Word;
        // The hash is taken from the upper-cased word while the word keeps its own letter case, so
        // the comparison behind the hash must ignore case too.
        EXPECT_EQ(static_cast<int>(KeywordKindOfHash(Word.data(), Word.size(), KeywordHash(UpperCaseAscii(Word)))),
                  static_cast<int>(KindOf(Word)))
            << Word;
    }
}

TEST(KeywordsTest, DirectiveKindsHoldExactlyTheDirectiveWords)
{
    const std::set<int> Directives = {
        tokAbsolute, tokAbstract,  tokAssembler, tokCdecl,   tokDefault, tokDispid,   tokDynamic,
        tokExport,   tokExternal,  tokFar,       tokForward, tokIndex,   tokMessage,  tokName,
        tokNear,     tokNodefault, tokOverride,  tokPascal,  tokRead,    tokReadonly, tokRegister,
        tokResident, tokSafecall,  tokStdcall,   tokStored,  tokVirtual, tokWrite,    tokWriteonly,
    };
    // A set drops duplicates, so a size of 28 also shows that no two of these constants share a
    // value.
    ASSERT_EQ(Directives.size(), 28u);
    // Tries the whole range and not just the listed kinds, so that an extra directive is caught as
    // well as a missing one.
    for (int Kind = 0; Kind < 256; ++Kind)
        EXPECT_EQ(IsDirectiveKind(static_cast<TTokenKind>(Kind)), Directives.count(Kind) == 1) << Kind;
    EXPECT_FALSE(IsDirectiveKind(tokInline));
    EXPECT_FALSE(IsDirectiveKind(tokAutomated));
}

} // namespace
