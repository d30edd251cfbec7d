#include "platform/ShardedNameIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Each shard filled by a thread of its own, with the names in their order, answers as one
// index filled with all of them in that order: the first object of a name wins, whatever
// the letter case it is registered and asked in.
TEST(PlatformShardedNameIndex, ShardsFilledSideBySideKeepTheFirstOfEachName)
{
    std::vector<std::string> Names;
    for (int I = 0; I < 3000; ++I)
        Names.push_back("Name" + std::to_string(I % 1000) + (I < 1000 ? "" : I < 2000 ? "" : "x"));
    for (int I = 1000; I < 2000; ++I)
        for (char& C : Names[static_cast<size_t>(I)])
            C = UpperChar(C);
    std::vector<int> Objects(Names.size());
    TNameIndex<int> One;
    for (size_t I = 0; I < Names.size(); ++I)
        One.AddFirst(Names[I], &Objects[I]);

    TShardedNameIndex<int> Index;
    std::vector<std::thread> Threads;
    for (unsigned T = 0; T < 4; ++T)
        Threads.emplace_back([&, T] {
            for (size_t S = T; S < TShardedNameIndex<int>::Shards; S += 4)
                for (size_t I = 0; I < Names.size(); ++I) {
                    const uint32_t Hash = TNameIndex<int>::HashOf(Names[I]);
                    if (TShardedNameIndex<int>::ShardOf(Hash) == S)
                        Index.Shard(S).AddOrFind(Names[I], Hash, &Objects[I]);
                }
        });
    for (std::thread& T : Threads)
        T.join();

    EXPECT_EQ(One.Size(), Index.Size());
    for (const std::string& Name : Names) {
        ASSERT_EQ(One.Find(Name), Index.Find(Name)) << Name;
        ASSERT_NE(nullptr, Index.Find(Name));
    }
    EXPECT_EQ(&Objects[5], Index.Find("NAME5"));
    EXPECT_EQ(&Objects[2005], Index.Find("name5X"));
    EXPECT_EQ(nullptr, Index.Find("Name1000"));
    const TShardedNameIndex<int>::TPlace Place = Index.PlaceOf("nAmE7");
    ASSERT_TRUE(Place);
    EXPECT_EQ(&Objects[7], Index.ObjectAt(Place));
    Index.Clear();
    EXPECT_EQ(nullptr, Index.Find("Name5"));
    EXPECT_FALSE(Index.PlaceOf("Name5"));
}

} // namespace
