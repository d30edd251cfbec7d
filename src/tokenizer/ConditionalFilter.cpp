#include "tokenizer/ConditionalFilter.h"

#include "platform/NameCollation.h"
#include "tokenizer/ConditionExpression.h"
#include "tokenizer/DefinedSymbols.h"
#include "tokenizer/PasParser.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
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
    // A directive in a macro's text is a comment.
    if (FTextLength >= 0 && Pos > FTextLength)
        return -1;
    if (!FIndexed) {
        // Most comments of a text are no conditional directive; until one is met, nothing
        // is scanned ahead.
        if (ReadConditionalDirective(FText, Pos).Kind == TDirectiveKind::None)
            return -1;
        FIndexed = true;
        BuildIndex(Pos);
    }
    const auto It =
        std::lower_bound(FEntries.begin(), FEntries.end(), Pos, [](const TEntry& E, int32_t P) { return E.Pos < P; });
    if (It == FEntries.end() || It->Pos != Pos)
        return PassUnindexed(Pos);
    if (!It->Decided) {
        It->Resume = Decide(*It);
        It->Decided = true;
        // A word before a directive that may change the macros is not replaced when it is
        // read again after it.
        FDecidedTo = std::max(FDecidedTo, Pos);
    }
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

bool TConditionalFilter::Holds(const TCompilerDirective& D)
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
    case TDirectiveKind::ElseIf: {
        const std::optional<bool> Value =
            ConditionValue(std::string_view(FText + D.ArgStart, static_cast<size_t>(D.ArgEnd - D.ArgStart)), FSymbols);
        if (!Value)
            ReportUnknown(D);
        return Value.value_or(true);
    }
    default:
        // {$IFOPT}: the compiler's switches are not known here.
        return true;
    }
}

void TConditionalFilter::ReportUnknown(const TCompilerDirective& D)
{
    if (!FSymbols.FOnUnknownCondition)
        return;
    // Directives are decided mostly in the order of the text, so the lines are counted on
    // from the last message; LF, CR LF and a CR alone each end one.
    const int32_t Pos = D.ArgStart;
    if (Pos < FLinePos) {
        FLinePos = 0;
        FLine = 1;
    }
    for (; FLinePos < Pos; ++FLinePos) {
        const char C = FText[FLinePos];
        if (C == '\n' || (C == '\r' && FText[FLinePos + 1] != '\n'))
            ++FLine;
    }
    std::string Expression;
    for (int32_t I = D.ArgStart; I < D.ArgEnd; ++I) {
        const char C = FText[I];
        if (static_cast<unsigned char>(C) > 32)
            Expression += C;
        else if (!Expression.empty() && Expression.back() != ' ')
            Expression += ' ';
    }
    if (!Expression.empty() && Expression.back() == ' ')
        Expression.pop_back();
    FSymbols.FOnUnknownCondition(FText, FLine, Expression);
}

void TConditionalFilter::Apply(const TCompilerDirective& D)
{
    const std::string_view Word = FirstWord(FText, D);
    switch (D.Kind) {
    case TDirectiveKind::Define: {
        // {$DEFINE X := text}: X is defined, and the text is its value and its macro.
        int32_t At = static_cast<int32_t>(Word.data() + Word.size() - FText);
        while (At < D.ArgEnd && static_cast<unsigned char>(FText[At]) <= 32)
            ++At;
        if (Word.empty() || At + 1 >= D.ArgEnd || FText[At] != ':' || FText[At + 1] != '=') {
            FSymbols.Define(Word);
            break;
        }
        At += 2;
        int32_t End = D.ArgEnd;
        while (At < End && static_cast<unsigned char>(FText[At]) <= 32)
            ++At;
        while (End > At && static_cast<unsigned char>(FText[End - 1]) <= 32)
            --End;
        FSymbols.DefineValue(Word, std::string_view(FText + At, static_cast<size_t>(End - At)), true);
        break;
    }
    case TDirectiveKind::Undef:
        FSymbols.Undefine(Word);
        break;
    case TDirectiveKind::Macro: {
        int32_t At = D.ArgStart;
        while (At < D.ArgEnd && static_cast<unsigned char>(FText[At]) <= 32)
            ++At;
        if (SameText(Word, "ON") || (Word.empty() && At < D.ArgEnd && FText[At] == '+'))
            FSymbols.SetMacrosOn(true);
        else if (SameText(Word, "OFF") || (Word.empty() && At < D.ArgEnd && FText[At] == '-'))
            FSymbols.SetMacrosOn(false);
        break;
    }
    case TDirectiveKind::Mode:
        if (SameText(Word, "MACPAS"))
            FSymbols.SetMacrosOn(true);
        break;
    default:
        break;
    }
}

