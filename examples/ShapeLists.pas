{$MODE OBJFPC}{$H+}
unit ShapeLists;

{ Lists of shapes, vectors to move them by, and the ways a shape may be filled. }

interface

uses
  Geometry, Shapes;

type
  { How the inside of a shape is painted. }
  TFillStyle = (
    { The inside is left as it is. }
    fsNone,
    { One colour all over. }
    fsSolid,
    { Crossed lines; see HatchSpacing. }
    fsHatched);

  { How far to move a shape, along both axes. }
  TVector = record
    { Horizontal part. }
    DX: Double;
    { Vertical part. }
    DY: Double;
  end;

  { Compares two shapes for sorting, with the C calling convention. }
  TShapeOrder = function(A, B: TShape): Integer; cdecl;

  { Called for each shape of a list; Stop ends the walk. }
  TShapeVisitor = procedure(Shape: TShape; var Stop: Boolean) of object;

  { A list of shapes of the class T, which owns them.<P>Specialize it for a class of shapes,
    as TCircleList does. }
  generic TShapeList<T: TShape> = class(TObject)
  private
    FItems: array of T;
    FCount: Integer;
    FFill: TFillStyle;
    function GetItem(Index: Integer): T;
    procedure SetItem(Index: Integer; Value: T);
    function GetScale(Axis: Integer): Double;
    procedure SetScale(Axis: Integer; Value: Double);
  public
    { Frees the list and every shape in it. }
    destructor Destroy; override;
    { Adds Shape at the end and returns its index. }
    function Add(Shape: T): Integer; virtual;
    { Removes every shape; Clear is kept for older code. }
    procedure Clear; virtual; deprecated 'Use Reset';
    { Removes every shape. }
    procedure Reset; virtual;
    { Calls Visitor for each shape, in order, until it sets Stop. }
    procedure Walk(Visitor: TShapeVisitor);
    { A list of one shape. }
    class function Single(Shape: T): TShapeList; static;
    { The shape at Index, counted from 0. }
    property Items[Index: Integer]: T read GetItem write SetItem; default;
    { How many shapes the list holds. }
    property Count: Integer read FCount;
    { How the shapes of the list are filled when drawn. }
    property Fill: TFillStyle read FFill write FFill default fsNone;
    { The horizontal scale at which the shapes are drawn. }
    property ScaleX: Double index 0 read GetScale write SetScale stored False;
  end;

  { A list of circles. }
  TCircleList = specialize TShapeList<TCircle>;

const
  { The vector that moves nothing. }
  NoMove: TVector = (DX: 0; DY: 0);
  { Device units between the lines of fsHatched. }
  HatchSpacing: Integer = 8;

{ The sum of the vectors A and B. }
operator + (const A, B: TVector) R: TVector;

{ The vector A stretched by Factor. }
operator * (const A: TVector; Factor: Double) R: TVector;

{ Whether A and B are the same vector. }
operator = (const A, B: TVector) R: Boolean;

{ The larger of A and B, for any type that compares with >>. }
generic function Larger<T>(const A, B: T): T;

{ Moves every shape of List by the vector By. }
procedure MoveAll(List: TCircleList; const By: TVector); inline;

implementation

function TShapeList.GetItem(Index: Integer): T;
begin
  Result := FItems[Index];
end;

procedure TShapeList.SetItem(Index: Integer; Value: T);
begin
  FItems[Index] := Value;
end;

function TShapeList.GetScale(Axis: Integer): Double;
begin
  Result := 1 + Axis;
end;

procedure TShapeList.SetScale(Axis: Integer; Value: Double);
begin
end;

destructor TShapeList.Destroy;
begin
  Reset;
  inherited Destroy;
end;

function TShapeList.Add(Shape: T): Integer;
begin
  if FCount = Length(FItems) then
    SetLength(FItems, 2 * FCount + 4);
  FItems[FCount] := Shape;
  Result := FCount;
  Inc(FCount);
end;

procedure TShapeList.Clear;
begin
  Reset;
end;

procedure TShapeList.Reset;
var
  I: Integer;
begin
  for I := 0 to FCount - 1 do
    FItems[I].Free;
  FCount := 0;
end;

procedure TShapeList.Walk(Visitor: TShapeVisitor);
var
  I: Integer;
  Stop: Boolean;
begin
  Stop := False;
  I := 0;
  while (I < FCount) and not Stop do
  begin
    Visitor(FItems[I], Stop);
    Inc(I);
  end;
end;

class function TShapeList.Single(Shape: T): TShapeList;
begin
  Result := TShapeList.Create;
  Result.Add(Shape);
end;

operator + (const A, B: TVector) R: TVector;
begin
  R.DX := A.DX + B.DX;
  R.DY := A.DY + B.DY;
end;

operator * (const A: TVector; Factor: Double) R: TVector;
begin
  R.DX := A.DX * Factor;
  R.DY := A.DY * Factor;
end;

operator = (const A, B: TVector) R: Boolean;
begin
  R := (A.DX = B.DX) and (A.DY = B.DY);
end;

generic function Larger<T>(const A, B: T): T;
begin
  if A > B then
    Result := A
  else
    Result := B;
end;

procedure MoveAll(List: TCircleList; const By: TVector);
var
  I: Integer;
begin
  for I := 0 to List.Count - 1 do
    List[I].MoveBy(Round(By.DX), Round(By.DY));
end;

end.
