#include "reader/DeclarationComments.h"

#include "model/HelpMethod.h"
#include "platform/LineList.h"
#include "platform/NameCollation.h"
#include "platform/TextTrim.h"

#include <algorithm>
#include <string>

namespace {

bool StartsWith(const std::string& Text, const std::string& Prefix)
{
    return Text.size() >= Prefix.size() && Text.compare(0, Prefix.size(), Prefix) == 0;
}

} // namespace

void TDeclarationComments::SplitComment(const std::string& Comment, std::string& Directives, std::string& Description) const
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

    const TOptions& Options = FOptions;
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

void TDeclarationComments::ParseDirectives(THelpItem& Item, const std::string& Directives) const
{
    if (Directives.empty())
        return;
    const std::string Text = UpperCase(Directives);
    const TOptions& Options = FOptions;

    // Only the blank separates words, so two blanks give an empty word; as with any
    // line list, a blank at the end (the separator's) adds no empty last word.
    std::string Broken = Text;
    for (char& C : Broken)
        if (C == ' ')
            C = '\n';
    const TLineList Words = SplitLines(Broken);

    auto HasPrefix = [](const std::string& Word, const std::string& Prefix) {
        return !Prefix.empty() && Word.size() > Prefix.size() && Word.compare(0, Prefix.size(), Prefix) == 0;
    };
    for (const std::string& Word : Words) {
        if (Word == Options.ForceInvisible)
            Item.MakeInvisible();
        else if (Word == Options.ForceVisible)
            Item.MakeVisible();
        else if (Word == Options.ScopePrivate)
            Item.FScope = lvPrivate;
        else if (Word == Options.ScopeProtected)
            Item.FScope = lvProtected;
        else if (Word == Options.ScopePublic)
            Item.FScope = lvPublic;
        else if (Word == Options.ScopePublished)
            Item.FScope = lvPublished;
        else if (Word == Options.Storage)
            Item.FStorage = true;
        else if (HasPrefix(Word, Options.CompilerAdd))
            Item.FCompilerAdd.Add(Word.substr(Options.CompilerAdd.size()));
        else if (HasPrefix(Word, Options.CompilerRemove))
            Item.FCompilerRemove.Add(Word.substr(Options.CompilerRemove.size()));
    }
}

void TDeclarationComments::AddToDocumentation(THelpMethod& Method, const std::string& Comment) const
{
    std::string Directives;
    std::string Description;
    SplitComment(Comment, Directives, Description);
    if (!Description.empty())
        Method.SetText(Method.FDescription, Description);
    ParseDirectives(Method, Directives);
}
