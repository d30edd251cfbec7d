#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

/// The symbols that count as defined for conditional compilation while one unit is read:
/// names compared without regard to ASCII letter case.
class TDefinedSymbols {
public:
    void Define(std::string_view Name);
    void Undefine(std::string_view Name);
    bool IsDefined(std::string_view Name) const;
    /// Defines every name of a list whose names are separated by commas or blanks.
    void DefineList(std::string_view List);

private:
    /// Upper-cased names.
    std::unordered_set<std::string> FNames;
    /// Room for the upper-cased name of a lookup, so that asking allocates nothing.
    mutable std::string FKey;
    const std::string& Key(std::string_view Name) const;
};
