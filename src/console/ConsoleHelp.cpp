#include "console/ConsoleHelp.h"

#include "platform/Console.h"

THelpConsoleProject::THelpConsoleProject(TComponent* AOwner)
    : THelpConsoleProject(AOwner, ExecutablePath())
{
}

THelpConsoleProject::THelpConsoleProject(TComponent* AOwner, const std::string& ExecutableFileName)
    : THelpProject(AOwner, false)
{
    // Read here, not in the base, so that this Notify reports the construction messages.
    ReadConfiguration(ExecutableFileName);
}

void THelpConsoleProject::Notify(int32_t Level, const std::string& Message)
{
    if (Level <= NotifyLevel())
        ConsoleWriteLine(Message);
}
