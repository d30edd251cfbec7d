#pragma once

#include "model/HelpItem.h"

/// A constant of a unit's interface.
class THelpConst : public THelpItem {
public:
    explicit THelpConst(TComponent* AOwner);

    TText FDescription;
    TText FConstName;
    /// The text after "=", up to and including the closing ";".
    TText FValue;
    /// A typed constant's type, on one line, in the extended reading; empty for others.
    TText FConstType;
    /// The hints the value ends with (deprecated 'Use Max', platform), as a routine's
    /// directives are kept, in the extended reading; FValue shows them too.
    TText FDirectives;
};
