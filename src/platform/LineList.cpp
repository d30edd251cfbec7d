#include "platform/LineList.h"

#include <cstring>

std::string JoinedText(const TLineList& Lines)
{
    size_t Size = 0;
    for (const std::string& Line : Lines)
        Size += Line.size() + 2;
    std::string Text;
    Text.reserve(Size);
    for (const std::string& Line : Lines) {
        Text += Line;
        Text += "\r\n";
    }
    return Text;
}

TLineList SplitLines(const std::string& Text)
{
    TLineList Lines;
    const size_t N = Text.size();
    size_t Start = 0;
    size_t I = 0;
    while (I < N) {
        const char C = Text[I];
        if (C != '\r' && C != '\n') {
            ++I;
            continue;
        }
        Lines.emplace_back(Text, Start, I - Start);
        // CR LF is passed as one break, so "a\r\n\nb" gives "a", "" and "b"; taken singly, its LF
        // would add another empty line.
        I += (C == '\r' && I + 1 < N && Text[I + 1] == '\n') ? 2 : 1;
        Start = I;
    }
    // A final line break closes the last line rather than opening an empty one.
    if (Start < N)
        Lines.emplace_back(Text, Start, N - Start);
    return Lines;
}

size_t LineBreakAt(const char* Text, size_t Size)
{
    // Two memchr runs cost less than find_first_of, which looks each byte up in the set of
    // characters.
    const void* const CR = std::memchr(Text, '\r', Size);
    const size_t Limit = CR ? static_cast<size_t>(static_cast<const char*>(CR) - Text) : Size;
    const void* const LF = std::memchr(Text, '\n', Limit);
    return LF ? static_cast<size_t>(static_cast<const char*>(LF) - Text) : Limit;
}

std::string JoinLines(const std::string& Text)
{
    // Most texts hold no line break and go back as a plain copy; the rest are mended in
    // place, a line at a time.
    std::string Result = Text;
    char* const Data = &Result[0];
    const size_t Size = Result.size();
    size_t Out = LineBreakAt(Data, Size);
    size_t In = Out;
    while (In < Size) {
        if (Data[In++] == '\r')
            Data[Out++] = ' ';
        const size_t Run = LineBreakAt(Data + In, Size - In);
        std::memmove(Data + Out, Data + In, Run);
        Out += Run;
        In += Run;
    }
    Result.resize(Out);
    return Result;
}
