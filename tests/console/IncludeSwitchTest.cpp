// The tool end to end with include folders (\I) and conditional compilation: a folder
// with a copy of the executable, an INI that chooses the reading, and unit files.

#include "platform/ProductInfo.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs a copy of the tool on small units and checks from its console text which include files it
// found and which conditional branches it parsed. TTool writes an INI whose Extended value picks
// one of two readings, then Run starts the tool in that folder and leaves the text in Out. Each
// combination gets a new TTool, so no files carry over.
const std::string Banner = std::string("TOLMAR ") + ProductInfo::MakerNotice + "  " + ProductInfo::Version + "\r\n";

struct TTool {
    explicit TTool(bool Extended, const std::string& Defines = "")
    {
        std::filesystem::copy_file(testsupport::TolmarExe(), Dir.Path() + "tolmar");
        Dir.Write("tolmar.ini", std::string("[Templates]\nHeader=t\\header.txt\n[Parsing]\nExtended=") +
                                    (Extended ? "1" : "0") + "\nDefines=" + Defines + "\n");
        Dir.Write("t/header.txt", "{\\rtf1\r\n");
    }

    int Run(const std::vector<std::string>& Args)
    {
        return testsupport::RunExecutable(Dir.Path() + "tolmar", Dir.Path(), Args, "", Out);
    }

    testsupport::TempDir Dir;
    std::string Out;
};

TEST(IncludeSwitch, FoldersCountWhereverTheyStandInBothReadings)
{
    for (const bool Extended : {true, false}) {
        SCOPED_TRACE(Extended ? "extended" : "specified");
        TTool T(Extended);
        T.Dir.Write("src/u.pas", "unit U;\ninterface\n{$I defs.inc}\n{$I none.inc}\nimplementation\nend.\n");
        T.Dir.Write("lib/inc/defs.inc", "const A = 1;\n");
        // A missing include file fails the run in the extended reading.
        EXPECT_EQ(T.Run({"\\v0", "\\usrc\\u.pas", "\\Ilib\\inc", "\\Inowhere", "\\hout"}), Extended ? 1 : 0);
        // The rest is about the templates this folder lacks.
        const std::string Reading = Banner +
                                    "Adding unit: SRC\\U.PAS\r\n"
                                    "Adding include file: LIB\\INC\\defs.inc\r\n" +
                                    (Extended ? "ERROR: " : "") +
                                    "Unable to locate include file: SRC\\none.inc\r\n"
                                    "Building to file: OUT.RTF\r\n";
        EXPECT_EQ(T.Out.substr(0, Reading.size()), Reading);
    }
}

TEST(IncludeSwitch, CompilerOptionsChooseTheBranchesOfEveryUnitWhereverTheyStand)
{
    const char* Unit = "unit X;\ninterface\n{$IFDEF DEBUG}\nprocedure Dbg;\n{$ELSE}\nprocedure Rel;\n{$ENDIF}\n"
                       "implementation\nend.\n";
    struct TCase {
        bool Extended;
        const char* Defines;
        std::vector<std::string> Args;
        const char* Parsed;
    };
    const TCase Cases[] = {
        {true, "", {"\\cDEBUG", "\\uX.PAS", "\\uY.PAS"}, "Dbg Dbg"},
        // A late option once left the units before it on the other branch, with status 0.
        {true, "", {"\\uX.PAS", "\\uY.PAS", "\\cDEBUG"}, "Dbg Dbg"},
        {true, "", {"\\uX.PAS", "\\cDEBUG", "\\uY.PAS"}, "Dbg Dbg"},
        {true, "", {"\\uX.PAS", "\\uY.PAS", "\\cOTHER"}, "Rel Rel"},
        {true, "DEBUG", {"\\uX.PAS", "\\uY.PAS"}, "Dbg Dbg"},
        // The specified reading reads every branch, whatever is defined.
        {false, "", {"\\uX.PAS", "\\cDEBUG"}, "Dbg Rel"},
    };
    for (const TCase& C : Cases) {
        std::string Trace = C.Defines;
        for (const std::string& Arg : C.Args)
            Trace += " " + Arg;
        SCOPED_TRACE(Trace);
        TTool T(C.Extended, C.Defines);
        T.Dir.Write("X.PAS", Unit);
        T.Dir.Write("Y.PAS", Unit);
        std::vector<std::string> Args = C.Args;
        Args.insert(Args.end(), {"\\v4", "\\j1", "\\hout"});
        EXPECT_EQ(T.Run(Args), 0);
        std::string Parsed;
        for (size_t At = T.Out.find("Parsing method: "); At != std::string::npos;
             At = T.Out.find("Parsing method: ", At + 1)) {
            const size_t Start = At + 16;
            Parsed += (Parsed.empty() ? "" : " ") + T.Out.substr(Start, T.Out.find('\r', Start) - Start);
        }
        EXPECT_EQ(Parsed, C.Parsed) << T.Out;
    }
}

} // namespace
