#pragma once

#include "platform/FileSystem.h"

class TBuildContext;

/// The files of the two pages that every page links to. A unit named index is documented
/// as index_, and a type's page is its unit's name, "-" and the type's, so no unit or type
/// takes these names.
inline constexpr const char* HierarchyPageFile = "index-hierarchy.html";
inline constexpr const char* IdentifierPageFile = "index-identifiers.html";

/// Writes the class hierarchy ("HierarchyPage" with its line "##HierarchyTree##"): every
/// visible class, interface and object of the registered units as a tree, each below the
/// type its ancestor chain names next. A type is a "HierarchyBranch" (its descendants in
/// its line "##HierarchyChildren##") or, without any, a "HierarchyEntry", both with
/// "##EntryName##", "##EntryUnit##", "##EntryFile##" and "##EntryJump##"; an ancestor that
/// no unit declares is a "HierarchyName" ("##EntryName##", "##HierarchyChildren##") above
/// the types that name it. The roots in the order of the pages; a type on a cycle of
/// ancestors is put under the first of the cycle met. No recursion: a chain of any depth.
void WriteHierarchyPage(TBuildContext& Build, TTextFile& F);

/// Writes the identifier index ("IdentifierPage" with the lines "##IdentifierLetters##"
/// and "##IdentifierGroups##"): every declaration and member that has a topic, ordered by
/// name as the registry orders names (namesakes in the order of the contents), in groups
/// by first letter (A to Z, "_" for the others): an "IdentifierLetter" ("##Letter##") per
/// group for the jump bar, and an "IdentifierGroup" ("##Letter##", line
/// "##IdentifierRows##") with an "IdentifierRow" per name: "##EntryName##" (with an
/// overload's parameter list), "##EntryKind##", "##EntryOwner##" (the member's type or the
/// unit), "##EntryFile##", "##EntryJump##".
void WriteIdentifierPage(TBuildContext& Build, TTextFile& F);
