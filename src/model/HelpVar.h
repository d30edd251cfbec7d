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
};
