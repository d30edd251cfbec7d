#pragma once

#include <string>

class THelpFormat;
class THelpItem;

/// Where an item is declared, as a topic's "##SourceFile##" and "##SourceLine##" show it:
/// the file as its unit names it (THelpUnit::FSourceFiles) through the format's escapes,
/// and the line in digits; both empty where the reader gave no place.
struct TSourcePlace {
    TSourcePlace(const THelpFormat& Format, THelpItem& Item);

    std::string File;
    std::string Line;
};
