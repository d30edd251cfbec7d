// Any bytes: the tokens move forward through the text up to its NUL, never read past it,
// and the bracket counters follow the brackets scanned; also with conditional compilation,
// which leaves text out.

#include "tokenizer/ConditionalFilter.h"
#include "tokenizer/DefinedSymbols.h"
#include "tokenizer/PasParser.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    // Only the text before the first NUL is the text.
    std::string Text(reinterpret_cast<const char*>(Data), Size);
    Text.resize(Text.find('\0') == std::string::npos ? Text.size() : Text.find('\0'));
    const int32_t Length = static_cast<int32_t>(Text.size());
    // A buffer that ends right at the NUL, so that the sanitizer sees any read past it
    // (a string's spare capacity would hide one).
    std::unique_ptr<char[]> Buffer(new char[Text.size() + 1]);
    std::memcpy(Buffer.get(), Text.c_str(), Text.size() + 1);
    // Every text is scanned twice: as it is, and through a filter for which the symbols
    // A and B are defined.
    TDefinedSymbols Symbols;
    Symbols.DefineList("A B");
    TConditionalFilter Filter(Buffer.get(), Symbols);
    for (TConditionalFilter* Using : {static_cast<TConditionalFilter*>(nullptr), &Filter}) {
        TmPasParser P;
        P.SetText(Buffer.get());
        P.FFilter = Using;
        uint8_t Round = 0, Square = 0;
        int32_t LastRun = 0;
        for (int32_t Count = 0;; ++Count) {
            P.Next();
            const TmPasToken& T = P.FToken;
            if (T.FStart < LastRun || T.FLength < 0 || T.FStart + T.FLength > Length + 1 || P.FRunPos > Length)
                std::abort();
            if (T.FKind == tokEndOfText) {
                if (T.FStart != Length || P.FRunPos != Length)
                    std::abort();
                break;
            }
            if (P.FRunPos <= LastRun || Count > Length)
                std::abort(); // no progress
            LastRun = P.FRunPos;
            if (T.FKind == tokRoundOpen)
                ++Round;
            if (T.FKind == tokRoundClose)
                --Round;
            if (T.FKind == tokSquareOpen && T.FLength == 1)
                ++Square;
            if (T.FKind == tokSquareClose && T.FLength == 1)
                --Square;
            if (Round != P.FRoundCount || Square != P.FSquareCount)
                std::abort();
            (void)T.GetText();
        }
    }
    return 0;
}
