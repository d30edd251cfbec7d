#pragma once

#include "model/NameLookup.h"
#include "model/Options.h"
#include "platform/Component.h"
#include "platform/FileSystem.h"
#include "platform/LineList.h"
#include "platform/NameCollation.h"
#include "platform/SortedNameList.h"
#include "reader/ReadOptions.h"
#include "writer/BuildConfig.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class THelpItem;
class THelpUnit;

/// The root of the object tree: configuration, templates, compiler options, the unit
/// registry, and the build of the RTF and HPJ files.
class THelpProject : public TComponent, public TNameLookup {
public:
    /// Builds the project. With ReadConfig the configuration beside the executable is read
    /// at once; a derived project that overrides Notify passes false and calls
    /// ReadConfiguration itself, so that its own Notify hears the construction messages.
    explicit THelpProject(TComponent* AOwner, bool ReadConfig = true);
    ~THelpProject() override;

    /// Reads the INI file (ExecutableFileName with ".ini"), loads the templates of its
    /// section "Templates" from the executable's directory and fills FOptions.
    void ReadConfiguration(const std::string& ExecutableFileName);
    /// The same for the INI file IniFileName, whose templates are named relative to its
    /// own folder (the current folder when the name has none).
    void ReadConfigurationFile(const std::string& IniFileName);
    /// The INI file that ReadConfiguration looked for, and whether it was there.
    const std::string& ConfigFileName() const { return FConfigFileName; }
    bool ConfigFound() const { return FConfigFound; }
    /// The value of [Output] Format when it names no format (which leaves WinHelp), else empty.
    const std::string& UnknownFormat() const { return FUnknownFormat; }

    // Published properties.
    TNameSet& CompOptions() { return FCompOptions; }
    int32_t NotifyLevel() const { return FNotifyLevel; }
    void SetNotifyLevel(int32_t Value) { FNotifyLevel = Value; }
    TLevel Scope() const { return FScope; }
    void SetScope(TLevel Value) { FScope = Value; }
    /// The one place that decides how Pascal is read; every reader asks it.
    TReading Reading() const { return FOptions.Extended ? TReading::Extended : TReading::Classic; }
    /// The one place that decides which help is written: the build's config carries that
    /// format's object (THelpFormat).
    TOutputFormat Format() const { return FOptions.Format; }

    virtual THelpUnit* GetUnit(int Index);
    virtual int UnitCount();
    /// Reads and parses one unit file; null when no such file exists.
    virtual THelpUnit* AddUnit(const std::string& FileName);
    /// AddUnit in its steps, for a reader that parses on other threads. NewUnit creates the
    /// unit of an existing file with its names and the compiler options defined now, and
    /// neither registers nor reads it; ReadUnit reads and parses it and touches nothing
    /// but the unit, so units can be read side by side (with Log, its messages go there
    /// instead of to Notify); RegisterUnit puts it in the registry, where a later unit of
    /// the same name takes its place.
    THelpUnit* NewUnit(const std::string& FileName);
    void ReadUnit(THelpUnit& Unit, const std::string& FileName, TMessageLog* Log = nullptr);
    /// What the reader of Unit is told: the reading, the defines, the include folders, the
    /// scope, the compiler options where the unit stands and the configuration; its
    /// messages go to Notify.
    TReadOptions ReadOptions(const THelpUnit& Unit);
    void RegisterUnit(THelpUnit* Unit);
    /// The name Unit is registered under, as the format decides it
    /// (THelpFormat::DistinctUnitName).
    std::string DistinctUnitName(const THelpUnit& Unit) const;
    /// WinHelp: writes the RTF file (OutputName with ".RTF") and then the HPJ file.
    /// HTML Help: writes the contents page, the stylesheet, a file per unit and the HHC,
    /// HHK and HHP files, in OutputName's folder: the build of the format (THelpFormat).
    virtual void Build(const std::string& OutputName);
    /// The settings a build is handed: the format, the workers, the templates, the
    /// options, the visibility rule, the units and where messages go. Virtual, so that a
    /// project may give its builds other topic writers.
    virtual TBuildConfig BuildConfig();
    /// Dest := a copy of the template's lines, or empty (with a message) when missing.
    virtual void GetTemplate(const std::string& Name, TLineList& Dest);
    virtual void Notify(int32_t Level, const std::string& Message);
    /// The level of a message that reports a fault of the input: heard at any verbosity,
    /// and a run that hears one ends with status 1.
    static constexpr int32_t FaultLevel = INT32_MIN;

    /// Adds a template to the store as if loaded from a file (for tests and tools).
    void AddTemplate(const std::string& Name, const TLineList& Lines);
    /// The same, taking the lines over.
    void AddTemplate(const std::string& Name, std::unique_ptr<TLineList> Lines);
    /// Whether a template of that name is loaded; asks quietly, unlike GetTemplate.
    bool HasTemplate(const std::string& Name) const { return FTemplateIndex.count(Name) != 0; }
    /// Whether the templates are plainly those of the other format: a set is told by its
    /// project file's template, "HPJ" for WinHelp and "HHP" for HTML Help, which each set
    /// needs and only its own format asks for.
    bool TemplatesOfOtherFormat() const
    {
        const bool Html = Format() == TOutputFormat::HtmlHelp;
        return HasTemplate(Html ? "HPJ" : "HHP") && !HasTemplate(Html ? "HHP" : "HPJ");
    }

    /// The project-wide name lookup of the base FindItem (FindInUnitList, the nearest unit
    /// first in the extended reading), asked of the units in turn (a build asks its index
    /// instead).
    THelpItem* FindInUnits(const std::string& Name, THelpUnit* From) const override;

    /// How many threads read the units of a run and write their topics; 1 does all the
    /// work on the calling thread, in the run's order. Whatever the number, the output and
    /// the messages are the same.
    int Workers() const { return FWorkers; }
    void SetWorkers(int Value) { FWorkers = Value < 1 ? 1 : Value; }

    TNameSet FCompOptions;
    /// Folders ("\\I") searched in this order for an include file that is not found
    /// where the unit looks first.
    std::vector<std::string> FIncludeFolders;
    TOptions FOptions;
    int32_t FNotifyLevel = 0;
    TLevel FScope = lvPublic;
    /// Template store in load order: upper-cased name and its lines.
    TTemplateStore FTemplates;
    TSortedNameList<THelpUnit> FUnits;
    /// Whether Build answers FindInUnits from an index (the same answers, only faster).
    bool FUseNameIndex = true;

private:
    std::string FConfigFileName;
    bool FConfigFound = false;
    std::string FUnknownFormat;

    std::unordered_map<std::string, size_t, TNameHash, TNameEqual> FTemplateIndex;
    int FWorkers = 1;
};
