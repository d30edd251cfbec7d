/*
 * Checks how names are ordered, compared and hashed without regard to ASCII letter case, and the
 * sorted name list that follows the same order. The helper functions must agree with one another:
 * names that are the same text need equal sort keys and equal hashes, and sort keys must fall in
 * the order CompareNames gives. The first tests pin the helpers down byte by byte; the later ones
 * take TSortedNameList through adding, finding, reading by index, compacting and copying. The list
 * holds pointers to the caller's objects, so the tests compare addresses, not values.
 */
#include "platform/NameCollation.h"
#include "platform/SortedNameList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Folds a comparison result to -1, 0 or 1, since std::string::compare promises only a sign and not
// a size. 5 gives 1 - 0 = 1, and -3 gives 0 - 1 = -1.
int Sign(int Value) { return (Value > 0) - (Value < 0); }

TEST(PlatformNameCollation, CompareNamesOrdersSymbolsDigitsLettersHighBytes)
{
    struct {
        std::string A;
        std::string B;
        // The sign CompareNames(A, B) must give. UNIT2 against UNIT10 is 1 because digits count as
        // characters, '2' after '1', and not as the numbers 2 and 10.
        int Order;
    } const Cases[] = {
        {"_", "0", -1},
        {"0", "9", -1},
        {"9", "A", -1},
        {"A", "Z", -1},
        {"Z", "\x80", -1},
        {"\x80", "\xFF", -1},
        // By code the letters would come before these symbols.
        {"_", "Z", -1},
        {"{", "A", -1},
        {"~", "0", -1},
        {"\x7F", "0", -1},
        {" ", "!", -1},
        {"[", "_", -1},
        {"", "A", -1},
        {"ABC", "ABCD", -1},
        {"abc", "ABCD", -1},
        {"C_D", "B", 1},
        {"A_B", "A0", -1},
        {"UNIT2", "UNIT10", 1},
        {"abc", "ABC", 0},
        {"a_z", "A_Z", 0},
        {"", "", 0},
        {"\xE4", "\xC4", 1},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(Sign(CompareNames(Case.A, Case.B)), Case.Order) << Case.A << " vs " << Case.B;
        // Swapping the names must flip the sign, while 0 stays 0; a sort would be unreliable
        // without this.
        EXPECT_EQ(Sign(CompareNames(Case.B, Case.A)), -Case.Order) << Case.B << " vs " << Case.A;
        // Sort keys order (unsigned bytes) as the names do.
        EXPECT_EQ(Sign(NameSortKey(Case.A).compare(NameSortKey(Case.B))), Case.Order) << Case.A << " vs " << Case.B;
    }
}

TEST(PlatformNameCollation, SortKeysOrderEveryPairOfBytesAsCompareNames)
{
    for (int A = 0; A < 256; ++A)
        for (int B = 0; B < 256; ++B) {
            // The braces pick the constructor that takes a list of characters, so the name has two
            // characters even when A is 0.
            const std::string NameA = {'x', static_cast<char>(A)};
            const std::string NameB = {'x', static_cast<char>(B)};
            ASSERT_EQ(Sign(NameSortKey(NameA).compare(NameSortKey(NameB))), Sign(CompareNames(NameA, NameB)))
                << A << " vs " << B;
            // Equal keys must mean the same text and nothing more: 'a' and 'A' agree on both
            // sides, while 0xE4 and 0xC4 differ on both.
            ASSERT_EQ(NameSortKey(NameA) == NameSortKey(NameB), SameText(NameA, NameB)) << A << " vs " << B;
        }
}

