/*
 * Turns a source comment into directive words and either a one-line description or a parsed doc
 * comment, and applies them to model items. Describe is the hub: with the Braces form it goes
 * straight to SplitComment; otherwise BodyOf strips the delimiters, SplitFirstLine separates the
 * directive words, and IsDocMarkup decides between ParseDocComment and the comment language of
 * SplitComment. The functions that merge or fill in texts build on those results. The only state
 * is the comment forms and the options, which are held by reference and must outlive the object,
 * so no call depends on an earlier one.
 */
#include "reader/DeclarationComments.h"

#include "model/HelpMethod.h"
#include "platform/LineList.h"
#include "platform/NameCollation.h"
#include "platform/TextTrim.h"
#include "reader/DocCommentParser.h"

#include <algorithm>
#include <string>

namespace {

bool StartsWith(const std::string& Text, const std::string& Prefix)
{
    return Text.size() >= Prefix.size() && Text.compare(0, Prefix.size(), Prefix) == 0;
}

/// A comment as written without its delimiters, and how it was written.
struct TCommentBody {
    std::string Text;
    // Stays Other for brace and "(*" comments and for plain "//" lines; only "///" is told apart.
    TDocCommentForm Form = TDocCommentForm::Other;
    // Set for "//" and "///" alike, since in both an empty line can separate paragraphs.
    bool Slash = false;
};

// The opening alone decides how the comment is read. A closing delimiter is removed only where it
// is present, so a comment that lacks one keeps its whole text.
TCommentBody BodyOf(const std::string& Comment)
{
    TCommentBody Body;
    size_t First = 0;
    size_t Last = Comment.size();
    TrimBounds(Comment, First, Last);
    const std::string_view Written = std::string_view(Comment).substr(First, Last - First);
    const size_t Open = OpeningLength(Written);
    const bool Back = PointsBack(Written);
    if (Written.size() >= 2 && Written[0] == '/' && Written[1] == '/') {
        Body.Slash = true;
        Body.Form = Open == 3 ? TDocCommentForm::TripleSlash : TDocCommentForm::Other;
        Body.Text.reserve(Written.size());
        // Each line loses its "//" (or "///"); the first its "<" too when it points back.
        size_t At = 0;
        bool FirstLine = true;
        while (At <= Written.size()) {
            size_t End = Written.find("\r\n", At);
            if (End == std::string_view::npos)
                End = Written.size();
            std::string_view Line = Written.substr(At, End - At);
            // At most three slashes go, so "////" leaves one in the text. For "///< Width" the
            // three slashes and then the "<" are skipped, which leaves " Width"; the callers trim
            // the blank.
            size_t Skip = 0;
            while (Skip < Line.size() && Skip < 3 && Line[Skip] == '/')
                ++Skip;
            if (FirstLine && Back && Skip < Line.size())
                ++Skip;
            if (!FirstLine)
                Body.Text += "\r\n";
            Body.Text.append(Line.substr(Skip));
            FirstLine = false;
            // Steps over the two characters of the line break. After the last line End is the
            // size, so At lands beyond it and the loop ends.
            At = End + 2;
        }
        return Body;
    }
    size_t From = Open + (Back ? 1 : 0);
    size_t To = Written.size();
    // For "{}" both bounds become 1 and the text is empty. The "(*" case needs two characters
    // after From, so that the "*" of the opening is not also counted as part of the closing.
    if (Open == 1 && To > From && Written[To - 1] == '}')
        --To;
    else if (Open == 2 && To >= From + 2 && Written[To - 1] == ')' && Written[To - 2] == '*')
        To -= 2;
    Body.Text.assign(Written.substr(std::min(From, To), To - std::min(From, To)));
    return Body;
}

bool IsNameChar(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_';
}

// Whether the text is only the name of a type: TShape, EShapeError, IShape, TList<T> or
// TShape.TInner, as class completion heads the methods of a class with.
bool NamesTypeOnly(const std::string& Text)
{
    size_t First = 0;
    size_t Last = Text.size();
    TrimBounds(Text, First, Last);
    if (Last - First < 2)
        return false;
    const char Lead = Text[First];
    const char Second = Text[First + 1];
    // The capital after the prefix letter tells TShape from ordinary words such as "The" or "It".
    // A blank inside the text fails the loop below, so "TShape draws itself" remains a
    // description.
    if ((Lead != 'T' && Lead != 'E' && Lead != 'I') || !(Second >= 'A' && Second <= 'Z'))
        return false;
    for (size_t I = First; I < Last; ++I)
        if (!IsNameChar(Text[I]) && Text[I] != '.' && Text[I] != '<' && Text[I] != '>' && Text[I] != ',')
            return false;
    return true;
}

// Directive words of the first line, as SplitComment finds them, and the text after them
// with its lines as written.
void SplitFirstLine(const std::string& Marker, const std::string& Text, std::string& Directives, std::string& Rest)
{
    Directives.clear();
    size_t First = 0;
    size_t Last = Text.size();
    TrimBounds(Text, First, Last);
    // Without the marker at its start the text has no directive words and all of it is Rest. An
    // empty marker has to leave here too, because it would match every text.
    if (Marker.empty() || Text.compare(First, Marker.size(), Marker) != 0) {
        Rest.assign(Text, First, Last - First);
        return;
    }
    size_t LineEnd = Text.find("\r\n", First);
    // A line break behind Last lies in the trimmed tail, so the first line is then also the last.
    if (LineEnd == std::string::npos || LineEnd > Last)
        LineEnd = Last;
    std::string Line = Trim(Text.substr(First + Marker.size(), LineEnd - First - Marker.size()));
    const std::string Separator = " " + Marker + " ";
    // A second marker between blanks ends the directive words and lets the description begin on
    // the same line. With "@" as the marker, "@HIDE @ Draws it." gives the directives "HIDE @ "
    // and the rest "Draws it."; without the second "@" the whole line is directives and the
    // description starts on the next line.
    const size_t At = Line.find(Separator);
    std::string After = LineEnd < Last ? Text.substr(LineEnd, Last - LineEnd) : std::string();
    if (At == std::string::npos) {
        Directives = Line;
        Rest = Trim(After);
    } else {
        Directives = Line.substr(0, At + Separator.size());
        Rest = Trim(Line.substr(At + Separator.size()) + After);
    }
}

// A "//" line of nothing, in the comment language: a paragraph break.
std::string WithParagraphs(const std::string& Text)
{
    std::string Out;
    Out.reserve(Text.size());
    size_t At = 0;
    while (At <= Text.size()) {
        size_t End = Text.find("\r\n", At);
        if (End == std::string::npos)
            End = Text.size();
        if (At > 0)
            Out += "\r\n";
        const std::string_view Line = std::string_view(Text).substr(At, End - At);
        // Only a blank line between two others counts: "A", an empty line and "B" become "A",
        // "<P>" and "B". A blank first or last line separates nothing and is copied as it is.
        if (Line.find_first_not_of(" \t") == std::string_view::npos && At > 0 && End < Text.size())
            Out += "<P>";
        else
            Out.append(Line);
        At = End + 2;
    }
    return Out;
}

} // namespace

