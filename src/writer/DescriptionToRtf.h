#pragma once

#include "platform/TextStore.h"

#include <string>
#include <string_view>

class TBuildContext;
class THelpItem;

/// Turns an item's description and declaration texts into the build's format: the
/// description tags, the escapes, and jumps to the declarations that names in the text
/// find from the item (its type's members first, then its unit, then the project).
class TDescriptionToRtf {
public:
    explicit TDescriptionToRtf(TBuildContext& Build) : FBuild(Build) {}

    /// Description text with tags and cross-reference jumps; AutoLink: every name is
    /// looked up, not only the one after <IDENT>.
    std::string DescriptionToRtf(THelpItem& Item, TTextRef Text, bool AutoLink);
    /// Declaration text: DescriptionToRtf with AutoLink, except that headings shown as
    /// written keep "<" and ">" as written (TList<Integer>) rather than as tags, and that
    /// reserved words are marked (TKeywordMark).
    std::string DeclarationToRtf(THelpItem& Item, TTextRef Text);
    /// Re-reads a parameter list, linking the type after each colon; reserved words marked.
    std::string LinkDeclaration(THelpItem& Item, TTextRef Declaration);
    /// Words that a writer puts into a declaration of its own ("class property"), with
    /// their reserved words marked; as they are when the build marks none.
    std::string Keywords(std::string_view Words);

private:
    /// The conversion behind both; Tags: whether "<...>" is a tag; Marks: whether reserved
    /// words are marked.
    std::string ConvertToRtf(THelpItem& Item, TTextRef Text, bool AutoLink, bool Tags, bool Marks);

    TBuildContext& FBuild;
};
