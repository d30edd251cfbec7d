{$MODE OBJFPC}{$H+}
unit Geometry;

{ Points, sizes and the base shape class of the example library. }

interface

uses
  Classes;

const
  { Largest coordinate that a shape may take. }
  MaxCoordinate = 32767;
  { Smallest coordinate that a shape may take; the negative of MaxCoordinate. }
  MinCoordinate = -MaxCoordinate;
  {$I geodefs.inc}

type
  { A coordinate in device units. }
  TCoordinate = Integer;

  { Kinds of line a shape is drawn with. }
  TLineStyle = (lsSolid, lsDashed,
    lsDotted);

  { A point on the drawing surface.<BR>Both coordinates lie between MinCoordinate and MaxCoordinate. }
  TPoint = record
    { Horizontal position. }
    X: TCoordinate;
    { Vertical position. }
    Y: TCoordinate;
  end;

  { Called when a shape has changed; Sender is the shape. }
  TShapeEvent = procedure(Sender: TObject) of object;

  { Compares two shapes for sorting; returns a negative number, zero or a positive number. }
  TShapeCompare = function(A, B: Pointer): Integer;

  TShape = class;

  { Class of a shape, for factories. }
  TShapeClass = class of TShape;

  { The base of every shape.<P>Descendants override <IDENT>Draw and Area. }
  TShape = class(TPersistent)
  private
    FOrigin: TPoint;
    FStyle: TLineStyle;
    FOnChange: TShapeEvent;
    procedure SetStyle(Value: TLineStyle);
  protected
    { Tells the owner of the shape that it has changed. }
    procedure Changed; virtual;
  public
    { Creates a shape at the origin of the surface. }
    constructor Create; virtual;
    { Draws the shape.<BR>The base class draws nothing. }
    procedure Draw; virtual; abstract;
    {!#S ! The surface the shape covers, in square device units. }
    function Area: Double; virtual;
    { Moves the shape by DX and DY. Returns nil when the shape is fixed. }
    function MoveBy(DX, DY: TCoordinate): TShape;
    { Where the shape is anchored. }
    property Origin: TPoint read FOrigin write FOrigin;
    {!#S ! How the outline is drawn. }
    property Style: TLineStyle read FStyle write SetStyle default lsSolid;
  published
    { Occurs after any property of the shape has changed. }
    property OnChange: TShapeEvent read FOnChange write FOnChange;
  end;

var
  { The shape that was created last, or nil. }
  LastShape: TShape;

{ Returns the distance between the points A and B. }
function Distance(const A, B: TPoint): Double;

{ Makes a TPoint from two coordinates. }
function MakePoint(X, Y: TCoordinate): TPoint;

{!#NV}
procedure ResetCounters;

implementation

{ Returns the distance between the points A and B, rounded to whole device units. }
function Distance(const A, B: TPoint): Double;
begin
  Result := Round(Sqrt(Sqr(A.X - B.X) + Sqr(A.Y - B.Y)));
end;

function MakePoint(X, Y: TCoordinate): TPoint;
begin
  Result.X := X;
  Result.Y := Y;
end;

procedure ResetCounters;
begin
  LastShape := nil;
end;

constructor TShape.Create;
begin
  inherited Create;
  LastShape := Self;
end;

procedure TShape.Changed;
begin
  if Assigned(FOnChange) then
    FOnChange(Self);
end;

procedure TShape.SetStyle(Value: TLineStyle);
begin
  FStyle := Value;
  Changed;
end;

{ The surface the shape covers; the base class covers none. }
function TShape.Area: Double;
begin
  Result := 0;
end;

function TShape.MoveBy(DX, DY: TCoordinate): TShape;
begin
  Inc(FOrigin.X, DX);
  Inc(FOrigin.Y, DY);
  Result := Self;
end;

end.
