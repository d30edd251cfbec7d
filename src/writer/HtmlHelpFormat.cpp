#include "writer/HtmlHelpFormat.h"

#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "platform/FileNames.h"
#include "platform/FileSystem.h"
#include "platform/NameCollation.h"
#include "platform/ProductInfo.h"
#include "writer/BuildContext.h"
#include "writer/ContentsPage.h"
#include "writer/HtmlHelpContents.h"
#include "writer/HtmlReferencePages.h"
#include "writer/HtmlSearchIndex.h"
#include "writer/HtmlText.h"
#include "writer/HtmlTypePages.h"
#include "writer/OrderedSteps.h"
#include "writer/Templates.h"
#include "writer/TopicWalk.h"
#include "writer/UnitTopicWriters.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

bool IsIdChar(char C)
{
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_' || C == '.';
}

/// The files of the build, written and finished one after the other and put in place of
/// the earlier help together when all are complete, so that a failed build leaves the
/// earlier one whole. A file is created under its name as the links spell it.
class THtmlFileSet {
public:
    TTextFile& Create(const std::string& Name)
    {
        FOpen = FileSystem().CreateTextFileAsNamed(Name);
        return *FOpen;
    }
    /// The file last created is complete.
    void Finish()
    {
        FOpen->Finish();
        FFinished.push_back(std::move(FOpen));
    }
    /// The files finished so far, in the order written; others may join them there.
    TFinishedFiles& Finished() { return FFinished; }
    /// Puts every finished file in place, in the order written; a file destroyed
    /// before is given up.
    void Commit()
    {
        for (std::unique_ptr<TTextFile>& F : FFinished)
            F->Close();
        FFinished.clear();
    }

private:
    std::unique_ptr<TTextFile> FOpen;
    TFinishedFiles FFinished;
};

/// A step of a page's breadcrumb line: what it names and, but for the last, where it links.
struct TCrumb {
    std::string Name;
    std::string File;
    std::string Jump;
};

/// Writes a page's "Header": its title, the stylesheet, the page's own file (which the
/// script marks in the contents) and its breadcrumb line ("BreadcrumbLink" per step,
/// "BreadcrumbHere" for the page itself, all in the line "##Breadcrumb##"; none without
/// those templates).
void WriteHeader(TBuildContext& Build, const std::string& Title, const std::string& StyleSheet,
                 const std::string& PageFile, const std::vector<TCrumb>& Crumbs, TTextFile& F)
{
    TLineList Trail;
    // A configuration of before the breadcrumb line has none.
    const bool Breadcrumb = Build.HasTemplate("BreadcrumbHere") && Build.HasTemplate("BreadcrumbLink");
    for (size_t I = 0; Breadcrumb && I < Crumbs.size(); ++I) {
        const TLineList& Step =
            I + 1 < Crumbs.size()
                ? Build.FillTemplate("BreadcrumbLink", {{"##EntryName##", Build.Format().Shown(Crumbs[I].Name)},
                                                        {"##EntryFile##", Crumbs[I].File},
                                                        {"##EntryJump##", Crumbs[I].Jump}})
                : Build.FillTemplate("BreadcrumbHere", {{"##EntryName##", Build.Format().Shown(Crumbs[I].Name)}});
        Trail.insert(Trail.end(), Step.begin(), Step.end());
    }
    TLineList Lines = Build.FillTemplate("Header", {{"##PageTitle##", Build.Format().Shown(Title)},
                                                    {"##StyleSheet##", Build.Format().Shown(StyleSheet)},
                                                    {"##PageFile##", Build.Format().Shown(PageFile)}});
    ExpandTagLine("##Breadcrumb##", Trail, Lines);
    WriteLines(Lines, F);
}

/// A file of the build written whole by one step, after the pages: its name and what
/// writes it with the step's context.
struct THtmlWholeFile {
    std::string Name;
    std::function<void(TBuildContext&, TTextFile&)> Write;
};

