#pragma once

#include "writer/HelpFormat.h"

/// WinHelp: RTF text, one topic file for all units (OutputName with ".RTF") and the
/// project file (".HPJ"). A unit keeps the name of its file.
class TWinHelpFormat : public THelpFormat {
public:
    TWinHelpFormat();

    /// RTF escapes "\", "{" and "}".
    void AppendEscaped(std::string& Result, const char* Text, size_t Length) const override;
    /// A name holds no "\", "{" or "}": it is shown as it is.
    bool EscapeName(std::string_view Name, std::string& Escaped) const override;
    const TLineList& FillLink(TBuildContext& Build, std::string_view Name, const std::string& Id,
                              std::string_view UnitName) const override;
    /// RTF ends every line with CR LF.
    void AppendLink(std::string& Result, const TLineList& Link) const override;
    void AppendRecordStart(std::string& Declaration, std::string_view Record) const override;
    void AppendRecordField(std::string& Declaration, std::string_view Name, const std::string& Type,
                           std::string_view Id) const override;
    void AppendRecordEnd(std::string& Declaration, std::string_view End) const override;
    void AppendRecordRow(std::string& Declaration, uint32_t Depth, const std::string& Text,
                         const std::string& Description, std::string_view Id) const override;
    void AppendValue(std::string& Values, const std::string& Declaration,
                     const std::string& Description) const override;
    void WriteCredit(TTextFile& F) const override;
    std::string UnitName(const std::string& FileBaseName) const override;
    /// None: the one topic file is named by no link.
    std::string UnitFile(std::string_view UnitName) const override;
    /// The unit's own: units of one name share the one topic file, the later in place of
    /// the earlier.
    std::string DistinctUnitName(const THelpUnit& Unit, const TSortedNameList<THelpUnit>& Units) const override;
    /// The topic file ("Header", the contents topic, every registered unit's topics and
    /// the closing brace), then the project file (from "HPJ"). Each file replaces the
    /// earlier one only when complete.
    void Build(const TBuildConfig& Config, const std::string& OutputName) const override;

private:
    std::string FCredit;
};
