#pragma once

#include "tokenizer/PasParser.h"

class THelpType;
class TUnitReader;

/// Reads a type declaration of the unit that TUnitReader reads: its kind, its text, and for
/// a class, object, interface or record its members.
class TTypeReader {
public:
    explicit TTypeReader(TUnitReader& Unit) : FUnit(Unit) {}

    /// Called on the type's name; returns on the ";" that ends the declaration.
    void Parse(THelpType& Type, TmPasParser& Parser);
    /// Called on the keyword that decided the kind; returns on the body's "end" (or ";").
    void ParseComplexType(THelpType& Type, TmPasParser& Parser);
    /// Called on "procedure" or "function"; returns on a ";".
    void ParseProcedureType(THelpType& Type, TmPasParser& Parser);

private:
    TUnitReader& FUnit;
};
