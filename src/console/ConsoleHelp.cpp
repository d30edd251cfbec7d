/*
 * Prints a help project's messages on the console and remembers whether a fault was among them;
 * each way of constructing it first builds a project that has read nothing and then reads one INI
 * file.
 */
#include "console/ConsoleHelp.h"

#include "platform/Console.h"

THelpConsoleProject::THelpConsoleProject(TComponent* AOwner) : THelpConsoleProject(AOwner, ExecutablePath()) {}

THelpConsoleProject::THelpConsoleProject(TComponent* AOwner, const std::string& ExecutableFileName)
    : THelpConsoleProject(AOwner, TUnread{})
{
    ReadConfiguration(ExecutableFileName);
}

// Read here, not in the base, so that this Notify reports the construction messages.
THelpConsoleProject::THelpConsoleProject(TComponent* AOwner, TUnread) : THelpProject(AOwner, false) {}

std::unique_ptr<THelpConsoleProject> THelpConsoleProject::WithConfigurationFile(const std::string& IniFileName)
{
    std::unique_ptr<THelpConsoleProject> Project(new THelpConsoleProject(nullptr, TUnread{}));
    Project->ReadConfigurationFile(IniFileName);
    return Project;
}

void THelpConsoleProject::Notify(int32_t Level, const std::string& Message)
{
    // FaultLevel is INT32_MIN, so a fault also passes the test below at any NotifyLevel, while an
    // ordinary message of level 0 leaves the flag alone.
    if (Level == FaultLevel)
        FHeardFault = true;
    if (Level <= NotifyLevel())
        ConsoleWriteLine(Message);
}
