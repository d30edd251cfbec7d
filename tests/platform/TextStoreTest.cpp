#include "platform/TextStore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Lengths around the one where the length stops fitting in the tag, and texts larger than
// a block of the store.
const size_t Lengths[] = {0, 1, 15, 16, 252, 253, 254, 255, 256, 4000, 100000};

std::string TextOf(size_t Length)
{
    std::string Text(Length, 'x');
    for (size_t I = 0; I < Length; ++I)
        Text[I] = static_cast<char>('a' + I % 26);
    return Text;
}

void ExpectHolds(const TText& Text, const std::string& Expected)
{
    EXPECT_EQ(Text.size(), Expected.size());
    EXPECT_EQ(Text.empty(), Expected.empty());
    EXPECT_EQ(Text.View(), Expected);
    // What the tokenizer reads ends with a NUL.
    EXPECT_EQ(Text.c_str()[Expected.size()], '\0');
}

TEST(TextStore, TextsKeepTheirCharactersWhereverTheyLive)
{
    TTextStore Store;
    std::vector<TText> Stored(sizeof(Lengths) / sizeof(Lengths[0]));
    std::vector<TText> Owned(Stored.size());
    for (size_t I = 0; I < Stored.size(); ++I) {
        Stored[I].Assign(Store, TextOf(Lengths[I]));
        Owned[I] = TextOf(Lengths[I]);
    }
    // Checked after all are in place: a later text must not overwrite an earlier one.
    for (size_t I = 0; I < Stored.size(); ++I) {
        ExpectHolds(Stored[I], TextOf(Lengths[I]));
        ExpectHolds(Owned[I], TextOf(Lengths[I]));
        // A copy is a text of its own, also of a text in a store.
        const TText Copy = Stored[I];
        ExpectHolds(Copy, TextOf(Lengths[I]));
        EXPECT_TRUE(Copy.empty() || Copy.c_str() != Stored[I].c_str());
    }
}

TEST(TextStore, AssigningReplacesAndMayReadTheTextItself)
{
    TTextStore Store;
    TText Text;
    Text = TextOf(300);
    // A part of its own characters, into the heap and into the store.
    Text = Text.View().substr(10, 280);
    ExpectHolds(Text, TextOf(300).substr(10, 280));
    Text.Assign(Store, Text.View().substr(5));
    ExpectHolds(Text, TextOf(300).substr(15, 275));
    Text = Text.View().substr(1, 3);
    ExpectHolds(Text, TextOf(300).substr(16, 3));
    Text.clear();
    ExpectHolds(Text, "");
    Text.Assign(Store, "");
    ExpectHolds(Text, "");

    TText Moved = std::move(Text);
    Text = "abc";
    Moved = std::move(Text);
    ExpectHolds(Moved, "abc");
}

TEST(TextStore, ComparesAndJoinsAsAString)
{
    TTextStore Store;
    TText Name;
    Name.Assign(Store, "TShape");
    EXPECT_TRUE(Name == "TShape");
    EXPECT_TRUE(std::string("TShape") == Name);
    EXPECT_TRUE(Name != "TShap");
    EXPECT_EQ("type " + Name + ".Draw", "type TShape.Draw");
    EXPECT_EQ(Name + '.' + Name, "TShape.TShape");
    std::string Joined = "(";
    Joined += Name;
    EXPECT_EQ(Joined, "(TShape");
}

TEST(TextStore, SmallTextsTakeLittleRoom)
{
    TTextStore Store;
    for (int I = 0; I < 10000; ++I)
        Store.Add("TName");
    // Five characters, their length and the NUL: seven bytes each, and the last block's
    // room left over.
    EXPECT_LT(Store.Allocated(), 10000u * 7 + 64 * 1024);
}

TEST(TextStore, ShortTextsAddedAgainAreSharedUntilSharingEnds)
{
    TTextStore Store;
    const std::string Long = TextOf(TTextStore::MaxShared + 1);
    const char* Integer = Store.Add("Integer");
    const char* LongOnce = Store.Add(Long);
    // Enough texts that the table of shared ones grows several times over.
    std::vector<std::string> Many;
    std::vector<const char*> First;
    for (int I = 0; I < 5000; ++I) {
        Many.push_back("T" + std::to_string(I));
        First.push_back(Store.Add(Many.back()));
    }
    for (size_t I = 0; I < Many.size(); ++I)
        EXPECT_EQ(Store.Add(Many[I]), First[I]) << Many[I];
    EXPECT_EQ(Store.Add("Integer"), Integer);
    // The same first characters, or the same characters but longer, are another text.
    const char* Int = Store.Add("Int");
    EXPECT_NE(Int, Integer);
    EXPECT_STREQ(Int, "Int");
    const char* Longer = Store.Add("Integer;");
    EXPECT_NE(Longer, Integer);
    EXPECT_STREQ(Longer, "Integer;");
    const char* LongAgain = Store.Add(Long);
    EXPECT_NE(LongAgain, LongOnce);
    EXPECT_EQ(std::string(LongAgain), Long);

    // Texts that share a copy each read it whole, and one that lets go leaves the other.
    TText A, B;
    A.Assign(Store, "Integer");
    B.Assign(Store, "Integer");
    EXPECT_EQ(A.c_str(), B.c_str());
    A = "Word";
    ExpectHolds(A, "Word");
    ExpectHolds(B, "Integer");

    Store.EndSharing();
    const char* Later = Store.Add("Integer");
    EXPECT_NE(Later, Integer);
    EXPECT_STREQ(Later, "Integer");
    EXPECT_STREQ(Integer, "Integer");
}

} // namespace
