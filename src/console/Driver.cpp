#include "console/Driver.h"

#include "console/ConsoleHelp.h"
#include "console/UnitQueue.h"
#include "platform/Console.h"
#include "platform/FileNames.h"
#include "platform/FileSystem.h"
#include "platform/IntReading.h"
#include "platform/Memory.h"
#include "platform/NameCollation.h"
#include "platform/ProductInfo.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <thread>

namespace {

const char* const UsageLines[] = {
    "Command Line: TOLMAR \\uFileName \\sScope \\vVerbosity \\hOutput \\cCompilerOpt",
    "FileName: Name of file to parse.  Can be used multiple times.",
    "Scope: 0-Private 1-Protected 2-Public 3-Published",
    "Verbosity: 0-Minimum to 4-Maximium",
    "Output: RTF and HPF file to build to",
    "CompilerOpt: Conditional compiler option to use.  Can be used multiple times.",
};

bool StartsWith(const std::string& Text, const char* Prefix) { return Text.compare(0, 2, Prefix) == 0; }

/// The switches that take a value right behind their letter.
bool IsKnownSwitch(const std::string& Current)
{
    for (const char* Prefix : {"\\U", "\\S", "\\C", "\\V", "\\H", "\\I", "\\J", "\\X"})
        if (StartsWith(Current, Prefix))
            return true;
    return false;
}

/// The INI file that the first "\\X" argument names, or nothing without one. A name with no
/// drive or root is taken from the current folder and, when no file is there, from the
/// executable's folder, so that the configurations shipped beside it are found from
/// anywhere.
std::optional<std::string> ConfigurationNamed(const std::vector<std::string>& Arguments)
{
    for (const std::string& Arg : Arguments) {
        const std::string Current = UpperCase(Arg);
        if (!StartsWith(Current, "\\X"))
            continue;
        const std::string Name = Current.substr(2);
        const bool Rooted = !Name.empty() && (IsPathDelimiter(Name[0]) || (Name.size() > 1 && Name[1] == ':'));
        if (Name.empty() || Rooted || FileSystem().ProbeFile(Name) != TFileState::Missing)
            return Name;
        const std::string BesideTool = ExtractFilePath(ExecutablePath()) + Name;
        return FileSystem().ProbeFile(BesideTool) == TFileState::Missing ? Name : BesideTool;
    }
    return std::nullopt;
}

/// What the passes found wrong; any of it makes the run end with status 1.
struct TRunFailures {
    bool Reported = false;
};

void ReportError(TRunFailures& Failures, const std::string& Line)
{
    ConsoleWriteLine(Line);
    Failures.Reported = true;
}

/// The arguments with every "@FILE" replaced by the lines of FILE, one argument a line:
/// a command line of the shell holds too few units for a large library. Blanks around a
/// line and blank lines are dropped, so that CR LF files and trailing blanks do no harm;
/// a line of the file is not read as "@FILE" again.
/// Literal tells, for each argument given and then for each one returned, whether its "?"
/// stand for characters the system could not pass (no wildcards then).
std::vector<std::string> ExpandArgumentFiles(const std::vector<std::string>& Arguments, std::vector<bool>& Literal,
                                             TRunFailures& Failures)
{
    std::vector<std::string> Expanded;
    std::vector<bool> ExpandedLiteral;
    for (size_t I = 0; I < Arguments.size(); ++I) {
        const std::string& Arg = Arguments[I];
        if (Arg.empty() || Arg[0] != '@') {
            Expanded.push_back(Arg);
            ExpandedLiteral.push_back(I < Literal.size() && Literal[I]);
            continue;
        }
        const std::string Name = UpperCase(Arg.substr(1));
        const TFileState State = FileSystem().ProbeFile(Name);
        if (State == TFileState::Missing || State == TFileState::Directory) {
            ReportError(Failures, "ERROR: Argument file not found: " + Name);
            continue;
        }
        std::string Text = FileSystem().ReadFile(Name);
        // An editor's UTF-8 mark is no part of the first argument.
        if (Text.compare(0, 3, "\xEF\xBB\xBF") == 0)
            Text.erase(0, 3);
        size_t Start = 0;
        while (Start < Text.size()) {
            size_t End = Text.find('\n', Start);
            if (End == std::string::npos)
                End = Text.size();
            size_t First = Start, Last = End;
            while (First < Last && static_cast<unsigned char>(Text[First]) <= 32)
                ++First;
            while (Last > First && static_cast<unsigned char>(Text[Last - 1]) <= 32)
                --Last;
            if (Last > First) {
                Expanded.push_back(Text.substr(First, Last - First));
                ExpandedLiteral.push_back(false);
            }
            Start = End + 1;
        }
    }
    Literal = std::move(ExpandedLiteral);
    return Expanded;
}

/// As many workers as the machine runs threads at once.
int DefaultWorkers()
{
    const unsigned Cores = std::thread::hardware_concurrency();
    return Cores == 0 ? 1 : static_cast<int>(Cores);
}

/// More workers than twice the threads the machine runs at once only wait for each other
/// (and the workers never outnumber the units, which the queue and the build see to).
int UsefulWorkers(int32_t Asked) { return std::min(Asked, 2 * DefaultWorkers()); }

/// Passes 1 to 3 over the arguments. Sets Wait when "\R" was given; every problem is
/// written where it stands among the units' messages and noted in Failures.
void RunPasses(THelpConsoleProject& Project, const std::vector<std::string>& Arguments,
               const std::vector<bool>& Literal, bool& Wait, TRunFailures& Failures)
{
    // The number of workers, like the verbosity, holds for the whole run.
    Project.SetWorkers(DefaultWorkers());
    for (const std::string& Arg : Arguments) {
        const std::string Current = UpperCase(Arg);
        if (StartsWith(Current, "\\V")) {
            const std::string Rest = Current.substr(2);
            int32_t Level;
            if (TryStrToInt(Rest, Level))
                Project.SetNotifyLevel(Level);
            else
                ReportError(Failures, "ERROR: Bad Verbosity level: " + Rest);
        } else if (StartsWith(Current, "\\I")) {
            // Every unit searches every include folder, wherever the units stand.
            const std::string Folder = Current.substr(2);
            if (!Folder.empty())
                Project.FIncludeFolders.push_back(Folder);
        } else if (StartsWith(Current, "\\C")) {
            // Likewise every unit is read with every compiler option: a "\C" after the
            // units would otherwise drop the branches it selects without a word. The
            // directive words ask for the options only when the help is written, so there
            // it makes no difference.
            const std::string Rest = Current.substr(2);
            if (!Rest.empty())
                Project.CompOptions().Add(Rest);
        } else if (StartsWith(Current, "\\J")) {
            const std::string Rest = Current.substr(2);
            int32_t Workers;
            if (TryStrToInt(Rest, Workers) && Workers >= 1)
                Project.SetWorkers(UsefulWorkers(Workers));
            else
                ReportError(Failures, "ERROR: Bad number of workers: " + Rest);
        }
    }

    // Units are read on the workers; what the pass reports comes out in its place among
    // their messages, as if each unit had been read when its argument was met.
    TUnitQueue Units(Project);
    auto Report = [&](const std::string& Line) {
        Failures.Reported = true;
        Units.Then([Line] { ConsoleWriteLine(Line); });
    };
    // Each argument is one switch: only the first test that matches the whole argument acts.
    bool OutputNamed = false;
    for (size_t I = 0; I < Arguments.size(); ++I) {
        const std::string& Arg = Arguments[I];
        const std::string Current = UpperCase(Arg);
        if (Current == "\\R") {
            Wait = true;
        } else if (StartsWith(Current, "\\U")) {
            const std::string Name = Current.substr(2);
            if (!Literal[I] && HasWildcard(ExtractFileName(Name))) {
                const std::vector<std::string> Files = MatchingUnitFiles(Name);
                if (Files.empty())
                    Report("ERROR: Unit file not found: " + Name);
                for (const std::string& File : Files)
                    if (!Units.Add(File))
                        Report("ERROR: Unit file not found: " + File);
            } else if (!Units.Add(Name)) {
                Report("ERROR: Unit file not found: " + Name);
            }
        } else if (StartsWith(Current, "\\S")) {
            const std::string Rest = Current.substr(2);
            int32_t Scope;
            if (TryStrToInt(Rest, Scope))
                Project.SetScope(static_cast<TLevel>(static_cast<uint8_t>(Scope)));
            else
                Report("ERROR: Bad Scope level: " + Rest);
        } else if (StartsWith(Current, "\\H")) {
            OutputNamed = true;
        } else if (!IsKnownSwitch(Current)) {
            // A switch the shell took the backslash from, or a typo: nothing would say so.
            Report("ERROR: Unknown switch: " + Arg);
        }
    }
    Units.Finish();

    if (!OutputNamed) {
        ReportError(Failures, "ERROR: No output named: give \\HName");
        return;
    }
    // Templates of the other format would write one format's text under the other's names.
    if (Project.TemplatesOfOtherFormat())
        return;
    for (const std::string& Arg : Arguments) {
        const std::string Current = UpperCase(Arg);
        if (StartsWith(Current, "\\H")) {
            // Without a base name every file would be named by its extension alone, hidden.
            if (ExtractFileName(ChangeFileExt(Current.substr(2), "")).empty()) {
                ReportError(Failures, "ERROR: Output names no file: " + Current);
                break;
            }
            try {
                Project.Build(ChangeFileExt(Current.substr(2), ".RTF"));
            } catch (const std::bad_alloc&) {
                ReportError(Failures, "CRITICAL ERROR: Out of memory");
            } catch (const std::exception& E) {
                ReportError(Failures, std::string("CRITICAL ERROR: ") + E.what());
            }
            break;
        }
    }
}

} // namespace

