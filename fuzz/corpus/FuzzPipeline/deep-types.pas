unit D;
interface
type
  T0 = class public type
  T1 = class public type
  T2 = class public type
  T3 = class public type
  T4 = class public type
  T5 = class public type
  T6 = class public type
  T7 = class public type
  T8 = class public type
  T9 = class public type
  T10 = class public type
  T11 = class public type
  T12 = class public type
  T13 = class public type
  T14 = class public type
  T15 = class public type
  T16 = class public type
  T17 = class public type
  T18 = class public type
  T19 = class public type
  T20 = class public type
  T21 = class public type
  T22 = class public type
  T23 = class public type
  T24 = class public type
  T25 = class public type
  T26 = class public type
  T27 = class public type
  T28 = class public type
  T29 = class public type
  T30 = class public type
  T31 = class public type
  T32 = class public type
  T33 = class public type
  TF = class;
  TG = class(TF);
  TR = class of TF;
  TI = interface;
  TP = procedure of object;
  TC = packed class public class function F: Integer;
    R: record A: Integer; end; end;
  TX = record helper for TF procedure Q; end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  end;
  TAfter = class
    procedure Run;
  end;
implementation
end.
