#pragma once

#include "tokenizer/PasParser.h"

class THelpProperty;
class TUnitReader;

/// Reads a property, field or event of a type, in the unit that TUnitReader reads.
class TPropertyReader {
public:
    explicit TPropertyReader(TUnitReader& Unit) : FUnit(Unit) {}

    /// Called on the member's name; leaves the parser on the token that ends it.
    void Parse(THelpProperty& Member, TmPasParser& Parser);

private:
    /// On the ";" that ends a property in the extended reading: reads its directives.
    void ReadDirectives(THelpProperty& Member, TmPasParser& Parser);
    TUnitReader& FUnit;
};
