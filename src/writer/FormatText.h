#pragma once

#include "writer/HtmlText.h"
#include "model/Options.h"
#include "writer/RtfText.h"
#include "platform/LineList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TTextFile;

/// A declared name as a format shows it, in text and in attribute values alike: HTML
/// escapes it (an FPC operator is named "<"), RTF takes it as it is (no name holds "\",
/// "{" or "}"). Refers to the name, which must outlive it, unless it had to be escaped.
class TShownName {
public:
    TShownName(std::string_view Name, bool Html) : FName(Name)
    {
        if (Html && Name.find_first_of("&<>\"") != std::string_view::npos) {
            AppendHtmlEscaped(FEscaped, Name.data(), Name.size());
            FName = FEscaped;
        }
    }
    TShownName(const TShownName&) = delete;
    TShownName& operator=(const TShownName&) = delete;

    operator std::string_view() const { return FName; }

private:
    std::string FEscaped;
    std::string_view FName;
};

/// The text a help format writes of its own, where nothing comes from a template: the
/// escapes of user text, what the description tags <TAB>, <BR> and <P> become, how a link
/// joins the text around it, the field lines of a record's declaration, and the credit
/// line that closes a topic. One object per format, which the writers ask through their
/// build; everything else a format writes comes from its templates.
class TFormatText {
public:
    /// The object of Format; it lives as long as the program.
    static const TFormatText& Of(TOutputFormat Format);

    TOutputFormat Format() const { return FFormat; }
    bool Html() const { return FFormat == TOutputFormat::HtmlHelp; }

    /// Appends user text so that the format shows it as written: RTF escapes "\", "{" and
    /// "}", HTML "&", "<", ">" and the double quote.
    void AppendEscaped(std::string& Result, const char* Text, size_t Length) const
    {
        if (Html())
            AppendHtmlEscaped(Result, Text, Length);
        else
            AppendRtfEscaped(Result, Text, Length);
    }
    void AppendEscaped(std::string& Result, std::string_view Text) const
    {
        AppendEscaped(Result, Text.data(), Text.size());
    }
    /// A declared name (or a title or keyword made of names) as the format shows it.
    TShownName Shown(std::string_view Name) const { return TShownName(Name, Html()); }

    /// What the description tags <TAB>, <BR> and <P> become.
    const std::string& Tab() const { return FTab; }
    const std::string& LineBreak() const { return FLineBreak; }
    const std::string& Paragraph() const { return FParagraph; }

    /// Appends the lines of a filled link template. RTF ends every line with CR LF; HTML
    /// reads a line end as a blank, so the last line runs on into the text that follows
    /// ("a link." rather than "a link .").
    void AppendLink(std::string& Result, const TLineList& Link) const;

    /// A record's declaration after "type Name = ": its first line, then one line per
    /// field (Type already converted), then its end.
    void AppendRecordStart(std::string& Declaration) const;
    void AppendRecordField(std::string& Declaration, std::string_view Name, const std::string& Type) const;
    void AppendRecordEnd(std::string& Declaration) const;
    /// A line of a record's declaration as the extended reading shows it: Depth levels in
    /// (1 for a field of the record itself), Text (converted already: a field, a constant
    /// or a line of a variant part), and the member's Description (converted), if any.
    void AppendRecordRow(std::string& Declaration, uint32_t Depth, const std::string& Text,
                         const std::string& Description) const;
    /// A value of an enumeration's list, Declaration and Description converted already.
    void AppendValue(std::string& Values, const std::string& Declaration, const std::string& Description) const;

    /// Writes the credit that closes a topic.
    void WriteCredit(TTextFile& F) const;

    /// The name a unit takes from its file's base name. HTML Help builds file names and
    /// element ids from it, so there every character other than a letter, digit, "_" or
    /// "." becomes "_", and a unit named index takes the name index_, so that its file is
    /// not the contents page; WinHelp keeps the name as it is.
    std::string UnitName(const std::string& FileBaseName) const;
    /// The file a link to a topic of the unit names: HTML Help writes each unit to a file
    /// of its own (the name and ".html"); the one topic file of WinHelp is named by none.
    std::string UnitFile(std::string_view UnitName) const;

private:
    explicit TFormatText(TOutputFormat Format);

    TOutputFormat FFormat;
    std::string FTab;
    std::string FLineBreak;
    std::string FParagraph;
    std::string FCredit;
};