int32_t TConditionalFilter::Decide(TEntry& Entry)
{
    struct TSeen {
        TConditionalFilter& Filter;
        ~TSeen() { Filter.FSeenGeneration = Filter.FSymbols.MacroGeneration(); }
    } Seen{*this};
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
    case TDirectiveKind::Undef:
        Apply(D);
        return D.End;
    case TDirectiveKind::Macro:
    case TDirectiveKind::Mode:
        Apply(D);
        return -1;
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
    Apply(D);
    FSeenGeneration = FSymbols.MacroGeneration();
    FDecidedTo = std::max(FDecidedTo, Pos);
    const bool Comment = D.Kind == TDirectiveKind::Macro || D.Kind == TDirectiveKind::Mode;
    FUnindexed.insert(It, {Pos, Comment ? -1 : D.End});
    return Comment ? -1 : D.End;
}

namespace {

/// How deep macros in macro texts are replaced, how long one replaced text grows while
/// macros in it are still replaced, and how many bytes of macro texts one text stores.
constexpr int MaxMacroDepth = 16;
constexpr size_t MaxMacroText = 4096;
constexpr int32_t MaxStoredMacroText = 16 * 1024 * 1024;

bool StartsWord(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; }

} // namespace

bool TConditionalFilter::WatchesWords() const { return !FExpansions.empty() || FSymbols.ExpandsMacros(); }

int32_t TConditionalFilter::Expansion(int32_t Start, int32_t Length)
{
    // The words of a macro text have had their macros replaced already.
    if (FTextLength >= 0 && Start > FTextLength)
        return -1;
    if (Start < FDecidedTo) {
        const auto It = std::lower_bound(FExpansions.begin(), FExpansions.end(), Start,
                                         [](const TExpansion& E, int32_t P) { return E.Source < P; });
        if (It != FExpansions.end() && It->Source == Start)
            return It->At;
        // The macros changed in another file of the unit since (an include file that a
        // reader read after it had looked past the directive that names it): the words from
        // here on are decided again, unless one of them was replaced already.
        if (FSymbols.MacroGeneration() == FSeenGeneration || It != FExpansions.end())
            return -1;
    }
    FDecidedTo = Start + Length;
    FSeenGeneration = FSymbols.MacroGeneration();
    if (!FSymbols.ExpandsMacros())
        return -1;
    const std::string_view Word(FText + Start, static_cast<size_t>(Length));
    const std::string* Macro = FSymbols.Macro(Word);
    if (!Macro)
        return -1;
    std::string Text;
    std::vector<std::string_view> Active{Word};
    AppendExpanded(Text, *Macro, 1, Active);
    const int32_t At = Store(Text);
    if (At >= 0)
        FExpansions.push_back({Start, Start + Length, At, At + static_cast<int32_t>(Text.size())});
    return At;
}

