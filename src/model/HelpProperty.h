#pragma once

#include "model/HelpItem.h"

/// A property, event or field of a class or record.
class THelpProperty : public THelpItem {
public:
    explicit THelpProperty(TComponent* AOwner);

    TText FDescription;
    /// Access and storage part after the type, without the final ";".
    TText FSpecifiers;
    /// Between the square brackets of an indexed property.
    TText FParameters;
    TText FPropertyName;
    TText FPropertyType;
    /// A property's directives after its ";" (default, deprecated), in the extended reading;
    /// for a field the hints its type ends with, which FPropertyType shows too.
    TText FDirectives;
    // Side by side at the end, where they take no padding.
    bool FIsEvent = false;
    bool FIsField = false;
    /// A constant of its type's body (extended reading), a field to lists and pages:
    /// FPropertyType holds what follows its name, without a colon ("Integer = 5"), or
    /// with the equals sign of an untyped constant ("= 5").
    bool FIsConstant = false;
    /// Declared as a class property or in a class var section (extended reading), which
    /// its declaration shows.
    bool FClassMember = false;

    /// What the declaration shows between the name (and any parameters) and the type
    /// text: ": ", or a blank in front of an untyped constant's "=".
    const char* TypeSeparator() const;
};
