/*
 * Picks the separator in front of a member's type text, so that an untyped constant reads "Max =
 * 5" and a typed one "Max: Integer = 5".
 */
#include "model/HelpProperty.h"

#include "model/HelpType.h"
#include "model/HelpUnit.h"

THelpProperty::THelpProperty(TComponent* AOwner) : THelpItem(AOwner) {}

const char* THelpProperty::TypeSeparator() const
{
    return FIsConstant && !FPropertyType.empty() && FPropertyType[0] == '=' ? " " : ": ";
}
