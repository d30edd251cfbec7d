#pragma once

#include "model/HelpItem.h"

/// A variable of a unit's interface.
class THelpVar : public THelpItem {
public:
    explicit THelpVar(TComponent* AOwner);

    TText FDescription;
    TText FVarName;
    /// The text after ":", up to and including the closing ";".
    TText FVarType;
    /// The hints the type ends with (deprecated 'Use Count', platform), as a routine's
    /// directives are kept, in the extended reading; FVarType shows them too.
    TText FDirectives;
};