TEST(PlatformNameCollation, UpperCaseAndSameTextTouchOnlyAsciiLetters)
{
    EXPECT_EQ(UpperCase("abz_09 AZ\xE4{"), "ABZ_09 AZ\xE4{");
    EXPECT_EQ(UpperChar('q'), 'Q');
    // '`' is 0x60, just before 'a' at 0x61. Clearing bit 0x20 without a range check would turn it
    // into '@'.
    EXPECT_EQ(UpperChar('`'), '`');
    EXPECT_TRUE(SameText("TypeOptions", "TYPEOPTIONS"));
    EXPECT_TRUE(SameText("", ""));
    EXPECT_FALSE(SameText("ab", "abc"));
    EXPECT_FALSE(SameText("\xE4", "\xC4"));
    // '[' is 0x5B and '{' is 0x7B, so they differ in bit 0x20 alone, just as a letter's two cases
    // do, yet they are different text.
    EXPECT_FALSE(SameText("[", "{"));
    // Names of a word and more compare eight bytes at a time.
    EXPECT_TRUE(SameText("abcdefghIJKLMNOPqrstuvwxyz", "ABCDEFGHijklmnopQRSTUVWXYZ"));
    // The differing pair, '@' and '`', stands at index 7, the last byte of the first eight, with
    // one more character after it.
    EXPECT_FALSE(SameText("ABCDEFG@x", "abcdefg`x"));
    EXPECT_FALSE(SameText("Options[Array]", "OPTIONS{ARRAY]"));
    // The literals are split because the A of "Array" is a hex digit and would otherwise be read
    // as part of the \x escape.
    EXPECT_FALSE(SameText("Options\xE4"
                          "Array",
                          "OPTIONS\xC4"
                          "ARRAY"));
}

TEST(PlatformNameCollation, LetterCaseBitsMarkExactlyTheAsciiLetters)
{
    // Every byte value in every position of a word.
    for (int Byte = 0; Byte < 256; ++Byte)
        for (int Shift = 0; Shift < 64; Shift += 8) {
            const uint64_t Word = static_cast<uint64_t>(Byte) << Shift;
            const char C = static_cast<char>(Byte);
            // A letter of either case yields 0x20 in its own byte and 0 elsewhere. Byte 0x41 at
            // shift 8 makes the word 0x4100 and expects 0x2000.
            const uint64_t Expected = (UpperChar(C) >= 'A' && UpperChar(C) <= 'Z') ? uint64_t{0x20} << Shift : 0;
            ASSERT_EQ(LetterCaseBits(Word), Expected) << "byte " << Byte << " at bit " << Shift;
        }
    // Neighbours do not disturb each other.
    uint64_t Word;
    // Both words are filled by memcpy from bytes in the same order, so the check holds for either
    // byte order of the machine. The bytes after the two letters lie just outside the letter
    // ranges or have the high bit set; 0xE1 is 'a' plus 0x80.
    std::memcpy(&Word, "aZ@`[{\xFF\xE1", 8);
    uint64_t Expected;
    std::memcpy(&Expected, "\x20\x20\0\0\0\0\0\0", 8);
    EXPECT_EQ(LetterCaseBits(Word), Expected);
}

TEST(PlatformNameCollation, NamesThatAreSameTextHashAlike)
{
    // Lengths across the word boundaries of the hash.
    const std::string Upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";
    // The text has 37 characters, so lengths 0 to 37 cover the empty name, full words of eight and
    // partial ones.
    for (size_t Length = 0; Length <= Upper.size(); ++Length) {
        const std::string A = Upper.substr(0, Length);
        std::string B = A;
        // Lowering every second character mixes the cases: "ABC" becomes "aBc". Digits and '_'
        // pass through unchanged.
        for (size_t I = 0; I < B.size(); I += 2)
            B[I] = static_cast<char>(std::tolower(static_cast<unsigned char>(B[I])));
        ASSERT_TRUE(SameText(A, B));
        EXPECT_EQ(TNameHash()(A), TNameHash()(B)) << A;
    }
}

std::vector<std::string> Keys(const TSortedNameList<int>& List)
{
    std::vector<std::string> Result;
    for (int I = 0; I < List.Count(); ++I)
        Result.emplace_back(List.Key(I));
    return Result;
}

