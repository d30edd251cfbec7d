#pragma once

#include "platform/NameCollation.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

/// Entries of (upper-cased key, object), ordered by CompareNames. One entry per key:
/// adding a present key keeps the entry and makes it refer to the new object. Lookups
/// ignore ASCII case. The list only refers to its objects; it never owns them.
/// Insertion and lookup are logarithmic; the index view is rebuilt only after a change.
template <class T = void>
class TSortedNameList {
public:
    TSortedNameList() = default;
    // The index view holds iterators into its own map; a copy rebuilds its own.
    TSortedNameList(const TSortedNameList& Other)
    {
        if (Other.FData)
            FData = std::make_unique<TData>(Other.FData->Entries);
    }
    TSortedNameList& operator=(const TSortedNameList& Other)
    {
        if (this != &Other)
            FData = Other.FData ? std::make_unique<TData>(Other.FData->Entries) : nullptr;
        return *this;
    }

    /// Adds or re-points the entry for Key (upper-cased here).
    void Add(const std::string& Key, T* Object = nullptr)
    {
        if (!FData)
            FData = std::make_unique<TData>();
        auto Result = FData->Entries.emplace(UpperCase(Key), Object);
        if (!Result.second) {
            Result.first->second = Object;
        } else {
            FData->IndexDirty = true;
        }
    }

    /// The object of the entry whose key equals Name without regard to case, or null.
    T* Find(const std::string& Name) const
    {
        if (!FData)
            return nullptr;
        // The order folds letter case already, so the name needs no upper-cased copy.
        auto It = FData->Entries.find(Name);
        return It == FData->Entries.end() ? nullptr : It->second;
    }

    bool Contains(const std::string& Name) const { return FData && FData->Entries.count(Name) != 0; }

    int Count() const { return FData ? static_cast<int>(FData->Entries.size()) : 0; }
    const std::string& Key(int Index) const { return Index_()[Index]->first; }
    T* Object(int Index) const { return Index_()[Index]->second; }

    void Clear() { FData.reset(); }

private:
    struct Less {
        bool operator()(const std::string& A, const std::string& B) const { return CompareNames(A, B) < 0; }
    };
    using Map = std::map<std::string, T*, Less>;

    // Every declaration carries lists that mostly stay empty; held behind one pointer, an
    // empty list costs a pointer instead of a map and an index.
    struct TData {
        TData() = default;
        explicit TData(const Map& From) : Entries(From) {}
        Map Entries;
        std::vector<typename Map::const_iterator> Index;
        bool IndexDirty = true;
    };

    const std::vector<typename Map::const_iterator>& Index_() const
    {
        TData& D = *FData;
        if (D.IndexDirty) {
            D.Index.clear();
            D.Index.reserve(D.Entries.size());
            for (auto It = D.Entries.begin(); It != D.Entries.end(); ++It)
                D.Index.push_back(It);
            D.IndexDirty = false;
        }
        return D.Index;
    }

    std::unique_ptr<TData> FData;
};

/// A sorted list of names without objects (compiler options).
using TNameSet = TSortedNameList<void>;
