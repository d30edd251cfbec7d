/*
 * Converts text between the system's ANSI code page and UTF-16. Both directions ask the system for
 * the length first, then fill a string of exactly that size. NarrowToAnsi relies on WidenAnsi to
 * check its own result when the code page is UTF-8.
 */
#include "platform/AnsiText.h"

#include <climits>

#include <windows.h>

bool WidenAnsi(const std::string& Text, std::wstring& Wide)
{
    Wide.clear();
    if (Text.empty())
        return true;
    if (Text.size() > INT_MAX)
        return false;
    const int Size = static_cast<int>(Text.size());
    const int Length = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, Text.data(), Size, nullptr, 0);
    if (Length <= 0)
        return false;
    Wide.resize(static_cast<size_t>(Length));
    // A count other than the measured one is a failure, and Wide is emptied so that the caller
    // sees no partial text.
    if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, Text.data(), Size, &Wide[0], Length) != Length) {
        Wide.clear();
        return false;
    }
    return true;
}

std::string NarrowToAnsi(const std::wstring& Wide, bool* Exact)
{
    if (Exact)
        *Exact = true;
    if (Wide.empty())
        return std::string();
    // Even at four bytes for each UTF-16 unit, the length of the result still fits an int.
    if (Wide.size() > INT_MAX / 4) {
        if (Exact)
            *Exact = false;
        return std::string();
    }
    const int Size = static_cast<int>(Wide.size());
    // A UTF-8 code page holds every character; it takes neither flag nor default character,
    // and what it cannot encode (a lone surrogate) becomes U+FFFD.
    const bool Utf8 = GetACP() == CP_UTF8;
    // Without this flag a look-alike could stand in for a missing character without setting
    // UsedDefault, and Exact would stay true.
    const DWORD Flags = Utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL UsedDefault = FALSE;
    BOOL* UsedDefaultOut = Utf8 ? nullptr : &UsedDefault;
    const char* Default = Utf8 ? nullptr : "?";
    const int Length = WideCharToMultiByte(CP_ACP, Flags, Wide.data(), Size, nullptr, 0, Default, UsedDefaultOut);
    if (Length <= 0) {
        if (Exact)
            *Exact = false;
        return std::string();
    }
    std::string Text(static_cast<size_t>(Length), '\0');
    WideCharToMultiByte(CP_ACP, Flags, Wide.data(), Size, &Text[0], Length, Default, UsedDefaultOut);
    if (Utf8 && Exact) {
        // Only a lone surrogate is lost; it comes back as U+FFFD.
        std::wstring Back;
        *Exact = WidenAnsi(Text, Back) && Back == Wide;
    } else if (Exact) {
        *Exact = !UsedDefault;
    }
    return Text;
}
