#include "reader/SourceLines.h"

uint32_t TSourceLines::LineOf(int32_t Offset)
{
    if (Offset >= 0 && static_cast<size_t>(Offset) >= FLength)
        return FLine;
    const size_t To = Offset < 0 ? 0 : static_cast<size_t>(Offset);
    // Back a little for the names of a list read ahead, else on.
    for (; FPos > To; --FPos)
        FLine -= EndsLine(FPos - 1) ? 1 : 0;
    for (; FPos < To; ++FPos)
        FLine += EndsLine(FPos) ? 1 : 0;
    return FLine;
}
