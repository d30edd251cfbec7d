#pragma once

#include "holders/HelpItem.h"

/// A property, event or field of a class or record.
class THelpProperty : public THelpItem {
public:
    explicit THelpProperty(TComponent* AOwner);

    std::string FDescription;
    bool FIsEvent = false;
    /// Access and storage part after the type, without the final ";".
    std::string FSpecifiers;
    /// Between the square brackets of an indexed property.
    std::string FParameters;
    std::string FPropertyName;
    std::string FPropertyType;
    bool FIsField = false;

    void WriteTopic(TTextFile& F) override;
    /// Called on the member's name; leaves the parser on the token that ends it.
    void Parse(TmPasParser& Parser) override;
};
