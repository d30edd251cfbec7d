unit U;
/// <summary>A unit.</summary>
/// <remarks>See <see cref="IList{T}"/> and <see cref="U.IList"/>.</remarks>
/// @deprecated gone
interface
type
  IList<T> = interface
  end;
  IList = interface
  end;
  TKind = (kOne, ///< <c>One</c> of <see cref="IList{T}.X"/>, <see cref="IList{(}.X"/>.
    kTwo {< plain IList });
  TOld = Integer deprecated 'Use ''New''';
  TProc = procedure(X: Integer; //< the X
    [Ref] const Y: TKind {< the Y }) of object;
  TShape = class
    FOld, FNew: Integer platform;
    procedure Move(A, // first
      B: Integer; var C { in front }: Byte; 1: Byte // spoiled
      );
  end;
const
  Max = 10 deprecated 'Use Limit' platform;
  Sum = Max + platform;
var
  V: Integer experimental;
/// @param A doc A
procedure P(A: Integer; // the A
  B: Integer (*< <script>x</script> {\par} *)
  );
procedure Q(A: PInt {const}; B: Integer {, ...}; C: Integer { never closed
implementation
end.
