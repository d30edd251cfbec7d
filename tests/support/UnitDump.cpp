/*
 * Turns a small piece of Pascal into text by writing it to a temporary folder, reading it there as
 * a unit and handing the unit to the caller's Dump.
 */
#include "support/UnitDump.h"

#include "support/TestSupport.h"

#include <ostream>

namespace testsupport {

std::string Described(std::string Line, std::string_view Description)
{
    if (!Description.empty())
        Line.append(" {").append(Description).append("}");
    return Line + "\n";
}

std::string ReadUnitDump(const std::string& Source, bool Extended, std::string (*Dump)(THelpUnit&),
                         const std::string& Include)
{
    TempDir Dir;
    // Declared after Dir and so destroyed before it: the process leaves the folder before it is
    // removed.
    ScopedChdir Chdir(Dir.Path());
    Dir.Write("U.PAS", "unit U;\ninterface\n" + Source);
    Dir.Write("INC.INC", Include);
    TRecordingProject Project;
    SetDefaultOptions(Project);
    Project.FOptions.Extended = Extended;
    THelpUnit* Unit = Project.AddUnit("U.PAS");
    return Unit ? Dump(*Unit) : "<no unit>";
}

void PrintTo(const TReadingCase& C, std::ostream* Os) { *Os << C.Name; }

} // namespace testsupport
