#pragma once

#include "console/HelpProject.h"

#include <memory>
#include <string>

/// The project whose Notify writes a message as one console line when its level is at
/// most NotifyLevel.
class THelpConsoleProject : public THelpProject {
public:
    explicit THelpConsoleProject(TComponent* AOwner);
    /// For tests: reads the configuration that belongs beside ExecutableFileName.
    THelpConsoleProject(TComponent* AOwner, const std::string& ExecutableFileName);
    /// A project without owner that reads the INI file IniFileName ("\\X") instead of the
    /// one beside the executable.
    static std::unique_ptr<THelpConsoleProject> WithConfigurationFile(const std::string& IniFileName);

    void Notify(int32_t Level, const std::string& Message) override;
    /// Whether a message of FaultLevel was heard.
    bool HeardFault() const { return FHeardFault; }

private:
    bool FHeardFault = false;
    /// Reads nothing yet.
    struct TUnread {};
    THelpConsoleProject(TComponent* AOwner, TUnread);
};
