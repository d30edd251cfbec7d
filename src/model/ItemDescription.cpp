/*
 * Finds an item's description by trying one cast after another, as the kinds declare their own
 * FDescription. A new kind needs its own cast here, or its description comes out empty.
 */
#include "model/ItemDescription.h"

#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"

TTextRef DescriptionOf(THelpItem& Item)
{
    if (auto* Method = dynamic_cast<THelpMethod*>(&Item))
        return Method->FDescription;
    if (auto* Property = dynamic_cast<THelpProperty*>(&Item))
        return Property->FDescription;
    if (auto* Type = dynamic_cast<THelpType*>(&Item))
        return Type->FDescription;
    if (auto* Const = dynamic_cast<THelpConst*>(&Item))
        return Const->FDescription;
    if (auto* Var = dynamic_cast<THelpVar*>(&Item))
        return Var->FDescription;
    // A unit's description is a std::string, a variable's a TText; TTextRef takes either.
    if (auto* Unit = dynamic_cast<THelpUnit*>(&Item))
        return Unit->FDescription;
    return TTextRef("");
}
