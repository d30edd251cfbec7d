#include "support/RtfCheck.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

/// A small deterministic generator (its own, so the output does not depend on the
/// standard library's distributions).
class TRandom {
public:
    explicit TRandom(uint32_t Seed) : FState(Seed) {}
    uint32_t Below(uint32_t N)
    {
        FState = FState * 1664525u + 1013904223u;
        return (FState >> 8) % N;
    }

private:
    uint32_t FState;
};

std::string Num(int N, int Width = 3)
{
    char Buffer[16];
    std::snprintf(Buffer, sizeof Buffer, "%0*d", Width, N);
    return Buffer;
}

/// One unit of a code base whose classes derive from classes of earlier units, whose
/// descriptions name declarations of other units, and whose names clash across units
/// and kinds, so that the project-wide lookup decides many links.
std::string UnitText(int Index, TRandom& Random)
{
    const std::string Name = "Gen" + Num(Index);
    std::string T;
    auto W = [&T](const std::string& Line) { T += Line + "\n"; };
    W("unit " + Name + ";");
    W("{ Generated unit " + std::to_string(Index) + ". }");
    W("interface");
    W("const");
    for (int C = 0; C < 4; ++C) {
        W("  { Limit " + std::to_string(C) + " of " + Name + ".<BR>Used by <IDENT>T" + Name + "Item" +
          std::to_string(C % 3) + " and Common. }");
        W("  " + Name + "Limit" + std::to_string(C) + " = " + std::to_string(Random.Below(1000)) + ";");
    }
    // The same names in every unit and in several kinds: the first unit in registry order
    // must win, and within a unit constants before variables, routines and types.
    if (Index % 2 == 0)
        W("  Common = " + std::to_string(Index) + ";");
    W("  { Shared by name with a type and a routine elsewhere. }");
    W("  SHAREDNAME = 'unit " + Name + "';");
    W("var");
    W("  { The current <IDENT>Common item; see " + Name + "Limit0. }");
    W("  Common: T" + Name + "Item0;");
    W("  { Counts items of kind <IDENT>TGen000Kind. }");
    W("  " + Name + "Count: Integer;");
    // A variable named like a type of the first unit.
    if (Index == 3)
        W("  TGen000Kind: Integer;");
    W("type");
    W("  { Kinds of " + Name + ". }");
    W("  T" + Name + "Kind = (gk" + Name + "A, gk" + Name + "B);");
    W("  { Notifies about <IDENT>T" + Name + "Item1 and SharedName. }");
    W("  T" + Name + "Event = procedure(Sender: TObject; Kind: T" + Name + "Kind) of object;");
    W("  { A point: X and Y. }");
    W("  T" + Name + "Point = record");
    W("    X: Integer;");
    W("    Y: Integer;");
    W("  end;");
    for (int K = 0; K < 3; ++K) {
        const std::string Cls = "T" + Name + "Item" + std::to_string(K);
        std::string Base = "TObject";
        if (K > 0)
            Base = "T" + Name + "Item" + std::to_string(K - 1);
        else if (Index > 0)
            Base = "TGen" + Num(static_cast<int>(Random.Below(static_cast<uint32_t>(Index)))) + "Item" +
                   std::to_string(Random.Below(3));
        W("  { Item class " + std::to_string(K) + "; derives from " + Base + ".<P>See Common, Value and " +
          Name + "Limit" + std::to_string(K) + ". }");
        W("  " + Cls + " = class(" + Base + ")");
        W("  private");
        W("    FValue: Integer;");
        W("    FOnChange: T" + Name + "Event;");
        W("  protected");
        W("    { Recomputes <IDENT>Value from Common. }");
        W("    procedure Update" + std::to_string(K) + "(Kind: T" + Name + "Kind); virtual;");
        W("  public");
        W("    { Makes the item; see <IDENT>Create and <NOIDENT>Value. }");
        W("    constructor Create(AOwner: TObject; const APoint: T" + Name + "Point);");
        W("    { The value, limited by " + Name + "Limit0. }");
        W("    function Value: Integer;");
        W("    { The value as a property. }");
        W("    property Current: Integer read FValue write FValue;");
        W("  published");
        W("    { Fired when Current changes. }");
        W("    property OnChange: T" + Name + "Event read FOnChange write FOnChange;");
        W("  end;");
    }
    W("{ A routine named like the constants of other units. }");
    W("procedure SharedName(Item: T" + Name + "Item2; var Point: T" + Name + "Point);");
    W("{ Finds the <IDENT>Common item of kind Kind.<TAB>Returns nil if none. }");
    W("function Find" + Name + "(Kind: T" + Name + "Kind): T" + Name + "Item0;");
    W("implementation");
    W("procedure SharedName(Item: T" + Name + "Item2; var Point: T" + Name + "Point);");
    W("begin");
    W("  Point.X := Item.Value;");
    W("end;");
    W("end.");
    return T;
}

