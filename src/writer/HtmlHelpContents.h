#pragma once

#include "platform/FileSystem.h"
#include "writer/TopicWalk.h"

class TBuildContext;

/// The file name of the HTML Help contents page, and the id of its topic.
inline constexpr const char* ContentsPageFile = "index.html";
inline constexpr const char* ContentsPageId = ContentsTopicId;

/// Writes the entries of the HTML Help contents tree ("##ContentsEntries##" of "HHC"): per
/// registered unit, in registry order, the unit with its visible types, constants,
/// variables and routines below it, and a class, object or interface with its visible
/// members (properties, events and fields, then methods). An entry with nothing below it
/// is a "ContentsEntry", one with entries below it a "ContentsBranch" whose line
/// "##ContentsChildren##" holds them; both filled with "##EntryName##", "##EntryFile##" and
/// "##EntryJump##" (the topic's name, file and id). Only topics that the build writes
/// are listed. One unit's entries are held at a time.
void WriteContentsTree(TBuildContext& Build, TTextFile& F);

/// Writes the entries of the HTML Help index ("##IndexEntries##" of "HHK"): every keyword that the
/// "K" footnotes of the shipped WinHelp templates give a topic the build writes, ordered as
/// the registry orders names, each keyword once: an "IndexEntry" with "##Keyword##" and the
/// line "##IndexTargets##", which holds one "IndexTarget" per topic of that keyword (in the
/// order of the contents), filled with "##EntryName##" (the topic's title, as the "$"
/// footnotes of those templates give it), "##EntryFile##" and "##EntryJump##". A keyword with
/// more topics than one entry of the compiled index holds (250, fewer for a long keyword)
/// is written as one entry per owner, "Create (TList)", and an owner's in numbered parts,
/// "Create (TList, 2)", when it has too many itself. The keywords are held to be ordered,
/// each entry only while it is written.
void WriteIndexEntries(TBuildContext& Build, TTextFile& F);
