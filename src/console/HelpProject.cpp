/*
 * Carries a help project from its INI file to the finished build. Reading the configuration fills
 * the options and the template store, and has to come before the units, because their names depend
 * on the format and their reading on the options. A unit is created as a component owned by the
 * project, read, and then registered in FUnits under a name the format makes distinct. Build
 * finally gathers settings, templates and units into one config and hands it to the format's own
 * build.
 */
#include "console/HelpProject.h"

#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "platform/NameCollation.h"
#include "reader/SourceText.h"
#include "reader/UnitReader.h"
#include "writer/HelpFormat.h"
#include "writer/Templates.h"

#include <atomic>
#include <thread>
#include <vector>

THelpProject::THelpProject(TComponent* AOwner, bool ReadConfig) : TComponent(AOwner)
{
    // During this constructor a virtual call reaches THelpProject's own Notify, which drops the
    // message, even when the object under construction is of a derived class.
    if (ReadConfig)
        ReadConfiguration(ExecutablePath());
}

THelpProject::~THelpProject()
{
    // Each unit is a tree of its own, which takes a while to release when the units are
    // many: with several workers the trees go side by side.
    if (FWorkers <= 1 || ComponentCount() < 2)
        return;
    std::vector<TComponent*> Owned = DetachOwned();
    std::atomic<size_t> Next{0};
    auto Release = [&] {
        // Next++ hands out each index once, so no component is deleted twice, and a thread that
        // draws an index past the end stops. With 3 components the draws 0, 1 and 2 delete, and a
        // draw of 3 or more ends a loop.
        for (size_t I; (I = Next++) < Owned.size();)
            delete Owned[I];
    };
    std::vector<std::thread> Threads;
    // Starting a thread can throw, and an exception leaving a destructor would end the program. W
    // begins at 1 because the calling thread releases too: 4 workers and 3 components start 2
    // threads.
    try {
        for (int W = 1; W < FWorkers && static_cast<size_t>(W) < Owned.size(); ++W)
            Threads.emplace_back(Release);
    } catch (...) {
        // Fewer threads release the rest.
    }
    Release();
    // The threads use Owned and Next by reference, so they must end before these locals go;
    // destroying a std::thread not yet joined would also end the program.
    for (std::thread& T : Threads)
        T.join();
}

void THelpProject::ReadConfiguration(const std::string& ExecutableFileName)
{
    ReadConfigurationFile(ChangeFileExt(ExecutableFileName, ".ini"));
}

