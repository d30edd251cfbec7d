#pragma once

#include "platform/FileSystem.h"
#include "platform/LineList.h"

#include <string>

/// Replaces every occurrence of the inline placeholder Tag (ASCII letters folded) in every
/// entry by Value. When Value itself holds the tag, the search goes on after the inserted
/// value instead of from the start of the entry, so it cannot repeat without end.
void ReplaceTag(const std::string& Tag, const std::string& Value, TLineList& Lines);

/// Replaces every entry that holds only Tag (blanks and control characters around it do
/// not count) by copies of Insert. Inserted entries are never examined again.
void ExpandTagLine(const std::string& Tag, const TLineList& Insert, TLineList& Lines);

/// Writes every entry followed by CR LF; errors go to the caller.
void WriteLines(const TLineList& Lines, TTextFile& F);