/// The files of the units and their types and the files that list them all, written by the
/// steps of the build: first a step per unit for its file ("Header", the unit's topics but
/// its types', "Footer"), then per unit a step for each run of its types' pages, in
/// registry order, then a step for each of Later. A worker takes a unit's file and then
/// its types' pages, which need what it has just read; the files that walk every unit are
/// taken first, the longest first, so that they are done beside the pages.
class THtmlPageSteps : public TOrderedSteps {
public:
    THtmlPageSteps(const THtmlHelpFormat& Format, const TBuildConfig& Config, const TBuildConfig& UnitConfig,
                   TBuildContext& Context, const TBuildShared& Shared, const std::string& Folder,
                   const std::string& StyleSheet, const std::string& HelpName, std::vector<THtmlWholeFile> Later)
        : FFormat(Format), FConfig(Config), FUnitConfig(UnitConfig), FShared(Shared), FFolder(Folder),
          FStyleSheet(StyleSheet), FHelpName(HelpName), FDescendants(THtmlTypePageWriter::FindDescendants(Context)),
          FLater(std::move(Later))
    {
        const int Units = Config.UnitCount();
        TTopicWalk Walk(Context);
        for (int U = 0; U < Units; ++U) {
            FTakeOrder.push_back(static_cast<size_t>(U));
            THelpUnit& Unit = *Config.GetUnit(U);
            std::vector<THelpType*> Types;
            for (int I = 0; I < Unit.TypeCount(); ++I)
                if (const TTopic Topic = Walk.Declaration(Unit, I); Topic.Item)
                    Types.push_back(static_cast<THelpType*>(Topic.Item));
            for (size_t First = 0; First < Types.size(); First += RunLength) {
                FTakeOrder.push_back(static_cast<size_t>(Units) + FRuns.size());
                FRuns.emplace_back(Types.begin() + static_cast<std::ptrdiff_t>(First),
                                   Types.begin() +
                                       static_cast<std::ptrdiff_t>(std::min(First + RunLength, Types.size())));
            }
        }
        // Taken first, the last of them first: the index and the contents take longest.
        const size_t FirstLater = FTakeOrder.size();
        std::vector<size_t> LaterOrder;
        for (size_t L = FLater.size(); L-- > 0;)
            LaterOrder.push_back(FirstLater + L);
        FTakeOrder.insert(FTakeOrder.begin(), LaterOrder.begin(), LaterOrder.end());
    }

    const std::vector<size_t>& TakeOrder() const { return FTakeOrder; }

    std::unique_ptr<TRunner> MakeRunner() override { return std::make_unique<TPageRunner>(*this); }

private:
    /// Pages of a unit's types written by one step: enough that a step is well worth a
    /// worker's turn, few enough that a unit of many types is shared among workers.
    static constexpr size_t RunLength = 16;

    class TPageRunner : public TRunner {
    public:
        explicit TPageRunner(THtmlPageSteps& Steps)
            : FSteps(Steps), FUnitContext(Steps.FUnitConfig, &Steps.FShared), FContext(Steps.FConfig, &Steps.FShared),
              FPages(FContext, Steps.FShared, Steps.FDescendants)
        {
        }

        void Run(size_t Step, TMessageLog* Log, TFinishedFiles& Files) override
        {
            FUnitContext.Capture(Log, nullptr);
            FContext.Capture(Log, nullptr);
            FPages.Capture(Log);
            const size_t Units = static_cast<size_t>(FSteps.FConfig.UnitCount());
            if (Step < Units)
                WriteUnitFile(*FSteps.FConfig.GetUnit(static_cast<int>(Step)), Files);
            else if (Step < Units + FSteps.FRuns.size())
                for (THelpType* Type : FSteps.FRuns[Step - Units])
                    WriteTypePage(*Type, Files);
            else
                WriteWholeFile(FSteps.FLater[Step - Units - FSteps.FRuns.size()], Files);
        }

