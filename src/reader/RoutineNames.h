#pragma once

#include "model/HelpMethod.h"
#include "tokenizer/PasParser.h"

#include <string>

// How the extended reading reads the name after a routine keyword: the name that keys and
// jump ids use, and the name as the declaration shows it, which may carry type parameters
// (Max<T>) or an operator's symbol (+). The specified reading uses none of this.

struct TRoutineName {
    /// The name that lists, lookups and jump ids use: never holds a character that a
    /// context string cannot (no brackets, braces or backslashes).
    std::string Key;
    /// An operator's symbol or word as written (+, **, div), when its Key is the word ids
    /// use (Add, Power, IntDivide); else empty.
    std::string Shown;
    /// A generic routine's type parameters as written after its name ("<T>"); else empty.
    std::string TypeParameters;
};

/// On the first token after a routine keyword of a type body: reads the routine's name and,
/// for a generic routine, its type parameters (Max<T>, Find<K, V: class>), which are shown
/// but are no part of the key. After "operator" (Operator true) a symbol or word names the
/// operator by the word ids use for it (OperatorIdWord), and a parameter list must follow.
/// True with the parser on the name's last token (the ">" of the type parameters); false,
/// with the parser as it was, for what names no routine (no name, a method resolution
/// clause IFoo.Bar = Baz, type parameters never closed, an operator without its parameter
/// list).
bool ReadRoutineName(TmPasParser& Parser, bool Operator, TRoutineName& Name);

/// The kind of routine that a keyword (function, constructor, destructor, else procedure)
/// declares.
TMethodKind RoutineKind(TTokenKind Keyword);
