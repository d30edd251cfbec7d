#pragma once

#include "tokenizer/PasParser.h"

// Attributes ([Weak], [Test('x')], [A, B]) in front of a type, a member or a routine, which
// the extended reading passes over: they name nothing. Inside a parameter list they stay
// part of the list's text.

/// On the "[" that opens an attribute list: passes over it up to its "]", which becomes
/// current, and gives true. A list never closed is passed over up to the next ";" or "end",
/// which becomes current (or to the end of the text), with the bracket counts as they were
/// before the "[", and gives false: what it spoils ends there.
bool SkipAttributes(TmPasParser& Parser);