std::string PlainText(const TDocText& Text)
{
    std::string Out;
    // Adds a blank only after other text, so neighbouring breaks and code blocks never give two in
    // a row, nor one at the start.
    auto Blank = [&] {
        if (!Out.empty() && Out.back() != ' ')
            Out += ' ';
    };
    for (const TDocPiece& Piece : Text.FPieces) {
        switch (Piece.FKind) {
        case TDocPieceKind::Text:
        case TDocPieceKind::Code:
        case TDocPieceKind::ParamRef:
            Out.append(Text.Text(Piece));
            break;
        case TDocPieceKind::CodeBlock:
            Blank();
            // The result must stay on one line, so the line breaks of the code become blanks; its
            // indentation is kept.
            for (const char C : Text.Text(Piece))
                Out += C == '\n' ? ' ' : C;
            Blank();
            break;
        case TDocPieceKind::Link:
            // A link without a text of its own shows its target, as otherwise the sentence would
            // have a gap.
            Out.append(Piece.FLength > 0 ? Text.Text(Piece) : Text.Target(Piece));
            break;
        case TDocPieceKind::LineBreak:
        case TDocPieceKind::ParagraphBreak:
        case TDocPieceKind::ItemStart:
        case TDocPieceKind::TermEnd:
            Blank();
            break;
        // The other kinds of piece add nothing to the plain text.
        default:
            break;
        }
    }
    return Trim(Out);
}

