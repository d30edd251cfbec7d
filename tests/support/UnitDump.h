#pragma once

// Reading a small unit and writing what it documents as text, for the tables of cases that
// compare the two readings of Pascal.

#include "console/Holders.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace testsupport {

/// A line of a unit's dump: Line, the description in braces when there is one, a line end.
std::string Described(std::string Line, std::string_view Description);

/// Dump of the unit that a file U.PAS of "unit U; interface" and Source comes to, beside an
/// include file INC.INC of Include, read the extended way or not; "<no unit>" when it is not
/// read.
std::string ReadUnitDump(const std::string& Source, bool Extended, std::string (*Dump)(THelpUnit&),
                         const std::string& Include = std::string());

/// A unit's text and what each reading documents of it, for a table of cases.
struct TReadingCase {
    const char* Name;
    const char* Source;
    const char* Specified;
    const char* Extended;
};

void PrintTo(const TReadingCase& C, std::ostream* Os);

} // namespace testsupport
