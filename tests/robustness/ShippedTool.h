#pragma once

// The real executable in a folder of its own, with the shipped configuration beside it, as
// a user runs it.

#include "platform/ProductInfo.h"
#include "support/HostSystem.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

namespace robustness {

inline const std::string& Banner()
{
    static const std::string Line =
        std::string("TOLMAR ") + ProductInfo::MakerNotice + "  " + ProductInfo::Version + "\r\n";
    return Line;
}

/// A unit whose help source is several times the size of the output buffer.
inline std::string BigUnit()
{
    std::string Unit = "unit BIG;\r\ninterface\r\nconst\r\n";
    for (int I = 0; I < 600; ++I)
        Unit += "  { Constant " + std::to_string(I) + ". }\r\n  C" + std::to_string(I) + " = " + std::to_string(I) +
                ";\r\n";
    return Unit + "implementation\r\nend.\r\n";
}

/// A folder with the executable, the shipped configuration and the unit BIG.PAS.
class ShippedTool {
public:
    ShippedTool()
    {
        namespace fs = std::filesystem;
        const std::string Source = TOLMAR_SOURCE_DIR;
        fs::copy_file(testsupport::TolmarExe(), Dir.Path() + testsupport::ExecutableName("tolmar"));
        fs::copy_file(Source + "/config/tolmar.ini", Dir.Path() + "tolmar.ini");
        fs::copy(Source + "/config/templates", Dir.Path() + "templates", fs::copy_options::recursive);
        Dir.Write("BIG.PAS", BigUnit());
    }

    int Run(const std::vector<std::string>& Args)
    {
        return testsupport::RunExecutable(Dir.Path() + testsupport::ExecutableName("tolmar"), Dir.Path(), Args, "",
                                          Out);
    }

    /// Runs a shell command line in the folder; Out gets its standard output.
    int Shell(const std::string& Script)
    {
        return testsupport::RunExecutable("/bin/sh", Dir.Path(), {"-c", "cd '" + Dir.Path() + "' && " + Script}, "",
                                          Out);
    }

    testsupport::TempDir Dir;
    std::string Out;
};

/// How often What occurs in Text.
inline size_t CountOf(const std::string& Text, const std::string& What)
{
    size_t N = 0;
    for (size_t P = Text.find(What); P != std::string::npos; P = Text.find(What, P + 1))
        ++N;
    return N;
}

} // namespace robustness
