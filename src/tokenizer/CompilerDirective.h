#pragma once

#include <cstdint>

/// The directives of conditional compilation. IFEND closes a group as ENDIF does. MACRO and
/// MODE switch macros on or off; they stay comments.
enum class TDirectiveKind : uint8_t { None, IfDef, IfNDef, If, IfOpt, ElseIf, Else, EndIf, Define, Undef, Macro, Mode };

/// A conditional-compilation directive as it stands in a text: its kind, where the comment
/// that holds it ends, and its argument (what follows the directive word up to the
/// comment's closer).
struct TCompilerDirective {
    TDirectiveKind Kind = TDirectiveKind::None;
    /// Just after the closing "}" or "*)".
    int32_t End = 0;
    int32_t ArgStart = 0;
    int32_t ArgEnd = 0;
};

/// Whether a directive comment ("{$" or "(*$") opens at Pos of a NUL-terminated text.
inline bool OpensDirective(const char* Text, int32_t Pos)
{
    return (Text[Pos] == '{' && Text[Pos + 1] == '$') ||
           (Text[Pos] == '(' && Text[Pos + 1] == '*' && Text[Pos + 2] == '$');
}

/// The conditional directive whose comment opens at Pos of a NUL-terminated text, the
/// directive word matched without regard to letter case. Kind None for any other comment
/// or text, and for a comment that the end of the text cuts off.
TCompilerDirective ReadConditionalDirective(const char* Text, int32_t Pos);
