#pragma once

#include "platform/NameCollation.h"

#include <map>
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
    TSortedNameList(const TSortedNameList& Other) : FEntries(Other.FEntries), FIndexDirty(true) {}
    TSortedNameList& operator=(const TSortedNameList& Other)
    {
        if (this != &Other) {
            FEntries = Other.FEntries;
            FIndex.clear();
            FIndexDirty = true;
        }
        return *this;
    }

    /// Adds or re-points the entry for Key (upper-cased here).
    void Add(const std::string& Key, T* Object = nullptr)
    {
        auto Result = FEntries.emplace(UpperCase(Key), Object);
        if (!Result.second) {
            Result.first->second = Object;
        } else {
            FIndexDirty = true;
        }
    }

    /// The object of the entry whose key equals Name without regard to case, or null.
    T* Find(const std::string& Name) const
    {
        auto It = FEntries.find(UpperCase(Name));
        return It == FEntries.end() ? nullptr : It->second;
    }

    bool Contains(const std::string& Name) const { return FEntries.count(UpperCase(Name)) != 0; }

    int Count() const { return static_cast<int>(FEntries.size()); }
    const std::string& Key(int Index) const { return Index_()[Index]->first; }
    T* Object(int Index) const { return Index_()[Index]->second; }

    void Clear()
    {
        FEntries.clear();
        FIndex.clear();
        FIndexDirty = false;
    }

private:
    struct Less {
        bool operator()(const std::string& A, const std::string& B) const { return CompareNames(A, B) < 0; }
    };
    using Map = std::map<std::string, T*, Less>;

    const std::vector<typename Map::const_iterator>& Index_() const
    {
        if (FIndexDirty) {
            FIndex.clear();
            FIndex.reserve(FEntries.size());
            for (auto It = FEntries.begin(); It != FEntries.end(); ++It)
                FIndex.push_back(It);
            FIndexDirty = false;
        }
        return FIndex;
    }

    Map FEntries;
    mutable std::vector<typename Map::const_iterator> FIndex;
    mutable bool FIndexDirty = false;
};

/// A sorted list of names without objects (compiler options).
using TNameSet = TSortedNameList<void>;
