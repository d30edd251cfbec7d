#pragma once

#include "holders/HelpItem.h"

/// A variable of a unit's interface.
class THelpVar : public THelpItem {
public:
    explicit THelpVar(TComponent* AOwner);

    std::string FDescription;
    std::string FVarName;
    /// The text after ":", up to and including the closing ";".
    std::string FVarType;

    using THelpItem::WriteTopic;
    void WriteTopic(TBuildContext& Build, TTextFile& F) override;
    /// Called on the declared name; leaves the parser on the closing ";".
    void Parse(TmPasParser& Parser) override;
};
