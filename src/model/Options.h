#pragma once

#include <cstdint>
#include <string>

/// Which reading of Pascal a project uses: the classic one, which reads the code of its
/// own time exactly as it always has, or the extended one, which documents what today's
/// code declares. The project decides (its configuration's [Parsing] Extended); readers ask.
enum class TReading : uint8_t { Classic, Extended };

/// Which help the build writes: the source of a WinHelp file (one RTF topic file and an HPJ
/// project) or of an HTML Help file (an HTML file per unit, a contents page, a stylesheet
/// and the HHP, HHC and HHK project files). The project decides (its configuration's
/// [Output] Format) and hands the build that format's object.
enum class TOutputFormat : uint8_t { WinHelp, HtmlHelp };

/// Scope of a declaration; compared by value.
enum TLevel : uint8_t { lvPrivate = 0, lvProtected = 1, lvPublic = 2, lvPublished = 3 };

/// The options read from the configuration file. A default-constructed record is the
/// cleared one (false, 0, empty) that callers hand to GetOptions.
struct TOptions {
    bool ConstRequireComment = false;
    bool ConstLinkSearch = false;
    bool MethodRequireComment = false;
    bool MethodLinkSearch = false;
    bool VarRequireComment = false;
    bool VarLinkSearch = false;
    bool TypeRequireComment = false;
    bool TypeRequireCommentOnMethods = false;
    bool TypeRequireCommentOnProperties = false;
    bool TypeLinkSearch = false;
    bool TypeLinkSearchProperties = false;
    bool TypeLinkSearchMethods = false;
    int32_t MaxElementsInColumn = 0;
    std::string UseFirstLine;
    std::string ForceInvisible;
    std::string ForceVisible;
    std::string ScopePrivate;
    std::string ScopeProtected;
    std::string ScopePublic;
    std::string ScopePublished;
    std::string Storage;
    std::string CompilerAdd;
    std::string CompilerRemove;
    /// [Parsing] Extended: the extended reading.
    bool Extended = false;
    /// [Parsing] Defines: symbols defined for conditional compilation, separated by
    /// commas or blanks, as written.
    std::string Defines;
    /// [Output] Format: WinHelp, or HtmlHelp.
    TOutputFormat Format = TOutputFormat::WinHelp;
    /// [Output] InheritDescriptions: an override or a redeclared property without a
    /// description of its own shows that of what it overrides (the extended reading only).
    bool InheritDescriptions = false;
};
