#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

/// The symbols that count as defined for conditional compilation while one unit is read:
/// names compared without regard to ASCII letter case. A name may have a value, which
/// {$IF} reads; a value from {$DEFINE X:=text} is also a macro, which replaces the name
/// in what is read while macros are on.
class TDefinedSymbols {
public:
    void Define(std::string_view Name);
    /// Defines Name with Value; Macro: the value is also the name's macro text.
    void DefineValue(std::string_view Name, std::string_view Value, bool Macro);
    /// Undefines Name, and drops its value and its macro.
    void Undefine(std::string_view Name);
    bool IsDefined(std::string_view Name) const;
    /// The value of Name, or null when it has none. Valid until the symbols change.
    const std::string* Value(std::string_view Name) const;
    /// The macro text of Name, or null when it is no macro. Valid until the symbols change.
    const std::string* Macro(std::string_view Name) const;
    /// Defines a compiler option as the command line gives it: NAME, or NAME=VALUE.
    void DefineOption(std::string_view Option);
    /// Defines every entry of a list whose entries (NAME or NAME=VALUE) are separated by
    /// commas or blanks.
    void DefineList(std::string_view List);

    /// {$MACRO ON} and {$MODE MACPAS} turn macros on, {$MACRO OFF} off.
    void SetMacrosOn(bool On)
    {
        FMacroGeneration += FMacrosOn != On;
        FMacrosOn = On;
    }
    /// Whether a word read now may be a macro.
    bool ExpandsMacros() const { return FMacrosOn && FMacroCount > 0; }
    /// Changes whenever what a word read now would be replaced by may have changed.
    uint32_t MacroGeneration() const { return FMacroGeneration; }

    /// Told of an {$IF} or {$ELSEIF} whose value cannot be told, with the text that holds
    /// it, its line (from 1) and its expression; may be empty.
    std::function<void(const char* Text, int32_t Line, std::string_view Expression)> FOnUnknownCondition;

private:
    struct TValue {
        std::string Text;
        bool Macro = false;
    };
    /// Upper-cased names.
    std::unordered_set<std::string> FNames;
    std::unordered_map<std::string, TValue> FValues;
    int32_t FMacroCount = 0;
    uint32_t FMacroGeneration = 0;
    bool FMacrosOn = false;
    /// Room for the upper-cased name of a lookup, so that asking allocates nothing.
    mutable std::string FKey;
    const std::string& Key(std::string_view Name) const;
    const TValue* Find(std::string_view Name) const;
};
