#pragma once

#include "model/MessageLog.h"
#include "model/Options.h"
#include "platform/SortedNameList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// Everything the reading of one unit needs to know, handed down by the project, so that
/// no declaration has to ask for a setting while it is read.
struct TReadOptions {
    /// How Pascal is read.
    TReading Reading = TReading::Classic;
    /// [Parsing] Defines: what conditional compilation counts as defined besides CompOptions.
    std::string Defines;
    /// Folders ("\\I") searched in this order for an include file not found beside the unit.
    std::vector<std::string> IncludeFolders;
    /// The lowest visibility the help shows.
    TLevel Scope = lvPublic;
    /// The compiler options defined ("\\C") where the unit stands among the arguments.
    TNameSet CompOptions;
    /// The configuration: which kinds require a comment, and the first-line directive words.
    TOptions Options;
    /// Where the messages of reading go: into Log when set (a unit read on a worker), else
    /// to Notify when set; without either they go nowhere.
    TMessageLog* Log = nullptr;
    std::function<void(int32_t Level, const std::string& Message)> Notify;
    /// The level of a message that reports a fault of the input (the project's, which hears
    /// it at any verbosity).
    int32_t FaultLevel = 0;

    /// A message of reading, to Log or to Notify.
    void Tell(int32_t Level, const std::string& Message) const
    {
        if (Log)
            Log->Add(Level, Message);
        else if (Notify)
            Notify(Level, Message);
    }
};
