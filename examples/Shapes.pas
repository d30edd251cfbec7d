{$MODE OBJFPC}{$H+}
unit Shapes;

interface

uses
  Geometry;

type
  { A circle around its origin. }
  TCircle = class(TShape)
  private
    FRadius: TCoordinate;
    FOnResize: TShapeEvent;
  public
    { Creates a circle of the given Radius. }
    constructor Create(ARadius: TCoordinate); reintroduce;
    { Draws the circle. }
    procedure Draw; override;
    { The surface of the circle: Pi times the square of Radius. }
    function Area: Double; override;
    { Distance from the origin to the outline. }
    property Radius: TCoordinate read FRadius write FRadius;
  published
    { Occurs when Radius has changed. }
    property OnResize: TShapeEvent read FOnResize write FOnResize;
  end;

  { A rectangle whose top left corner is its origin. }
  TRectangle = class(TShape)
  public
    { Horizontal extent. }
    Width: TCoordinate;
    { Vertical extent. }
    Height: TCoordinate;
    { Draws the rectangle. }
    procedure Draw; override;
    { Width times Height. }
    function Area: Double; override;
  end;

  { A square: a TRectangle whose sides are equal. }
  TSquare = class(TRectangle)
  public
    {!#CRNOSQUARES ! Makes Width and Height equal to Side. }
    procedure SetSide(Side: TCoordinate);
  end;

const
  { The circle of radius one, for comparisons. }
  UnitRadius: TCoordinate = 1;

{ Creates a shape of the class AClass. }
function CreateShape(AClass: TShapeClass): TShape;

implementation

constructor TCircle.Create(ARadius: TCoordinate);
begin
  inherited Create;
  FRadius := ARadius;
end;

procedure TCircle.Draw;
begin
end;

{ The surface of the circle, Pi times Radius squared. }
function TCircle.Area: Double;
begin
  Result := Pi * Sqr(FRadius);
end;

procedure TRectangle.Draw;
begin
end;

function TRectangle.Area: Double;
begin
  Result := Width * Height;
end;

procedure TSquare.SetSide(Side: TCoordinate);
begin
  Width := Side;
  Height := Side;
end;

function CreateShape(AClass: TShapeClass): TShape;
begin
  Result := AClass.Create;
end;

end.
