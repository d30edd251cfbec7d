#pragma once

#include "console/Holders.h"

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

/// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The folder's host path, ending with "/" ("\\" on Windows).
    const std::string& Path() const { return FPath; }
    /// Writes Content to the relative host path Name (folders created as needed).
    void Write(const std::string& Name, const std::string& Content) const;
    /// The content of the relative host path Name; empty when missing.
    std::string Read(const std::string& Name) const;
    bool Exists(const std::string& Name) const;

private:
    std::string FPath;
};

/// Makes Dir the current folder until destroyed, so that relative names such as
/// "SRC\\U.PAS" resolve inside a TempDir.
class ScopedChdir {
public:
    explicit ScopedChdir(const std::string& Dir);
    ~ScopedChdir();
    ScopedChdir(const ScopedChdir&) = delete;
    ScopedChdir& operator=(const ScopedChdir&) = delete;

private:
    std::string FOld;
};

/// A project whose Notify records every message with its level (levels up to NotifyLevel).
class TRecordingProject : public THelpProject {
public:
    TRecordingProject() : THelpProject(nullptr, false) { SetNotifyLevel(4); }
    void Notify(int32_t Level, const std::string& Message) override;

    std::vector<std::pair<int32_t, std::string>> Messages;
    /// Every recorded message text joined with "\n".
    std::string MessageText() const;
};

/// A unit registered under Name with nothing read into it.
THelpUnit* AddEmptyUnit(THelpProject& Project, const std::string& Name);
/// A constant Name of Unit, without a value or a description.
THelpConst* AddBareConst(THelpUnit* Unit, const std::string& Name);

/// Gives the project the defaults of the configuration file as if no INI existed.
void SetDefaultOptions(THelpProject& Project);

/// Templates that print every placeholder on its own marked line, so expected texts stay
/// short and readable: for example "UnitPage" is "[UnitPage ##UnitName##]" followed by
/// the four list lines. See TestSupport.cpp for the exact texts.
void AddProbeTemplates(THelpProject& Project);

/// Runs the built executable Exe with Arguments in the folder Dir, feeding Input on its
/// standard input. Returns the exit status and fills Output with standard output.
int RunExecutable(const std::string& Exe, const std::string& Dir, const std::vector<std::string>& Arguments,
                  const std::string& Input, std::string& Output);

#ifdef _WIN32
/// Text of the ANSI code page as the system's wide names take it.
std::wstring Wide(const std::string& Ansi);
/// Wide text in the ANSI code page, or "" when a character of it is not in the page.
std::string Ansi(const std::wstring& Wide);
/// Argument quoted so that the system's split of a command line gives it back as it is.
std::wstring QuoteArgument(const std::wstring& Argument);
/// RunExecutable for a whole command line in UTF-16; without input the program starts with
/// no standard input at all.
int RunExecutableW(const std::wstring& CommandLine, const std::string& Dir, const std::string& Input,
                   std::string& Output, bool WithInput = true);
#endif

/// The path of the built tolmar executable.
std::string TolmarExe();

/// Replaces every "\n" not preceded by "\r" with "\r\n" (to write expected texts tidily).
std::string Crlf(const std::string& Text);

} // namespace testsupport
