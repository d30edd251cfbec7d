/*
 * Settles an item's own visibility first, then, for a nested type, recurses outwards until an
 * enclosing type is hidden or none is left.
 */
#include "writer/BuildConfig.h"

#include "model/HelpType.h"

bool TBuildConfig::IsVisible(THelpItem& Item) const
{
    bool Visible;
    // Wins when both force flags are set.
    if (Item.FForceVisible) {
        Visible = true;
    } else if (Item.FForceInvisible) {
        Visible = false;
    } else {
        Visible = static_cast<uint8_t>(Item.FScope) >= static_cast<uint8_t>(Scope);
        if (Visible) {
            for (int I = 0; I < Item.CompilerRemove().Count(); ++I)
                if (CompOptions.Contains(Item.CompilerRemove().Key(I)))
                    Visible = false;
        }
        // Runs after the removals, so an option in both lists leaves the item visible.
        if (!Visible)
            for (int I = 0; I < Item.CompilerAdd().Count(); ++I)
                if (CompOptions.Contains(Item.CompilerAdd().Key(I)))
                    Visible = true;
    }
    if (!Visible)
        return false;
    // A type is its own owner type; only a nested one has an enclosing type.
    THelpType* Type = Item.OwnerType();
    // Members stop here: a hidden owner type does not hide them.
    return Type != &Item || !Type->FEnclosing || IsVisible(*Type->FEnclosing);
}
