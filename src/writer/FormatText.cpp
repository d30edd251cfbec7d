/*
 * Supplies the fixed markup of the two help formats, RTF for WinHelp and HTML for HTML Help. One
 * constant object per format is built on first use, and its constructor prepares the tab, break
 * and credit strings that later calls reuse. The Append methods add to a string the caller owns,
 * so a record is built by calling start, then fields or rows, then end on the same string.
 */
#include "writer/FormatText.h"

#include "platform/ProductInfo.h"
#include "platform/FileSystem.h"
#include "platform/NameCollation.h"

namespace {

bool IsIdChar(char C)
{
    // Plain ASCII ranges keep the answer independent of the locale; a byte of a multibyte
    // character fails them all.
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_' || C == '.';
}

} // namespace

const TFormatText& TFormatText::Of(TOutputFormat Format)
{
    static const TFormatText WinHelp(TOutputFormat::WinHelp);
    static const TFormatText HtmlHelp(TOutputFormat::HtmlHelp);
    return Format == TOutputFormat::HtmlHelp ? HtmlHelp : WinHelp;
}

TFormatText::TFormatText(TOutputFormat Format) : FFormat(Format)
{
    if (Html()) {
        // A tab has no HTML of its own: the stylesheet gives the span its width.
        FTab = "<span class=\"tab\"></span>";
        FLineBreak = "<br>";
        FParagraph = "<p>";
        FCredit = "<p class=\"credit\">";
        AppendHtmlEscaped(FCredit, ProductInfo::CreditText);
        FCredit += "</p>";
    } else {
        // The trailing blank ends the control word and is not shown; without it, a following
        // "Name" would be read as part of the word.
        FTab = "\\tab ";
        FLineBreak = "\\line ";
        FParagraph = "\\par ";
        // The closing \pard\plain resets paragraph and character formatting, so the credit's style
        // does not carry over into later text.
        FCredit = std::string("\\s2 \\par ") + ProductInfo::CreditText + " \\par\\pard\\plain";
    }
}

void TFormatText::AppendLink(std::string& Result, const TLineList& Link) const
{
    for (size_t I = 0; I < Link.size(); ++I) {
        if (Html() && I > 0)
            Result += "\r\n";
        Result += Link[I];
        if (!Html())
            Result += "\r\n";
    }
}

void TFormatText::AppendRecordStart(std::string& Declaration) const
{
    // Only the first line ends with a line break; the field lines run on.
    Declaration += Html() ? "record\r\n<table class=\"fields\">" : "record \\par\r\n";
}

void TFormatText::AppendRecordField(std::string& Declaration, std::string_view Name, const std::string& Type) const
{
    if (Html()) {
        Declaration += "<tr><td>";
        AppendHtmlEscaped(Declaration, Name.data(), Name.size());
        Declaration += ":</td><td>";
        // Type goes in unescaped because it is converted already; escaping it again would show its
        // markup as text.
        Declaration += Type;
        Declaration += "</td></tr>";
    } else {
        Declaration += "{\\plain\\fs16\\tab }";
        Declaration += Name;
        Declaration += ": ";
        Declaration += Type;
        Declaration += "\\par ";
    }
}

void TFormatText::AppendRecordEnd(std::string& Declaration) const
{
    Declaration += Html() ? "</table>\r\nend;" : "end;\\par ";
}

void TFormatText::AppendRecordRow(std::string& Declaration, uint32_t Depth, const std::string& Text,
                                  const std::string& Description) const
{
    if (Html()) {
        Declaration += "<tr><td>";
        // Starts at 1 because the table cell already stands for the first level: Depth 3 gives two
        // tabs here but three in RTF.
        for (uint32_t I = 1; I < Depth; ++I)
            Declaration += FTab;
        Declaration += Text;
        Declaration += "</td><td class=\"note\">";
        Declaration += Description;
        Declaration += "</td></tr>";
        return;
    }
    for (uint32_t I = 0; I < Depth; ++I)
        Declaration += "{\\plain\\fs16\\tab }";
    Declaration += Text;
    if (!Description.empty())
        Declaration += "{\\plain\\fs16\\tab }{\\i " + Description + "}";
    Declaration += "\\par ";
}

void TFormatText::AppendValue(std::string& Values, const std::string& Declaration, const std::string& Description) const
{
    if (Html()) {
        Values += "<p class=\"value\">";
        Values += Declaration;
        if (!Description.empty())
            Values += FTab + Description;
        Values += "</p>";
        return;
    }
    // Values doubles as the state: only an empty string marks the first value, which gets no line
    // break before it.
    if (!Values.empty())
        Values += "\r\n";
    Values += Declaration;
    if (!Description.empty())
        Values += "\\tab " + Description;
    Values += "\\par ";
}

void TFormatText::WriteCredit(TTextFile& F) const
{
    if (!Html())
        F.WriteLine("\\par");
    F.WriteLine(FCredit);
}

std::string TFormatText::UnitName(const std::string& FileBaseName) const
{
    if (!Html())
        return FileBaseName;
    std::string Name = FileBaseName;
    // Works byte by byte, keeping the length: "my-unit" becomes "my_unit", and a two-byte UTF-8
    // letter becomes two underscores.
    for (char& C : Name)
        if (!IsIdChar(C))
            C = '_';
    if (SameText(Name, "index"))
        Name += '_';
    return Name;
}

std::string TFormatText::UnitFile(std::string_view UnitName) const
{
    return Html() ? std::string(UnitName) + ".html" : std::string();
}
