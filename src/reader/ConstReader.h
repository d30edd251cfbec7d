#pragma once

#include "tokenizer/PasParser.h"

class THelpConst;
class TUnitReader;

/// Reads a constant of a unit's const section, in the unit that TUnitReader reads.
class TConstReader {
public:
    explicit TConstReader(TUnitReader& Unit) : FUnit(Unit) {}

    /// Called on the declared name; leaves the parser on the closing ";".
    void Parse(THelpConst& Constant, TmPasParser& Parser);

private:
    TUnitReader& FUnit;
};
