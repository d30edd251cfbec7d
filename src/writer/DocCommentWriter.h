#pragma once

#include "model/DocComment.h"
#include "platform/LineList.h"
#include "platform/TextStore.h"

#include <string>
#include <string_view>
#include <vector>

class TBuildContext;
class THelpItem;

/// Where the description a topic shows comes from: the item's own doc comment or
/// description, or, inherited, those of the member it overrides (Item that member).
struct TDescriptionSource {
    THelpItem* Item = nullptr;
    const TDocComment* Doc = nullptr;
    bool Inherited = false;
};

class THelpMethod;
class THelpProperty;

/// The fields of an item that its doc comment is written with, whatever its kind; empty
/// where the kind has none.
struct TItemFields {
    static TItemFields Of(THelpItem& Item);

    std::string_view Name;
    std::string_view Description;
    /// What the extended reading keeps after the declaration's ";" (deprecated 'msg').
    std::string_view Directives;
    std::string_view Parameters;
    std::string_view TypeParameters;
    /// What the comments in the parameter list say; null where there are none.
    const std::vector<TParameterComment>* ParameterComments = nullptr;
    THelpMethod* Method = nullptr;
    THelpProperty* Property = nullptr;
};

/// Writes what an item's doc comment gives its topic, in the build's format: its texts
/// (every character through the format's escapes, the markup from the "Doc..." inline
/// templates), the sections the page's placeholders ask for, and the abstract of list
/// entries. An item without a doc comment (and without an inherited description) gives
/// what it gave before: its description, and nothing for the new placeholders.
///
/// Templates that a set older than these placeholders lacks are asked for quietly: an
/// inline one leaves its text unmarked; a section's is asked for, with the usual message,
/// only when the page holds the section's placeholder.
class TDocCommentWriter {
public:
    /// One writer per topic at most: it keeps the source of the item it last looked at.
    explicit TDocCommentWriter(TBuildContext& Build) : FBuild(Build) {}

    /// The source of Item's description: its own doc comment; with <inheritdoc/>, or in
    /// the extended reading with InheritDescriptions for an override or a redeclared
    /// property that describes nothing, the nearest ancestor's member that describes
    /// something; else Item itself, without a doc comment.
    TDescriptionSource Source(THelpItem& Item);
    /// The description placeholder's value: the summary of Source's doc comment, else
    /// Description (the item's own, or the source's when inherited) as it was converted.
    std::string Description(THelpItem& Item, TTextRef Description, bool LinkSearch);
    /// Text in the format; names and links are looked up from Item.
    std::string Text(THelpItem& Item, const TDocText& Text);
    /// Text without any markup, escaped: for attribute values.
    std::string PlainText(THelpItem& Item, const TDocText& Text);
    /// The "##Abstract##" value of Item's list entries: the abstract in the "ListAbstract"
    /// template (PlainText into "ContentsAbstract" when Plain); empty without a doc comment.
    std::string Abstract(THelpItem& Item, bool Plain = false);
    /// A "Badge" ("##BadgeName##") for each hint of Item: deprecated (in its directives or
    /// its doc comment), platform, experimental; its lines run on, so that it can go into a
    /// line of a table or a heading. Empty without hints or without the template.
    std::string Badges(THelpItem& Item);
    /// Replaces each line of Page that holds only a section placeholder (##Parameters##,
    /// ##TypeParameters##, ##Returns##, ##Value##, ##Exceptions##, ##Remarks##,
    /// ##SeeAlso##, ##Notices##) by its section, or removes it when the section is empty.
    void ExpandSections(THelpItem& Item, TLineList& Page);

private:
    TDescriptionSource FindSource(THelpItem& Item);
    /// TItemFields::Of(Item), kept for the item last asked for.
    const TItemFields& Fields(THelpItem& Item);

    TBuildContext& FBuild;
    /// The item Source last answered for, and its answer.
    THelpItem* FSourceOf = nullptr;
    TDescriptionSource FSource;
    THelpItem* FFieldsOf = nullptr;
    TItemFields FFields;
};
