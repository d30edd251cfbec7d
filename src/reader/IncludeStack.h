#pragma once

#include "reader/ReadOptions.h"
#include "reader/SourceReading.h"

#include <cstddef>
#include <string>
#include <vector>

/// The files being read as part of one unit right now, the unit file at the bottom and the
/// include file being read on top: where an include file is found, which one may not be
/// read (missing, recursive, beyond the limits, each with its message) and its text.
class TIncludeStack {
public:
    TIncludeStack(const TReadOptions& Options, const TSourceReading& Reading, const std::string& UnitFolder)
        : FOptions(Options), FReading(Reading), FUnitFolder(UnitFolder)
    {
    }

    /// The path of the include file that FileName names: beside the unit file; where the
    /// reading looks there, beside the include file that names it; then in each include
    /// folder. Where none holds it, the path beside the unit file, which Open reports as
    /// missing.
    std::string Locate(const std::string& FileName) const;
    /// The name the help shows for the include file that FileName names and Locate found at
    /// Path: FileName as written, after the folder of the include file that names it when
    /// it was found there, below the unit's folder; with backslashes.
    std::string ShownName(const std::string& FileName, const std::string& Path) const;
    /// Reads the include file at Path whole into Text, with its identity, and tells so;
    /// false, with a message, for one not to be read. EFileError when it cannot be read.
    bool Open(const std::string& Path, std::string& Text, std::string& Identity);
    /// Whether only the unit file is being read, no include file.
    bool InUnitFile() const { return FChain.size() <= 1; }

    /// Puts an opened include file on top while it is read, and takes it off again, also
    /// when its reading raises.
    class TEntered {
    public:
        TEntered(TIncludeStack& Stack, const std::string& Identity, const std::string& Path);
        ~TEntered();
        TEntered(const TEntered&) = delete;
        TEntered& operator=(const TEntered&) = delete;

    private:
        TIncludeStack& FStack;
        std::string FFolder;
    };

    /// Identities (FileIdentity) of the files being read, the unit file first, for include
    /// cycles.
    std::vector<std::string> FChain;
    /// Include files read for the unit so far.
    size_t FCount = 0;
    /// Folder of the include file on top, ending with a separator or empty; meaningful
    /// while FChain holds more than the unit file.
    std::string FFolder;

private:
    const TReadOptions& FOptions;
    const TSourceReading& FReading;
    const std::string FUnitFolder;
};
