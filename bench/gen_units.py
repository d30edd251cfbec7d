#!/usr/bin/env python3
"""Writes N realistic Object Pascal units for benchmarks and output comparisons.

Each unit has constants, variables, records, procedural types, classes that derive from
classes of earlier units, properties, events, fields, methods, free routines, comments
with directive words and tags, and an implementation part with code. The output depends
only on the arguments, so two runs write the same bytes.
"""
import os
import random
import sys


def unit_text(index, count, rng):
    name = "Gen%04d" % index
    uses = ["Gen%04d" % j for j in sorted({rng.randrange(index) for _ in range(min(index, 3))})]
    out = []
    w = out.append
    w("unit %s;" % name)
    w("")
    w("{ Generated unit number %d of %d. }" % (index, count))
    w("")
    w("interface")
    w("")
    if uses:
        w("uses")
        w("  " + ", ".join(uses) + ";")
        w("")
    w("const")
    for c in range(8):
        w("  { Limit number %d of %s.<BR>Used by T%sItem%d. }" % (c, name, name, c % 4))
        w("  %sLimit%d = %d;" % (name, c, rng.randrange(1000)))
    w("  %sOrigin: TPoint%s = (X: 0; Y: 0);" % (name, name))
    w("")
    w("type")
    w("  { A point of %s. }" % name)
    w("  TPoint%s = record" % name)
    w("    { Horizontal. }")
    w("    X: Integer;")
    w("    { Vertical. }")
    w("    Y: Integer;")
    w("  end;")
    w("")
    w("  { Notifies about a change in <IDENT>T%sItem0. }" % name)
    w("  T%sEvent = procedure(Sender: TObject; Index: Integer) of object;" % name)
    w("  T%sCompare = function(A, B: Pointer): Integer;" % name)
    w("  T%sKind = (%s);" % (name, ", ".join("gk%s%d" % (name, k) for k in range(6))))
    w("")
    for k in range(4):
        cls = "T%sItem%d" % (name, k)
        if uses and k == 0:
            base = "T%sItem%d" % (rng.choice(uses), rng.randrange(4))
        elif k > 0:
            base = "T%sItem%d" % (name, k - 1)
        else:
            base = "TObject"
        w("  { Item class %d of %s; derives from %s.<P>See also %sLimit%d. }" % (k, name, base, name, k))
        w("  %s = class(%s)" % (cls, base))
        w("  private")
        w("    FCount: Integer;")
        w("    FName: string;")
        w("    FOnChange: T%sEvent;" % name)
        w("    function GetItem(Index: Integer): TPoint%s;" % name)
        w("  protected")
        w("    { Tells listeners that %s changed. }" % cls)
        w("    procedure Changed; virtual;")
        w("  public")
        w("    { Creates the item with AOwner. }")
        w("    constructor Create(AOwner: TObject); virtual;")
        w("    { Frees the item. }")
        w("    destructor Destroy; override;")
        for m in range(5):
            w("    { !#S ! Operation %d of %s: returns nil when empty.<BR>Takes <NOIDENT>Value as given. }" % (m, cls))
            w("    function Operation%d_%d(const Value: string; var Count: Integer): Boolean; virtual;" % (k, m))
        w("    { The number of entries. }")
        w("    property Count: Integer read FCount write FCount default 0;")
        w("    { Entries by position. }")
        w("    property Items[Index: Integer]: TPoint%s read GetItem; default;" % name)
        w("  published")
        w("    { The item's name, as shown to the user. }")
        w("    property Name: string read FName write FName;")
        w("    { Occurs when the item changed. }")
        w("    property OnChange: T%sEvent read FOnChange write FOnChange;" % name)
        w("  end;")
        w("")
    w("var")
    w("  { The default item of %s. }" % name)
    w("  Default%s: T%sItem0;" % (name, name))
    w("  Counter%s: array[0..15] of Integer;" % name)
    w("")
    for r in range(4):
        w("{ Routine %d of %s; compares with %sLimit%d. }" % (r, name, name, r))
        w("function %sRoutine%d(A, B: Integer; const S: string): Integer;" % (name, r))
    w("")
    w("implementation")
    w("")
    for r in range(4):
        w("{ Routine %d of %s, as implemented. }" % (r, name))
        w("function %sRoutine%d(A, B: Integer; const S: string): Integer;" % (name, r))
        w("var")
        w("  I: Integer;")
        w("begin")
        w("  Result := 0;")
        w("  for I := A to B do")
        w("    if Length(S) > I then")
        w("      Inc(Result, Ord(S[I]) * %d);" % r)
        w("end;")
        w("")
    for k in range(4):
        cls = "T%sItem%d" % (name, k)
        w("constructor %s.Create(AOwner: TObject);" % cls)
        w("begin")
        w("  inherited Create;")
        w("  FName := '%s';" % cls)
        w("end;")
        w("")
        w("destructor %s.Destroy;" % cls)
        w("begin")
        w("  FOnChange := nil;")
        w("  inherited Destroy;")
        w("end;")
        w("")
        w("function %s.GetItem(Index: Integer): TPoint%s;" % (cls, name))
        w("begin")
        w("  Result.X := Index;")
        w("  Result.Y := -Index;")
        w("end;")
        w("")
        w("procedure %s.Changed;" % cls)
        w("begin")
        w("  if Assigned(FOnChange) then FOnChange(Self, FCount);")
        w("end;")
        w("")
        for m in range(5):
            w("{ Operation %d of %s, implemented with a loop. }" % (m, cls))
            w("function %s.Operation%d_%d(const Value: string; var Count: Integer): Boolean;" % (cls, k, m))
            w("begin")
            w("  Count := Length(Value) + %d;" % m)
            w("  Result := Count > FCount;")
            w("end;")
            w("")
    w("end.")
    return "\r\n".join(out) + "\r\n"


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: gen_units.py COUNT FOLDER")
    count = int(sys.argv[1])
    folder = sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(20261222)
    for i in range(count):
        with open(os.path.join(folder, "Gen%04d.pas" % i), "w", newline="") as f:
            f.write(unit_text(i, count, rng))


if __name__ == "__main__":
    main()