void THelpProject::ReadConfigurationFile(const std::string& IniFileName)
{
    // The executable's folder always has a path; an INI named without one lies in the
    // current folder, where its templates are then found too.
    std::string Dir = ExtractFilePath(IniFileName);
    // An empty Dir stays empty, since a lone backslash would name the root instead of the current
    // folder.
    if (!Dir.empty() && Dir.back() != '\\' && Dir.back() != '/')
        Dir += '\\';
    FConfigFileName = IniFileName;
    const TIniFile Ini(FConfigFileName);
    FConfigFound = Ini.Found();

    // Each key is a template's name and its value the file, taken relative to Dir. A file that
    // cannot be used is reported and skipped, and the remaining templates still load.
    for (const std::string& Key : Ini.ReadSection("Templates")) {
        const std::string FileName = Dir + Ini.ReadString("Templates", Key, "");
        // A file that exists but cannot be looked at is read, so that its error is reported.
        const TFileState State = FileSystem().ProbeFile(FileName);
        if (State == TFileState::Regular || State == TFileState::Inaccessible)
            AddTemplate(Key, std::make_unique<TLineList>(SplitLines(FileSystem().ReadFile(FileName))));
        else
            Notify(0, "Unable to load template file: " + Key);
    }

    TOptions& O = FOptions;
    O.ConstRequireComment = Ini.ReadBool("ConstantOptions", "RequireComment", false);
    O.ConstLinkSearch = Ini.ReadBool("ConstantOptions", "LinkSearch", true);
    O.MethodRequireComment = Ini.ReadBool("MethodOptions", "RequireComment", false);
    O.MethodLinkSearch = Ini.ReadBool("MethodOptions", "LinkSearch", true);
    O.VarRequireComment = Ini.ReadBool("VariableOptions", "RequireComment", false);
    O.VarLinkSearch = Ini.ReadBool("VariableOptions", "LinkSearch", true);
    O.TypeRequireComment = Ini.ReadBool("TypeOptions", "RequireComment", false);
    O.TypeRequireCommentOnMethods = Ini.ReadBool("TypeOptions", "RequireCommentOnMethods", false);
    O.TypeRequireCommentOnProperties = Ini.ReadBool("TypeOptions", "RequireCommentOnProperties", false);
    O.TypeLinkSearch = Ini.ReadBool("TypeOptions", "LinkSearch", true);
    O.TypeLinkSearchProperties = Ini.ReadBool("TypeOptions", "LinkSearchProperties", true);
    O.TypeLinkSearchMethods = Ini.ReadBool("TypeOptions", "LinkSearchMethods", true);
    O.MaxElementsInColumn = Ini.ReadInteger("TypeOptions", "MaxElementsInColumn", 20);
    // The markers are held in upper case, so "#nv" in the INI file becomes "#NV".
    auto Text = [&](const char* Key, const char* Default) {
        return UpperCase(Ini.ReadString("FirstLine", Key, Default));
    };
    O.UseFirstLine = Text("UseFirstLine", "!");
    O.ForceInvisible = Text("ForceInvisible", "#NV");
    O.ForceVisible = Text("ForceVisible", "#V");
    O.ScopePrivate = Text("ScopePrivate", "#0");
    O.ScopeProtected = Text("ScopeProtected", "#1");
    O.ScopePublic = Text("ScopePublic", "#2");
    O.ScopePublished = Text("ScopePublished", "#3");
    O.Storage = Text("Storage", "#S");
    O.CompilerAdd = Text("CompilerAdd", "#CA");
    O.CompilerRemove = Text("CompilerRemove", "#CR");
    O.Extended = Ini.ReadBool("Parsing", "Extended", false);
    O.Defines = Ini.ReadString("Parsing", "Defines", "");
    O.InheritDescriptions = Ini.ReadBool("Output", "InheritDescriptions", false);
    // An empty Format or "WinHelp" leaves O.Format as it stands. So does an unknown name, but that
    // one is kept in FUnknownFormat for the caller to report.
    const std::string Format = Ini.ReadString("Output", "Format", "");
    if (SameText(Format, "HtmlHelp"))
        O.Format = TOutputFormat::HtmlHelp;
    else if (!Format.empty() && !SameText(Format, "WinHelp"))
        FUnknownFormat = Format;
}

void THelpProject::AddTemplate(const std::string& Name, const TLineList& Lines)
{
    AddTemplate(Name, std::make_unique<TLineList>(Lines));
}

void THelpProject::AddTemplate(const std::string& Name, std::unique_ptr<TLineList> Lines)
{
    const std::string Key = UpperCase(Name);
    // The index holds positions rather than pointers, so it stays valid when FTemplates grows.
    // emplace does not replace an entry: when a name is added twice, both stay in the store and
    // GetTemplate finds the first.
    FTemplates.emplace_back(Key, std::move(Lines));
    FTemplateIndex.emplace(Key, FTemplates.size() - 1);
}

THelpUnit* THelpProject::GetUnit(int Index) { return FUnits.Object(Index); }

int THelpProject::UnitCount() { return FUnits.Count(); }

THelpUnit* THelpProject::AddUnit(const std::string& FileName)
{
    // A folder is no unit file; a pipe or a file that cannot be looked at is one that
    // cannot be read, which the read reports.
    const TFileState State = FileSystem().ProbeFile(FileName);
    if (State == TFileState::Missing || State == TFileState::Directory)
        return nullptr;
    Notify(0, "Adding unit: " + FileName);
    THelpUnit* Unit = NewUnit(FileName);
    // Registered once read, as the queue does: the reading may give the unit the letter
    // case of its declared name, which a name made distinct keeps.
    try {
        ReadUnit(*Unit, FileName);
    } catch (...) {
        // A unit whose reading failed is registered as well, with whatever was read by then,
        // before the caller gets the exception.
        RegisterUnit(Unit);
        throw;
    }
    RegisterUnit(Unit);
    return Unit;
}

