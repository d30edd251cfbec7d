{ brace
  two } (* paren
 *) // slash
(*) x *) {}{$I F.INC}(**)
