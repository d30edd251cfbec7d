#include "model/HelpItem.h"

#include "console/HelpProject.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "platform/NameCollation.h"

#include <vector>

THelpItem::THelpItem(TComponent* AOwner) : TComponent(AOwner)
{
    // The nearest item above has made the same walk already.
    for (TComponent* C = AOwner; C; C = C->Owner()) {
        if (auto* Item = dynamic_cast<THelpItem*>(C)) {
            if (!FProjectLink)
                FProjectLink = Item->FProjectLink;
            FUnitLink = Item->FUnitLink;
            FTypeLink = Item->FTypeLink;
            break;
        }
        if (!FProjectLink)
            FProjectLink = dynamic_cast<THelpProject*>(C);
    }
}

THelpItem::~THelpItem() = default;

void THelpItem::GetOptions(TOptions& Options)
{
    if (THelpProject* P = Project())
        Options = P->FOptions;
}

const TOptions& THelpItem::ProjectOptions()
{
    static const TOptions Cleared;
    THelpProject* P = Project();
    return P ? P->FOptions : Cleared;
}

bool THelpItem::ExtendedReading()
{
    THelpProject* P = Project();
    return P && P->Reading() == TReading::Extended;
}

void THelpItem::SetText(TText& Field, std::string_view Text)
{
    if (FUnitLink)
        Field.Assign(FUnitLink->FTexts, Text);
    else
        Field = Text;
}

THelpType* THelpItem::OwnerType() { return FTypeLink; }

THelpUnit* THelpItem::OwnerUnit() { return FUnitLink; }

THelpProject* THelpItem::Project() { return FProjectLink; }

THelpItem* THelpItem::FindItem(const std::string& Name, const TNameLookup* Build)
{
    if (Build)
        return Build->FindInUnits(Name);
    THelpProject* P = Project();
    return P ? P->FindInUnits(Name) : nullptr;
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

