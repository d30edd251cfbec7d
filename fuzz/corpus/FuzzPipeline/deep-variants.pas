unit D;
interface
type
  TV = record
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    case Integer of 0: (F: Integer;
    G: record A: Integer; end))))))))))))))))))))))))))))))))))));
  end;
  TAfter = class
    procedure Run;
  end;
implementation
end.