std::vector<std::string> MatchingUnitFiles(const std::string& Name)
{
    const std::string Folder = ExtractFilePath(Name);
    const std::string Pattern = ExtractFileName(Name);
    std::vector<std::string> Files;
    for (const std::string& Entry : FileSystem().ListFiles(Folder))
        if (MatchesWildcard(Pattern, Entry))
            Files.push_back(Folder + UpperCase(Entry));
    std::sort(Files.begin(), Files.end());
    // Names that differ only in case on a POSIX host are one name here, read once.
    Files.erase(std::unique(Files.begin(), Files.end()), Files.end());
    return Files;
}

int RunTolmar(const std::vector<std::string>& CommandLine, const std::vector<bool>& Lossy)
{
    ConsoleWriteLine(std::string("TOLMAR ") + ProductInfo::MakerNotice + "  " + ProductInfo::Version);
    if (CommandLine.empty()) {
        for (const char* Line : UsageLines)
            ConsoleWriteLine(Line);
        ConsoleFlush();
        return 0;
    }

    PrepareAllocatorForWorkers();
    bool Wait = false;
    TRunFailures Failures;
    try {
        std::vector<bool> Literal = Lossy;
        const std::vector<std::string> Arguments = ExpandArgumentFiles(CommandLine, Literal, Failures);
        const std::optional<std::string> Configuration = ConfigurationNamed(Arguments);
        std::unique_ptr<THelpConsoleProject> Project = Configuration
                                                           ? THelpConsoleProject::WithConfigurationFile(*Configuration)
                                                           : std::make_unique<THelpConsoleProject>(nullptr);
        // Without its configuration the tool has no templates: say where it looked.
        if (!Project->ConfigFound())
            ReportError(Failures, "ERROR: Configuration file not found: " + Project->ConfigFileName());
        if (!Project->UnknownFormat().empty())
            ReportError(Failures, "ERROR: Unknown output format: " + Project->UnknownFormat());
        // Nothing is written then: RunPasses stops before the build.
        if (Project->TemplatesOfOtherFormat()) {
            const bool Html = Project->Format() == TOutputFormat::HtmlHelp;
            ReportError(Failures, std::string("ERROR: Templates for ") + (Html ? "WinHelp" : "HtmlHelp") +
                                      " with [Output] Format=" + (Html ? "HtmlHelp" : "WinHelp") + ": " +
                                      Project->ConfigFileName());
        }
        Project->SetScope(lvPublic);
        Project->SetNotifyLevel(1);
        RunPasses(*Project, Arguments, Literal, Wait, Failures);
        if (Project->HeardFault())
            Failures.Reported = true;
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
    // A failure must not look like success to the script that ran the tool.
    return Failures.Reported ? 1 : 0;
}
