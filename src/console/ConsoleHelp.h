#pragma once

#include "holders/HelpProject.h"

/// The project whose Notify writes a message as one console line when its level is at
/// most NotifyLevel.
class THelpConsoleProject : public THelpProject {
public:
    explicit THelpConsoleProject(TComponent* AOwner);
    /// For tests: reads the configuration that belongs beside ExecutableFileName.
    THelpConsoleProject(TComponent* AOwner, const std::string& ExecutableFileName);

    void Notify(int32_t Level, const std::string& Message) override;
};
