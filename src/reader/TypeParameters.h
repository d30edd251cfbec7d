#pragma once

#include "platform/NameCollation.h"
#include "platform/TextStore.h"
#include "tokenizer/PasParser.h"

#include <string>
#include <string_view>

// Type parameter lists of generic types and routines (TList<T>, TDict<K, V: class>,
// Max<T>), which the extended reading understands. The name of a generic declaration is the
// name without its list; the list is shown with it.

/// Whether the current token is Word written as an identifier, in any letter case (the
/// words FPC writes in front of generics, "generic" and "specialize", are no keywords).
inline bool IsWord(const TmPasParser& Parser, std::string_view Word)
{
    // Asked for every identifier of a section: the length tells most apart at once.
    return Parser.Kind() == tokIdentifier && Parser.FToken.Size() == Word.size() &&
           SameText(std::string_view(Parser.FToken.Data(), Parser.FToken.Size()), Word);
}

/// Called on a name: when a type parameter list follows it, reads the list up to its
/// matching ">" into Text, comments left out and each run of blanks given as one blank
/// ("<K, V: class>"), and leaves the parser on that ">" (a ">=" counts as its ">", and the
/// "=" is scanned next). Without a list, Text is empty and the parser does not move. False
/// for a list that is never closed: the parser is then on the last token that was still
/// sound, in front of what spoiled it (an "=", a bracket, the next declaration, ...).
bool ReadTypeParameters(TmPasParser& Parser, std::string& Text);

/// How many type parameters a list read by ReadTypeParameters declares: 2 for
/// "<K, V: class>", 1 for "<T: class, constructor>", 0 for an empty text.
int TypeParameterCount(TTextRef Text);
