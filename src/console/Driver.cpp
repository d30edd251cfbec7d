#include "console/Driver.h"

#include "console/ConsoleHelp.h"
#include "holders/ProductInfo.h"
#include "platform/Console.h"
#include "platform/FileNames.h"
#include "platform/FileSystem.h"
#include "platform/IntReading.h"
#include "platform/NameCollation.h"

#include <exception>
#include <memory>
#include <new>

namespace {

const char* const UsageLines[] = {
    "Command Line: TOLMAR \\uFileName \\sScope \\vVerbosity \\hOutput \\cCompilerOpt",
    "FileName: Name of file to parse.  Can be used multiple times.",
    "Scope: 0-Private 1-Protected 2-Public 3-Published",
    "Verbosity: 0-Minimum to 4-Maximium",
    "Output: RTF and HPF file to build to",
    "CompilerOpt: Conditional compiler option to use.  Can be used multiple times.",
};

bool StartsWith(const std::string& Text, const char* Prefix)
{
    return Text.compare(0, 2, Prefix) == 0;
}

/// Passes 1 to 3 over the arguments. Sets Wait when "\R" was given; returns false when
/// the build failed.
bool RunPasses(THelpConsoleProject& Project, const std::vector<std::string>& Arguments, bool& Wait)
{
    for (const std::string& Arg : Arguments) {
        const std::string Current = UpperCase(Arg);
        if (StartsWith(Current, "\\V")) {
            const std::string Rest = Current.substr(2);
            int32_t Level;
            if (TryStrToInt(Rest, Level))
                Project.SetNotifyLevel(Level);
            else
                ConsoleWriteLine("ERROR: Bad Verbosity level: " + Rest);
        }
    }

    // Each argument is one switch: only the first test that matches the whole argument acts.
    for (const std::string& Arg : Arguments) {
        const std::string Current = UpperCase(Arg);
        if (Current == "\\R") {
            Wait = true;
        } else if (StartsWith(Current, "\\U")) {
            Project.AddUnit(Current.substr(2));
        } else if (StartsWith(Current, "\\S")) {
            const std::string Rest = Current.substr(2);
            int32_t Scope;
            if (TryStrToInt(Rest, Scope))
                Project.SetScope(static_cast<TLevel>(static_cast<uint8_t>(Scope)));
            else
                ConsoleWriteLine("ERROR: Bad Scope level: " + Rest);
        } else if (StartsWith(Current, "\\C")) {
            const std::string Rest = Current.substr(2);
            if (!Rest.empty())
                Project.CompOptions().Add(Rest);
        }
    }

    for (const std::string& Arg : Arguments) {
        const std::string Current = UpperCase(Arg);
        if (StartsWith(Current, "\\H")) {
            try {
                Project.Build(ChangeFileExt(Current.substr(2), ".RTF"));
            } catch (const std::bad_alloc&) {
                ConsoleWriteLine("CRITICAL ERROR: Out of memory");
                return false;
            } catch (const std::exception& E) {
                ConsoleWriteLine(std::string("CRITICAL ERROR: ") + E.what());
                return false;
            }
            break;
        }
    }
    return true;
}

} // namespace

int RunTolmar(const std::vector<std::string>& Arguments)
{
    ConsoleWriteLine(std::string("TOLMAR ") + ProductInfo::MakerNotice + "  " + ProductInfo::Version);
    if (Arguments.empty()) {
        for (const char* Line : UsageLines)
            ConsoleWriteLine(Line);
        ConsoleFlush();
        return 0;
    }

    bool Wait = false;
    bool BuildFailed = false;
    try {
        auto Project = std::make_unique<THelpConsoleProject>(nullptr);
        Project->SetScope(lvPublic);
        Project->SetNotifyLevel(1);
        BuildFailed = !RunPasses(*Project, Arguments, Wait);
    } catch (const EFileError& E) {
        ConsoleWriteLine(std::string("ERROR: EFileError: ") + E.what());
        ConsoleFlush();
        return 1;
    } catch (const std::bad_alloc&) {
        ConsoleWriteLine("ERROR: EOutOfMemory: Out of memory");
        ConsoleFlush();
        return 1;
    } catch (const std::exception& E) {
        ConsoleWriteLine(std::string("ERROR: Exception: ") + E.what());
        ConsoleFlush();
        return 1;
    }

    if (Wait)
        ConsoleReadLine();
    ConsoleFlush();
    // A failed build must not look like success to the script that ran it.
    return BuildFailed ? 1 : 0;
}