size_t Count(const std::string& Text, const std::string& Part)
{
    size_t N = 0;
    for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1))
        ++N;
    return N;
}

/// Builds the code base in Dir with the shipped templates and returns the RTF and HPJ
/// bytes; Folder is where the output goes.
std::string BuildCodeBase(const TempDir& Dir, int Units, bool UseNameIndex, const std::string& Folder)
{
    TRecordingProject Project;
    Project.ReadConfiguration(std::string(TOLMAR_SOURCE_DIR) + "/config/tolmar");
    Project.FUseNameIndex = UseNameIndex;
    // Added last first: the registry orders the units by name, not by arrival.
    for (int I = Units - 1; I >= 0; --I)
        EXPECT_NE(nullptr, Project.AddUnit(Dir.Path() + "Gen" + Num(I) + ".pas"));
    Dir.Write(Folder + "/.keep", "");
    Project.Build(Dir.Path() + Folder + "/HELP");
    return Dir.Read(Folder + "/HELP.RTF") + Dir.Read(Folder + "/HELP.HPJ");
}

TEST(OutputIdentity, NameIndexChangesNoByteOfAGeneratedCodeBase)
{
    TempDir Dir;
    TRandom Random(7);
    const int Units = 24;
    for (int I = 0; I < Units; ++I)
        Dir.Write("Gen" + Num(I) + ".pas", UnitText(I, Random));

    const std::string Indexed = BuildCodeBase(Dir, Units, true, "INDEXED");
    const std::string Scanned = BuildCodeBase(Dir, Units, false, "SCANNED");
    ASSERT_GT(Indexed.size(), 100000u);
    // A plain comparison would print megabytes; the first difference says enough.
    size_t First = 0;
    while (First < Indexed.size() && First < Scanned.size() && Indexed[First] == Scanned[First])
        ++First;
    EXPECT_EQ(Indexed.size(), Scanned.size());
    EXPECT_EQ(Indexed.size(), First) << "first difference at byte " << First << ": "
                                     << Indexed.substr(First > 80 ? First - 80 : 0, 200) << "\n----\n"
                                     << Scanned.substr(First > 80 ? First - 80 : 0, 200);
    const TRtfReport Report = CheckRtf(Dir.Read("INDEXED/HELP.RTF"));
    EXPECT_TRUE(Report.Problems.empty()) << Report.Problems.front();

    // The clashing names resolve to the first unit in registry order (Gen000, although it
    // was added last) and within it to the constant before the variable or routine of that
    // name. The losers appear only in their own unit page's list. An ancestor in another
    // unit links to that unit's class.
    EXPECT_GE(Count(Indexed, "{\\uldb Common}{\\v Constant_Gen000_Common}"), 24u);
    EXPECT_EQ(1u, Count(Indexed, "{\\uldb Common}{\\v Variable_Gen000_Common}"));
    EXPECT_EQ(1u, Count(Indexed, "{\\uldb Common}{\\v Constant_Gen002_Common}"));
    EXPECT_GE(Count(Indexed, "{\\uldb SharedName}{\\v Constant_Gen000_SHAREDNAME}"), 24u);
    EXPECT_GE(Count(Indexed, "{\\uldb TGen000Kind}{\\v Type_Gen000_TGen000Kind}"), 24u);
    EXPECT_EQ(1u, Count(Indexed, "{\\uldb TGen000Kind}{\\v Variable_Gen003_TGen000Kind}"));
    EXPECT_NE(std::string::npos, Indexed.find("({\\uldb TGen000Item"));
}

} // namespace
