#include "reader/UnitReader.h"

#include "reader/TypeBodyReader.h"
#include "tokenizer/ConditionalFilter.h"
#include "tokenizer/PasParser.h"

#include <optional>
#include <string>

namespace {

/// Keeps the section the reader is in as it was before an include file, also when its
/// reading raises.
class TSectionScope {
public:
    explicit TSectionScope(TUnitReader& Reader) : FReader(Reader), FSection(Reader.FSection) {}
    ~TSectionScope() { FReader.FSection = FSection; }
    TSectionScope(const TSectionScope&) = delete;
    TSectionScope& operator=(const TSectionScope&) = delete;

private:
    TUnitReader& FReader;
    TUnitSection FSection;
};

} // namespace

bool TUnitReader::Collect(TDocCommentCollector& Comment, const TmPasParser& Parser)
{
    std::string IncludeFile;
    if (!Comment.Feed(Parser, IncludeFile))
        return false;
    if (!IncludeFile.empty())
        ReadIncludeFile(IncludeFile, FIncludes.Locate(IncludeFile));
    return true;
}

void TUnitReader::AddComment(const std::string& Piece, TDocCommentCollector& Comment)
{
    const std::string IncludeFile = Comment.AddComment(Piece);
    if (!IncludeFile.empty())
        ReadIncludeFile(IncludeFile, FIncludes.Locate(IncludeFile));
}

void TUnitReader::ReadIncludeFile(const std::string& Written, const std::string& Path)
{
    std::string Text;
    std::string Identity;
    if (!FIncludes.Open(Path, Text, Identity))
        return;
    // A file read twice is one file to the reader of the help.
    const std::string Shown = FIncludes.ShownName(Written, Path);
    std::vector<std::string>& Files = FUnit.FSourceFiles;
    size_t File = 0;
    while (File < Files.size() && Files[File] != Shown)
        ++File;
    if (File == Files.size())
        Files.push_back(Shown);
    FLines.emplace_back(Text.c_str(), Text.size(), static_cast<uint32_t>(File));
    struct TLinesScope {
        std::vector<TSourceLines>& Lines;
        ~TLinesScope() { Lines.pop_back(); }
    } LinesScope{FLines};
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    // An include file sees and changes what the unit has defined so far.
    std::optional<TConditionalFilter> Filter;
    if (FDefinedSymbols) {
        Filter.emplace(Text.c_str(), *FDefinedSymbols);
        Parser.FFilter = &*Filter;
    }
    const TSectionScope Section(*this);
    const TIncludeStack::TEntered Entered(FIncludes, Identity, Path);
    // One met in a type body is part of the body in the extended reading.
    if (FBodyReader)
        ReadIncludeInBody(*this, Parser);
    else
        Parse(Parser);
}
