#pragma once

#include "model/Options.h"
#include "tokenizer/TokenKind.h"

#include <string>

// The words of a type body that both readings know alike.

/// Whether the keyword begins a visibility section: private, protected, public, published.
inline bool IsScopeWord(TTokenKind Kind)
{
    return Kind == tokPrivate || Kind == tokProtected || Kind == tokPublic || Kind == tokPublished;
}

/// The visibility a scope word gives the members after it.
inline TLevel ScopeOf(TTokenKind Kind)
{
    return Kind == tokPrivate     ? lvPrivate
           : Kind == tokProtected ? lvProtected
           : Kind == tokPublic    ? lvPublic
                                  : lvPublished;
}

/// Whether a property's name makes it an event: it begins with On in any letter case.
bool NamesEvent(const std::string& Name);
