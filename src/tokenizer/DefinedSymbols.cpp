/*
 * Keeps the names defined for conditional compilation, with their optional values and macro texts.
 * FNames tells whether a name is defined and FValues holds its text, both under the upper-cased
 * name that Key builds in the shared FKey. Changes that touch a macro also update FMacroCount and
 * FMacroGeneration, so that a reader can tell when its earlier macro decisions may be stale.
 */
#include "tokenizer/DefinedSymbols.h"

#include "platform/NameCollation.h"

namespace {

bool IsBlank(char C) { return static_cast<unsigned char>(C) <= 32; }

} // namespace

// The result refers to FKey, so the next call overwrites it, even one made through a const lookup.
const std::string& TDefinedSymbols::Key(std::string_view Name) const
{
    FKey.assign(Name.data(), Name.size());
    for (char& C : FKey)
        C = UpperChar(C);
    return FKey;
}

// A value or macro that the name already has stays.
void TDefinedSymbols::Define(std::string_view Name)
{
    if (!Name.empty())
        FNames.insert(Key(Name));
}

void TDefinedSymbols::DefineValue(std::string_view Name, std::string_view Value, bool Macro)
{
    if (Name.empty())
        return;
    Define(Name);
    TValue& Entry = FValues[Key(Name)];
    // A new entry starts with Macro false, so this adds 1 for a new macro, 0 when a macro replaces
    // a macro, and -1 when a plain value replaces one.
    FMacroCount += static_cast<int32_t>(Macro) - static_cast<int32_t>(Entry.Macro);
    FMacroGeneration += Macro || Entry.Macro;
    Entry.Text.assign(Value.data(), Value.size());
    Entry.Macro = Macro;
}

void TDefinedSymbols::Undefine(std::string_view Name)
{
    FNames.erase(Key(Name));
    // FKey still holds the upper-cased Name from the call above.
    const auto It = FValues.find(FKey);
    if (It == FValues.end())
        return;
    FMacroCount -= static_cast<int32_t>(It->second.Macro);
    FMacroGeneration += It->second.Macro;
    FValues.erase(It);
}

bool TDefinedSymbols::IsDefined(std::string_view Name) const { return !Name.empty() && FNames.count(Key(Name)) != 0; }

const TDefinedSymbols::TValue* TDefinedSymbols::Find(std::string_view Name) const
{
    if (FValues.empty() || Name.empty())
        return nullptr;
    const auto It = FValues.find(Key(Name));
    return It == FValues.end() ? nullptr : &It->second;
}

const std::string* TDefinedSymbols::Value(std::string_view Name) const
{
    const TValue* Entry = Find(Name);
    return Entry ? &Entry->Text : nullptr;
}

const std::string* TDefinedSymbols::Macro(std::string_view Name) const
{
    const TValue* Entry = Find(Name);
    return Entry && Entry->Macro ? &Entry->Text : nullptr;
}

void TDefinedSymbols::DefineOption(std::string_view Option)
{
    // Only the first "=" splits, and no blanks are trimmed: "A=B=C" gives A the value "B=C".
    const size_t Equals = Option.find('=');
    if (Equals == std::string_view::npos)
        Define(Option);
    else
        DefineValue(Option.substr(0, Equals), Option.substr(Equals + 1), false);
}

void TDefinedSymbols::DefineList(std::string_view List)
{
    auto Separates = [](char C) { return C == ',' || IsBlank(C); };
    size_t I = 0;
    while (I < List.size()) {
        while (I < List.size() && Separates(List[I]))
            ++I;
        const size_t Start = I;
        while (I < List.size() && !Separates(List[I]) && List[I] != '=')
            ++I;
        const std::string_view Name = List.substr(Start, I - Start);
        // "NAME = VALUE" may stand with blanks around the "=".
        size_t After = I;
        while (After < List.size() && IsBlank(List[After]))
            ++After;
        if (After >= List.size() || List[After] != '=') {
            Define(Name);
            continue;
        }
        I = After + 1;
        while (I < List.size() && IsBlank(List[I]))
            ++I;
        const size_t ValueStart = I;
        while (I < List.size() && !Separates(List[I]))
            ++I;
        DefineValue(Name, List.substr(ValueStart, I - ValueStart), false);
    }
}
