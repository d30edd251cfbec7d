#pragma once

#include "tokenizer/PasParser.h"

#include <string>

class THelpType;
class TTypeBodyReader;
class TUnitReader;

/// The extended reading of the body of a class, object, record, interface or helper, from
/// its first member to its own "end", which is current on return: visibility sections
/// (strict ones too), nested type, const and var sections (class var, threadvar,
/// resourcestring), attributes, class members and class operators, methods, properties,
/// fields and variant parts. A keyword that only the unit can mean (implementation,
/// begin, ...) cuts a body that never reached its end: the parser is then left just
/// before that keyword, for the unit to read it. Pending is the comment read in front of the
/// first member.
void ReadTypeBody(TUnitReader& Unit, THelpType& Type, TmPasParser& Parser, const std::string& Pending);

/// Reads an include file met in a body that ReadTypeBody reads (the unit reader's FBodyReader) as
/// part of that body, to the include file's end. When the body ends in it, the rest of it
/// goes to the body around it, or to the unit's Parse.
void ReadIncludeInBody(TUnitReader& Unit, TmPasParser& Included);

/// After a body read the extended way, with its "end" current: passes over what follows up
/// to the declaration's ";" (end deprecated;), which becomes current. A declaration that
/// follows without that ";" is left to be read: the parser is then left just before it.
/// Does nothing when the current token is not an "end". Hints: when given, what stood
/// between the end and the ";" (deprecated 'Use TNew', platform), on one line.
void ReadAfterBody(const TUnitReader& Unit, TmPasParser& Parser, std::string* Hints = nullptr);
