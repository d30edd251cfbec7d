#pragma once

#include "platform/LineList.h"

class TBuildContext;

/// The file name of the HTML Help contents page, and the id of its topic.
inline constexpr const char* ContentsPageFile = "index.html";
inline constexpr const char* ContentsPageId = "Contents";

/// The entries of the HTML Help contents tree ("##ContentsEntries##" of "HHC"): per
/// registered unit, in registry order, the unit with its visible types, constants,
/// variables and routines below it, and a class, object or interface with its visible
/// members (properties, events and fields, then methods). An entry with nothing below it
/// is a "ContentsEntry", one with entries below it a "ContentsBranch" whose line
/// "##ContentsChildren##" holds them; both filled with "##EntryName##", "##EntryFile##" and
/// "##EntryJump##" (the topic's name, file and id). Only topics that the build writes
/// are listed.
TLineList ContentsTree(TBuildContext& Build);

/// The entries of the HTML Help index ("##IndexEntries##" of "HHK"): every keyword that the
/// "K" footnotes of the shipped WinHelp templates give a topic the build writes, ordered as
/// the registry orders names, each keyword once: an "IndexEntry" with "##Keyword##" and the
/// line "##IndexTargets##", which holds one "IndexTarget" per topic of that keyword (in the
/// order of the contents), filled with "##EntryName##" (the topic's title, as the "$"
/// footnotes of those templates give it), "##EntryFile##" and "##EntryJump##".
TLineList IndexEntries(TBuildContext& Build);
