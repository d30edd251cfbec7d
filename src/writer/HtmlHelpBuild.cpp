#include "writer/HtmlHelpBuild.h"

#include "writer/BuildContext.h"
#include "console/HelpProject.h"
#include "model/HelpUnit.h"
#include "writer/HtmlHelpContents.h"
#include "writer/Templates.h"
#include "writer/UnitTopicWriters.h"
#include "platform/FileNames.h"
#include "platform/FileSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace {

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
    std::vector<std::unique_ptr<TTextFile>> FFinished;
};

/// Each unit to a file of its own, framed by the page's "Header" and "Footer".
class THtmlUnitFiles : public TUnitFiles {
public:
    THtmlUnitFiles(THtmlFileSet& Files, const std::string& Folder, const std::string& StyleSheet)
        : FFiles(Files), FFolder(Folder), FStyleSheet(StyleSheet)
    {
    }

    void BeginUnit(TBuildContext& Build, THelpUnit& Unit, TTextFile& F) override
    {
        WriteLines(Build.FillTemplate("Header", {{"##PageTitle##", Build.Format().Shown(Unit.FUnitName)},
                                                 {"##StyleSheet##", Build.Format().Shown(FStyleSheet)}}),
                   F);
    }
    void EndUnit(TBuildContext& Build, THelpUnit&, TTextFile& F) override
    {
        WriteLines(Build.FillTemplate("Footer", {}), F);
    }

    TTextFile& Open(THelpUnit& Unit) override
    {
        return FFiles.Create(FFolder + TFormatText::Of(TOutputFormat::HtmlHelp).UnitFile(Unit.FUnitName));
    }

    void Complete(THelpUnit&) override { FFiles.Finish(); }

private:
    THtmlFileSet& FFiles;
    std::string FFolder;
    std::string FStyleSheet;
};

/// Announces the file Name, creates it in Files and lets Steps write it.
template <class TSteps>
void WriteFile(THelpProject& Project, THtmlFileSet& Files, const std::string& Name, const TSteps& Steps)
{
    Project.Notify(0, "Building to file: " + Name);
    Steps(Files.Create(Name));
    Files.Finish();
}

} // namespace

void BuildHtmlHelp(THelpProject& Project, const std::string& OutputName)
{
    const std::string Folder = ExtractFilePath(OutputName);
    const std::string StyleSheet = ExtractFileName(ChangeFileExt(OutputName, ".css"));
    // What the build works out once lives as long as the build and no longer.
    TBuildShared Shared(Project, Project.FUseNameIndex);
    TBuildContext Context(&Project, &Shared);
    THtmlFileSet Files;

    WriteFile(Project, Files, Folder + ContentsPageFile, [&](TTextFile& F) {
        WriteLines(Context.FillTemplate("Header", {{"##PageTitle##", ContentsPageId},
                                                   {"##StyleSheet##", Context.Format().Shown(StyleSheet)}}),
                   F);
        WriteLines(ContentsPage(Context), F);
        WriteLines(Context.FillTemplate("Footer", {}), F);
    });
    WriteFile(Project, Files, Folder + StyleSheet,
              [&](TTextFile& F) { WriteLines(Context.FillTemplate("StyleSheet", {}), F); });

    THtmlUnitFiles Units(Files, Folder, StyleSheet);
    WriteUnitTopics(Project, Context, Shared, Units);

    const std::string ContentsFile = ChangeFileExt(OutputName, ".hhc");
    WriteFile(Project, Files, ContentsFile, [&](TTextFile& F) {
        const TLineList Lines = Context.FillTemplate("HHC", {});
        WriteLinesExpanding(Lines, "##ContentsEntries##", [&](TTextFile& To) { WriteContentsTree(Context, To); }, F);
    });
    const std::string IndexFile = ChangeFileExt(OutputName, ".hhk");
    WriteFile(Project, Files, IndexFile, [&](TTextFile& F) {
        const TLineList Lines = Context.FillTemplate("HHK", {});
        WriteLinesExpanding(Lines, "##IndexEntries##", [&](TTextFile& To) { WriteIndexEntries(Context, To); }, F);
    });

    // Last, as the WinHelp project file after its topic file: a project file names a
    // complete help.
    WriteFile(Project, Files, ChangeFileExt(OutputName, ".hhp"), [&](TTextFile& F) {
        TLineList Lines = Context.FillTemplate("HHP", {{"##HelpFileName##", ExtractFileName(ChangeFileExt(OutputName, ".chm"))},
                                                       {"##ContentsFile##", ExtractFileName(ContentsFile)},
                                                       {"##IndexFile##", ExtractFileName(IndexFile)},
                                                       {"##StyleSheet##", StyleSheet}});
        TLineList UnitFiles;
        for (int I = 0; I < Project.UnitCount(); ++I)
            UnitFiles.push_back(Context.Format().UnitFile(Project.GetUnit(I)->FUnitName));
        ExpandTagLine("##UnitFiles##", UnitFiles, Lines);
        WriteLines(Lines, F);
    });
    Files.Commit();
}
