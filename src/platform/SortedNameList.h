#pragma once

#include "platform/NameCollation.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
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
    void Add(std::string_view Key, T* Object = nullptr)
    {
        if (!FData)
            FData = std::make_unique<TData>();
        TData& D = *FData;
        if (const size_t Entry = D.EntryOf(Key); Entry != 0) {
            D.Entries[Entry - 1].Object = Object;
            return;
        }
        const size_t Offset = D.Keys.size();
        // Entries place their keys in 32 bits.
        if (Key.size() > UINT32_MAX - Offset)
            throw std::bad_alloc();
        D.Keys.append(Key.data(), Key.size());
        for (size_t I = Offset; I < D.Keys.size(); ++I)
            D.Keys[I] = UpperChar(D.Keys[I]);
        D.Entries.push_back({static_cast<uint32_t>(Offset), static_cast<uint32_t>(Key.size()), Object});
        D.Compact = false;
        const size_t N = D.Entries.size();
        D.Sorted = D.Sorted && (N == 1 || CompareNames(D.KeyOf(N - 2), D.KeyOf(N - 1)) < 0);
        D.Index(N - 1);
    }

    /// The object of the entry whose key equals Name without regard to case, or null.
    T* Find(std::string_view Name) const
    {
        if (!FData)
            return nullptr;
        const size_t Entry = FData->EntryOf(Name);
        return Entry != 0 ? FData->Entries[Entry - 1].Object : nullptr;
    }

    bool Contains(std::string_view Name) const { return FData && FData->EntryOf(Name) != 0; }

    int Count() const { return FData ? static_cast<int>(FData->Entries.size()) : 0; }
    /// The key of the entry at Index in name order; valid until the list next changes.
    std::string_view Key(int Index) const
    {
        SortedEntries();
        return FData->KeyOf(static_cast<size_t>(Index));
    }
    T* Object(int Index) const { return SortedEntries()[static_cast<size_t>(Index)].Object; }

    void Clear() { FData.reset(); }

    /// Sorts the entries and gives back the room left by growth, as the first read by
    /// index does; for a list that is complete.
    void Compact() const
    {
        if (FData)
            SortedEntries();
    }

private:
    // A million declarations each carry an entry: the keys live one after the other in one
    // text per list instead of in a string (and often a heap block) each.
    struct TEntry {
        uint32_t Offset;
        uint32_t Size;
        T* Object;
    };

    // Every declaration carries lists that mostly stay empty; held behind one pointer, an
    // empty list costs a pointer.
    struct TData {
        std::string Keys;
        std::vector<TEntry> Entries;
        /// Open addressing over Entries: 0 is a free slot, else the entry's index + 1.
        /// Empty while the list is short: most lists hold a few names, which a look
        /// through finds as fast.
        std::vector<uint32_t> Slots;
        bool Sorted = true;
        /// Sorted, with no spare room; until the next change.
        bool Compact = false;

        static constexpr size_t ShortList = 8;

        /// The index + 1 of the entry whose key is Name, or 0.
        size_t EntryOf(std::string_view Name) const
        {
            if (Slots.empty()) {
                for (size_t E = 0; E < Entries.size(); ++E)
                    if (SameText(KeyOf(E), Name))
                        return E + 1;
                return 0;
            }
            return Slots[SlotOf(Name)];
        }

        std::string_view KeyOf(const TEntry& E) const { return std::string_view(Keys).substr(E.Offset, E.Size); }
        std::string_view KeyOf(size_t Entry) const { return KeyOf(Entries[Entry]); }

        /// The slot that holds Name, or the free slot where it would go.
        size_t SlotOf(std::string_view Name) const
        {
            const size_t Mask = Slots.size() - 1;
            for (size_t S = TNameHash()(Name) & Mask;; S = (S + 1) & Mask)
                if (Slots[S] == 0 || SameText(KeyOf(Slots[S] - 1), Name))
                    return S;
        }

        void Index(size_t Entry)
        {
            if (Entries.size() <= ShortList)
                return;
            // Kept at most half full, so a probe ends soon at a free slot.
            if (2 * Entries.size() > Slots.size()) {
                Rehash(Slots.empty() ? 4 * ShortList : 2 * Slots.size());
                return;
            }
            Slots[SlotOf(KeyOf(Entry))] = static_cast<uint32_t>(Entry + 1);
        }

        void Rehash(size_t Size)
        {
            Slots.assign(Size, 0);
            for (size_t E = 0; E < Entries.size(); ++E)
                Slots[SlotOf(KeyOf(E))] = static_cast<uint32_t>(E + 1);
        }
    };

    // Reading by index happens once the list is complete (writing topics): the keys are
    // distinct, so one sort gives the order, and the spare room left by growth goes back,
    // also when the names came in order.
    const std::vector<TEntry>& SortedEntries() const
    {
        TData& D = *FData;
        if (D.Compact)
            return D.Entries;
        if (!D.Sorted) {
            std::sort(D.Entries.begin(), D.Entries.end(),
                      [&D](const TEntry& A, const TEntry& B) { return CompareNames(D.KeyOf(A), D.KeyOf(B)) < 0; });
            // The slots refer to entries by place.
            if (!D.Slots.empty())
                D.Rehash(D.Slots.size());
        }
        D.Entries.shrink_to_fit();
        D.Keys.shrink_to_fit();
        D.Sorted = true;
        D.Compact = true;
        return D.Entries;
    }

    // Sorting changes no answer, only where entries are kept.
    mutable std::unique_ptr<TData> FData;
};

/// A sorted list of names without objects (compiler options).
using TNameSet = TSortedNameList<void>;
