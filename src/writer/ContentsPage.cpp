/*
 * Fills the page first, then collects the units' jumps and swaps them in for the list tag
 * together.
 */
#include "writer/ContentsPage.h"

#include "model/HelpUnit.h"
#include "writer/BuildContext.h"
#include "writer/Templates.h"

TLineList ContentsPage(TBuildContext& Build)
{
    const TBuildConfig& Config = Build.Config();
    TLineList Page = Build.FillTemplate("Contents", {});
    TLineList Entries;
    // Joined, so each unit adds exactly one entry.
    for (int I = 0; I < Config.UnitCount(); ++I)
        Entries.push_back(JoinedText(Build.FillTemplate("UnitJump", {{"##UnitName##", Config.GetUnit(I)->FUnitName}})));
    ExpandTagLine("##UnitList##", Entries, Page);
    return Page;
}
