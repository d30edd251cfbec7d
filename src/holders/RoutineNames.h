#pragma once

#include "tokenizer/PasParser.h"

#include <string>

// How the extended reading reads the name after a routine keyword: the name that keys and
// jump ids use, and the name as the declaration shows it, which may carry type parameters
// (Max<T>) or an operator's symbol (+). The specified reading uses none of this.

struct TRoutineName {
    /// The name that lists, lookups and jump ids use: never holds a character that a
    /// context string cannot (no brackets, braces or backslashes).
    std::string Key;
    /// The name as the declaration shows it, when that is not Key; else empty.
    std::string Shown;
};

/// The word that the operator symbol or word of the current token stands for in names and
/// ids ("+" Add, ":=" Implicit, "div" IntDivide, ...); a "*" that another "*" follows
/// directly is Power, whose second "*" the caller passes over. Null for a token that names
/// no operator.
const char* OperatorWord(const TmPasParser& Parser);

/// On the first token after a routine keyword: reads the routine's name and, for a generic
/// routine, its type parameters (Max<T>, Find<K, V: class>), which are shown but are no part
/// of the key. After "operator" (Operator true) a symbol or word names the operator by the
/// word of OperatorWord, and a parameter list must follow. True with the parser on the
/// name's last token (the ">" of the type parameters); false, with the parser as it was,
/// for what names no routine (no name, a method resolution clause IFoo.Bar = Baz, type
/// parameters never closed, an operator without its parameter list).
bool ReadRoutineName(TmPasParser& Parser, bool Operator, TRoutineName& Name);
