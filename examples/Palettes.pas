{$MODE OBJFPC}{$H+}
unit Palettes;

{ Colours by name and the palettes that hold them, documented with @-tags and trailing
  comments. }

interface

type
  { @abstract(A colour as red, green and blue.) Each part runs from 0 to 255. }
  TColor = record
    Red: Byte;   // The red part.
    Green: Byte; // The green part.
    Blue: Byte;  // The blue part.
  end;

  { A numbered list of colours.
    @seealso(Mix) }
  TPalette = class(TObject)
  private
    FColors: array of TColor;
    function GetColor(Index: Integer): TColor;
  public
    { Adds a colour at the end.
      @param(Color the colour to add)
      @returns(the index of the colour, counted from 0) }
    function Add(const Color: TColor): Integer;
    { The colour at @code(Index).
      @raises(ERangeError when Index is not a colour of the palette) }
    property Colors[Index: Integer]: TColor read GetColor; default;
    procedure Clear; deprecated 'Make a new palette'; { Removes every colour. }
  end;

const
  MaxColors = 256; { The most colours a palette holds. }
  MaxColours = MaxColors deprecated 'Use MaxColors'; { The old spelling. }
  // The colour of nothing: black.
  //
  // Shapes that are not filled are drawn in it.
  NoColor: TColor = (Red: 0; Green: 0; Blue: 0);

{ Mixes two colours, part by part.
  @param A the first colour
  @param B the second colour
  @param Weight how much of @code(B) goes in, from 0 to 1
  @returns the mixture }
function Mix(const A, B: TColor; Weight: Double): TColor;

{ Makes a colour from its parts. }
function RGB(Red,    // how much red, from 0 to 255
  Green,             // how much green
  Blue: Byte         { how much blue }
  ): TColor;

implementation

function TPalette.GetColor(Index: Integer): TColor;
begin
  Result := FColors[Index];
end;

function TPalette.Add(const Color: TColor): Integer;
begin
  Result := Length(FColors);
  SetLength(FColors, Result + 1);
  FColors[Result] := Color;
end;

procedure TPalette.Clear;
begin
  FColors := nil;
end;

function Mix(const A, B: TColor; Weight: Double): TColor;
begin
  Result.Red := Round(A.Red + (B.Red - A.Red) * Weight);
  Result.Green := Round(A.Green + (B.Green - A.Green) * Weight);
  Result.Blue := Round(A.Blue + (B.Blue - A.Blue) * Weight);
end;

function RGB(Red, Green, Blue: Byte): TColor;
begin
  Result.Red := Red;
  Result.Green := Green;
  Result.Blue := Blue;
end;

end.
