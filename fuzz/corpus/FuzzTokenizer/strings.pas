'a''b' '''x''' #13#10#$0D 'unterminated
x := 'a'#9'b';
