/*
 * Keeps a type's methods and properties in name lists and resolves names as seen from inside the
 * type. FindItem and FindLinkTarget try the type's own members, then types nested in it or in the
 * types around it, then the wider lookup of THelpItem, where another type found by that name is
 * first asked for a member of its own. FindLinkTarget also leaves out members without topics.
 * WithTypeParameters finds overloads of a type in the unit by the keys that routines use.
 */
#include "model/HelpType.h"

#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpUnit.h"

#include <string>

// Replaces the enclosing type's link that the base constructor may have copied; members made later
// copy this one.
THelpType::THelpType(TComponent* AOwner) : THelpItem(AOwner) { FTypeLink = this; }

THelpType::TAsWritten& THelpType::AsWritten()
{
    if (!FAsWritten)
        FAsWritten = std::make_unique<TAsWritten>();
    return *FAsWritten;
}

std::string THelpType::JumpName() const
{
    if (FOverload <= 1)
        return FTypeName.str();
    return FTypeName + "." + std::to_string(FOverload);
}
THelpMethod* THelpType::GetMethod(int Index) { return FMethods.Object(Index); }
int THelpType::MethodCount() { return FMethods.Count(); }
THelpProperty* THelpType::GetProperty(int Index) { return FProperties.Object(Index); }
int THelpType::PropertyCount() { return FProperties.Count(); }

THelpMethod* THelpType::AddMethod(const std::string& Name, TLevel Scope, bool Overloads)
{
    // Owned by the type, the method takes over its unit link during construction, which SetText
    // below needs to put the name with the unit's texts.
    auto* Method = new THelpMethod(this);
    // The list upper-cases its keys itself.
    AddRoutine(FMethods, Name, *Method, Overloads);
    Method->SetText(Method->FMethodName, Name);
    Method->FScope = Scope;
    return Method;
}

THelpProperty* THelpType::AddProperty(const std::string& Name, TLevel Scope)
{
    auto* Member = new THelpProperty(this);
    FProperties.Add(Name, Member);
    Member->SetText(Member->FPropertyName, Name);
    Member->FScope = Scope;
    return Member;
}

THelpMethod* THelpType::FindMethod(const std::string& Name) { return FMethods.Find(Name); }
THelpProperty* THelpType::FindProperty(const std::string& Name) { return FProperties.Find(Name); }

THelpItem* THelpType::FindItem(const std::string& Name, const TNameLookup* Build)
{
    // A property or field wins over a method of the same name, and both win over a nested type.
    THelpItem* Result = FindProperty(Name);
    if (!Result)
        Result = FindMethod(Name);
    if (!Result)
        Result = FindNestedType(Name);
    if (Result)
        return Result;
    // Another type of that name first offers its own members of that name. The
    // project-wide answer is asked once: nothing here changes the registry.
    THelpItem* Declared = THelpItem::FindItem(Name, Build);
    // Without the test against this, a type looked up by its own name would call itself without
    // end. Such a search gives null, and a caller that came here from another type then falls back
    // on the type itself.
    if (Declared && Declared != this)
        Result = Declared->FindItem(Name, Build);
    if (!Result && Declared != this)
        Result = Declared;
    return Result;
}

THelpItem* THelpType::FindLinkTarget(const std::string& Name, const TNameLookup* Build)
{
    THelpItem* Result = nullptr;
    // Only the members that have topics: none of most types', no field of a record's.
    if (WritesMemberTopics()) {
        // A member that is not listed counts as not found, so a method or nested type of that name
        // can still be the target.
        THelpProperty* Member = FindProperty(Name);
        Result = Member && ListsMember(*Member) ? Member : nullptr;
        if (!Result)
            Result = FindMethod(Name);
    }
    if (!Result)
        Result = FindNestedType(Name);
    if (Result)
        return Result;
    THelpItem* Declared = THelpItem::FindItem(Name, Build);
    if (Declared && Declared != this) {
        // Another type is searched by the same rule, so its members without topics are passed over
        // too; other items have only FindItem.
        auto* DeclaredType = dynamic_cast<THelpType*>(Declared);
        Result = DeclaredType ? DeclaredType->FindLinkTarget(Name, Build) : Declared->FindItem(Name, Build);
    }
    if (!Result && Declared != this)
        Result = Declared;
    return Result;
}

THelpType* THelpType::WithTypeParameters(uint32_t Count)
{
    // The type itself is the answer when its count fits, and also when no overload's does, so the
    // result is never null.
    if (FTypeParameterCount == Count)
        return this;
    THelpUnit* Unit = OwnerUnit();
    THelpType* First = Unit ? Unit->FindType(FTypeName.str()) : nullptr;
    if (!First)
        return this;
    for (uint32_t N = 1; N <= First->FOverloadCount; ++N) {
        // The first declaration is listed under the plain name, the second of TList under
        // "TList.0000000002".
        THelpType* Overload = N == 1 ? First : Unit->FTypes.Find(OverloadKey(FTypeName.View(), N));
        if (Overload && Overload->FTypeParameterCount == Count)
            return Overload;
    }
    return this;
}

THelpType* THelpType::FindNestedType(const std::string& Name)
{
    THelpUnit* Unit = OwnerUnit();
    if (!Unit)
        return nullptr;
    // Goes from the type outwards, so the nearest nested type wins. Nested types are looked up in
    // the unit by the outer name, a period and their own: TItem in TOuter as "TOuter.TItem". The
    // flag spares the lookup for types that have none.
    for (THelpType* T = this; T; T = T->FEnclosing)
        if (T->FHasNestedTypes)
            if (THelpType* Nested = Unit->FindType(T->FTypeName + "." + Name))
                return Nested;
    return nullptr;
}

// Only fields are left out, and only where FRecordMembers is set; a property of the same type
// stays listed.
bool THelpType::ListsMember(const THelpProperty& Member) const { return !(FRecordMembers && Member.FIsField); }
