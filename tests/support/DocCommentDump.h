#pragma once

// A parsed description as one line of text, for tables of cases.

#include "model/DocComment.h"

#include <string>

namespace testsupport {

/// The pieces of Text: plain text as it is, every other piece in braces: {br} {p} {c:Text}
/// {code:Lines} (line ends as \n) {b} {/b} {i} {/i} {link:Target} {link:Target|Text} {ref:Name}
/// {name} {classname} {list:bullet|number|table} {/list} {item} {/item} {term} {/term}
/// {desc} {/desc}.
std::string DumpDocText(const TDocText& Text);

/// The sections that hold something, in the order summary[...] remarks[...] param(N)[...]
/// typeparam(N)[...] returns[...] value[...] exception(E)[...] see(X)[...] deprecated[...]
/// inheritdoc abstract[...], separated by one blank.
std::string DumpDocComment(const TDocComment& Comment);

/// Empty when the pieces of Text nest as TDocText promises, else what is wrong first.
std::string NestingFault(const TDocText& Text);

/// NestingFault of every section of Comment, each fault prefixed by its section.
std::string NestingFaults(const TDocComment& Comment);

} // namespace testsupport