    private:
        void WriteUnitFile(THelpUnit& Unit, TFinishedFiles& Files)
        {
            const THtmlHelpFormat& Format = FSteps.FFormat;
            std::unique_ptr<TTextFile> F =
                FileSystem().CreateTextFileAsNamed(FSteps.FFolder + Format.UnitFile(Unit.FUnitName));
            const std::string Title = TTopicWalk::TitleOf(TTopic{&Unit, TTopicKind::Unit}) + " - " + FSteps.FHelpName;
            WriteHeader(FUnitContext, Title, FSteps.FStyleSheet, Format.UnitFile(Unit.FUnitName),
                        {{FSteps.FHelpName, ContentsPageFile, ContentsPageId}, {Unit.FUnitName, "", ""}}, *F);
            WriteUnitHead(FUnitContext, Unit, *F);
            FUnitContext.Writers().WriteUnit(FUnitContext, Unit, *F);
            WriteUnitSummary(FUnitContext, Unit, *F);
            WriteLines(FUnitContext.FillTemplate("Footer", {}), *F);
            F->Finish();
            Files.push_back(std::move(F));
        }

        void WriteTypePage(THelpType& Type, TFinishedFiles& Files)
        {
            const std::string& HelpName = FSteps.FHelpName;
            const std::string Unit(TTopicWalk::UnitOf(TTopic{&Type, TTopicKind::Type}));
            std::unique_ptr<TTextFile> F =
                FileSystem().CreateTextFileAsNamed(FSteps.FFolder + THtmlHelpFormat::TypeFile(Unit, Type.JumpName()));
            const TTopic Topic{&Type, TTopicKind::Type};
            const std::string Title = TTopicWalk::ListedTitleOf(Topic) + " - " + Unit + " - " + HelpName;
            WriteHeader(FContext, Title, FSteps.FStyleSheet, THtmlHelpFormat::TopicFile(Topic),
                        {{HelpName, ContentsPageFile, ContentsPageId},
                         {Unit, FSteps.FFormat.UnitFile(Unit), "Unit_" + Unit},
                         {TTopicWalk::ListedNameOf(Topic), "", ""}},
                        *F);
            FPages.Write(Type, *F);
            WriteLines(FContext.FillTemplate("Footer", {}), *F);
            F->Finish();
            Files.push_back(std::move(F));
        }

        void WriteWholeFile(const THtmlWholeFile& Whole, TFinishedFiles& Files)
        {
            FContext.Notify(0, "Building to file: " + Whole.Name);
            std::unique_ptr<TTextFile> F = FileSystem().CreateTextFileAsNamed(Whole.Name);
            Whole.Write(FContext, *F);
            F->Finish();
            Files.push_back(std::move(F));
        }

        THtmlPageSteps& FSteps;
        TBuildContext FUnitContext;
        TBuildContext FContext;
        THtmlTypePageWriter FPages;
    };

    const THtmlHelpFormat& FFormat;
    const TBuildConfig& FConfig;
    const TBuildConfig& FUnitConfig;
    const TBuildShared& FShared;
    const std::string& FFolder;
    const std::string& FStyleSheet;
    const std::string& FHelpName;
    const THtmlTypePageWriter::TDescendants FDescendants;
    /// Per step after the units' files, the types whose pages it writes.
    std::vector<std::vector<THelpType*>> FRuns;
    const std::vector<THtmlWholeFile> FLater;
    std::vector<size_t> FTakeOrder;
};

/// Announces the file Name, creates it in Files and lets Steps write it.
template <class TSteps>
void WriteFile(const TBuildConfig& Config, THtmlFileSet& Files, const std::string& Name, const TSteps& Steps)
{
    if (Config.Notify)
        Config.Notify(0, "Building to file: " + Name);
    Steps(Files.Create(Name));
    Files.Finish();
}

} // namespace