THelpUnit* THelpProject::NewUnit(const std::string& FileName)
{
    // The project owns the unit from here on, so the plain pointer returned is not the caller's to
    // delete.
    auto* Unit = new THelpUnit(this);
    // "C:\SRC\FORMS.PAS" gives the source name "FORMS" and the path "C:\SRC\"; the format then
    // derives the unit name from the source name.
    Unit->FSourceName = ChangeFileExt(ExtractFileName(FileName), "");
    Unit->FUnitName = THelpFormat::Of(Format()).UnitName(Unit->FSourceName);
    Unit->FPath = ExtractFilePath(FileName);
    if (!Unit->FPath.empty() && Unit->FPath.back() != '\\' && Unit->FPath.back() != '/')
        Unit->FPath += '\\';
    // Taken now and used by ReadOptions in place of FCompOptions, so an option defined later does
    // not reach this unit.
    Unit->FParseOptions = FCompOptions;
    return Unit;
}

void THelpProject::RegisterUnit(THelpUnit* Unit)
{
    // The name must be settled before Add, which files the unit under it. It is compared with the
    // units registered so far, so the order of registration can decide which unit gets a changed
    // name.
    Unit->FUnitName = DistinctUnitName(*Unit);
    FUnits.Add(Unit->FUnitName, Unit);
}

std::string THelpProject::DistinctUnitName(const THelpUnit& Unit) const
{
    return THelpFormat::Of(Format()).DistinctUnitName(Unit, FUnits);
}

TReadOptions THelpProject::ReadOptions(const THelpUnit& Unit)
{
    TReadOptions Options;
    Options.Reading = Reading();
    Options.Defines = FOptions.Defines;
    Options.IncludeFolders = FIncludeFolders;
    Options.Scope = FScope;
    Options.CompOptions = Unit.FParseOptions;
    Options.Options = FOptions;
    // Holds a bare pointer to the project, so the options must not be used after it is gone. The
    // call is virtual and reaches a derived project's Notify.
    Options.Notify = [this](int32_t Level, const std::string& Message) { Notify(Level, Message); };
    Options.FaultLevel = FaultLevel;
    return Options;
}

void THelpProject::ReadUnit(THelpUnit& Unit, const std::string& FileName, TMessageLog* Log)
{
    // The project's settings are copied without a lock, so they must not change while another
    // thread is in this call.
    TReadOptions Options = ReadOptions(Unit);
    Options.Log = Log;
    TUnitReader Reader(Unit, std::move(Options));
    Reader.ReadFile(FileName);
    // The unit is complete: the room its lists took while growing serves the next unit.
    Unit.CompactLists();
}

void THelpProject::GetTemplate(const std::string& Name, TLineList& Dest)
{
    // Assigned over the old entries, so that a list used again keeps its buffers.
    auto It = FTemplateIndex.find(Name);
    if (It != FTemplateIndex.end()) {
        Dest = *FTemplates[It->second].second;
    } else {
        Dest.clear();
        Notify(0, "Unable to locate template: " + Name);
    }
}

// Drops every message; a derived project overrides this to be heard.
void THelpProject::Notify(int32_t, const std::string&) {}

THelpItem* THelpProject::FindInUnits(const std::string& Name, THelpUnit* From) const
{
    return FindInUnitList(FUnits, Name, From, Reading() == TReading::Extended);
}

TBuildConfig THelpProject::BuildConfig()
{
    TBuildConfig Config;
    Config.Format = &THelpFormat::Of(Format());
    Config.Workers = FWorkers;
    // Templates and Units point into the project, so the config is valid only while the project
    // lives, and neither store may change during a build.
    Config.Templates = &FTemplates;
    Config.Options = FOptions;
    Config.Scope = FScope;
    Config.CompOptions = FCompOptions;
    Config.AsWritten = Reading() == TReading::Extended;
    Config.Units = &FUnits;
    Config.UseNameIndex = FUseNameIndex;
    Config.Notify = [this](int32_t Level, const std::string& Message) { Notify(Level, Message); };
    Config.NotifyLevel = FNotifyLevel;
    return Config;
}

void THelpProject::Build(const std::string& OutputName)
{
    const TBuildConfig Config = BuildConfig();
    // The format is taken from the config, not from Format(), so an override of BuildConfig also
    // decides which format builds.
    Config.Format->Build(Config, OutputName);
}
