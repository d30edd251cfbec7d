/*
 * Recognises a conditional directive at a given position by cutting out its run of letters,
 * matching that against a fixed table and then finding the comment's closer, so a caller gets
 * either a full set of offsets or the default result with Kind None.
 */
#include "tokenizer/CompilerDirective.h"

#include <cstring>

namespace {

bool IsLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }

bool IsWordChar(char C) { return IsLetter(C) || (C >= '0' && C <= '9') || C == '_'; }

TDirectiveKind KindOfWord(const char* Word, size_t Length)
{
    struct TName {
        const char* Text;
        TDirectiveKind Kind;
    };
    static const TName Names[] = {
        {"IFDEF", TDirectiveKind::IfDef}, {"IFNDEF", TDirectiveKind::IfNDef}, {"IF", TDirectiveKind::If},
        {"IFOPT", TDirectiveKind::IfOpt}, {"ELSEIF", TDirectiveKind::ElseIf}, {"ELSE", TDirectiveKind::Else},
        {"ENDIF", TDirectiveKind::EndIf}, {"IFEND", TDirectiveKind::EndIf},   {"DEFINE", TDirectiveKind::Define},
        {"UNDEF", TDirectiveKind::Undef}, {"MACRO", TDirectiveKind::Macro},   {"MODE", TDirectiveKind::Mode},
    };
    for (const TName& N : Names) {
        // Without this test the word IF would match the first two letters of IFDEF, which stands
        // earlier in the table.
        if (std::strlen(N.Text) != Length)
            continue;
        size_t I = 0;
        // Clearing bit 0x20 turns 'i' (0x69) into 'I' (0x49); this folding suits letters only,
        // which is all the caller passes.
        while (I < Length && (Word[I] & ~0x20) == N.Text[I])
            ++I;
        if (I == Length)
            return N.Kind;
    }
    return TDirectiveKind::None;
}

} // namespace

TCompilerDirective ReadConditionalDirective(const char* Text, int32_t Pos)
{
    TCompilerDirective D;
    if (!OpensDirective(Text, Pos))
        return D;
    const bool Paren = Text[Pos] == '(';
    const int32_t WordStart = Pos + (Paren ? 3 : 2);
    int32_t WordEnd = WordStart;
    while (IsLetter(Text[WordEnd]))
        ++WordEnd;
    // {$IFDEFINED} or {$IF2} is some other directive.
    if (IsWordChar(Text[WordEnd]))
        return D;
    const TDirectiveKind Kind = KindOfWord(Text + WordStart, static_cast<size_t>(WordEnd - WordStart));
    if (Kind == TDirectiveKind::None)
        return D;
    // The comment ends where the scanner ends it: at the first "}", or the first "*)".
    const char* Closer = Paren ? std::strstr(Text + WordEnd, "*)") : std::strchr(Text + WordEnd, '}');
    if (Closer == nullptr)
        return D;
    D.Kind = Kind;
    // For "{$IFDEF X}" at Pos 0 the word spans 2 to 7, so ArgStart is 7 (the blank included),
    // ArgEnd 9 and End 10.
    D.ArgStart = WordEnd;
    D.ArgEnd = static_cast<int32_t>(Closer - Text);
    D.End = D.ArgEnd + (Paren ? 2 : 1);
    return D;
}
