#include "model/HelpItem.h"

#include "console/HelpProject.h"
#include "model/HelpUnit.h"
#include "reader/TypeBodyReader.h"
#include "reader/SourceText.h"
#include "platform/FileNames.h"
#include "platform/FileSystem.h"
#include "platform/LineList.h"
#include "platform/NameCollation.h"
#include "platform/TextTrim.h"
#include "tokenizer/ConditionalFilter.h"
#include "tokenizer/PasParser.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// Deeper include chains than this are taken for cycles the identity test cannot see.
constexpr size_t MaxIncludeDepth = 32;
// Include files parsed for one unit at most: a tree of files that each name the next
// twice would otherwise double the work with every level.
constexpr size_t MaxIncludeFiles = 4096;

/// Offset of the first CR or LF among Size characters from Text, or Size when there is
/// none. Two memchr runs cost less than find_first_of, which looks each byte up in the
/// set of characters.
size_t LineBreakAt(const char* Text, size_t Size)
{
    const void* const CR = std::memchr(Text, '\r', Size);
    const size_t Limit = CR ? static_cast<size_t>(static_cast<const char*>(CR) - Text) : Size;
    const void* const LF = std::memchr(Text, '\n', Limit);
    return LF ? static_cast<size_t>(static_cast<const char*>(LF) - Text) : Limit;
}

bool StartsWith(const std::string& Text, const std::string& Prefix)
{
    return Text.size() >= Prefix.size() && Text.compare(0, Prefix.size(), Prefix) == 0;
}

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

/// Keeps the unit's include chain, include folder and section as they were before an
/// include file, also when its parsing raises.
class TIncludeScope {
public:
    TIncludeScope(THelpUnit& Unit, const std::string& Identity, const std::string& Path)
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
    THelpUnit& FUnit;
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
std::string LocateIncludeFile(THelpUnit& Unit, const std::string& FileName)
{
    std::string Path = Unit.FPath + FileName;
    if (IsThere(Path))
        return Path;
    if (Unit.ExtendedReading() && Unit.FIncludeChain.size() > 1 && Unit.FIncludeFolder != Unit.FPath) {
        const std::string Beside = Unit.FIncludeFolder + FileName;
        if (IsThere(Beside))
            return Beside;
    }
    if (THelpProject* Project = Unit.Project())
        for (const std::string& Folder : Project->FIncludeFolders) {
            const std::string InIncludeFolder = InFolder(Folder, FileName);
            if (IsThere(InIncludeFolder))
                return InIncludeFolder;
        }
    return Path;
}

void ParseIncludeFile(THelpUnit& Unit, const std::string& Path)
{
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
    std::vector<std::string> Faults;
    const std::string Text =
        LoadSourceText(Path, Unit.ExtendedReading() ? TReading::Extended : TReading::Specified, Faults);
    for (const std::string& Fault : Faults)
        Unit.NotifyReading(THelpProject::FaultLevel, "ERROR: Include file " + Path + ": " + Fault);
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

} // namespace

void THelpItem::AddComment(const std::string& Piece, std::string& Pending)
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
    if (THelpUnit* Unit = OwnerUnit())
        ParseIncludeFile(*Unit, LocateIncludeFile(*Unit, FileName));
    // Pending keeps the directive, which SplitComment turns into no description.
}

void THelpItem::SplitComment(const std::string& Comment, std::string& Directives, std::string& Description)
{
    Directives.clear();
    // The comment's text is found in place: without blanks at the ends, then without its
    // braces.
    size_t First = 0;
    size_t Last = Comment.size();
    TrimBounds(Comment, First, Last);
    if (First < Last && Comment[First] == '{')
        ++First;
    if (First < Last && Comment[Last - 1] == '}')
        --Last;
    // Most declarations come without a comment; there is nothing to split then, nor in a
    // compiler directive.
    if (First == Last || Comment[First] == '$') {
        Description.clear();
        return;
    }

    const TOptions& Options = ProjectOptions();
    const std::string& Marker = Options.UseFirstLine;
    // A marker without line breaks can only start the first line where it starts the
    // text; most comments have no directive line, and need no split then. An empty
    // marker would turn every first line into directive words.
    const bool MayStart = !Marker.empty() && (LineBreakAt(Marker.data(), Marker.size()) < Marker.size() ||
                                              (Last - First >= Marker.size() &&
                                               Comment.compare(First, Marker.size(), Marker) == 0));
    if (MayStart) {
        Description.assign(Comment, First, Last - First);
        TLineList Lines = SplitLines(Description);
        if (!Lines.empty() && StartsWith(Lines[0], Marker)) {
            std::string Line = Trim(Lines[0]);
            Line = Trim(Line.substr(std::min(Marker.size(), Line.size())));
            const std::string Separator = " " + Marker + " ";
            const size_t At = Line.find(Separator);
            if (At == std::string::npos) {
                Directives = Line;
                Lines.erase(Lines.begin());
            } else {
                Directives = Line.substr(0, At + Separator.size());
                const std::string Rest = Trim(Line.substr(At + Separator.size()));
                if (Rest.empty())
                    Lines.erase(Lines.begin());
                else
                    Lines[0] = Rest;
            }
            Description = JoinedText(Lines);
        }
        Description = Trim(Description);
    } else {
        TrimBounds(Comment, First, Last);
        Description.assign(Comment, First, Last - First);
    }

    // Runs of blanks, also those left where lines were joined, become one blank.
    std::string Joined = JoinLines(Description);
    size_t Out = 0;
    char Previous = '\0';
    for (const char C : Joined) {
        if (C != ' ' || Previous != ' ')
            Joined[Out++] = C;
        Previous = C;
    }
    Joined.resize(Out);
    Description = std::move(Joined);
}

std::string THelpItem::JoinLines(const std::string& Text)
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
