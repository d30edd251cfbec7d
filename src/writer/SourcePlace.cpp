/*
 * Turns an item's file index and line number into the text a topic shows.
 */
#include "writer/SourcePlace.h"

#include "model/HelpUnit.h"
#include "writer/HelpFormat.h"

TSourcePlace::TSourcePlace(const THelpFormat& Format, THelpItem& Item)
{
    const THelpUnit* Unit = Item.OwnerUnit();
    // Also keeps the file index within the unit's list.
    if (!Unit || Item.SourceLine() == 0 || Item.SourceFile() >= Unit->FSourceFiles.size())
        return;
    Format.AppendEscaped(File, Unit->FSourceFiles[Item.SourceFile()]);
    Line = std::to_string(Item.SourceLine());
}
