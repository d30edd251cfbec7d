#include "holders/SourceText.h"

#include "platform/FileSystem.h"

std::string ToDosLineEnds(const std::string& Text)
{
    size_t Bare = 0;
    for (size_t I = 0; I < Text.size(); ++I)
        if (Text[I] == '\n' && (I == 0 || Text[I - 1] != '\r'))
            ++Bare;
    if (Bare == 0)
        return Text;
    std::string Result;
    Result.reserve(Text.size() + Bare);
    for (size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == '\n' && (I == 0 || Text[I - 1] != '\r'))
            Result.push_back('\r');
        Result.push_back(Text[I]);
    }
    return Result;
}

std::string LoadSourceText(const std::string& FileName)
{
    return ToDosLineEnds(FileSystem().ReadFile(FileName));
}
