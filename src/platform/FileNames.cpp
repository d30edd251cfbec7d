/*
 * Splits path strings at their last separator and matches names against wildcard patterns, working
 * on the text alone without asking the file system. The splitting functions share one backward
 * search, so the path and file name extracted from a string join back to it exactly.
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

bool IsPathDelimiter(char C) { return C == '\\' || C == ':' || C == '/'; }

std::string ChangeFileExt(const std::string& FileName, const std::string& Extension)
{
    const size_t Delimiter = LastDelimiter(FileName);
    const size_t NameStart = Delimiter == std::string::npos ? 0 : Delimiter + 1;
    const size_t Dot = FileName.rfind('.');
    // A dot before the last component belongs to a folder: in "a.b/c" Dot is 1 and NameStart 4, so
    // Extension is appended.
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

bool HasWildcard(const std::string& Name) { return Name.find_first_of("*?") != std::string::npos; }

bool MatchesWildcard(const std::string& Pattern, const std::string& Name)
{
    auto Upper = [](char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; };
    // On a mismatch only the last "*" takes one more character: a later "*" covers whatever
    // an earlier one could, so no earlier choice needs to be tried again.
    size_t P = 0, N = 0;
    size_t StarAt = std::string::npos, ResumeAt = 0;
    while (N < Name.size()) {
        if (P < Pattern.size() && Pattern[P] == '*') {
            StarAt = P++;
            ResumeAt = N;
        } else if (P < Pattern.size() && (Pattern[P] == '?' || Upper(Pattern[P]) == Upper(Name[N]))) {
            ++P;
            ++N;
        } else if (StarAt != std::string::npos) {
            // With "*ab" and "aab", "b" fails at N = 1; the star takes the first "a" and matching
            // resumes at P = 1, N = 1.
            P = StarAt + 1;
            N = ++ResumeAt;
        } else {
            return false;
        }
    }
    // Leftover stars match nothing, so "a*" accepts "a" but "a?" does not.
    while (P < Pattern.size() && Pattern[P] == '*')
        ++P;
    return P == Pattern.size();
}