void TConditionalFilter::AppendExpanded(std::string& Out, std::string_view Text, int Depth,
                                        std::vector<std::string_view>& Active)
{
    size_t I = 0;
    const size_t N = Text.size();
    while (I < N) {
        const char C = Text[I];
        size_t J = I + 1;
        if (StartsWord(C)) {
            while (J < N && IsWordChar(Text[J]))
                ++J;
            const std::string_view Word = Text.substr(I, J - I);
            const std::string* Macro =
                Depth < MaxMacroDepth && Out.size() < MaxMacroText ? FSymbols.Macro(Word) : nullptr;
            bool Replacing = Macro != nullptr;
            for (const std::string_view& Name : Active)
                if (SameText(Name, Word))
                    Replacing = false;
            if (Replacing) {
                Active.push_back(Word);
                AppendExpanded(Out, *Macro, Depth + 1, Active);
                Active.pop_back();
            } else {
                Out.append(Word);
            }
            I = J;
            continue;
        }
        // Numbers as the tokenizer cuts them, so that the same words are replaced.
        auto IsDigit = [](char D) { return D >= '0' && D <= '9'; };
        if (C == '$') {
            while (J < N && (IsDigit(Text[J]) || ((Text[J] | 0x20) >= 'a' && (Text[J] | 0x20) <= 'f')))
                ++J;
        } else if (C == '#') {
            while (J < N && IsDigit(Text[J]))
                ++J;
        } else if (IsDigit(C)) {
            while (J < N && (IsDigit(Text[J]) || Text[J] == 'E' || Text[J] == 'e' ||
                             (Text[J] == '.' && (J + 1 >= N || Text[J + 1] != '.'))))
                ++J;
        } else if (C == '\'') {
            while (J < N && Text[J] != '\'')
                ++J;
            J = std::min(J + 1, N);
        } else if (C == '(' && J < N && Text[J] == '*') {
            const size_t Close = Text.find("*)", J + 1);
            J = Close == std::string_view::npos ? N : Close + 2;
        } else if (C == '{' || (C == '/' && J < N && Text[J] == '/')) {
            // No "}" stands in a macro's text, and it ends a line comment.
            J = N;
        }
        Out.append(Text.substr(I, J - I));
        I = J;
    }
}

int32_t TConditionalFilter::Store(const std::string& Text)
{
    if (FTextLength < 0) {
        FTextLength = static_cast<int32_t>(std::strlen(FText));
        FBufferUsed = FTextLength + 1;
    }
    // A blank before each macro text, so that stepping back one character from its first
    // token reads no text of another.
    const int64_t Need = static_cast<int64_t>(FBufferUsed) + 1 + static_cast<int64_t>(Text.size()) + 1;
    if (Need - FTextLength > MaxStoredMacroText || Need > INT32_MAX)
        return -1;
    if (Need > FBufferSize) {
        // The room for macro texts doubles; the text itself is copied each time.
        const int64_t Room = FBuffers.empty() ? 4096 : 2 * (static_cast<int64_t>(FBufferSize) - FTextLength);
        const int64_t Size = std::min<int64_t>(std::max<int64_t>(Need, FTextLength + 1 + Room), INT32_MAX);
        std::unique_ptr<char[]> Grown(new char[static_cast<size_t>(Size)]);
        std::memcpy(Grown.get(), Buffer(), static_cast<size_t>(FBufferUsed));
        FBuffers.push_back(std::move(Grown));
        FBufferSize = static_cast<int32_t>(Size);
    }
    char* B = FBuffers.back().get();
    B[FBufferUsed] = ' ';
    const int32_t At = FBufferUsed + 1;
    std::memcpy(B + At, Text.data(), Text.size());
    B[At + static_cast<int32_t>(Text.size())] = 0;
    FBufferUsed = At + static_cast<int32_t>(Text.size()) + 1;
    return At;
}

int32_t TConditionalFilter::ReturnFrom(int32_t Pos) const
{
    if (FExpansions.empty() || Pos <= FTextLength)
        return -1;
    const auto It = std::lower_bound(FExpansions.begin(), FExpansions.end(), Pos,
                                     [](const TExpansion& E, int32_t P) { return E.End < P; });
    return It != FExpansions.end() && It->End == Pos ? It->Return : -1;
}
