#include "holders/HelpItem.h"

#include "holders/HelpProject.h"
#include "holders/HelpUnit.h"
#include "holders/SourceText.h"
#include "platform/FileSystem.h"
#include "platform/LineList.h"
#include "platform/NameCollation.h"
#include "tokenizer/PasParser.h"
#include "platform/TextTrim.h"

#include <algorithm>
#include <string>

namespace {

// Deeper include chains than this are taken for cycles the name test cannot see.
constexpr size_t MaxIncludeDepth = 32;

bool StartsWith(const std::string& Text, const std::string& Prefix)
{
    return Text.size() >= Prefix.size() && Text.compare(0, Prefix.size(), Prefix) == 0;
}

/// The file named by an include directive ({$I name} or {$INCLUDE name}, the braces
/// already removed), or empty when the text is no include directive.
std::string IncludeFileName(const std::string& Directive)
{
    const std::string Upper = UpperCase(Directive);
    size_t Length = 0;
    for (const char* Word : {"$INCLUDE", "$I"}) {
        const std::string W = Word;
        // The directive word must stand alone, so {$IFDEF X} and {$I+} are not includes.
        if (Upper.size() > W.size() && StartsWith(Upper, W) && IsTrimmedChar(Upper[W.size()])) {
            Length = W.size();
            break;
        }
    }
    if (Length == 0)
        return std::string();
    std::string Name = Trim(Directive.substr(Length));
    if (Name.size() >= 2 && Name.front() == '\'' && Name.back() == '\'')
        Name = Name.substr(1, Name.size() - 2);
    // {$I %DATE%} and the like insert compile-time text, not a file.
    if (!Name.empty() && Name.front() == '%')
        return std::string();
    return Name;
}

/// Paths name the same file here whichever separator they were written with.
bool SamePath(std::string A, std::string B)
{
    for (char& C : A)
        if (C == '/')
            C = '\\';
    for (char& C : B)
        if (C == '/')
            C = '\\';
    return SameText(A, B);
}

/// Keeps the unit's include chain and section as they were before an include file,
/// also when its parsing raises.
class TIncludeScope {
public:
    TIncludeScope(THelpUnit& Unit, const std::string& Path) : FUnit(Unit), FSection(Unit.FSection)
    {
        FUnit.FIncludeChain.push_back(Path);
    }
    ~TIncludeScope()
    {
        FUnit.FIncludeChain.pop_back();
        FUnit.FSection = FSection;
    }
    TIncludeScope(const TIncludeScope&) = delete;
    TIncludeScope& operator=(const TIncludeScope&) = delete;

private:
    THelpUnit& FUnit;
    int FSection;
};

void ParseIncludeFile(THelpUnit& Unit, const std::string& Path)
{
    THelpProject* Project = Unit.Project();
    auto Notify = [Project](const std::string& Message) {
        if (Project)
            Project->Notify(0, Message);
    };
    if (!FileSystem().FileExists(Path)) {
        Notify("Unable to locate include file: " + Path);
        return;
    }
    bool Recursive = Unit.FIncludeChain.size() > MaxIncludeDepth;
    for (const std::string& Open : Unit.FIncludeChain)
        if (SamePath(Open, Path))
            Recursive = true;
    if (Recursive) {
        Notify("Skipping recursive include file: " + Path);
        return;
    }
    Notify("Adding include file: " + Path);
    const std::string Text = LoadSourceText(Path);
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    TIncludeScope Scope(Unit, Path);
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
    const std::string Text = Trim(Pending.substr(First + 1, Last - First - 2));
    const std::string FileName = IncludeFileName(Text);
    if (FileName.empty())
        return;
    if (THelpUnit* Unit = OwnerUnit())
        ParseIncludeFile(*Unit, Unit->FPath + FileName);
    // Pending keeps the directive, which SplitComment turns into no description.
}

void THelpItem::SplitComment(const std::string& Comment, std::string& Directives, std::string& Description)
{
    Directives.clear();
    Description = Trim(Comment);
    if (!Description.empty() && Description.front() == '{')
        Description.erase(0, 1);
    if (!Description.empty() && Description.back() == '}')
        Description.pop_back();
    if (!Description.empty() && Description.front() == '$')
        Description.clear();
    // Most declarations come without a comment; there is nothing to split then.
    if (Description.empty())
        return;

    const TOptions& Options = ProjectOptions();
    const std::string& Marker = Options.UseFirstLine;
    // A marker without line breaks can only start the first line where it starts the
    // text; most comments have no directive line, and need no split then. An empty
    // marker would turn every first line into directive words.
    const bool MayStart = !Marker.empty() &&
                          (Marker.find_first_of("\r\n") != std::string::npos || StartsWith(Description, Marker));
    TLineList Lines;
    if (MayStart)
        Lines = SplitLines(Description);
    if (!Lines.empty() && StartsWith(Lines[0], Marker)) {
        std::string First = Trim(Lines[0]);
        First = Trim(First.substr(std::min(Marker.size(), First.size())));
        const std::string Separator = " " + Marker + " ";
        const size_t At = First.find(Separator);
        if (At == std::string::npos) {
            Directives = First;
            Lines.erase(Lines.begin());
        } else {
            Directives = First.substr(0, At + Separator.size());
            const std::string Rest = Trim(First.substr(At + Separator.size()));
            if (Rest.empty())
                Lines.erase(Lines.begin());
            else
                Lines[0] = Rest;
        }
        Description = JoinedText(Lines);
    }

    const std::string Joined = JoinLines(Trim(Description));
    Description.clear();
    for (char C : Joined)
        if (C != ' ' || Description.empty() || Description.back() != ' ')
            Description.push_back(C);
}

std::string THelpItem::JoinLines(const std::string& Text)
{
    std::string Result;
    Result.reserve(Text.size());
    for (char C : Text) {
        if (C == '\r')
            Result.push_back(' ');
        else if (C != '\n')
            Result.push_back(C);
    }
    return Result;
}
