#pragma once

#include "platform/NameIndex.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

/// A name index (TNameIndex) in shards by hash, which several threads can fill side by
/// side: a name always falls in the same shard, so a thread that fills a shard with its
/// names in the order they are registered keeps the first registration of each name,
/// whatever the number of threads and whichever shard is filled first.
template <class T>
class TShardedNameIndex {
public:
    static constexpr unsigned ShardBits = 6;
    static constexpr size_t Shards = size_t(1) << ShardBits;

    /// Where a name's entry is: its shard and its position there (0: none).
    struct TPlace {
        uint32_t Shard = 0;
        uint32_t Position = 0;
        explicit operator bool() const { return Position != 0; }
    };

    /// The shard of a name by its TNameIndex::HashOf: the high bits, as the shard's own
    /// slots take the low ones.
    static uint32_t ShardOf(uint32_t Hash) { return Hash >> (32 - ShardBits); }

    TNameIndex<T>& Shard(size_t Index) { return FShards[Index]; }
    const TNameIndex<T>& Shard(size_t Index) const { return FShards[Index]; }

    void Clear()
    {
        for (TNameIndex<T>& S : FShards)
            S.Clear();
    }

    TPlace PlaceOf(std::string_view Name) const
    {
        const uint32_t Hash = TNameIndex<T>::HashOf(Name);
        const uint32_t In = ShardOf(Hash);
        return {In, FShards[In].PositionOf(Name, Hash)};
    }
    T* ObjectAt(TPlace Place) const { return FShards[Place.Shard].ObjectAt(Place.Position); }
    /// The object first added under Name, or null.
    T* Find(std::string_view Name) const
    {
        const TPlace Place = PlaceOf(Name);
        return Place ? ObjectAt(Place) : nullptr;
    }
    /// How many names the shards hold.
    size_t Size() const
    {
        size_t Count = 0;
        for (const TNameIndex<T>& S : FShards)
            Count += S.Size();
        return Count;
    }

private:
    TNameIndex<T> FShards[Shards];
};