THtmlHelpFormat::THtmlHelpFormat()
    // A tab has no HTML of its own: the stylesheet gives the span its width.
    : THelpFormat("<span class=\"tab\"></span>", "<br>", "<p>"), FCredit("<p class=\"credit\">")
{
    AppendHtmlEscaped(FCredit, ProductInfo::CreditText);
    FCredit += "</p>";
}

void THtmlHelpFormat::AppendEscaped(std::string& Result, const char* Text, size_t Length) const
{
    AppendHtmlEscaped(Result, Text, Length);
}

bool THtmlHelpFormat::EscapeName(std::string_view Name, std::string& Escaped) const
{
    // An overload's name holds its parameter list, whose default values may hold any text.
    for (const char C : Name)
        if (static_cast<unsigned char>(C) < 0x20 || static_cast<unsigned char>(C) >= 0x7F || C == '&' || C == '<' ||
            C == '>' || C == '"') {
            AppendHtmlEscaped(Escaped, Name.data(), Name.size());
            return true;
        }
    return false;
}

const TLineList& THtmlHelpFormat::FillLink(TBuildContext& Build, std::string_view Name, const std::string& Id,
                                           std::string_view UnitName) const
{
    const std::string* Page = Build.TopicFile(Id);
    return Build.FillTemplate("InternalJump", {{"##InternalName##", Name},
                                               {"##InternalJump##", Id},
                                               {"##InternalFile##", Page ? *Page : UnitFile(UnitName)}});
}

void THtmlHelpFormat::AppendLink(std::string& Result, const TLineList& Link) const
{
    for (size_t I = 0; I < Link.size(); ++I) {
        if (I > 0)
            Result += "\r\n";
        Result += Link[I];
    }
}

void THtmlHelpFormat::AppendRecordStart(std::string& Declaration, std::string_view Record) const
{
    Declaration.append(Record).append("\r\n<table class=\"fields\">");
}

namespace {

/// A row of a record's fields, with its anchor where it has one.
void AppendRowStart(std::string& Declaration, std::string_view Id)
{
    if (Id.empty()) {
        Declaration += "<tr><td>";
        return;
    }
    Declaration.append("<tr id=\"").append(Id).append("\"><td>");
}

} // namespace

void THtmlHelpFormat::AppendRecordField(std::string& Declaration, std::string_view Name, const std::string& Type,
                                        std::string_view Id) const
{
    AppendRowStart(Declaration, Id);
    AppendHtmlEscaped(Declaration, Name.data(), Name.size());
    Declaration += ":</td><td>";
    Declaration += Type;
    Declaration += "</td></tr>";
}

void THtmlHelpFormat::AppendRecordEnd(std::string& Declaration, std::string_view End) const
{
    Declaration.append("</table>\r\n").append(End).append(";");
}

void THtmlHelpFormat::AppendRecordRow(std::string& Declaration, uint32_t Depth, const std::string& Text,
                                      const std::string& Description, std::string_view Id) const
{
    AppendRowStart(Declaration, Id);
    for (uint32_t I = 1; I < Depth; ++I)
        Declaration += Tab();
    Declaration += Text;
    Declaration += "</td><td class=\"note\">";
    Declaration += Description;
    Declaration += "</td></tr>";
}

void THtmlHelpFormat::AppendValue(std::string& Values, const std::string& Declaration,
                                  const std::string& Description) const
{
    Values += "<p class=\"value\">";
    Values += Declaration;
    if (!Description.empty())
        Values += Tab() + Description;
    Values += "</p>";
}

void THtmlHelpFormat::WriteCredit(TTextFile& F) const { F.WriteLine(FCredit); }

std::string THtmlHelpFormat::UnitName(const std::string& FileBaseName) const
{
    std::string Name = FileBaseName;
    for (char& C : Name)
        if (!IsIdChar(C))
            C = '_';
    if (SameText(Name, "index"))
        Name += '_';
    return Name;
}

