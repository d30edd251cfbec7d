/*
 * Splits names at their last separator as plain text, without asking the file system.
 * ExtractFilePath and ExtractFileName cut at the same place, so their results joined give the name
 * back.
 */
#include "platform/FileNames.h"

namespace {

// Index of the last separator, or npos.
size_t LastDelimiter(const std::string& FileName)
{
    for (size_t I = FileName.size(); I > 0; --I)
        if (IsPathDelimiter(FileName[I - 1]))
            return I - 1;
    return std::string::npos;
}

} // namespace

bool IsPathDelimiter(char C)
{
    return C == '\\' || C == ':' || C == '/';
}

std::string ChangeFileExt(const std::string& FileName, const std::string& Extension)
{
    const size_t Delimiter = LastDelimiter(FileName);
    const size_t NameStart = Delimiter == std::string::npos ? 0 : Delimiter + 1;
    const size_t Dot = FileName.rfind('.');
    // A dot in a folder is no extension: in "a.b\c" Dot is 1 and NameStart 4, so Extension is
    // appended.
    if (Dot == std::string::npos || Dot < NameStart)
        return FileName + Extension;
    return FileName.substr(0, Dot) + Extension;
}

std::string ExtractFileName(const std::string& FileName)
{
    const size_t Delimiter = LastDelimiter(FileName);
    return Delimiter == std::string::npos ? FileName : FileName.substr(Delimiter + 1);
}

std::string ExtractFilePath(const std::string& FileName)
{
    const size_t Delimiter = LastDelimiter(FileName);
    return Delimiter == std::string::npos ? std::string() : FileName.substr(0, Delimiter + 1);
}
