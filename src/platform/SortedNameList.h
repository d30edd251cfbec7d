#pragma once

#include "platform/NameCollation.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// Entries of (upper-cased key, object), ordered by CompareNames. One entry per key:
/// adding a present key keeps the entry and makes it refer to the new object. Lookups
/// ignore ASCII case. The list only refers to its objects; it never owns them.
/// Adding and looking up take constant time (a small hash index over the entries); the
/// entries are sorted when the list is first read by index after a change.
template <class T = void>
class TSortedNameList {
public:
    TSortedNameList() = default;
    TSortedNameList(const TSortedNameList& Other)
    {
        if (Other.FData)
            FData = std::make_unique<TData>(*Other.FData);
    }
    TSortedNameList& operator=(const TSortedNameList& Other)
    {
        if (this != &Other)
            FData = Other.FData ? std::make_unique<TData>(*Other.FData) : nullptr;
        return *this;
    }

    /// Adds or re-points the entry for Key (upper-cased here).
    void Add(const std::string& Key, T* Object = nullptr)
    {
        if (!FData)
            FData = std::make_unique<TData>();
        TData& D = *FData;
        const size_t Slot = D.SlotOf(Key);
        if (D.Slots[Slot] != 0) {
            D.Entries[D.Slots[Slot] - 1].second = Object;
            return;
        }
        D.Entries.emplace_back(UpperCase(Key), Object);
        const size_t N = D.Entries.size();
        D.Sorted = D.Sorted && (N == 1 || CompareNames(D.Entries[N - 2].first, D.Entries[N - 1].first) < 0);
        D.Index(N - 1, Slot);
    }

    /// The object of the entry whose key equals Name without regard to case, or null.
    T* Find(const std::string& Name) const
    {
        if (!FData)
            return nullptr;
        const uint32_t Entry = FData->Slots[FData->SlotOf(Name)];
        return Entry != 0 ? FData->Entries[Entry - 1].second : nullptr;
    }

    bool Contains(const std::string& Name) const { return FData && FData->Slots[FData->SlotOf(Name)] != 0; }

    int Count() const { return FData ? static_cast<int>(FData->Entries.size()) : 0; }
    const std::string& Key(int Index) const { return SortedEntries()[Index].first; }
    T* Object(int Index) const { return SortedEntries()[Index].second; }

    void Clear() { FData.reset(); }

private:
    using TEntry = std::pair<std::string, T*>;

    // Every declaration carries lists that mostly stay empty; held behind one pointer, an
    // empty list costs a pointer.
    struct TData {
        std::vector<TEntry> Entries;
        /// Open addressing over Entries: 0 is a free slot, else the entry's index + 1.
        std::vector<uint32_t> Slots = std::vector<uint32_t>(8, 0);
        bool Sorted = true;

        /// The slot that holds Name, or the free slot where it would go.
        size_t SlotOf(const std::string& Name) const
        {
            const size_t Mask = Slots.size() - 1;
            for (size_t S = TNameHash()(Name) & Mask;; S = (S + 1) & Mask)
                if (Slots[S] == 0 || SameText(Entries[Slots[S] - 1].first, Name))
                    return S;
        }

        /// Enters a new entry at Slot, the free slot its key was looked up to.
        void Index(size_t Entry, size_t Slot)
        {
            // Kept at most half full, so a probe ends soon at a free slot.
            if (2 * Entries.size() > Slots.size()) {
                Rehash(2 * Slots.size());
                return;
            }
            Slots[Slot] = static_cast<uint32_t>(Entry + 1);
        }

        void Rehash(size_t Size)
        {
            Slots.assign(Size, 0);
            for (size_t E = 0; E < Entries.size(); ++E)
                Slots[SlotOf(Entries[E].first)] = static_cast<uint32_t>(E + 1);
        }
    };

    // Reading by index happens once the list is complete (writing topics): the keys are
    // distinct, so one sort gives the order, and the spare room left by growth goes back.
    const std::vector<TEntry>& SortedEntries() const
    {
        TData& D = *FData;
        if (!D.Sorted) {
            std::sort(D.Entries.begin(), D.Entries.end(),
                      [](const TEntry& A, const TEntry& B) { return CompareNames(A.first, B.first) < 0; });
            D.Entries.shrink_to_fit();
            D.Rehash(D.Slots.size());
            D.Sorted = true;
        }
        return D.Entries;
    }

    // Sorting changes no answer, only where entries are kept.
    mutable std::unique_ptr<TData> FData;
};

/// A sorted list of names without objects (compiler options).
using TNameSet = TSortedNameList<void>;