std::string THtmlHelpFormat::UnitFile(std::string_view UnitName) const { return std::string(UnitName) + ".html"; }

std::string THtmlHelpFormat::TypeFile(std::string_view UnitName, std::string_view TypeJumpName)
{
    return std::string(UnitName) + "-" + std::string(TypeJumpName) + ".html";
}

std::string THtmlHelpFormat::TopicFile(const TTopic& Topic)
{
    if (Topic.Kind == TTopicKind::Contents)
        return ContentsPageFile;
    const std::string_view Unit = TTopicWalk::UnitOf(Topic);
    if (Topic.Kind != TTopicKind::Unit) {
        const THelpType* Type = Topic.Kind == TTopicKind::Type || Topic.Kind == TTopicKind::PropertiesList ||
                                        Topic.Kind == TTopicKind::MethodsList || Topic.Kind == TTopicKind::EventsList
                                    ? static_cast<const THelpType*>(Topic.Item)
                                    : Topic.Item->OwnerType();
        if (Type)
            return TypeFile(Unit, Type->JumpName());
    }
    return std::string(Unit) + ".html";
}

std::string THtmlHelpFormat::DistinctUnitName(const THelpUnit& Unit, const TSortedNameList<THelpUnit>& Units) const
{
    // A unit of the same source name is the same unit given again, which takes its place.
    auto Free = [&](const std::string& Name) {
        const THelpUnit* Other = Units.Find(Name);
        return !Other || SameText(Other->FSourceName, Unit.FSourceName);
    };
    if (Free(Unit.FUnitName))
        return Unit.FUnitName;
    // "-" is in no name made of a file's name, so no later unit can ask for these.
    for (int N = 2;; ++N) {
        std::string Name = Unit.FUnitName + "-" + std::to_string(N);
        if (Free(Name))
            return Name;
    }
}

