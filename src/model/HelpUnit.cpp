/*
 * Keeps one unit's declarations in name lists that the adders fill and the finders read. An adder
 * creates the item with the unit as owner, so the owner tree releases it, and sets its name text
 * after listing it. Types alone are looked up before they are created. CompactLists belongs after
 * the last adder call, and FindInUnitList carries a lookup across several units.
 */
#include "model/HelpUnit.h"

#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpType.h"
#include "model/HelpVar.h"
#include "platform/TextTrim.h"

THelpUnit::THelpUnit(TComponent* AOwner) : THelpItem(AOwner), FProjectLink(NearestLookup(AOwner)) { FUnitLink = this; }

// Left to the base destructor, the declarations would go too late: C++ destroys this class's
// members, FTexts among them, before any base destructor runs.
THelpUnit::~THelpUnit()
{
    // The declarations go before the store that holds their texts.
    DestroyOwned();
}

THelpConst* THelpUnit::GetConst(int Index) { return FConsts.Object(Index); }
int THelpUnit::ConstCount() { return FConsts.Count(); }
THelpMethod* THelpUnit::GetMethod(int Index) { return FMethods.Object(Index); }
int THelpUnit::MethodCount() { return FMethods.Count(); }
THelpType* THelpUnit::GetType(int Index) { return FTypes.Object(Index); }
int THelpUnit::TypeCount() { return FTypes.Count(); }
THelpVar* THelpUnit::GetVar(int Index) { return FVars.Object(Index); }
int THelpUnit::VarCount() { return FVars.Count(); }

THelpConst* THelpUnit::AddConst(const std::string& Name)
{
    auto* Item = new THelpConst(this);
    FConsts.Add(Name, Item);
    Item->SetText(Item->FConstName, Trim(Name));
    return Item;
}

THelpMethod* THelpUnit::AddMethod(const std::string& Name, bool Overloads)
{
    auto* Item = new THelpMethod(this);
    AddRoutine(FMethods, Name, *Item, Overloads);
    Item->SetText(Item->FMethodName, Trim(Name));
    return Item;
}

THelpType* THelpUnit::AddType(const std::string& Name)
{
    // A name listed already gives back the same object, so pointers taken at the forward
    // declaration stay good when the full one follows.
    THelpType* Item = FindType(Name);
    if (!Item) {
        Item = new THelpType(this);
        FTypes.Add(Name, Item);
    }
    Item->SetText(Item->FTypeName, Trim(Name));
    return Item;
}

THelpType* THelpUnit::AddNestedType(THelpType& Enclosing, const std::string& Name, TLevel Scope)
{
    // FTypeName of Enclosing must be set by now. It already holds the whole path for a nested
    // type, so TInner in TOuter becomes TOuter.TInner, and TDeep inside that TOuter.TInner.TDeep.
    const std::string FullName = Enclosing.FTypeName + "." + Trim(Name);
    // A nested forward declaration and the full one make one type, as at unit level.
    THelpType* Item = FindType(FullName);
    if (!Item) {
        // The unit owns nested types too, not Enclosing; FEnclosing is a plain link.
        Item = new THelpType(this);
        FTypes.Add(FullName, Item);
    }
    Item->SetText(Item->FTypeName, FullName);
    Item->FEnclosing = &Enclosing;
    // Set for a type found as well, so the scope of the latest declaration stands.
    Item->FScope = Scope;
    Enclosing.FHasNestedTypes = true;
    return Item;
}

THelpVar* THelpUnit::AddVar(const std::string& Name)
{
    auto* Item = new THelpVar(this);
    FVars.Add(Name, Item);
    Item->SetText(Item->FVarName, Trim(Name));
    return Item;
}

THelpConst* THelpUnit::FindConst(const std::string& Name) { return FConsts.Find(Name); }
THelpMethod* THelpUnit::FindMethod(const std::string& Name) { return FMethods.Find(Name); }
THelpType* THelpUnit::FindType(const std::string& Name) { return FTypes.Find(Name); }
THelpVar* THelpUnit::FindVar(const std::string& Name) { return FVars.Find(Name); }

THelpItem* THelpUnit::FindItem(const std::string& Name, const TNameLookup*)
{
    if (THelpItem* Item = FindConst(Name))
        return Item;
    if (THelpItem* Item = FindVar(Name))
        return Item;
    if (THelpItem* Item = FindMethod(Name))
        return Item;
    if (THelpItem* Item = FindType(Name))
        return Item;
    // An enumeration value yields the type that declares it, not an item of its own; null means
    // that the unit declares no such name.
    return FEnumValues.Find(Name);
}

void THelpUnit::CompactLists()
{
    FTexts.EndSharing();
    FConsts.Compact();
    FVars.Compact();
    FMethods.Compact();
    FTypes.Compact();
    FEnumValues.Compact();
    // Nested types stand in FTypes like the others, so this one pass reaches their members too.
    for (int I = 0; I < FTypes.Count(); ++I)
        if (THelpType* Type = FTypes.Object(I)) {
            Type->FMethods.Compact();
            Type->FProperties.Compact();
        }
}

THelpItem* FindInUnitList(const TSortedNameList<THelpUnit>& Units, const std::string& Name, THelpUnit* From,
                          bool Nearest)
{
    if (Nearest && From) {
        if (THelpItem* Item = From->FindItem(Name))
            return Item;
        // The first used unit that declares Name wins. A used name missing from Units is skipped,
        // and so is From, which has just been searched.
        for (const std::string& Used : From->FUses)
            if (THelpUnit* Unit = Units.Find(Used); Unit && Unit != From)
                if (THelpItem* Item = Unit->FindItem(Name))
                    return Item;
    }
    // Units tried above are asked again here, which changes nothing, as they had no match.
    for (int I = 0; I < Units.Count(); ++I)
        if (THelpItem* Item = Units.Object(I)->FindItem(Name))
            return Item;
    return nullptr;
}
