#pragma once

#include "platform/NameCollation.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

/// Names (kept elsewhere, unchanged while the index is used) to objects, without regard to
/// ASCII case; the first object added under a name is the one found. The entries sit in
/// one array with a small open-addressing table over them: a project's hundreds of
/// thousands of names would otherwise take a node each.
template <class T>
class TNameIndex {
public:
    void Clear()
    {
        FEntries.clear();
        FSlots.clear();
    }

    /// Makes room for Count names at once, so that adding them moves nothing.
    void Reserve(size_t Count)
    {
        FEntries.reserve(Count);
        size_t Size = 16;
        while (!Roomy(Count, Size))
            Size *= 2;
        if (Size > FSlots.size())
            Rehash(Size);
    }

    /// Adds Object under Name unless the name is present already. False, and nothing
    /// added, for a name of 4 GiB or more.
    bool AddFirst(std::string_view Name, T* Object) { return AddOrFind(Name, Object) != 0; }

    /// AddFirst giving the position of Name's entry, present or added (the n-th name added
    /// is at n), or 0 when nothing could be added.
    uint32_t AddOrFind(std::string_view Name, T* Object) { return AddOrFind(Name, HashOf(Name), Object); }
    /// AddOrFind with Name's HashOf worked out already.
    uint32_t AddOrFind(std::string_view Name, uint32_t Hash, T* Object)
    {
        if (Name.size() > UINT32_MAX || FEntries.size() >= UINT32_MAX)
            return 0;
        if (!Roomy(FEntries.size() + 1, FSlots.size()))
            Rehash(FSlots.empty() ? 16 : 2 * FSlots.size());
        uint32_t& Slot = FSlots[SlotOf(Name, Hash)];
        if (Slot != 0)
            return Slot;
        FEntries.push_back({Name.data(), static_cast<uint32_t>(Name.size()), Hash, Object});
        Slot = static_cast<uint32_t>(FEntries.size());
        return Slot;
    }

    /// The object first added under Name, or null.
    T* Find(std::string_view Name) const
    {
        const uint32_t Position = PositionOf(Name);
        return Position != 0 ? FEntries[Position - 1].Object : nullptr;
    }

    /// The position of Name's entry (as AddOrFind gives it), or 0.
    uint32_t PositionOf(std::string_view Name) const { return PositionOf(Name, HashOf(Name)); }
    uint32_t PositionOf(std::string_view Name, uint32_t Hash) const
    {
        if (FSlots.empty())
            return 0;
        return FSlots[SlotOf(Name, Hash)];
    }
    /// The hash the index files Name under; the same for names that differ in case only.
    static uint32_t HashOf(std::string_view Name) { return static_cast<uint32_t>(TNameHash()(Name)); }
    /// The object of the entry at a position PositionOf gave.
    T* ObjectAt(uint32_t Position) const { return FEntries[Position - 1].Object; }
    /// How many names the index holds.
    size_t Size() const { return FEntries.size(); }

private:
    struct TEntry {
        const char* Data;
        uint32_t Size;
        uint32_t Hash;
        T* Object;
    };

    /// Whether Size slots leave room enough for Count names: at most three in four taken,
    /// so that a probe still ends soon at a free slot, and a table just past a doubling
    /// takes not four times the slots of its names.
    static bool Roomy(size_t Count, size_t Size) { return 4 * Count <= 3 * Size; }

    size_t SlotOf(std::string_view Name, uint32_t Hash) const
    {
        const size_t Mask = FSlots.size() - 1;
        for (size_t S = Hash & Mask;; S = (S + 1) & Mask) {
            if (FSlots[S] == 0)
                return S;
            const TEntry& E = FEntries[FSlots[S] - 1];
            if (E.Hash == Hash && SameText(std::string_view(E.Data, E.Size), Name))
                return S;
        }
    }

    void Rehash(size_t Size)
    {
        FSlots.assign(Size, 0);
        for (size_t I = 0; I < FEntries.size(); ++I) {
            const TEntry& E = FEntries[I];
            FSlots[SlotOf(std::string_view(E.Data, E.Size), E.Hash)] = static_cast<uint32_t>(I + 1);
        }
    }

    std::vector<TEntry> FEntries;
    /// 0 is a free slot, else an entry's index + 1.
    std::vector<uint32_t> FSlots;
};