// Texts are copied and entries are moved, so From's entry lists hold only emptied entries
// afterwards. Entries are not matched by name: a parameter described on both sides ends up with
// two entries, To's first.
void AppendDoc(TDocComment& To, TDocComment&& From)
{
    auto Append = [](TDocText& Into, const TDocText& More) { Into.Append(More); };
    auto AppendEntries = [](std::vector<TDocEntry>& Into, std::vector<TDocEntry>& More) {
        for (TDocEntry& Entry : More)
            Into.push_back(std::move(Entry));
    };
    Append(To.FSummary, From.FSummary);
    Append(To.FRemarks, From.FRemarks);
    AppendEntries(To.FParameters, From.FParameters);
    AppendEntries(To.FTypeParameters, From.FTypeParameters);
    Append(To.FReturns, From.FReturns);
    Append(To.FValue, From.FValue);
    AppendEntries(To.FExceptions, From.FExceptions);
    AppendEntries(To.FSeeAlso, From.FSeeAlso);
    To.FDeprecated = To.FDeprecated || From.FDeprecated;
    Append(To.FDeprecatedMessage, From.FDeprecatedMessage);
    To.FInheritDoc = To.FInheritDoc || From.FInheritDoc;
    // Unlike the other texts the abstract is not joined: To's own one wins, and From's is used
    // only when To has none.
    if (To.FAbstract.Empty())
        Append(To.FAbstract, From.FAbstract);
}

std::unique_ptr<TDocComment> TDeclarationComments::Describe(const std::string& Comment, std::string& Directives,
                                                            std::string& Description) const
{
    // No delimiters are stripped on this path except the braces that SplitComment removes itself.
    if (FForms == TCommentForms::Braces || Comment.empty()) {
        SplitComment(Comment, Directives, Description);
        return nullptr;
    }
    Directives.clear();
    Description.clear();
    const TCommentBody Body = BodyOf(Comment);
    size_t First = 0;
    size_t Last = Body.Text.size();
    TrimBounds(Body.Text, First, Last);
    // Empty comments, compiler directives and bare type names leave both strings empty, so the
    // caller sees the same as for no comment at all.
    if (First == Last || Body.Text[First] == '$' || NamesTypeOnly(Body.Text))
        return nullptr;
    std::string Rest;
    SplitFirstLine(FOptions.UseFirstLine, Body.Text, Directives, Rest);
    // The markup test and the parser get the text without the directive words, which would
    // otherwise show up in the summary.
    if (IsDocMarkup(Rest, Body.Form)) {
        auto Doc = std::make_unique<TDocComment>(ParseDocComment(Rest));
        Description = PlainText(Doc->FSummary);
        return Doc;
    }
    // SplitComment expects a brace comment and separates the directive words itself, so it gets
    // the full body in new braces, not Rest. It removes just that one pair, so braces inside the
    // text survive. Empty lines must become <P> before this, because SplitComment joins all lines
    // into one.
    SplitComment("{" + (Body.Slash ? WithParagraphs(Body.Text) : Body.Text) + "}", Directives, Description);
    return nullptr;
}

std::string TDeclarationComments::DescriptionText(const std::string& Comment) const
{
    std::string Directives;
    std::string Description;
    // The parsed doc comment and the directive words are dropped here; only the description is
    // wanted.
    Describe(Comment, Directives, Description);
    return Description;
}

void TDeclarationComments::AddDescription(const std::string& Comment, std::string& Description, TDocText& Text) const
{
    std::string Directives;
    std::string More;
    std::unique_ptr<TDocComment> Doc = Describe(Comment, Directives, More);
    // Once either side is a doc text, Text holds everything. A plain Description from earlier
    // comments therefore moves into Text first, or the new summary would stand there without it.
    if (Doc || (!Text.Empty() && !More.empty())) {
        if (Text.Empty())
            Text.AddText(Description);
        if (Doc) {
            Text.Append(Doc->FSummary);
        } else {
            TDocText Plain;
            Plain.AddText(More);
            Text.Append(Plain);
        }
        // Rebuilt from the whole of Text, not extended, so that the two always say the same.
        Description = PlainText(Text);
    } else if (!More.empty()) {
        // Both sides are plain here, so Text stays empty and the break is written in the comment
        // language: "Red" and "Default" give "Red<P>Default".
        Description = Description.empty() ? More : Description + "<P>" + More;
    }
}

