{$MODE OBJFPC}{$H+}
unit Canvases;

/// <summary>Surfaces to draw shapes on, documented in XMLDoc.</summary>
/// <remarks>Every comment of this unit is written with /// lines; those that begin with
/// ///&lt; describe the declaration before them.</remarks>

interface

uses
  Geometry, Shapes;

type
  /// <summary>What a canvas does with a pixel it paints over.</summary>
  TPaintMode = (
    pmCopy,    ///< The new colour replaces the old, as <see cref="TCanvas.Clear"/> does.
    pmAdd,     ///< The colours are added, up to white.
    pmInvert   ///< The old colour is inverted (<c>not</c> of each part); the new one is ignored.
  );

  /// <summary>Raised when a canvas is asked to draw outside itself.</summary>
  ECanvasError = class(TObject)
  end;

  /// <summary>A surface of a fixed size that shapes are drawn on.</summary>
  /// <remarks>Coordinates start at the top left corner, as in <see cref="Geometry"/>.</remarks>
  TCanvas = class(TObject)
  private
    FWidth, FHeight: Integer;
    FMode: TPaintMode;
  public
    /// <summary>Makes an empty canvas.</summary>
    /// <param name="AWidth">Width in device units.</param>
    /// <param name="AHeight">Height in device units.</param>
    constructor Create(AWidth, AHeight: Integer);
    /// <summary>Draws <paramref name="Shape"/> in the current <see cref="Mode">paint mode</see>.</summary>
    /// <param name="Shape">The shape; the canvas does not own it.</param>
    /// <returns>False when nothing of the shape lies on the canvas.</returns>
    /// <exception cref="ECanvasError">The shape is nil.</exception>
    /// <seealso cref="TShape.Draw"/>
    function Draw(Shape: TShape): Boolean;
    /// <summary>Fills the canvas with one colour.</summary>
    /// <remarks>White all over:
    /// <code>
    ///   Canvas.Clear($FFFFFF);
    /// </code>
    /// </remarks>
    procedure Clear(Color: Integer);
    procedure Flush; ///< Sends what was drawn to the device.
    property Width: Integer read FWidth;   ///< <summary>Width in device units.</summary>
    property Height: Integer read FHeight; ///< <summary>Height in device units.</summary>
    /// <value>How new pixels mix with those already there.</value>
    property Mode: TPaintMode read FMode write FMode;
  end;

const
  DefaultWidth = 640;  ///< The width of a canvas made without one.
  DefaultHeight = 480; ///< The height of a canvas made without one.

/// <summary>A canvas of the default size.</summary>
/// <returns>A new canvas, which the caller frees.</returns>
function DefaultCanvas: TCanvas;

implementation

constructor TCanvas.Create(AWidth, AHeight: Integer);
begin
  inherited Create;
  FWidth := AWidth;
  FHeight := AHeight;
  FMode := pmCopy;
end;

function TCanvas.Draw(Shape: TShape): Boolean;
begin
  Result := Shape <> nil;
end;

procedure TCanvas.Clear(Color: Integer);
begin
  if Color < 0 then
    Exit;
end;

procedure TCanvas.Flush;
begin
end;

function DefaultCanvas: TCanvas;
begin
  Result := TCanvas.Create(DefaultWidth, DefaultHeight);
end;

end.
