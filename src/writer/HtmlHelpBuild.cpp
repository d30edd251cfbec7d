#include "writer/HtmlHelpBuild.h"

#include "writer/BuildContext.h"
#include "writer/ContentsPage.h"
#include "model/HelpUnit.h"
#include "writer/HtmlHelpContents.h"
#include "writer/Templates.h"
#include "writer/UnitTopicWriters.h"
#include "platform/FileNames.h"
#include "platform/FileSystem.h"

#include <memory>
#include <string>

namespace {

/// Each unit to a file of its own, framed by the page's "Header" and "Footer".
class THtmlUnitFiles : public TUnitFiles {
public:
    THtmlUnitFiles(const std::string& Folder, const std::string& StyleSheet) : FFolder(Folder), FStyleSheet(StyleSheet)
    {
    }

    void BeginUnit(TBuildContext& Build, THelpUnit& Unit, TTextFile& F) override
    {
        WriteLines(Build.FillTemplate("Header", {{"##PageTitle##", Unit.FUnitName}, {"##StyleSheet##", FStyleSheet}}),
                   F);
    }
    void EndUnit(TBuildContext& Build, THelpUnit&, TTextFile& F) override
    {
        WriteLines(Build.FillTemplate("Footer", {}), F);
    }

    TTextFile& Open(THelpUnit& Unit) override
    {
        FFile = FileSystem().CreateTextFile(FFolder + TFormatText::Of(TOutputFormat::HtmlHelp).UnitFile(Unit.FUnitName));
        return *FFile;
    }

    void Complete(THelpUnit&) override
    {
        FFile->Close();
        FFile.reset();
    }

private:
    std::string FFolder;
    std::string FStyleSheet;
    /// The file being written; one that an error leaves here is discarded with it.
    std::unique_ptr<TTextFile> FFile;
};

/// Announces the file Name, creates it and lets Steps write it; puts it in place when
/// they succeed.
template <class TSteps>
void WriteFile(const TBuildConfig& Config, const std::string& Name, const TSteps& Steps)
{
    if (Config.Notify)
        Config.Notify(0, "Building to file: " + Name);
    std::unique_ptr<TTextFile> F = FileSystem().CreateTextFile(Name);
    WriteWhole(*F, [&] { Steps(*F); });
}

} // namespace

void BuildHtmlHelp(const TBuildConfig& Config, const std::string& OutputName)
{
    const std::string Folder = ExtractFilePath(OutputName);
    const std::string StyleSheet = ExtractFileName(ChangeFileExt(OutputName, ".css"));
    // What the build works out once lives as long as the build and no longer.
    TBuildShared Shared(Config);
    TBuildContext Context(Config, &Shared);

    WriteFile(Config, Folder + ContentsPageFile, [&](TTextFile& F) {
        WriteLines(Context.FillTemplate("Header", {{"##PageTitle##", ContentsPageId}, {"##StyleSheet##", StyleSheet}}),
                   F);
        WriteLines(ContentsPage(Context), F);
        WriteLines(Context.FillTemplate("Footer", {}), F);
    });
    WriteFile(Config, Folder + StyleSheet, [&](TTextFile& F) { WriteLines(Context.FillTemplate("StyleSheet", {}), F); });

    THtmlUnitFiles Units(Folder, StyleSheet);
    WriteUnitTopics(Context, Shared, Units);

    const std::string ContentsFile = ChangeFileExt(OutputName, ".hhc");
    WriteFile(Config, ContentsFile, [&](TTextFile& F) {
        const TLineList Lines = Context.FillTemplate("HHC", {});
        WriteLinesExpanding(Lines, "##ContentsEntries##", [&](TTextFile& To) { WriteContentsTree(Context, To); }, F);
    });
    const std::string IndexFile = ChangeFileExt(OutputName, ".hhk");
    WriteFile(Config, IndexFile, [&](TTextFile& F) {
        const TLineList Lines = Context.FillTemplate("HHK", {});
        WriteLinesExpanding(Lines, "##IndexEntries##", [&](TTextFile& To) { WriteIndexEntries(Context, To); }, F);
    });

    // Last, as the WinHelp project file after its topic file: a project file names a
    // complete help.
    WriteFile(Config, ChangeFileExt(OutputName, ".hhp"), [&](TTextFile& F) {
        TLineList Lines = Context.FillTemplate("HHP", {{"##HelpFileName##", ExtractFileName(ChangeFileExt(OutputName, ".chm"))},
                                                       {"##ContentsFile##", ExtractFileName(ContentsFile)},
                                                       {"##IndexFile##", ExtractFileName(IndexFile)},
                                                       {"##StyleSheet##", StyleSheet}});
        TLineList UnitFiles;
        for (int I = 0; I < Config.UnitCount(); ++I)
            UnitFiles.push_back(Context.Format().UnitFile(Config.GetUnit(I)->FUnitName));
        ExpandTagLine("##UnitFiles##", UnitFiles, Lines);
        WriteLines(Lines, F);
    });
}
