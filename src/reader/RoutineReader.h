#pragma once

#include "tokenizer/PasParser.h"

class THelpMethod;
class TUnitReader;

/// Reads a routine's heading, of the unit or of a type, in the unit that TUnitReader reads.
class TRoutineReader {
public:
    explicit TRoutineReader(TUnitReader& Unit) : FUnit(Unit) {}

    /// Called on the routine's name; leaves the parser on the heading's ";" (or the one
    /// after the first directive).
    void Parse(THelpMethod& Method, TmPasParser& Parser);

private:
    TUnitReader& FUnit;
};
