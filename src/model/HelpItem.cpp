/*
 * Holds what declarations share: links to their unit and type, a packed source place, and rarely
 * needed extras in a block made on demand. The constructor copies the links from the nearest item
 * above, and later calls use them instead of climbing the owner tree: SetText picks the text store
 * by the unit link, and FindItem passes it to the name lookup.
 */
#include "model/HelpItem.h"

#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "platform/NameCollation.h"

#include <vector>

THelpItem::THelpItem(TComponent* AOwner)
    : TComponent(AOwner), FForceInvisible(false), FForceVisible(false), FStorage(false)
{
    // The nearest item above has made the same walk already.
    for (TComponent* C = AOwner; C; C = C->Owner())
        if (auto* Item = dynamic_cast<THelpItem*>(C)) {
            // A unit or type replaces its own link afterwards, when the body of its own
            // constructor runs.
            FUnitLink = Item->FUnitLink;
            FTypeLink = Item->FTypeLink;
            break;
        }
}

const TNameLookup* THelpItem::NearestLookup(const TComponent* From)
{
    for (const TComponent* C = From; C; C = C->Owner())
        if (auto* Lookup = dynamic_cast<const TNameLookup*>(C))
            return Lookup;
    return nullptr;
}

// Only the units keep their project: every declaration has a unit in the tool, and the
// walk is for one that has none.
const TNameLookup* THelpItem::Project() const { return FUnitLink ? FUnitLink->FProjectLink : NearestLookup(Owner()); }

THelpItem::~THelpItem() = default;

void THelpItem::SetSource(uint32_t File, uint32_t Line)
{
    FSourcePlace = Line > MaxSourceLine || File > MaxSourceFile ? 0 : (File << SourceLineBits) | Line;
}

void THelpItem::SetText(TText& Field, std::string_view Text)
{
    if (FUnitLink)
        Field.Assign(FUnitLink->FTexts, Text);
    else
        Field = Text;
}

THelpItem::TExtras& THelpItem::Extras()
{
    if (!FExtras)
        FExtras = std::make_unique<TExtras>();
    return *FExtras;
}

THelpItem::TCompilerWords& THelpItem::CompilerWords() { return Extras().Words; }

void THelpItem::SetDoc(std::unique_ptr<TDocComment> Comment)
{
    // Clearing the comment of an item without extras makes no block; with extras, the compiler
    // words stay.
    if (Comment || FExtras)
        Extras().Doc = std::move(Comment);
}

const TNameSet& THelpItem::NoCompilerWords()
{
    static const TNameSet None;
    return None;
}

THelpType* THelpItem::OwnerType() { return FTypeLink; }

THelpUnit* THelpItem::OwnerUnit() { return FUnitLink; }

THelpItem* THelpItem::FindItem(const std::string& Name, const TNameLookup* Build)
{
    // The build's answer is final: when it finds nothing, the project is not asked.
    if (Build)
        return Build->FindInUnits(Name, FUnitLink);
    const TNameLookup* Lookup = Project();
    return Lookup ? Lookup->FindInUnits(Name, FUnitLink) : nullptr;
}

void THelpItem::MakeInvisible()
{
    FForceInvisible = true;
    FForceVisible = false;
}

void THelpItem::MakeVisible()
{
    FForceInvisible = false;
    FForceVisible = true;
}