TEST(PlatformSortedNameList, KeysAreUpperCasedAndKeptInNameOrder)
{
    TSortedNameList<int> List;
    int B = 1, A = 2, CD = 3;
    List.Add("B", &B);
    List.Add("a", &A);
    List.Add("C_D", &CD);
    EXPECT_EQ(Keys(List), (std::vector<std::string>{"A", "B", "C_D"}));
    EXPECT_EQ(List.Object(0), &A);
    EXPECT_EQ(List.Find("c_d"), &CD);
    EXPECT_TRUE(List.Contains("b"));
    EXPECT_EQ(List.Find("D"), nullptr);
    // A key that merely begins with the name asked for, here C_D, is no match.
    EXPECT_FALSE(List.Contains("C"));
}

TEST(PlatformSortedNameList, PresentKeyKeepsItsEntryAndRefersToTheNewObject)
{
    TSortedNameList<int> List;
    int First = 1, Second = 2, Other = 3;
    List.Add("Shapes", &First);
    List.Add("Geometry", &Other);
    ASSERT_EQ(List.Key(1), "SHAPES");
    List.Add("SHAPES", &Second);
    // Adding a name that differs only in case makes no second entry; the existing one now points
    // to Second.
    EXPECT_EQ(List.Count(), 2);
    EXPECT_EQ(Keys(List), (std::vector<std::string>{"GEOMETRY", "SHAPES"}));
    EXPECT_EQ(List.Object(1), &Second);
    EXPECT_EQ(List.Find("shapes"), &Second);
}

TEST(PlatformSortedNameList, ManyNamesAddedReadAndAddedAgain)
{
    // Enough names to grow the index several times, added in a scrambled order and in mixed
    // case, read by index in between (which sorts), then re-pointed: every answer must match
    // a plain sorted model.
    TSortedNameList<int> List;
    std::vector<int> Objects(3000);
    std::vector<std::string> Names;
    // 7919 shares no factor with 3000, so the numbers are 0 to 2999 in scrambled order, each once,
    // and no two names collide.
    for (int I = 0; I < 3000; ++I)
        Names.push_back((I % 3 ? "n" : "N_") + std::to_string((I * 7919) % 3000));
    for (int I = 0; I < 1500; ++I)
        List.Add(Names[I], &Objects[I]);
    ASSERT_EQ(List.Count(), 1500);
    for (int I = 1500; I < 3000; ++I)
        List.Add(Names[I], &Objects[I]);
    // Names at even places are added again with the next object: name 4 moves to Objects[5], while
    // name 5 keeps Objects[5]. The lookup check below works out the same choice.
    for (int I = 0; I < 3000; I += 2)
        List.Add(UpperCase(Names[I]), &Objects[(I + 1) % 3000]);

    std::vector<std::string> Expected;
    for (const std::string& N : Names)
        Expected.push_back(UpperCase(N));
    // All names differ, so just one sorted order is possible and the unstable std::sort is good
    // enough for the model.
    std::sort(Expected.begin(), Expected.end(),
              [](const std::string& A, const std::string& B) { return CompareNames(A, B) < 0; });
    EXPECT_EQ(Keys(List), Expected);
    for (int I = 0; I < 3000; ++I)
        EXPECT_EQ(List.Find(Names[I]), &Objects[I % 2 ? I : (I + 1) % 3000]) << Names[I];
    EXPECT_EQ(List.Find("N_3000"), nullptr);
}

