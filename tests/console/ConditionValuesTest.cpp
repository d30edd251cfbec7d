// The tool end to end with values for {$IF} (\C NAME=VALUE and [Parsing] Defines) and with
// macros: a folder with a copy of the executable, an INI that chooses the reading, a page
// template that shows each type's declaration, and unit files.

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TTool {
    explicit TTool(bool Extended, const std::string& Defines = "")
    {
        std::filesystem::copy_file(testsupport::TolmarExe(), Dir.Path() + "tolmar");
        Dir.Write("tolmar.ini", std::string("[Templates]\nHeader=t\\header.txt\nTypePage=t\\type.txt\n"
                                            "InternalJump=t\\jump.txt\n[Parsing]\nExtended=") +
                                    (Extended ? "1" : "0") + "\nDefines=" + Defines + "\n");
        Dir.Write("t/header.txt", "{\\rtf1\r\n");
        Dir.Write("t/type.txt", "TYPE ##TypeName##: ##TypeDeclaration##\r\n");
        Dir.Write("t/jump.txt", "<##InternalName##>");
    }

    int Run(std::vector<std::string> Args)
    {
        Args.insert(Args.end(), {"\\j1", "\\hout"});
        return testsupport::RunExecutable(Dir.Path() + "tolmar", Dir.Path(), Args, "", Out);
    }

    /// The lines of the messages that start with Prefix, the prefix dropped, joined with "|".
    std::string Lines(const std::string& Prefix) const { return Matching(Out, Prefix); }
    /// The same for the RTF written.
    std::string Written(const std::string& Prefix) const
    {
        std::ifstream In(Dir.Path() + "OUT.RTF", std::ios::binary);
        std::stringstream Text;
        Text << In.rdbuf();
        return Matching(Text.str(), Prefix);
    }

    static std::string Matching(const std::string& Text, const std::string& Prefix)
    {
        std::string Found;
        for (size_t At = Text.find(Prefix); At != std::string::npos; At = Text.find(Prefix, At + 1)) {
            if (At > 0 && Text[At - 1] != '\n')
                continue;
            const size_t Start = At + Prefix.size();
            Found += (Found.empty() ? "" : "|") + Text.substr(Start, Text.find('\r', Start) - Start);
        }
        return Found;
    }

    testsupport::TempDir Dir;
    std::string Out;
};

const char* VersionedUnit = "unit V;\ninterface\n{$IF CompilerVersion >= 35.0}\nprocedure NewApi;\n"
                            "{$ELSEIF (CompilerVersion >= 20) and (SizeOf(Pointer) = 8)}\nprocedure Win64Api;\n"
                            "{$ELSE}\nprocedure OldApi;\n{$IFEND}\nimplementation\nend.\n";

TEST(ConditionValues, CompilerVersionChoosesTheBranchWhereverItIsGiven)
{
    struct TCase {
        bool Extended;
        const char* Defines;
        std::vector<std::string> Args;
        const char* Parsed;
        const char* Reported;
    };
    const char* Unknown = "Unit V.PAS: condition not evaluated at line 3, taken as true: CompilerVersion >= 35.0";
    const TCase Cases[] = {
        {true, "", {"\\cCompilerVersion=35", "\\uV.PAS"}, "NewApi", ""},
        {true, "", {"\\uV.PAS", "\\cCOMPILERVERSION=36.5"}, "NewApi", ""},
        {true, "", {"\\uV.PAS", "\\cCompilerVersion=34", "\\cSizeOf(Pointer)=4"}, "OldApi", ""},
        {true, "CompilerVersion = 30, SizeOf(Pointer)=8", {"\\uV.PAS"}, "Win64Api", ""},
        {true, "CompilerVersion=30", {"\\uV.PAS", "\\cSIZEOF(POINTER)=4"}, "OldApi", ""},
        // Not given: taken as true, as before, and said at \v1.
        {true, "", {"\\uV.PAS"}, "NewApi", Unknown},
        // The specified reading reads every branch and evaluates nothing.
        {false, "", {"\\uV.PAS", "\\cCompilerVersion=35"}, "NewApi|Win64Api|OldApi", ""},
    };
    for (const TCase& C : Cases) {
        std::string Trace = std::string(C.Extended ? "extended" : "specified") + " " + C.Defines;
        for (const std::string& Arg : C.Args)
            Trace += " " + Arg;
        SCOPED_TRACE(Trace);
        TTool T(C.Extended, C.Defines);
        T.Dir.Write("V.PAS", VersionedUnit);
        std::vector<std::string> Args = C.Args;
        Args.push_back("\\v4");
        EXPECT_EQ(T.Run(Args), 0);
        EXPECT_EQ(T.Lines("Parsing method: "), C.Parsed) << T.Out;
        EXPECT_EQ(T.Lines("Unit V.PAS: "), std::string(C.Reported).substr(C.Reported[0] ? 12 : 0)) << T.Out;
    }
}

