#include "tokenizer/ConditionalFilter.h"

#include "tokenizer/ConditionExpression.h"
#include "tokenizer/DefinedSymbols.h"
#include "tokenizer/PasParser.h"

#include <algorithm>
#include <cstring>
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

// The bytes at which a scan outside comments and strings has something to look at: what
// may open a comment or a string, and the NUL that ends the text. Every other token of the
// tokenizer is made of bytes that cannot, so passing over them one by one ends where it does.
struct TScanStops {
    bool Stop[256];
};

constexpr TScanStops MakeScanStops()
{
    TScanStops T{};
    T.Stop[0] = true;
    T.Stop[static_cast<unsigned char>('{')] = true;
    T.Stop[static_cast<unsigned char>('(')] = true;
    T.Stop[static_cast<unsigned char>('/')] = true;
    T.Stop[static_cast<unsigned char>('\'')] = true;
    return T;
}

constexpr TScanStops ScanStops = MakeScanStops();

/// Where the tokenizer goes on after the string literal that opens at Start.
int32_t StringEnd(const char* B, int32_t Start)
{
    // As the tokenizer scans it: three quotes open a literal that ends at the next quote,
    // and a CR or LF cuts one off (and is taken in).
    int32_t Pos = (B[Start + 1] == '\'' && B[Start + 2] == '\'') ? Start + 2 : Start;
    for (;;) {
        const char C = B[Pos];
        if (C == 0 || C == '\r' || C == '\n')
            break;
        ++Pos;
        if (B[Pos] == '\'')
            break;
    }
    return B[Pos] != 0 ? Pos + 1 : Pos;
}

/// Where the first piece of the comment that opens at Pos starts, as the tokenizer cuts it:
/// after the last LF that comes before the first CR, closer or the end of the text; -1
/// when that piece is no comment text but the line break at a CR.
int32_t FirstPieceStart(const char* B, int32_t Pos, bool Paren)
{
    int32_t Start = Pos;
    for (;;) {
        const char C = B[Pos];
        if (C == 0)
            return Start;
        if (C == '\n') {
            Start = ++Pos;
            continue;
        }
        if (C == '\r')
            return Pos == Start ? -1 : Start;
        if (!Paren && C == '}')
            return Start;
        if (Paren && C == '*') {
            int32_t Star = Pos;
            while (B[Star + 1] == '*')
                ++Star;
            if (B[Star + 1] == ')')
                return Start;
            Pos = Star + 1;
            continue;
        }
        ++Pos;
    }
}

} // namespace

std::vector<TPlacedDirective> FindConditionalDirectives(const char* Text, int32_t From)
{
    std::vector<TPlacedDirective> Found;
    const char* const B = Text;
    int32_t Pos = From;
    for (;;) {
        while (!ScanStops.Stop[static_cast<unsigned char>(B[Pos])])
            ++Pos;
        const char C = B[Pos];
        if (C == 0)
            break;
        if (C == '\'') {
            Pos = StringEnd(B, Pos);
            continue;
        }
        if (C == '/') {
            if (B[Pos + 1] != '/') {
                ++Pos;
                continue;
            }
            // A line comment ends before the next CR.
            Pos += static_cast<int32_t>(std::strcspn(B + Pos, "\r"));
            continue;
        }
        const bool Paren = C == '(';
        if (Paren && B[Pos + 1] != '*') {
            ++Pos;
            continue;
        }
        const int32_t Piece = FirstPieceStart(B, Pos, Paren);
        if (Piece >= 0) {
            const TCompilerDirective D = ReadConditionalDirective(Text, Piece);
            if (D.Kind != TDirectiveKind::None) {
                Found.push_back({Piece, D});
                Pos = D.End;
                continue;
            }
        }
        // The comment ends at its first closer: "}", or "*)" after the opening "(".
        const char* const Closer = Paren ? std::strstr(B + Pos + 1, "*)") : std::strchr(B + Pos + 1, '}');
        if (!Closer)
            break;
        Pos = static_cast<int32_t>(Closer - B) + (Paren ? 2 : 1);
    }
    return Found;
}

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
    const std::vector<TPlacedDirective> Found = FindConditionalDirectives(FText, From);
    FEntries.reserve(Found.size());
    // Per open group: its first and its latest directive.
    std::vector<std::pair<int32_t, int32_t>> Open;
    for (const TPlacedDirective& Placed : Found) {
        const TCompilerDirective& D = Placed.Directive;
        const int32_t Index = static_cast<int32_t>(FEntries.size());
        TEntry Entry;
        Entry.Directive = D;
        Entry.Pos = Placed.Pos;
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
