#include "model/JumpId.h"

#include "model/HelpConst.h"
#include "model/HelpItem.h"
#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>

namespace {

std::string_view UnitNameRef(THelpItem* Item)
{
    THelpUnit* Unit = Item->OwnerUnit();
    return Unit ? std::string_view(Unit->FUnitName) : std::string_view();
}

// The names as ids carry them, put together in Room only when they are not the declared
// name: every link asks for one.
std::string_view JumpNameRef(THelpType& Type, std::string& Room)
{
    if (Type.FOverload <= 1)
        return Type.FTypeName;
    Room = Type.JumpName();
    return Room;
}

std::string_view JumpNameRef(THelpMethod& Method, std::string& Room)
{
    if (Method.FOverload <= 1 && Method.FMethodKind != mkOperator)
        return Method.FMethodName;
    Room = Method.JumpName();
    return Room;
}

std::string_view TypeJumpNameRef(THelpItem* Item, std::string& Room)
{
    THelpType* Type = Item->OwnerType();
    return Type ? JumpNameRef(*Type, Room) : std::string_view();
}

// Prefix and the parts joined by "_", put together in one buffer: every link asks for one.
std::string JoinedId(const char* Prefix, std::initializer_list<std::string_view> Parts)
{
    size_t Size = std::char_traits<char>::length(Prefix);
    for (const std::string_view Part : Parts)
        Size += Part.size() + 1;
    std::string Id;
    Id.reserve(Size);
    Id += Prefix;
    bool First = true;
    for (const std::string_view Part : Parts) {
        if (!First)
            Id += '_';
        Id += Part;
        First = false;
    }
    return Id;
}

} // namespace

namespace {

std::string JumpIdOf(THelpConst& C) { return JoinedId("Constant_", {UnitNameRef(&C), C.FConstName}); }
std::string JumpIdOf(THelpVar& V) { return JoinedId("Variable_", {UnitNameRef(&V), V.FVarName}); }
std::string JumpIdOf(THelpType& T)
{
    std::string Room;
    return JoinedId("Type_", {UnitNameRef(&T), JumpNameRef(T, Room)});
}
std::string JumpIdOf(THelpMethod& M)
{
    // A later overload has a topic of its own, and an operator an id made of a word.
    std::string Room;
    const std::string_view Name = JumpNameRef(M, Room);
    if (!M.OwnerType())
        return JoinedId("Method_", {UnitNameRef(&M), Name});
    std::string TypeRoom;
    return JoinedId("Method_", {UnitNameRef(&M), TypeJumpNameRef(&M, TypeRoom), Name});
}
std::string JumpIdOf(THelpProperty& P)
{
    std::string Room;
    return JoinedId("Property_", {UnitNameRef(&P), TypeJumpNameRef(&P, Room), P.FPropertyName});
}
std::string JumpIdOf(THelpUnit& U) { return JoinedId("Unit_", {U.FUnitName}); }

} // namespace

std::string JumpId(THelpItem* Item)
{
    if (!Item)
        return std::string();
    // The exact classes first, each told by one comparison: a cast that fails walks the
    // class tree, and links ask for a jump id each.
    const std::type_info& Class = typeid(*Item);
    if (Class == typeid(THelpConst))
        return JumpIdOf(*static_cast<THelpConst*>(Item));
    if (Class == typeid(THelpVar))
        return JumpIdOf(*static_cast<THelpVar*>(Item));
    if (Class == typeid(THelpType))
        return JumpIdOf(*static_cast<THelpType*>(Item));
    if (Class == typeid(THelpMethod))
        return JumpIdOf(*static_cast<THelpMethod*>(Item));
    if (Class == typeid(THelpProperty))
        return JumpIdOf(*static_cast<THelpProperty*>(Item));
    if (Class == typeid(THelpUnit))
        return JumpIdOf(*static_cast<THelpUnit*>(Item));
    // A class derived from one of them.
    if (auto* C = dynamic_cast<THelpConst*>(Item))
        return JumpIdOf(*C);
    if (auto* V = dynamic_cast<THelpVar*>(Item))
        return JumpIdOf(*V);
    if (auto* T = dynamic_cast<THelpType*>(Item))
        return JumpIdOf(*T);
    if (auto* M = dynamic_cast<THelpMethod*>(Item))
        return JumpIdOf(*M);
    if (auto* P = dynamic_cast<THelpProperty*>(Item))
        return JumpIdOf(*P);
    if (auto* U = dynamic_cast<THelpUnit*>(Item))
        return JumpIdOf(*U);
    return std::string();
}