void THtmlHelpFormat::Build(const TBuildConfig& Config, const std::string& OutputName) const
{
    const std::string Folder = ExtractFilePath(OutputName);
    const std::string StyleSheet = ExtractFileName(ChangeFileExt(OutputName, ".css"));
    // Every page's title ends with the help's name, the base name of the output.
    const std::string HelpName = ExtractFileName(ChangeFileExt(OutputName, ""));
    // What the build works out once lives as long as the build and no longer.
    TBuildShared Shared(Config);
    TBuildContext Context(Config, &Shared);
    THtmlFileSet Files;
    // The folder is listed once for the whole set, not again for each file created; the
    // files are put in place after the hold, when there is nothing left to look up.
    auto Listings = std::make_unique<TListingHold>();
    MapTypePageTopics(Context, Shared);
    // The units' files leave their types out; each type has a page of its own.
    const THtmlUnitFileWriters UnitWriters(Context.Writers());
    TBuildConfig UnitConfig = Config;
    UnitConfig.Writers = &UnitWriters;
    TBuildContext UnitContext(UnitConfig, &Shared);

    WriteFile(Config, Files, Folder + ContentsPageFile, [&](TTextFile& F) {
        const std::string Title = std::string(ContentsPageId) + " - " + HelpName;
        WriteHeader(Context, Title, StyleSheet, ContentsPageFile, {{HelpName, "", ""}}, F);
        WriteLines(ContentsPage(Context), F);
        WriteLines(Context.FillTemplate("Footer", {}), F);
    });
    WriteFile(Config, Files, Folder + StyleSheet,
              [&](TTextFile& F) { WriteLines(Context.FillTemplate("StyleSheet", {}), F); });

    // The two pages that every page links to, when the configuration has their templates.
    const struct {
        const char* File;
        const char* Title;
        const char* Template;
        void (*Write)(TBuildContext&, TTextFile&);
    } ReferencePages[] = {{HierarchyPageFile, "Class hierarchy", "HierarchyPage", WriteHierarchyPage},
                          {IdentifierPageFile, "Identifiers", "IdentifierPage", WriteIdentifierPage}};
    std::vector<THtmlWholeFile> Later;
    for (const auto& Page : ReferencePages) {
        if (!Context.HasTemplate(Page.Template))
            continue;
        Later.push_back({Folder + Page.File, [&, Page](TBuildContext& Build, TTextFile& F) {
                             const std::string Title = std::string(Page.Title) + " - " + HelpName;
                             WriteHeader(Build, Title, StyleSheet, Page.File,
                                         {{HelpName, ContentsPageFile, ContentsPageId}, {Page.Title, "", ""}}, F);
                             Page.Write(Build, F);
                             WriteLines(Build.FillTemplate("Footer", {}), F);
                         }});
    }

    // The pages' script and what it searches, when the configuration has their templates.
    const bool Scripts = Context.HasTemplate("Script") && Context.HasTemplate("SearchData");
    if (Scripts) {
        Later.push_back(
            {Folder + SearchDataFile, [](TBuildContext& Build, TTextFile& F) { WriteSearchData(Build, F); }});
        Later.push_back({Folder + PageScriptFile,
                         [](TBuildContext& Build, TTextFile& F) { WriteLines(Build.FillTemplate("Script", {}), F); }});
    }

    const std::string ContentsFile = ChangeFileExt(OutputName, ".hhc");
    Later.push_back({ContentsFile, [](TBuildContext& Build, TTextFile& F) {
                         const TLineList Lines = Build.FillTemplate("HHC", {});
                         WriteLinesExpanding(
                             Lines, "##ContentsEntries##", [&](TTextFile& To) { WriteContentsTree(Build, To); }, F);
                     }});
    const std::string IndexFile = ChangeFileExt(OutputName, ".hhk");
    Later.push_back({IndexFile, [](TBuildContext& Build, TTextFile& F) {
                         const TLineList Lines = Build.FillTemplate("HHK", {});
                         WriteLinesExpanding(
                             Lines, "##IndexEntries##", [&](TTextFile& To) { WriteIndexEntries(Build, To); }, F);
                     }});

    {
        THtmlPageSteps Pages(*this, Config, UnitConfig, Context, Shared, Folder, StyleSheet, HelpName,
                             std::move(Later));
        // The name lists were made ready for several readers with the shared part.
        RunOrderedSteps(Pages, Pages.TakeOrder(), Config.Workers, Config.Notify, Config.NotifyLevel, Files.Finished());
    }

    // Last, as the WinHelp project file after its topic file: a project file names a
    // complete help.
    WriteFile(Config, Files, ChangeFileExt(OutputName, ".hhp"), [&](TTextFile& F) {
        TLineList Lines =
            Context.FillTemplate("HHP", {{"##HelpFileName##", ExtractFileName(ChangeFileExt(OutputName, ".chm"))},
                                         {"##ContentsFile##", ExtractFileName(ContentsFile)},
                                         {"##IndexFile##", ExtractFileName(IndexFile)},
                                         {"##StyleSheet##", StyleSheet}});
        TLineList UnitFiles;
        for (int I = 0; I < Config.UnitCount(); ++I)
            UnitFiles.push_back(UnitFile(Config.GetUnit(I)->FUnitName));
        ForEachPageType(Context, [&](THelpType& Type) {
            UnitFiles.push_back(TopicFile(TTopic{&Type, TTopicKind::Type}));
        });
        for (const auto& Page : ReferencePages)
            if (Context.HasTemplate(Page.Template))
                UnitFiles.push_back(Page.File);
        if (Scripts)
            UnitFiles.insert(UnitFiles.end(), {SearchDataFile, PageScriptFile});
        ExpandTagLine("##UnitFiles##", UnitFiles, Lines);
        WriteLines(Lines, F);
    });
    Listings.reset();
    Files.Commit();
}
