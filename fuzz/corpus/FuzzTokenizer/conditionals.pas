{$IFDEF A} x {$ELSE} y {$ENDIF} {$IF defined(B)} (* {$ENDIF} *) {$ELSEIF not defined(A)} z {$IFEND} {$DEFINE X:=1} (*$IFDEF X*) w
