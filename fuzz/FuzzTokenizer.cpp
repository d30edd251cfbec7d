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
    // A and B are defined and V has a value; the filter may replace macros, whose tokens
    // lie in its copy of the text after the text's NUL.
    TDefinedSymbols Symbols;
    Symbols.DefineList("A B V=3");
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
            // Within the text, or within the macro texts after it, and moving forward in
            // whichever it is in: each token takes at least one byte of the one or the other.
            const bool InMacro = Using && Using->BufferUsed() > 0 && T.FStart > Length;
            const int32_t Extent = Using && Using->BufferUsed() > 0 ? Using->BufferUsed() - 1 : Length;
            if ((P.FBuffer != Buffer.get() && P.FBuffer != Filter.Buffer()) || T.FBuffer != P.FBuffer)
                std::abort();
            if (T.FLength < 0 || T.FStart < 0 || T.FStart + T.FLength > Extent + 1 || P.FRunPos > Extent)
                std::abort();
            if (!InMacro && P.FRunPos <= Length && T.FStart < LastRun && LastRun <= Length)
                std::abort();
            if (T.FKind == tokEndOfText) {
                if (T.FStart != Length || P.FRunPos != Length)
                    std::abort();
                break;
            }
            if (Count > 2 * (Extent + 1))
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
