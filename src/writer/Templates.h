#pragma once

#include "platform/FileSystem.h"
#include "platform/LineList.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Replaces every occurrence of the inline placeholder Tag (ASCII letters folded) in every
/// entry by Value. When Value itself holds the tag, the search goes on after the inserted
/// value instead of from the start of the entry, so it cannot repeat without end.
void ReplaceTag(const std::string& Tag, const std::string& Value, TLineList& Lines);

/// A placeholder and the text that replaces it.
struct TTagValue {
    std::string_view Tag;
    std::string_view Value;
};

/// The same as ReplaceTag for each pair in turn (an empty tag is skipped), with one look
/// through an entry per tag it holds rather than one per pair.
void ReplaceTags(const TTagValue* First, const TTagValue* Last, TLineList& Lines);
inline void ReplaceTags(std::initializer_list<TTagValue> Pairs, TLineList& Lines)
{
    ReplaceTags(Pairs.begin(), Pairs.end(), Lines);
}

/// Replaces every entry that holds only Tag (blanks and control characters around it do
/// not count) by copies of Insert. Inserted entries are never examined again.
void ExpandTagLine(const std::string& Tag, const TLineList& Insert, TLineList& Lines);

/// Writes every entry followed by CR LF; errors go to the caller.
void WriteLines(const TLineList& Lines, TTextFile& F);

/// Writes what ExpandTagLine(Tag, the entries of Inserts one list after the other, Lines)
/// and then WriteLines would, without copying the inserted entries.
void WriteLinesExpanding(const TLineList& Lines, const std::string& Tag, const std::vector<const TLineList*>& Inserts,
                         TTextFile& F);

/// Writes what WriteLines(Lines) would, with every entry that holds only Tag replaced by
/// what WriteInsert writes to F: for inserts too large to be held as a list.
void WriteLinesExpanding(const TLineList& Lines, const std::string& Tag,
                         const std::function<void(TTextFile&)>& WriteInsert, TTextFile& F);
