unit Geo;

{ Points and shapes.<BR>See <IDENT>TShape. }

interface

uses Classes, SysUtils;

const
  { Largest coordinate. }
  MaxSize = 32767;
  {!#CADEBUG ! Only with DEBUG. }
  Names: array[0..1] of string = ('a''b', #13#10);
  Mask = $FF00 or (1 shl 4);
  Pi2 = 6.2831E+0;
  {$I INC.INC}

type
  TCoord = Integer;
  TStyle = (lsSolid, lsDashed, lsDotted);
  TSet = set of TStyle;
  TPoint = record
    X, Y: TCoord;
    case Integer of
      0: (A: Byte);
      1: (B: Word);
  end;
  TEvent = procedure(Sender: TObject) of object;
  TShape = class;
  TShapeClass = class of TShape;
  { The base shape. }
  TShape = class(TPersistent)
  private
    FOrigin: TPoint;
    FOnChange: TEvent;
    procedure SetOrigin(const Value: TPoint);
  protected
    procedure Changed; virtual;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    {!#S ! Surface in square units. }
    function Area: Double; virtual; abstract;
    property Origin: TPoint read FOrigin write SetOrigin;
    property Items[Index: Integer]: TShape read GetItem; default;
  published
    property OnChange: TEvent read FOnChange write FOnChange;
  end;
  TCircle = class(TShape)
  public
    (* Radius *) Radius: TCoord;
    function Area: Double; override;
  end;

var
  { The last shape, or nil. }
  LastShape: TShape = nil;

{ Distance of A and B. }
function Distance(const A, B: TPoint): Double; stdcall;
procedure Reset; forward;

implementation

{ More about Distance. }
function Distance(const A, B: TPoint): Double;
begin
  Result := Sqrt(Sqr(A.X - B.X) + Sqr(A.Y - B.Y)); // the usual
end;

{ More about Area. }
function TCircle.Area: Double;
begin
  Result := Pi * Radius * Radius;
end;

end.
