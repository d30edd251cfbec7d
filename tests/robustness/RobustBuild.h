#pragma once

// A whole build in memory with the shipped configuration and templates: the unit (and any
// include files) go into a memory file system, the RTF comes back with what a help
// compiler would object to.

#include "console/Holders.h"
#include "platform/MemoryFileSystem.h"
#include "support/RtfCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace robustness {

/// The shipped configuration, read once from the source tree.
inline THelpProject& ShippedConfiguration()
{
    static THelpProject* Shipped = [] {
        auto* P = new THelpProject(nullptr, false);
        P->ReadConfiguration(std::string(TOLMAR_SOURCE_DIR) + "/config/tolmar");
        return P;
    }();
    return *Shipped;
}

using TTemplates = std::vector<std::pair<std::string, TLineList>>;

class TQuietProject : public THelpProject {
public:
    /// The shipped templates, but Overrides first (the first template of a name counts).
    explicit TQuietProject(const TTemplates& Overrides = {}) : THelpProject(nullptr, false)
    {
        for (const auto& T : Overrides)
            AddTemplate(T.first, T.second);
        const THelpProject& Shipped = ShippedConfiguration();
        FOptions = Shipped.FOptions;
        for (const auto& T : Shipped.FTemplates)
            AddTemplate(T.first, *T.second);
        SetScope(lvPrivate);
    }
    void Notify(int32_t Level, const std::string& Message) override
    {
        if (Level == 0)
            Messages.push_back(Message);
    }
    std::vector<std::string> Messages;
};

struct TRobustBuild {
    explicit TRobustBuild(const TTemplates& Overrides = {}) : Project(Overrides) {}

    TMemoryFileSystem Files;
    TQuietProject Project;
    std::string Rtf;
    std::string Hpj;

    /// Parses Unit as FileName (Extra: further files, such as include files) and builds OUT.
    void Run(const std::string& Unit, const std::vector<std::pair<std::string, std::string>>& Extra = {},
             const std::string& FileName = "U.PAS")
    {
        Files.AddFile(FileName, Unit);
        for (const auto& F : Extra)
            Files.AddFile(F.first, F.second);
        TFileSystemOverride Guard(Files);
        ASSERT_NE(Project.AddUnit(FileName), nullptr);
        Project.Build("OUT");
        Rtf = Files.Content("OUT.RTF");
        Hpj = Files.Content("OUT.HPJ");
    }

    /// Every problem a help compiler would meet in the RTF, one per line; empty when sound.
    std::string Problems() const
    {
        std::string All;
        for (const std::string& P : testsupport::CheckRtf(Rtf).Problems)
            All += P.substr(0, 200) + "\n";
        return All;
    }

    /// Only the problems of the document's grouping: braces that do not pair up.
    std::string GroupingProblems() const
    {
        std::string All;
        for (const std::string& P : testsupport::CheckRtf(Rtf).Problems)
            if (P.find(" id ") == std::string::npos && P.rfind("jump to", 0) != 0 && P.rfind("topic ", 0) != 0)
                All += P.substr(0, 200) + "\n";
        return All;
    }

    THelpUnit& Unit() { return *Project.GetUnit(0); }
};

} // namespace robustness
