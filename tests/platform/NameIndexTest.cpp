/*
 * Checks a growing table from names to object pointers that ignores letter case. The first object
 * given for a name stays, and later ones for the same name are dropped without an error. Entries
 * can also be reached by position, which counts from 1 in the order of adding and survives growth.
 */
#include "platform/NameIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PlatformNameIndex, FirstObjectUnderANameWinsWithoutRegardToCase)
{
    int A = 1, B = 2, C = 3;
    const std::string Names[] = {"TShape", "TSHAPE", "Origin"};
    TNameIndex<int> Index;
    EXPECT_EQ(Index.Find("tshape"), nullptr);
    EXPECT_TRUE(Index.AddFirst(Names[0], &A));
    // True although the name is already there, so the result does not tell a new name from a known
    // one.
    EXPECT_TRUE(Index.AddFirst(Names[1], &B));
    EXPECT_TRUE(Index.AddFirst(Names[2], &C));
    EXPECT_EQ(Index.Find("tshape"), &A);
    EXPECT_EQ(Index.Find("ORIGIN"), &C);
    EXPECT_EQ(Index.Find("Origin2"), nullptr);
    EXPECT_EQ(Index.Find(""), nullptr);
    Index.Clear();
    EXPECT_EQ(Index.Find("TShape"), nullptr);
}

// Positions name the entries in the order they were added, the same whatever the letter
// case a name is asked in, and stay while the table grows.
TEST(PlatformNameIndex, PositionsOfEntries)
{
    int A = 1, B = 2;
    const std::string Names[] = {"TShape", "Origin", "TSHAPE"};
    TNameIndex<int> Index;
    // 0 means the name is absent.
    EXPECT_EQ(0u, Index.PositionOf("TShape"));
    EXPECT_EQ(1u, Index.AddOrFind(Names[0], &A));
    EXPECT_EQ(2u, Index.AddOrFind(Names[1], &B));
    // The known name gives back position 1, and &B is not stored; ObjectAt below still yields &A.
    EXPECT_EQ(1u, Index.AddOrFind(Names[2], &B));
    std::vector<std::string> More;
    for (int I = 0; I < 100; ++I)
        More.push_back("Name" + std::to_string(I));
    for (const std::string& Name : More)
        Index.AddOrFind(Name, &B);
    EXPECT_EQ(102u, Index.Size());
    EXPECT_EQ(1u, Index.PositionOf("tshape"));
    EXPECT_EQ(&A, Index.ObjectAt(Index.PositionOf("TSHAPE")));
    EXPECT_EQ(2u, Index.PositionOf("ORIGIN"));
    // Two names came first, so Name0 is at 3 and Name99 at 3 + 99 = 102.
    EXPECT_EQ(102u, Index.PositionOf("name99"));
}

TEST(PlatformNameIndex, ManyNamesWithAndWithoutRoomMadeFirst)
{
    // Enough names to grow the table several times; every one found, and the first of
    // the upper-cased duplicates kept.
    std::vector<std::string> Names;
    for (int I = 0; I < 5000; ++I)
        Names.push_back("Name" + std::to_string(I));
    std::vector<std::string> Upper;
    for (const std::string& Name : Names) {
        std::string U = Name;
        for (char& Ch : U)
            Ch = UpperChar(Ch);
        Upper.push_back(U);
    }
    for (bool Reserve : {false, true}) {
        TNameIndex<const std::string> Index;
        // Room for both rounds, 10000 names, though the second adds no entries.
        if (Reserve)
            Index.Reserve(2 * Names.size());
        for (const std::string& Name : Names)
            ASSERT_TRUE(Index.AddFirst(Name, &Name));
        // These objects have other addresses than those in Names, so a replaced entry would show
        // in the lookup below.
        for (const std::string& Name : Upper)
            ASSERT_TRUE(Index.AddFirst(Name, &Name));
        for (size_t I = 0; I < Names.size(); ++I)
            ASSERT_EQ(Index.Find(Upper[I]), &Names[I]) << Names[I];
        EXPECT_EQ(Index.Find("Name5000"), nullptr);
    }
}

} // namespace
