#include "support/CodeBase.h"

#include <cstdio>

namespace testsupport {

std::string Num(int N, int Width)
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
    // Each unit looks in the unit before it, then in the first: a name that several units
    // declare resolves to the nearest.
    if (Index == 1)
        W("uses Gen000;");
    else if (Index > 1)
        W("uses Gen" + Num(Index - 1) + ", Gen000;");
    W("const");
    for (int C = 0; C < 4; ++C) {
        W("  { Limit " + std::to_string(C) + " of " + Name + ".<BR>Used by <IDENT>T" + Name + "Item" +
          std::to_string(C % 3) + " and Common. }");
        W("  " + Name + "Limit" + std::to_string(C) + " = " + std::to_string(Random.Below(1000)) + ";");
    }
    // The same names in every unit and in several kinds: the unit's own must win, and
    // within a unit constants before variables, routines and types.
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
        W("  { Item class " + std::to_string(K) + "; derives from " + Base + ".<P>See Common, Value and " + Name +
          "Limit" + std::to_string(K) + ". }");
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

} // namespace testsupport
