/*
 * Keeps a set of upper-cased names, which every change and lookup reaches through Key.
 */
#include "tokenizer/DefinedSymbols.h"

#include "platform/NameCollation.h"

const std::string& TDefinedSymbols::Key(std::string_view Name) const
{
    // The result refers to the one shared buffer and holds only until the next call; the set
    // stores its own copy.
    FKey.assign(Name.data(), Name.size());
    for (char& C : FKey)
        C = UpperChar(C);
    return FKey;
}

void TDefinedSymbols::Define(std::string_view Name)
{
    if (!Name.empty())
        FNames.insert(Key(Name));
}

void TDefinedSymbols::Undefine(std::string_view Name) { FNames.erase(Key(Name)); }

bool TDefinedSymbols::IsDefined(std::string_view Name) const
{
    return !Name.empty() && FNames.count(Key(Name)) != 0;
}

void TDefinedSymbols::DefineList(std::string_view List)
{
    size_t I = 0;
    while (I < List.size()) {
        auto Separates = [](char C) { return C == ',' || static_cast<unsigned char>(C) <= 32; };
        while (I < List.size() && Separates(List[I]))
            ++I;
        const size_t Start = I;
        while (I < List.size() && !Separates(List[I]))
            ++I;
        // A trailing separator, as in "A,B,", gives an empty name last, which Define ignores.
        Define(List.substr(Start, I - Start));
    }
}
