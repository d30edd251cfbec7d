/*
 * Puts declarations, links and credits into RTF and builds the two WinHelp files. The append
 * methods add to a string that the caller owns, so a record takes its start, its fields or rows,
 * and its end in that order. Build runs apart from them: it writes the topic file front to back,
 * then the project file. The credit text is the one field, set on construction and only read
 * afterwards.
 */
#include "writer/WinHelpFormat.h"

#include "model/HelpUnit.h"
#include "platform/FileNames.h"
#include "platform/FileSystem.h"
#include "platform/ProductInfo.h"
#include "writer/BuildContext.h"
#include "writer/ContentsPage.h"
#include "writer/RtfText.h"
#include "writer/Templates.h"
#include "writer/UnitTopicWriters.h"

#include <memory>

// The credit ends by resetting paragraph and character formatting, so text after it does not
// inherit its style.
TWinHelpFormat::TWinHelpFormat()
    : THelpFormat("\\tab ", "\\line ", "\\par "),
      FCredit(std::string("\\s2 \\par ") + ProductInfo::CreditText + " \\par\\pard\\plain")
{
}

void TWinHelpFormat::AppendEscaped(std::string& Result, const char* Text, size_t Length) const
{
    AppendRtfEscaped(Result, Text, Length);
}

// False leaves Escaped untouched.
bool TWinHelpFormat::EscapeName(std::string_view, std::string&) const { return false; }

// The unit name is not needed, as every jump stays within the one topic file.
const TLineList& TWinHelpFormat::FillLink(TBuildContext& Build, std::string_view Name, const std::string& Id,
                                          std::string_view) const
{
    return Build.FillTemplate("InternalJump", {{"##InternalName##", Name}, {"##InternalJump##", Id}});
}

void TWinHelpFormat::AppendLink(std::string& Result, const TLineList& Link) const
{
    for (const std::string& Line : Link) {
        Result += Line;
        Result += "\r\n";
    }
}

void TWinHelpFormat::AppendRecordStart(std::string& Declaration, std::string_view Record) const
{
    // Only the first line ends with a line break; the field lines run on.
    Declaration.append(Record).append(" \\par\r\n");
}

// The space that ends the paragraph mark belongs to the RTF control word. Without it, a following
// "end" would be read as part of that word.
void TWinHelpFormat::AppendRecordField(std::string& Declaration, std::string_view Name, const std::string& Type,
                                       std::string_view) const
{
    Declaration += "{\\plain\\fs16\\tab }";
    Declaration += Name;
    Declaration += ": ";
    Declaration += Type;
    Declaration += "\\par ";
}

void TWinHelpFormat::AppendRecordEnd(std::string& Declaration, std::string_view End) const
{
    Declaration.append(End).append(";\\par ");
}

// Depth is the number of leading tabs: 0 gives none, 2 gives two. An empty description leaves out
// its tab and the italic group as well.
void TWinHelpFormat::AppendRecordRow(std::string& Declaration, uint32_t Depth, const std::string& Text,
                                     const std::string& Description, std::string_view) const
{
    for (uint32_t I = 0; I < Depth; ++I)
        Declaration += "{\\plain\\fs16\\tab }";
    Declaration += Text;
    if (!Description.empty())
        Declaration += "{\\plain\\fs16\\tab }{\\i " + Description + "}";
    Declaration += "\\par ";
}

// The line break goes only between values, so the first has none before it. RTF readers skip it;
// the paragraph mark is what separates the values on the page.
void TWinHelpFormat::AppendValue(std::string& Values, const std::string& Declaration,
                                 const std::string& Description) const
{
    if (!Values.empty())
        Values += "\r\n";
    Values += Declaration;
    if (!Description.empty())
        Values += "\\tab " + Description;
    Values += "\\par ";
}

void TWinHelpFormat::WriteCredit(TTextFile& F) const
{
    F.WriteLine("\\par");
    F.WriteLine(FCredit);
}

std::string TWinHelpFormat::UnitName(const std::string& FileBaseName) const { return FileBaseName; }

std::string TWinHelpFormat::UnitFile(std::string_view) const { return std::string(); }

std::string TWinHelpFormat::DistinctUnitName(const THelpUnit& Unit, const TSortedNameList<THelpUnit>&) const
{
    return Unit.FUnitName;
}

void TWinHelpFormat::Build(const TBuildConfig& Config, const std::string& OutputName) const
{
    auto Notify = [&](const std::string& Message) {
        if (Config.Notify)
            Config.Notify(0, Message);
    };
    const std::string RtfName = ChangeFileExt(OutputName, ".RTF");
    Notify("Building to file: " + RtfName);
    // What the build works out once lives as long as the build and no longer.
    TBuildShared Shared(Config);
    // Context points to Shared and, declared after it, is destroyed before it.
    TBuildContext Context(Config, &Shared);
    std::unique_ptr<TTextFile> Rtf = FileSystem().CreateTextFile(RtfName);
    WriteWhole(*Rtf, [&] {
        WriteLines(Context.FillTemplate("Header", {}), *Rtf);
        WriteLines(ContentsPage(Context), *Rtf);

        WriteUnitTopics(Context, Shared, *Rtf);
        Rtf->WriteLine("}");
    });
    // Lets go of the topic file before the project file is begun.
    Rtf.reset();

    const std::string HpjName = ChangeFileExt(RtfName, ".HPJ");
    Notify("Building to file: " + HpjName);
    std::unique_ptr<TTextFile> Hpj = FileSystem().CreateTextFile(HpjName);
    WriteWhole(*Hpj, [&] {
        const std::string FileName = ExtractFileName(RtfName);
        // For the output name "docs/lib" the project gets "lib.RTF" and "lib.HLP", both without
        // the folder.
        const std::string HelpFileName = ChangeFileExt(FileName, ".HLP");
        // Lines is a list of its own because ReplaceTags changes it in place.
        TLineList Lines = Context.FillTemplate("HPJ", {});
        ReplaceTags({{"##FileName##", FileName}, {"##HelpFileName##", HelpFileName}}, Lines);
        WriteLines(Lines, *Hpj);
    });
}
