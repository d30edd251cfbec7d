#include "tokenizer/ConditionalFilter.h"

#include "tokenizer/ConditionExpression.h"
#include "tokenizer/DefinedSymbols.h"
#include "tokenizer/PasParser.h"

#include <algorithm>
#include <string_view>

namespace {

bool OpensGroup(TDirectiveKind Kind)
{
    return Kind == TDirectiveKind::IfDef || Kind == TDirectiveKind::IfNDef || Kind == TDirectiveKind::If ||
           Kind == TDirectiveKind::IfOpt;
}

bool IsWordChar(char C)
{
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_';
}

/// The first word of a directive's argument ({$IFDEF X}, {$DEFINE X:=1}), or empty.
std::string_view FirstWord(const char* Text, const TCompilerDirective& D)
{
    int32_t Start = D.ArgStart;
    while (Start < D.ArgEnd && static_cast<unsigned char>(Text[Start]) <= 32)
        ++Start;
    int32_t End = Start;
    while (End < D.ArgEnd && IsWordChar(Text[End]))
        ++End;
    return std::string_view(Text + Start, static_cast<size_t>(End - Start));
}

} // namespace

int32_t TConditionalFilter::Pass(int32_t Pos)
{
    if (!FIndexed) {
        // Most comments of a text are no conditional directive; until one is met, nothing
        // is scanned ahead.
        if (ReadConditionalDirective(FText, Pos).Kind == TDirectiveKind::None)
            return -1;
        FIndexed = true;
        BuildIndex(Pos);
    }
    const auto It = std::lower_bound(FEntries.begin(), FEntries.end(), Pos,
                                     [](const TEntry& E, int32_t P) { return E.Pos < P; });
    if (It == FEntries.end() || It->Pos != Pos)
        return PassUnindexed(Pos);
    if (It->Resume < 0)
        It->Resume = Decide(*It);
    return It->Resume;
}

void TConditionalFilter::BuildIndex(int32_t From)
{
    // Scanned apart from the reader's tokenizer, whose position and bracket counters the
    // text left out must not touch.
    TmPasParser Scanner;
    Scanner.SetText(FText);
    Scanner.FRunPos = From;
    // Per open group: its first and its latest directive.
    std::vector<std::pair<int32_t, int32_t>> Open;
    for (;;) {
        const bool NewToken = Scanner.FCommentState == csNoComment;
        Scanner.Next();
        const TTokenKind Kind = Scanner.Kind();
        if (Kind == tokEndOfText)
            break;
        // A later line of a comment may start with "{$" too: only a comment's first piece
        // can open a directive.
        if (!NewToken || (Kind != tokBraceComment && Kind != tokParenComment))
            continue;
        const int32_t Pos = Scanner.FToken.FStart;
        const TCompilerDirective D = ReadConditionalDirective(FText, Pos);
        if (D.Kind == TDirectiveKind::None)
            continue;
        Scanner.FRunPos = D.End;
        Scanner.FCommentState = csNoComment;

        const int32_t Index = static_cast<int32_t>(FEntries.size());
        TEntry Entry;
        Entry.Directive = D;
        Entry.Pos = Pos;
        FEntries.push_back(Entry);
        if (OpensGroup(D.Kind)) {
            Open.emplace_back(Index, Index);
        } else if (D.Kind == TDirectiveKind::ElseIf || D.Kind == TDirectiveKind::Else ||
                   D.Kind == TDirectiveKind::EndIf) {
            if (Open.empty()) {
                FEntries.back().Stray = true;
                continue;
            }
            FEntries[static_cast<size_t>(Open.back().second)].Next = Index;
            Open.back().second = Index;
            if (D.Kind == TDirectiveKind::EndIf) {
                for (int32_t M = Open.back().first; M != -1; M = FEntries[static_cast<size_t>(M)].Next)
                    FEntries[static_cast<size_t>(M)].Close = Index;
                Open.pop_back();
            }
        }
    }
}

bool TConditionalFilter::Holds(const TCompilerDirective& D) const
{
    switch (D.Kind) {
    case TDirectiveKind::IfDef:
    case TDirectiveKind::IfNDef: {
        const std::string_view Name = FirstWord(FText, D);
        // Without a name there is nothing to test; such a directive counts as true.
        if (Name.empty())
            return true;
        return FSymbols.IsDefined(Name) == (D.Kind == TDirectiveKind::IfDef);
    }
    case TDirectiveKind::If:
    case TDirectiveKind::ElseIf:
        return EvaluateCondition(std::string_view(FText + D.ArgStart, static_cast<size_t>(D.ArgEnd - D.ArgStart)),
                                 FSymbols);
    default:
        // {$IFOPT}: the compiler's switches are not known here.
        return true;
    }
}

int32_t TConditionalFilter::Decide(TEntry& Entry)
{
    const TCompilerDirective& D = Entry.Directive;
    switch (D.Kind) {
    case TDirectiveKind::IfDef:
    case TDirectiveKind::IfNDef:
    case TDirectiveKind::If:
    case TDirectiveKind::IfOpt:
        return Holds(D) ? D.End : PassBranch(Entry);
    case TDirectiveKind::ElseIf:
    case TDirectiveKind::Else:
        // Met while reading: the branch before was taken, so the rest of the group is not.
        return Entry.Stray ? D.End : PassGroup(Entry);
    case TDirectiveKind::Define:
        FSymbols.Define(FirstWord(FText, D));
        return D.End;
    case TDirectiveKind::Undef:
        FSymbols.Undefine(FirstWord(FText, D));
        return D.End;
    default:
        return D.End;
    }
}

int32_t TConditionalFilter::PassBranch(const TEntry& Entry)
{
    for (int32_t N = Entry.Next; N != -1; N = FEntries[static_cast<size_t>(N)].Next) {
        const TEntry& Branch = FEntries[static_cast<size_t>(N)];
        if (Branch.Directive.Kind != TDirectiveKind::ElseIf || Holds(Branch.Directive))
            return Branch.Directive.End;
    }
    return Entry.Directive.End;
}

int32_t TConditionalFilter::PassGroup(const TEntry& Entry)
{
    if (Entry.Close == -1)
        return Entry.Directive.End;
    return FEntries[static_cast<size_t>(Entry.Close)].Directive.End;
}

int32_t TConditionalFilter::PassUnindexed(int32_t Pos)
{
    const auto It = std::lower_bound(FUnindexed.begin(), FUnindexed.end(), Pos,
                                     [](const std::pair<int32_t, int32_t>& E, int32_t P) { return E.first < P; });
    if (It != FUnindexed.end() && It->first == Pos)
        return It->second;
    const TCompilerDirective D = ReadConditionalDirective(FText, Pos);
    if (D.Kind == TDirectiveKind::None)
        return -1;
    if (D.Kind == TDirectiveKind::Define)
        FSymbols.Define(FirstWord(FText, D));
    else if (D.Kind == TDirectiveKind::Undef)
        FSymbols.Undefine(FirstWord(FText, D));
    FUnindexed.insert(It, {Pos, D.End});
    return D.End;
}
