unit U;
interface
type
  TList<T, U = class public type TInner = class procedure Draw; end; end;
  TMap<K = record type TKey = record X: Integer; end; end; TNext = Byte;
  TA<T = class type TB = class type TC = class procedure Draw; end; end; end;
  TOk<T> = class public type TIn = class procedure Run; end; end;
implementation
end.