// The message stands where the unit is read, also with many workers, and not at \v0.
TEST(ConditionValues, AnExpressionWithoutAValueIsSaidAtItsPlaceAmongTheUnits)
{
    for (const char* Workers : {"\\j1", "\\j4"}) {
        SCOPED_TRACE(Workers);
        TTool T(true);
        T.Dir.Write("A.PAS", "unit A;\ninterface\nimplementation\nend.\n");
        T.Dir.Write("B.PAS",
                    "unit B;\ninterface\n\r\n{$I b.inc}\n{$IF RTLVersion\n  >  1}\n{$ENDIF}\nimplementation\nend.\n");
        T.Dir.Write("b.inc", "const X = 1;\r\n{$IF Unknown(1)}{$ENDIF}\n");
        T.Dir.Write("C.PAS", "unit C;\ninterface\nimplementation\nend.\n");
        EXPECT_EQ(T.Run({"\\uA.PAS", "\\uB.PAS", "\\uC.PAS", Workers, "\\v1"}), 0);
        const std::string Expected = "Adding unit: A.PAS\r\nAdding unit: B.PAS\r\nAdding include file: b.inc\r\n"
                                     "Unit B.PAS: condition not evaluated at line 2 of an include file, taken as true: "
                                     "Unknown(1)\r\n"
                                     "Unit B.PAS: condition not evaluated at line 5, taken as true: RTLVersion > 1\r\n"
                                     "Adding unit: C.PAS\r\n";
        EXPECT_NE(T.Out.find(Expected), std::string::npos) << T.Out;
        TTool Quiet(true);
        Quiet.Dir.Write("B.PAS", "unit B;\ninterface\n{$IF RTLVersion > 1}\n{$ENDIF}\nimplementation\nend.\n");
        EXPECT_EQ(Quiet.Run({"\\uB.PAS", Workers, "\\v0"}), 0);
        EXPECT_EQ(Quiet.Out.find("condition not evaluated"), std::string::npos) << Quiet.Out;
    }
}

// For the directive words a \C option is the whole argument, value and all, in both readings,
// as it always was.
TEST(ConditionValues, DirectiveWordsNameTheWholeOption)
{
    for (const bool Extended : {false, true}) {
        SCOPED_TRACE(Extended ? "extended" : "specified");
        TTool T(Extended);
        T.Dir.Write("D.PAS", "unit D;\ninterface\ntype\n  {!#0 #CADEBUG}\n  TDebug = class end;\n"
                             "  {!#0 #CALEVEL=2}\n  TLevel = class end;\nimplementation\nend.\n");
        EXPECT_EQ(T.Run({"\\uD.PAS", "\\cDEBUG=1", "\\cLEVEL=2"}), 0);
        EXPECT_EQ(T.Written("TYPE "), "TLevel: type TLevel = class;") << T.Out;
    }
}

// The pattern of process.pp: the unit turns macros on and names the class through a
// macro in its include file, which must document TProcess and not the macro's name.
TEST(ConditionValues, AClassNamedByAMacroIsDocumentedUnderItsText)
{
    for (const bool Extended : {true, false}) {
        SCOPED_TRACE(Extended ? "extended" : "specified");
        TTool T(Extended);
        T.Dir.Write("PROCESS.PAS", "unit Process;\ninterface\n{$mode objfpc}\n{$macro on}\n"
                                   "{$define TProcessnamemacro:=TProcess}\n{$I processbody.inc}\n"
                                   "implementation\nend.\n");
        T.Dir.Write("processbody.inc", "type\n  TProcessnamemacro = class(TComponent)\n  end;\n"
                                       "  TProcessClass = class of TProcessnamemacro;\n"
                                       "  {$macro off}\n  TProcessnamemacroList = array of TProcessnamemacro;\n");
        EXPECT_EQ(T.Run({"\\uPROCESS.PAS"}), 0);
        EXPECT_EQ(T.Written("TYPE "),
                  Extended ? "TProcess: type TProcess = class(TComponent);|"
                             "TProcessClass: type TProcessClass = class of <TProcess>|"
                             "TProcessnamemacroList: type TProcessnamemacroList = array of TProcessnamemacro;"
                           : "TProcessClass: type TProcessClass = class of <TProcessnamemacro>|"
                             "TProcessnamemacro: type TProcessnamemacro = class(TComponent);|"
                             "TProcessnamemacroList: type TProcessnamemacroList = array of <TProcessnamemacro>")
            << T.Out;
    }
}

} // namespace
