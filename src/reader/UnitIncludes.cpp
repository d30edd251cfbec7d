#include "reader/UnitReader.h"

#include "reader/SourceText.h"
#include "reader/TypeBodyReader.h"
#include "platform/FileNames.h"
#include "platform/FileSystem.h"
#include "platform/NameCollation.h"
#include "platform/TextTrim.h"
#include "tokenizer/ConditionalFilter.h"
#include "tokenizer/PasParser.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace {

// Deeper include chains than this are taken for cycles the identity test cannot see.
constexpr size_t MaxIncludeDepth = 32;
// Include files parsed for one unit at most: a tree of files that each name the next
// twice would otherwise double the work with every level.
constexpr size_t MaxIncludeFiles = 4096;

/// The file named by an include directive ({$I name} or {$INCLUDE name}), given the
/// trimmed text between the braces in place, or empty when it is no include directive.
std::string IncludeFileName(const char* Text, size_t Size)
{
    size_t Length = 0;
    for (const char* Word : {"$INCLUDE", "$I"}) {
        const size_t N = std::strlen(Word);
        // The directive word must stand alone, so {$IFDEF X} and {$I+} are not includes.
        if (Size <= N || !IsTrimmedChar(Text[N]))
            continue;
        size_t I = 0;
        while (I < N && UpperChar(Text[I]) == Word[I])
            ++I;
        if (I == N) {
            Length = N;
            break;
        }
    }
    if (Length == 0)
        return std::string();
    size_t First = Length;
    size_t Last = Size;
    while (First < Last && IsTrimmedChar(Text[First]))
        ++First;
    while (Last > First && IsTrimmedChar(Text[Last - 1]))
        --Last;
    if (Last - First >= 2 && Text[First] == '\'' && Text[Last - 1] == '\'') {
        ++First;
        --Last;
    }
    // {$I %DATE%} and the like insert compile-time text, not a file.
    if (First < Last && Text[First] == '%')
        return std::string();
    return std::string(Text + First, Last - First);
}

/// Keeps the reader's include chain, include folder and section as they were before an
/// include file, also when its parsing raises.
class TIncludeScope {
public:
    TIncludeScope(TUnitReader& Unit, const std::string& Identity, const std::string& Path)
        : FUnit(Unit), FSection(Unit.FSection), FFolder(std::move(Unit.FIncludeFolder))
    {
        FUnit.FIncludeChain.push_back(Identity);
        FUnit.FIncludeFolder = ExtractFilePath(Path);
    }
    ~TIncludeScope()
    {
        FUnit.FIncludeChain.pop_back();
        FUnit.FSection = FSection;
        FUnit.FIncludeFolder = std::move(FFolder);
    }
    TIncludeScope(const TIncludeScope&) = delete;
    TIncludeScope& operator=(const TIncludeScope&) = delete;

private:
    TUnitReader& FUnit;
    TUnitSection FSection;
    std::string FFolder;
};

/// Whether an include file is there to be read; one that exists but cannot be looked at
/// counts, so that reading it reports its error.
bool IsThere(const std::string& Path)
{
    const TFileState State = FileSystem().ProbeFile(Path);
    return State == TFileState::Regular || State == TFileState::Inaccessible;
}

std::string InFolder(const std::string& Folder, const std::string& FileName)
{
    if (Folder.empty() || IsPathDelimiter(Folder.back()))
        return Folder + FileName;
    return Folder + '\\' + FileName;
}

/// The path of the include file that FileName names: beside the unit file; in the
/// extended reading, beside the include file that names it; then in each include folder
/// of the project. Where none holds it, the path beside the unit file, which the caller
/// reports as missing.
} // namespace

std::string TUnitReader::LocateIncludeFile(const std::string& FileName) const
{
    std::string Path = FUnit.FPath + FileName;
    if (IsThere(Path))
        return Path;
    if (FReading.LooksBesideIncluder() && FIncludeChain.size() > 1 && FIncludeFolder != FUnit.FPath) {
        const std::string Beside = FIncludeFolder + FileName;
        if (IsThere(Beside))
            return Beside;
    }
    for (const std::string& Folder : FOptions.IncludeFolders) {
        const std::string InIncludeFolder = InFolder(Folder, FileName);
        if (IsThere(InIncludeFolder))
            return InIncludeFolder;
    }
    return Path;
}

void TUnitReader::ParseIncludeFile(const std::string& Path)
{
    TUnitReader& Unit = *this;
    auto Notify = [&Unit](const std::string& Message) { Unit.NotifyReading(0, Message); };
    // A file that exists but cannot be looked at is read, so that its error is reported.
    const TFileState State = FileSystem().ProbeFile(Path);
    if (State != TFileState::Regular && State != TFileState::Inaccessible) {
        Notify("Unable to locate include file: " + Path);
        return;
    }
    // The same file under another spelling, or through a link, is the same file.
    const std::string Identity = FileSystem().FileIdentity(Path);
    bool Recursive = Unit.FIncludeChain.size() > MaxIncludeDepth;
    for (const std::string& Open : Unit.FIncludeChain)
        if (!Identity.empty() && Open == Identity)
            Recursive = true;
    if (Recursive) {
        Notify("Skipping recursive include file: " + Path);
        return;
    }
    if (Unit.FIncludeCount >= MaxIncludeFiles) {
        Notify("Skipping include file beyond " + std::to_string(MaxIncludeFiles) + " in one unit: " + Path);
        return;
    }
    ++Unit.FIncludeCount;
    Notify("Adding include file: " + Path);
    const std::string Text = LoadSourceText(Path, FOptions.Reading);
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    // An include file sees and changes what the unit has defined so far.
    std::optional<TConditionalFilter> Filter;
    if (Unit.FDefinedSymbols) {
        Filter.emplace(Text.c_str(), *Unit.FDefinedSymbols);
        Parser.FFilter = &*Filter;
    }
    TIncludeScope Scope(Unit, Identity, Path);
    // One met in a type body is part of the body in the extended reading.
    if (Unit.FBodyReader)
        ReadIncludeInBody(Unit, Parser);
    else
        Unit.Parse(Parser);
}

void TUnitReader::AddComment(const std::string& Piece, std::string& Pending)
{
    if (Piece.empty())
        return;
    if (Piece[0] == '{') {
        Pending = Piece;
    } else {
        Pending += "\r\n";
        Pending += Piece;
    }

    // Looked at in place: a long comment arrives in many pieces, and copying all that is
    // pending for each of them would cost the square of its length.
    size_t First = 0;
    size_t Last = Pending.size();
    TrimBounds(Pending, First, Last);
    if (Last - First < 2 || Pending[First] != '{' || Pending[Last - 1] != '}')
        return;
    size_t Inner = First + 1;
    while (Inner < Last - 1 && IsTrimmedChar(Pending[Inner]))
        ++Inner;
    // Only a compiler directive can name an include file.
    if (Inner >= Last - 1 || Pending[Inner] != '$')
        return;
    size_t End = Last - 1;
    while (End > Inner && IsTrimmedChar(Pending[End - 1]))
        --End;
    const std::string FileName = IncludeFileName(Pending.data() + Inner, End - Inner);
    if (FileName.empty())
        return;
    ParseIncludeFile(LocateIncludeFile(FileName));
    // Pending keeps the directive, which SplitComment turns into no description.
}

