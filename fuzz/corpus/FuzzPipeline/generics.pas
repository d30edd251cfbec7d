unit U;
{ Unit. }
interface
type
  { Colours. }
  TColor = ({ Red. } clRed, clGreen = 2);
  generic TList<T: class> = class(specialize TFPGList<T>)
    class function Make<U>(X: U): TList; static; inline;
    property Items[I: Integer]: T read Get; default;
  end;
  TList<K, V> = record
  end;
  TProc = reference to procedure(X: Integer) cdecl;
const
  C: TColor = clRed;
operator ** (const A, B: TColor) R: TColor;
generic function Max<T>(A, B: T): T; overload; deprecated 'x';
implementation
operator ** (const A, B: TColor) R: TColor;
begin
end;
end.
