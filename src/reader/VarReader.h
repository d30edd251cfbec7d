#pragma once

#include "tokenizer/PasParser.h"

class THelpVar;
class TUnitReader;

/// Reads a variable of a unit's var section, in the unit that TUnitReader reads.
class TVarReader {
public:
    explicit TVarReader(TUnitReader& Unit) : FUnit(Unit) {}

    /// Called on the declared name; leaves the parser on the closing ";".
    void Parse(THelpVar& Variable, TmPasParser& Parser);

private:
    TUnitReader& FUnit;
};