TEST(PlatformSortedNameList, CaseIgnoredAndEveryByteCountsAtAnyLength)
{
    // Names are hashed several bytes at a time: a case difference or another byte at any
    // place, also past the first few bytes, must be seen as such.
    const std::string Letters = "AbCdEfGhIjKlMnOpQrStUvWxYz_0123456789";
    for (size_t Length = 1; Length <= 24; ++Length) {
        const std::string Name = Letters.substr(0, Length);
        // A new list for each length, as a prefix left from an earlier round would make the
        // shorter name below findable.
        TSortedNameList<int> List;
        int Object = 0;
        List.Add(Name, &Object);
        EXPECT_EQ(List.Find(UpperCase(Name)), &Object) << Name;
        std::string Lower = Name;
        for (char& C : Lower)
            C = static_cast<char>(C >= 'A' && C <= 'Z' ? C + ('a' - 'A') : C);
        EXPECT_EQ(List.Find(Lower), &Object) << Lower;
        EXPECT_EQ(TNameHash()(Lower), TNameHash()(UpperCase(Name))) << Name;
        for (size_t At = 0; At < Length; ++At) {
            std::string Other = Name;
            // '#' does not occur in Letters, so the changed name differs from the stored one at
            // every position tried.
            Other[At] = '#';
            EXPECT_EQ(List.Find(Other), nullptr) << Other;
        }
        EXPECT_EQ(List.Find(Name + "x"), nullptr) << Name;
        EXPECT_EQ(List.Find(Name.substr(0, Length - 1)), nullptr) << Name;
    }
}

TEST(PlatformSortedNameList, CompactedListAnswersAlikeAndTakesMoreNames)
{
    // Short and long lists, names in order and not: compacting sorts and gives back room,
    // and the list goes on as before.
    for (int Count : {3, 40}) {
        for (bool InOrder : {true, false}) {
            TSortedNameList<int> List;
            // Sized for both halves at once, because the list keeps addresses into it and growing
            // the vector later could move the objects.
            std::vector<int> Objects(static_cast<size_t>(2 * Count));
            for (int I = 0; I < Count; ++I) {
                // With Count 3 and InOrder false the names are added as 2, 1, 0.
                const int N = InOrder ? I : Count - 1 - I;
                // Starting at 1000 keeps the numbers at four digits, so character order equals
                // number order; the largest is 1079.
                List.Add("n" + std::to_string(1000 + N), &Objects[static_cast<size_t>(N)]);
            }
            List.Compact();
            // Compacting a list that is already compact must change nothing.
            List.Compact();
            ASSERT_EQ(List.Count(), Count);
            for (int I = 0; I < Count; ++I) {
                EXPECT_EQ(List.Key(I), "N" + std::to_string(1000 + I));
                EXPECT_EQ(List.Object(I), &Objects[static_cast<size_t>(I)]);
                EXPECT_EQ(List.Find("N" + std::to_string(1000 + I)), &Objects[static_cast<size_t>(I)]);
            }
            for (int I = Count; I < 2 * Count; ++I)
                List.Add("n" + std::to_string(1000 + I), &Objects[static_cast<size_t>(I)]);
            ASSERT_EQ(List.Count(), 2 * Count);
            // With Count 3 this is Key(5), "N1005": names added after compacting take their place
            // behind the earlier ones.
            EXPECT_EQ(List.Key(2 * Count - 1), "N" + std::to_string(1000 + 2 * Count - 1));
            EXPECT_EQ(List.Find("n1000"), &Objects[0]);
        }
    }
}

TEST(PlatformSortedNameList, CopyHasItsOwnIndex)
{
    TSortedNameList<int> Original;
    int X = 1, Y = 2;
    Original.Add("X", &X);
    ASSERT_EQ(Original.Key(0), "X");
    // The copy is made after a read by index, then the original is cleared and refilled. The copy
    // must still answer with X, and with the same address, since the objects themselves are not
    // duplicated.
    TSortedNameList<int> Copy = Original;
    Original.Clear();
    Original.Add("Y", &Y);
    EXPECT_EQ(Keys(Copy), (std::vector<std::string>{"X"}));
    EXPECT_EQ(Copy.Object(0), &X);
    EXPECT_EQ(Keys(Original), (std::vector<std::string>{"Y"}));

    TNameSet Names;
    // The set ignores letter case too: the second spelling adds no entry, and the key reads back
    // in upper case.
    Names.Add("debug");
    Names.Add("DEBUG");
    EXPECT_EQ(Names.Count(), 1);
    EXPECT_EQ(Names.Key(0), "DEBUG");
}

} // namespace
