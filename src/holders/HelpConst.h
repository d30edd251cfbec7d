#pragma once

#include "holders/HelpItem.h"

/// A constant of a unit's interface.
class THelpConst : public THelpItem {
public:
    explicit THelpConst(TComponent* AOwner);

    std::string FDescription;
    std::string FConstName;
    /// The text after "=", up to and including the closing ";".
    std::string FValue;
    /// A typed constant's type, on one line, in the extended reading; empty for others.
    std::string FConstType;

    using THelpItem::WriteTopic;
    void WriteTopic(TBuildContext& Build, TTextFile& F) override;
    /// Called on the declared name; leaves the parser on the closing ";".
    void Parse(TmPasParser& Parser) override;
};
