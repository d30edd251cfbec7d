#pragma once

#include "tokenizer/PasParser.h"

#include <string>
#include <vector>

/// A comment of a parameter list as written, with the parameter it describes.
struct TWrittenParameterComment {
    std::string Name;
    std::string Comment;
};

/// Called on the "(" (or "[") that opens a parameter list: the comments that describe its
/// parameters, in source order, each as written; leaves the parser on the bracket that
/// closes the list, or at the end of the text. The rules are those of the declarations of a
/// section:
/// - a comment behind a parameter on its line (after its type or default value, its ";" or
///   the ")" that closes the list), or one that points back ("{<", "//<", "///<", "(*<"),
///   describes it; behind a name and its "," only that name; behind a group of names that
///   share a type every name of the group, unless some of them have comments of their own,
///   when it is the last name's;
/// - a comment in front of a name describes that name;
/// - a compiler directive, and a comment in the middle of a type, describe nothing.
std::vector<TWrittenParameterComment> ReadParameterComments(TmPasParser& Parser);