void TDeclarationComments::SplitComment(const std::string& Comment, std::string& Directives,
                                        std::string& Description) const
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
    const bool MayStart =
        !Marker.empty() && (LineBreakAt(Marker.data(), Marker.size()) < Marker.size() ||
                            (Last - First >= Marker.size() && Comment.compare(First, Marker.size(), Marker) == 0));
    if (MayStart) {
        Description.assign(Comment, First, Last - First);
        TLineList Lines = SplitLines(Description);
        if (!Lines.empty() && StartsWith(Lines[0], Marker)) {
            std::string Line = Trim(Lines[0]);
            // Trimming can leave the line shorter than a marker that ends in a blank. The minimum
            // keeps substr within the line, as it throws when started past the end.
            Line = Trim(Line.substr(std::min(Marker.size(), Line.size())));
            const std::string Separator = " " + Marker + " ";
            const size_t At = Line.find(Separator);
            if (At == std::string::npos) {
                Directives = Line;
                Lines.erase(Lines.begin());
            } else {
                // The separator stays with the directive words. Its marker then becomes a word of
                // its own, which ParseDirectives passes over unless an option has that same text.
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
        // Taking off the braces exposes the blanks inside them, so the bounds are trimmed a second
        // time: "{ Draws it. }" gives "Draws it.".
        TrimBounds(Comment, First, Last);
        Description.assign(Comment, First, Last - First);
    }

    // Runs of blanks, also those left where lines were joined, become one blank.
    std::string Joined = JoinLines(Description);
    // Compacts the string in place. Out never runs ahead of the character being read, so nothing
    // is overwritten before it is used; "A", three blanks and "B" end with Out at 3.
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
    // The words are compared exactly after this, so the directives may be written in any case
    // while the configured words match only in upper case.
    const std::string Text = UpperCase(Directives);
    const TOptions& Options = FOptions;

    // Only the blank separates words, so two blanks give an empty word; as with any
    // line list, a blank at the end (the separator's) adds no empty last word.
    std::string Broken = Text;
    for (char& C : Broken)
        if (C == ' ')
            C = '\n';
    const TLineList Words = SplitLines(Broken);

    // The word must go on after the prefix, since the remainder is the compiler word to add or
    // remove. An unset prefix would match every word and is ruled out first.
    auto HasPrefix = [](const std::string& Word, const std::string& Prefix) {
        return !Prefix.empty() && Word.size() > Prefix.size() && Word.compare(0, Prefix.size(), Prefix) == 0;
    };
    // Each word takes the first branch that fits, and whole words are tried before prefixes. Words
    // apply from left to right, so of two scope words the later one holds.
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
            Item.CompilerWords().Add.Add(Word.substr(Options.CompilerAdd.size()));
        else if (HasPrefix(Word, Options.CompilerRemove))
            Item.CompilerWords().Remove.Add(Word.substr(Options.CompilerRemove.size()));
    }
}

TParameterComment TDeclarationComments::DescribeParameter(const std::string& Name, const std::string& Comment) const
{
    TParameterComment Parameter;
    Parameter.FName = Name;
    std::string Directives;
    std::unique_ptr<TDocComment> Doc = Describe(Comment, Directives, Parameter.FDescription);
    // The text goes into one field only: FText for doc markup, FDescription for the comment
    // language. Describe has also put the plain summary into FDescription, which is why that is
    // cleared.
    if (Doc) {
        Parameter.FText = std::move(Doc->FSummary);
        Parameter.FDescription.clear();
    }
    // A passing mode left in as a comment ({const}, translated headers write it so) and a
    // piece of code without a word ({, ...}) say nothing of the parameter.
    const std::string Said = Doc ? PlainText(Parameter.FText) : Parameter.FDescription;
    bool Word = false;
    for (const char C : Said)
        Word = Word || (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9');
    // The name is kept even when the comment says nothing, so the caller still gets an entry, with
    // both texts empty. In "{, ...}" no character sets Word, and "{const}" is caught by the
    // comparison.
    if (!Word || SameText(Said, "const") || SameText(Said, "var") || SameText(Said, "out") ||
        SameText(Said, "constref")) {
        Parameter.FDescription.clear();
        Parameter.FText = TDocText();
    }
    return Parameter;
}

void TDeclarationComments::AddToDocumentation(THelpMethod& Method, const std::string& Comment) const
{
    std::string Directives;
    std::string Description;
    std::unique_ptr<TDocComment> Doc = Describe(Comment, Directives, Description);
    // The implementation only fills what the interface left empty in the extended reading:
    // what it says there is meant for the code's readers ("{ TShape }" headings, notes).
    const bool Fills = FForms == TCommentForms::Braces || (Method.FDescription.empty() && !Method.Doc());
    // A comment that holds only directive words must not wipe out the existing description, hence
    // the test for content. When a plain description is taken over, Doc is null and SetDoc
    // receives that null.
    if (Fills && (Doc || !Description.empty())) {
        Method.SetText(Method.FDescription, Description);
        Method.SetDoc(std::move(Doc));
    }
    // Runs even when the text was not taken over, so directive words in a later comment still
    // apply to the routine.
    ParseDirectives(Method, Directives);
}
