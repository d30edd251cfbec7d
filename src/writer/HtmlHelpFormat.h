#pragma once

#include "writer/HelpFormat.h"
#include "writer/TopicWalk.h"

/// HTML Help: HTML text, a file per unit, the contents page, the stylesheet and the
/// project, contents and index files.
class THtmlHelpFormat : public THelpFormat {
public:
    THtmlHelpFormat();

    /// HTML escapes "&", "<", ">" and the double quote.
    void AppendEscaped(std::string& Result, const char* Text, size_t Length) const override;
    bool EscapeName(std::string_view Name, std::string& Escaped) const override;
    /// The link names the unit's file as well: every unit has its own.
    const TLineList& FillLink(TBuildContext& Build, std::string_view Name, const std::string& Id,
                              std::string_view UnitName) const override;
    /// HTML reads a line end as a blank, so the last line runs on into the text that
    /// follows ("a link." rather than "a link .").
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
    /// File names and element ids are built from it, so every character other than a
    /// letter, digit, "_" or "." becomes "_", and a unit named index takes the name
    /// index_, so that its file is not the contents page.
    std::string UnitName(const std::string& FileBaseName) const override;
    /// The name and ".html".
    std::string UnitFile(std::string_view UnitName) const override;
    /// The page of a type of the unit UnitName: "UNIT-TYPE.html" with the type's jump name
    /// ("Shapes-TShape.html", "Gen-TPair.2.html"). No unit name can make it, since a
    /// unit's name holds "-" only before the number that tells it from a namesake.
    static std::string TypeFile(std::string_view UnitName, std::string_view TypeJumpName);
    /// The file that holds Topic: the contents page, a type's page for a type, its list
    /// topics and its members, else its unit's file.
    static std::string TopicFile(const TTopic& Topic);
    /// A file is named after its unit, and these names tell fewer files apart (a_b.pas and
    /// a-b.pas are both a_b, index.pas and index_.pas both index_): a unit whose name a
    /// unit of another file took has the name followed by "-2", "-3", ..., the first free
    /// or the one its own file took. So the first unit keeps its name, and the same units
    /// give the same names in any run.
    std::string DistinctUnitName(const THelpUnit& Unit, const TSortedNameList<THelpUnit>& Units) const override;
    /// In the folder of OutputName, whose base name is NAME: the contents page index.html
    /// ("Header", "Contents", "Footer"), the stylesheet NAME.css ("StyleSheet"), a file per
    /// registered unit, UNIT.html, holding "Header", the unit's topics but its types' and
    /// "Footer", then per unit a page per visible type (TypeFile: "Header", the type's
    /// summary and topics, "Footer"), then
    /// NAME.hhc ("HHC"), NAME.hhk ("HHK") and, once everything else is written, the
    /// project file NAME.hhp ("HHP"). Each file goes through a temporary file of its own
    /// and replaces the earlier one only when complete.
    void Build(const TBuildConfig& Config, const std::string& OutputName) const override;

private:
    std::string FCredit;
};
