/*
 * Converts between a list of lines and one text, writing CR LF after each entry when joining and
 * accepting mixed line breaks when splitting.
 */
#include "platform/LineList.h"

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
