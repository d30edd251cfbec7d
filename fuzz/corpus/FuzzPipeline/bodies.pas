unit U;
interface
type
  { V. }
  [Attr(1)]
  TVec = record
  public type
    TAxis = (axX, axY);
  public const
    Dims = 2;
  strict private
    FTag: Integer;
  public
    X, Y: Double;
    class operator +(const A, B: TVec): TVec;
    class operator Implicit(A: Double): TVec;
    function Max<T>(A, B: T): T;
    property Tag: Integer read FTag;
    case Boolean of
      True: (I: Integer);
      False: (case Byte of 0: (Q: Byte))
  end;
  THelp = record helper for TVec
    function Len: Double;
  end;
  TOuter = class(TBase)
  type
    TInner = class
      class var Count: Integer;
      procedure Draw; override;
    end;
  private
    [Weak] FRef: TObject;
    class function Make: TOuter; static;
  end;
  TInt = type helper for Integer end;
implementation
procedure TOuter.TInner.Draw;
begin
end;
end.
