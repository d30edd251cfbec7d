/*
 * Builds the RTF topic file and then the project file that refers to it. One context, with the
 * shared results behind it, serves both, so templates and units are handled under the same
 * configuration.
 */
#include "writer/WinHelpBuild.h"

#include "platform/FileNames.h"
#include "platform/FileSystem.h"
#include "writer/BuildContext.h"
#include "writer/ContentsPage.h"
#include "writer/Templates.h"
#include "writer/UnitTopicWriters.h"

#include <memory>

void BuildWinHelp(const TBuildConfig& Config, const std::string& OutputName)
{
    auto Notify = [&](const std::string& Message) {
        if (Config.Notify)
            Config.Notify(0, Message);
    };
    const std::string RtfName = ChangeFileExt(OutputName, ".RTF");
    Notify("Building to file: " + RtfName);
    // What the build works out once lives as long as the build and no longer.
    TBuildShared Shared(Config);
    // Context keeps a pointer to Shared, so Shared is declared first and outlives it.
    TBuildContext Context(Config, &Shared);
    std::unique_ptr<TTextFile> Rtf = FileSystem().CreateTextFile(RtfName);
    WriteWhole(*Rtf, [&] {
        WriteLines(Context.FillTemplate("Header", {}), *Rtf);
        WriteLines(ContentsPage(Context), *Rtf);

        WriteUnitTopics(Context, Shared, *Rtf);
        // Closes the RTF group that the "Header" template has to open.
        Rtf->WriteLine("}");
    });
    Rtf.reset();

    const std::string HpjName = ChangeFileExt(RtfName, ".HPJ");
    Notify("Building to file: " + HpjName);
    std::unique_ptr<TTextFile> Hpj = FileSystem().CreateTextFile(HpjName);
    WriteWhole(*Hpj, [&] {
        // The project names its files without a folder: "help/OUT.RTF" gives "OUT.RTF" and
        // "OUT.HLP".
        const std::string FileName = ExtractFileName(RtfName);
        const std::string HelpFileName = ChangeFileExt(FileName, ".HLP");
        TLineList Lines = Context.FillTemplate("HPJ", {});
        ReplaceTags({{"##FileName##", FileName}, {"##HelpFileName##", HelpFileName}}, Lines);
        WriteLines(Lines, *Hpj);
    });
}
