{$MODE OBJFPC}{$H+}
{$MODESWITCH ADVANCEDRECORDS}
{$MODESWITCH TYPEHELPERS}
{$INTERFACES CORBA}
{$IF FPC_FULLVERSION >= 30300}
  {$MODESWITCH PREFIXEDATTRIBUTES}
{$ENDIF}
unit Vectors;

{ Vectors in the plane and paths made of them: the Pascal of today, read the extended way. }

interface

uses
  Geometry;

type
  { A vector in the plane, with the arithmetic of vectors. }
  TVector = record
  public type
    { The two axes of the plane. }
    TAxis = (axHorizontal, axVertical);
  public const
    { How many coordinates a vector has. }
    Dimensions = 2;
  strict private
    FTag: Integer;
  public
    { Horizontal coordinate. }
    X: Double;
    { Vertical coordinate. }
    Y: Double;
    { Makes a vector from its two parts. }
    constructor Create(AX, AY: Double);
    { The sum of A and B. }
    class operator +(const A, B: TVector): TVector;
    { The difference of A and B. }
    class operator -(const A, B: TVector): TVector;
    { A stretched by the factor F. }
    class operator *(const A: TVector; F: Double): TVector;
    { The dot product of A and B. }
    class operator *(const A, B: TVector): Double;
    { The vector that a TPoint reaches from the origin. }
    class operator :=(const P: TPoint): TVector;
    { The vector of length zero. }
    class function Zero: TVector; static;
    { The part along the given axis. }
    function Part(Axis: TAxis): Double;
    { A number the caller may keep with the vector. }
    property Tag: Integer read FTag write FTag;
  end;

  { A vector that can be read as its parts or as an array. }
  TVectorParts = record
    case Boolean of
      { By name. }
      True: (X, Y: Double);
      { By index: 0 is X, 1 is Y. }
      False: (Items: array[0..1] of Double);
  end;

  { Lengths and directions for every TVector. }
  TVectorHelper = record helper for TVector
    { The length of the vector. }
    function Length: Double;
    { The vector of length one in the same direction. }
    function Normalized: TVector;
  end;

  { Angles written as numbers. }
  TAngleHelper = type helper for Double
    { The angle in degrees, for an angle in radians. }
    function ToDegrees: Double;
  end;

  {$IF FPC_FULLVERSION >= 30300}
  { Names the unit that coordinates are measured in. }
  UnitsAttribute = class(TCustomAttribute)
  public
    constructor Create(const AName: string);
  end;
  {$ENDIF}

  { An outline that may lead back to where it began. }
  IClosable = interface
    { Whether the outline ends where it began. }
    function IsClosed: Boolean;
  end;

  { A path through the plane: the vectors from its start to each of its points. }
  {$IF FPC_FULLVERSION >= 30300}[Units('px')]{$ENDIF}
  TPath = class
  public type
    { The points of a path. }
    TPoints = array of TVector;
    { Goes through the points of a path, for for-in loops. }
    TEnumerator = class
    strict private
      FPath: TPath;
      FIndex: Integer;
      function GetCurrent: TVector;
    public
      constructor Create(APath: TPath);
      { Moves to the next point; False after the last. }
      function MoveNext: Boolean;
      { The point reached. }
      property Current: TVector read GetCurrent;
    end;
  public const
    { The most points a path may hold. }
    MaxPoints = 1000;
  strict private
    FPoints: TPoints;
    class var FCreated: Integer;
  strict protected
    { Makes room for Count more points. }
    procedure Grow(Count: Integer);
  public
    { Counts the paths made so far. }
    class constructor Create;
    { Adds the point P at the end. }
    procedure Add(const P: TVector);
    { The length of the path along its points. }
    function Length: Double; virtual;
    { The enumerator of a for-in loop over the points. }
    function GetEnumerator: TEnumerator;
    { How many paths have been made. }
    class property Created: Integer read FCreated;
  published
    { The points of the path. }
    {$IF FPC_FULLVERSION >= 30300}[Units('px')]{$ENDIF}
    property Points: TPoints read FPoints;
  end;

  { A path that returns to its start: its length takes in the way back. }
  TClosedPath = class sealed(TPath, IClosable)
  public
    { The length along the points and back to the first. }
    function Length: Double; override;
    { Always True: the way back is part of the path. }
    function IsClosed: Boolean;
  end;

implementation

{$IF FPC_FULLVERSION >= 30300}
constructor UnitsAttribute.Create(const AName: string);
begin
end;
{$ENDIF}

constructor TVector.Create(AX, AY: Double);
begin
  X := AX;
  Y := AY;
  FTag := 0;
end;

class operator TVector.+(const A, B: TVector): TVector;
begin
  Result := TVector.Create(A.X + B.X, A.Y + B.Y);
end;

class operator TVector.-(const A, B: TVector): TVector;
begin
  Result := TVector.Create(A.X - B.X, A.Y - B.Y);
end;

class operator TVector.*(const A: TVector; F: Double): TVector;
begin
  Result := TVector.Create(A.X * F, A.Y * F);
end;

class operator TVector.*(const A, B: TVector): Double;
begin
  Result := A.X * B.X + A.Y * B.Y;
end;

class operator TVector.:=(const P: TPoint): TVector;
begin
  Result := TVector.Create(P.X, P.Y);
end;

class function TVector.Zero: TVector;
begin
  Result := TVector.Create(0, 0);
end;

function TVector.Part(Axis: TAxis): Double;
begin
  if Axis = axHorizontal then
    Result := X
  else
    Result := Y;
end;

function TVectorHelper.Length: Double;
begin
  Result := Sqrt(Self * Self);
end;

function TVectorHelper.Normalized: TVector;
begin
  Result := Self * (1 / Length);
end;

function TAngleHelper.ToDegrees: Double;
begin
  Result := Self * 180 / Pi;
end;

constructor TPath.TEnumerator.Create(APath: TPath);
begin
  inherited Create;
  FPath := APath;
  FIndex := -1;
end;

function TPath.TEnumerator.MoveNext: Boolean;
begin
  Inc(FIndex);
  Result := FIndex < System.Length(FPath.Points);
end;

function TPath.TEnumerator.GetCurrent: TVector;
begin
  Result := FPath.Points[FIndex];
end;

class constructor TPath.Create;
begin
  FCreated := 0;
end;

procedure TPath.Grow(Count: Integer);
begin
  SetLength(FPoints, System.Length(FPoints) + Count);
end;

procedure TPath.Add(const P: TVector);
begin
  Grow(1);
  FPoints[High(FPoints)] := P;
end;

function TPath.Length: Double;
var
  I: Integer;
begin
  Result := 0;
  for I := 1 to High(FPoints) do
    Result := Result + (FPoints[I] - FPoints[I - 1]).Length;
end;

function TPath.GetEnumerator: TEnumerator;
begin
  Result := TEnumerator.Create(Self);
end;

function TClosedPath.Length: Double;
begin
  Result := inherited Length;
  if System.Length(Points) > 1 then
    Result := Result + (Points[0] - Points[High(Points)]).Length;
end;

function TClosedPath.IsClosed: Boolean;
begin
  Result := True;
end;

end.
