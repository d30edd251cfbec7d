// Where each declaration is written: the line of its name and its file (the unit file, or an
// include file as its directive names it), in both readings.

#include "console/Holders.h"
#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "reader/SourceLines.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace testsupport;

namespace {

std::string PlaceOf(const THelpUnit& Unit, const THelpItem& Item)
{
    if (Item.SourceLine() == 0)
        return "?";
    const std::string File =
        Item.SourceFile() < Unit.FSourceFiles.size() ? Unit.FSourceFiles[Item.SourceFile()] : "<no file>";
    return File + ":" + std::to_string(Item.SourceLine());
}

/// "kind name file:line" for the unit and each of its declarations and members, sorted.
std::string Places(THelpUnit& Unit)
{
    std::vector<std::string> Lines{"unit " + PlaceOf(Unit, Unit)};
    for (int I = 0; I < Unit.ConstCount(); ++I)
        Lines.push_back("const " + Unit.GetConst(I)->FConstName.str() + " " + PlaceOf(Unit, *Unit.GetConst(I)));
    for (int I = 0; I < Unit.VarCount(); ++I)
        Lines.push_back("var " + Unit.GetVar(I)->FVarName.str() + " " + PlaceOf(Unit, *Unit.GetVar(I)));
    for (int I = 0; I < Unit.MethodCount(); ++I)
        Lines.push_back("routine " + Unit.GetMethod(I)->FMethodName.str() + " " + PlaceOf(Unit, *Unit.GetMethod(I)));
    for (int I = 0; I < Unit.TypeCount(); ++I) {
        THelpType& Type = *Unit.GetType(I);
        Lines.push_back("type " + Type.FTypeName.str() + " " + PlaceOf(Unit, Type));
        for (int M = 0; M < Type.MethodCount(); ++M)
            Lines.push_back("method " + Type.FTypeName.str() + "." + Type.GetMethod(M)->FMethodName.str() + " " +
                            PlaceOf(Unit, *Type.GetMethod(M)));
        for (int P = 0; P < Type.PropertyCount(); ++P)
            Lines.push_back("member " + Type.FTypeName.str() + "." + Type.GetProperty(P)->FPropertyName.str() + " " +
                            PlaceOf(Unit, *Type.GetProperty(P)));
    }
    std::sort(Lines.begin(), Lines.end());
    std::string Text;
    for (const std::string& Line : Lines)
        Text += Line + "\n";
    return Text;
}

struct TPlaceCase {
    const char* Name;
    /// Files beside the unit, by name.
    std::vector<std::pair<const char*, const char*>> Files;
    const char* Source;
    /// Null for a case of the extended reading only. The specified reading leaves the unit
    /// clause unread, so the unit file keeps the name the run gives it.
    const char* Specified;
    const char* Extended;
};

const TPlaceCase PlaceCases[] = {
    {"EachKindAtItsNameAcrossLines",
     {},
     "unit Shapes;\ninterface\nconst\n  Max =\n    10;\ntype\n  TShape =\n    class\n  public\n"
     "    procedure\n      Draw;\n    property\n      Size: Integer read FSize;\n    FSize: Integer;\n  end;\n"
     "var\n  Count: Integer;\nfunction\n  Area: Integer;\nimplementation\nend.\n",
     "const Max SHAPES.PAS:4\nmember TShape.FSize SHAPES.PAS:14\nmember TShape.Size SHAPES.PAS:13\n"
     "method TShape.Draw SHAPES.PAS:11\nroutine Area SHAPES.PAS:19\ntype TShape SHAPES.PAS:7\n"
     "unit SHAPES.PAS:1\nvar Count SHAPES.PAS:17\n",
     "const Max Shapes.pas:4\nmember TShape.FSize Shapes.pas:14\nmember TShape.Size Shapes.pas:13\n"
     "method TShape.Draw Shapes.pas:11\nroutine Area Shapes.pas:19\ntype TShape Shapes.pas:7\n"
     "unit Shapes.pas:1\nvar Count Shapes.pas:17\n"},
    // The names of one list each on their own line; a record's fields; a type's full
    // declaration after its forward one.
    {"ListsRecordsAndForwardDeclarations",
     {},
     "unit Shapes;\ninterface\ntype\n  TLater = class;\n  TPoint = record\n    X,\n    Y: Integer;\n  end;\n"
     "  TLater = class\n  end;\nvar\n  A,\n  B: Integer;\nimplementation\nend.\n",
     "member TPoint.X SHAPES.PAS:6\ntype TLater SHAPES.PAS:9\ntype TPoint SHAPES.PAS:5\nunit SHAPES.PAS:1\n"
     "var A SHAPES.PAS:12\n",
     "member TPoint.X Shapes.pas:6\nmember TPoint.Y Shapes.pas:7\ntype TLater Shapes.pas:9\n"
     "type TPoint Shapes.pas:5\nunit Shapes.pas:1\nvar A Shapes.pas:12\nvar B Shapes.pas:13\n"},
    // An include file's declarations are on its own lines; the unit's lines go on after it
    // as if it were not there; a file read twice is one file.
    {"IncludeFilesCountTheirOwnLines",
     {{"inc/defs.inc", "\n  Inner = 1;\n"}, {"more.inc", "  More = 2;\n"}},
     "unit Shapes;\ninterface\nconst\n  {$I inc/defs.inc}\n  Outer = 3;\n  {$I more.inc}\n"
     "  {$I inc/defs.inc}\n  Last = 4;\nimplementation\nend.\n",
     "const Inner inc\\defs.inc:2\nconst Last SHAPES.PAS:8\nconst More more.inc:1\nconst Outer SHAPES.PAS:5\n"
     "unit SHAPES.PAS:1\n",
     "const Inner inc\\defs.inc:2\nconst Last Shapes.pas:8\nconst More more.inc:1\nconst Outer Shapes.pas:5\n"
     "unit Shapes.pas:1\n"},
    // CR LF and a CR alone each end a line, as an editor shows them.
    {"EveryKindOfLineEnd",
     {},
     "unit Shapes;\r\ninterface\rconst\r\n  A = 1;\r  B = 2;\nimplementation\nend.\n",
     "const A SHAPES.PAS:4\nconst B SHAPES.PAS:5\nunit SHAPES.PAS:1\n",
     "const A Shapes.pas:4\nconst B Shapes.pas:5\nunit Shapes.pas:1\n"},
    // Generic types, nested types, operators and a type body's constants, which only the
    // extended reading knows.
    {"ExtendedDeclarations",
     {},
     "unit Shapes;\ninterface\ntype\n  TBox<T> = class\n  public\n    type\n      TInner =\n        Integer;\n"
     "    const\n      Limit = 5;\n    class operator\n      Add(A, B: TBox<T>): TBox<T>;\n  end;\n"
     "operator +(A, B: Integer): Integer;\nimplementation\nend.\n",
     nullptr,
     "member TBox.Limit Shapes.pas:10\nmethod TBox.Add Shapes.pas:12\nroutine operator + Shapes.pas:14\n"
     "type TBox Shapes.pas:4\ntype TBox.TInner Shapes.pas:7\nunit Shapes.pas:1\n"},
};

class SourcePlace : public testing::TestWithParam<TPlaceCase> {};

TEST_P(SourcePlace, EachDeclarationIsPlacedAtItsName)
{
    for (const bool Extended : {false, true}) {
        if (!Extended && !GetParam().Specified)
            continue;
        SCOPED_TRACE(Extended ? "extended" : "specified");
        TempDir Dir;
        const ScopedChdir Chdir(Dir.Path());
        TRecordingProject Project;
        SetDefaultOptions(Project);
        Project.FOptions.Extended = Extended;
        for (const auto& File : GetParam().Files)
            Dir.Write(File.first, File.second);
        Dir.Write("SHAPES.PAS", GetParam().Source);
        THelpUnit* Unit = Project.AddUnit("SHAPES.PAS");
        ASSERT_NE(nullptr, Unit);
        EXPECT_EQ(Extended ? GetParam().Extended : GetParam().Specified, Places(*Unit));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SourcePlace, testing::ValuesIn(PlaceCases),
                         [](const testing::TestParamInfo<TPlaceCase>& Info) { return std::string(Info.param.Name); });

// An include file found beside the include file that names it is shown below the unit's
// folder; the unit file keeps the name the run gives it where its clause names another unit.
TEST(SourcePlaceFiles, NestedIncludeAndAnotherUnitName)
{
    TempDir Dir;
    const ScopedChdir Chdir(Dir.Path());
    TRecordingProject Project;
    SetDefaultOptions(Project);
    Project.FOptions.Extended = true;
    Dir.Write("inc/outer.inc", "  {$I inner.inc}\n");
    Dir.Write("inc/inner.inc", "\n\n  Deep = 1;\n");
    Dir.Write("FILE.PAS", "unit Other;\ninterface\nconst\n  {$I inc/outer.inc}\nimplementation\nend.\n");
    THelpUnit* Unit = Project.AddUnit("FILE.PAS");
    ASSERT_NE(nullptr, Unit);
    EXPECT_EQ("const Deep inc\\inner.inc:3\nunit FILE.PAS:1\n", Places(*Unit));
}

// The count goes back as well as on: the names of a list are placed after it was read.
TEST(SourceLines, CountsOnAndBackAndStopsAtTheText)
{
    const std::string Text = "a\nb\r\nc\rd\n";
    TSourceLines Lines(Text.c_str(), Text.size(), 3);
    const std::vector<std::pair<int32_t, uint32_t>> Asked = {{7, 4}, {0, 1}, {2, 2}, {5, 3}, {2, 2}, {6, 3}, {-1, 1}};
    for (const auto& [Offset, Line] : Asked)
        EXPECT_EQ(Line, Lines.LineOf(Offset)) << "offset " << Offset;
    // Past the text (a macro's text): the line counted last.
    EXPECT_EQ(1u, Lines.LineOf(100));
    EXPECT_EQ(3u, Lines.File());
}

// A place beyond what an item holds is no place, never another one.
TEST(SourcePlaceItem, OutOfRangeIsUnknown)
{
    TRecordingProject Project;
    THelpUnit* Unit = AddEmptyUnit(Project, "U");
    THelpConst* Const = AddBareConst(Unit, "A");
    Const->SetSource(2, 12);
    EXPECT_EQ(2u, Const->SourceFile());
    EXPECT_EQ(12u, Const->SourceLine());
    Const->SetSource(0, THelpItem::MaxSourceLine + 1);
    EXPECT_EQ(0u, Const->SourceLine());
    Const->SetSource(THelpItem::MaxSourceFile + 1, 5);
    EXPECT_EQ(0u, Const->SourceLine());
    Const->SetSource(THelpItem::MaxSourceFile, THelpItem::MaxSourceLine);
    EXPECT_EQ(THelpItem::MaxSourceFile, Const->SourceFile());
    EXPECT_EQ(THelpItem::MaxSourceLine, Const->SourceLine());
}

} // namespace
