#pragma once

#include "model/Options.h"
#include "platform/LineList.h"
#include "platform/SortedNameList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class TBuildContext;
class THelpFormat;
class THelpUnit;
class TTextFile;
struct TBuildConfig;

/// A declared name as a format shows it, in text and in attribute values alike (HTML
/// escapes an FPC operator named "<", RTF takes a name as it is). Refers to the name, which
/// must outlive it, unless it had to be escaped.
class TShownName {
public:
    TShownName(std::string_view Name, const THelpFormat& Format);
    TShownName(const TShownName&) = delete;
    TShownName& operator=(const TShownName&) = delete;

    operator std::string_view() const { return FName; }

private:
    std::string FEscaped;
    std::string_view FName;
};

/// An output format: the text it writes of its own, where nothing comes from a template
/// (the escapes of user text, what the description tags <TAB>, <BR> and <P> become, how a
/// link is filled and joins the text around it, the lines of a record's declaration, the
/// credit that closes a topic), the names of its files, and its build (the topic files and
/// the project, contents and index files around them). One object per format, chosen once
/// and handed to the writers in their build's config; the shared writers never ask which
/// format it is.
class THelpFormat {
public:
    virtual ~THelpFormat() = default;
    /// The object of Format; it lives as long as the program.
    static const THelpFormat& Of(TOutputFormat Format);

    /// Appends user text so that the format shows it as written.
    virtual void AppendEscaped(std::string& Result, const char* Text, size_t Length) const = 0;
    void AppendEscaped(std::string& Result, std::string_view Text) const
    {
        AppendEscaped(Result, Text.data(), Text.size());
    }
    /// A declared name (or a title or keyword made of names) as the format shows it.
    TShownName Shown(std::string_view Name) const { return TShownName(Name, *this); }
    /// Escaped := Name as the format shows it, when that differs from Name; returns
    /// whether it does.
    virtual bool EscapeName(std::string_view Name, std::string& Escaped) const = 0;

    /// What the description tags <TAB>, <BR> and <P> become.
    const std::string& Tab() const { return FTab; }
    const std::string& LineBreak() const { return FLineBreak; }
    const std::string& Paragraph() const { return FParagraph; }

    /// The "InternalJump" template filled for a jump to the topic Id of the unit UnitName,
    /// shown as Name.
    virtual const TLineList& FillLink(TBuildContext& Build, std::string_view Name, const std::string& Id,
                                      std::string_view UnitName) const = 0;
    /// Appends the lines of a filled link template to the text.
    virtual void AppendLink(std::string& Result, const TLineList& Link) const = 0;

    /// A record's declaration after "type Name = ": its first line, then one line per
    /// field (Type already converted), then its end. Id, where not empty, is the field's
    /// jump id, which a format of pages gives its line as an anchor; the others leave it.
    /// Record and End are the words "record" and "end" as the declaration shows them.
    virtual void AppendRecordStart(std::string& Declaration, std::string_view Record) const = 0;
    virtual void AppendRecordField(std::string& Declaration, std::string_view Name, const std::string& Type,
                                   std::string_view Id) const = 0;
    virtual void AppendRecordEnd(std::string& Declaration, std::string_view End) const = 0;
    /// A line of a record's declaration as the extended reading shows it: Depth levels in
    /// (1 for a field of the record itself), Text (converted already: a field, a constant
    /// or a line of a variant part), and the member's Description (converted), if any;
    /// Id as for AppendRecordField.
    virtual void AppendRecordRow(std::string& Declaration, uint32_t Depth, const std::string& Text,
                                 const std::string& Description, std::string_view Id) const = 0;
    /// A value of an enumeration's list, Declaration and Description converted already.
    virtual void AppendValue(std::string& Values, const std::string& Declaration,
                             const std::string& Description) const = 0;

    /// Writes the credit that closes a topic.
    virtual void WriteCredit(TTextFile& F) const = 0;

    /// The name a unit takes from its file's base name.
    virtual std::string UnitName(const std::string& FileBaseName) const = 0;
    /// The file a link to a topic of the unit names; empty where all topics share one.
    virtual std::string UnitFile(std::string_view UnitName) const = 0;
    /// The name Unit is registered under among Units, the registry so far.
    virtual std::string DistinctUnitName(const THelpUnit& Unit, const TSortedNameList<THelpUnit>& Units) const = 0;

    /// Writes the help of Config's units for OutputName; an error ends the build and goes
    /// to the caller.
    virtual void Build(const TBuildConfig& Config, const std::string& OutputName) const = 0;

protected:
    THelpFormat(std::string Tab, std::string LineBreak, std::string Paragraph)
        : FTab(std::move(Tab)), FLineBreak(std::move(LineBreak)), FParagraph(std::move(Paragraph))
    {
    }

private:
    std::string FTab;
    std::string FLineBreak;
    std::string FParagraph;
};
