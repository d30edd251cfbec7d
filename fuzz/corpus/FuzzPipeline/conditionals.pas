unit U;
interface
{ Doc. }
{$IFDEF A}
const A = 1;
{$ELSE}
const B = 2;
{$ENDIF}
type
  T = class
  {$IF defined(B) or (X > 1)}
    procedure M;
  {$ELSEIF defined(A)}
    procedure N;
  end;
  {$ELSE}
  end;
  {$IFEND}
{$DEFINE C}
(*$IFNDEF C*) var V: Integer; (*$ENDIF*)
{$I INC.INC}
implementation
end.
ÿ{$IFDEF C}{$UNDEF C}const I = 1;{$ENDIF}
