#pragma once

#include "model/Options.h"
#include "reader/DocCommentCollector.h"
#include "reader/UnitSection.h"
#include "tokenizer/PasParser.h"

#include <string>
#include <vector>

class TDeclarationComments;
class THelpConst;
class THelpMethod;
class THelpProperty;
class THelpType;
class TUnitReader;
struct TParameterComment;
struct TParserMark;

/// How Pascal is read: the specified reading, or the extended one that also knows what
/// later compilers added (generics, helpers, nested types, escaped names, attributes...).
/// Each reading is one object without state, chosen once per unit from its read options;
/// the readers ask it wherever the two readings differ.
class TSourceReading {
public:
    virtual ~TSourceReading() = default;

    /// The object of the given reading, which lives as long as the program.
    static const TSourceReading& Of(TReading Reading);

    /// Which comments describe declarations.
    virtual TCommentForms CommentForms() const = 0;
    /// Whether the current token starts a new section of the unit.
    virtual bool IsSectionKeyword(TmPasParser& Parser) const = 0;
    /// On "&" followed directly by a word (&Type): moves to the word and gives true. Otherwise,
    /// and always in a reading that knows no escaped names, leaves the parser as it was.
    virtual bool ReadEscapedName(TmPasParser& Parser) const = 0;
    /// Whether a routine declared again under a listed name is an overload of its own
    /// rather than the one it replaces.
    virtual bool KeepsOverloads() const = 0;
    /// Reads the declaration of a const, type or var section that may begin at the current
    /// token, with Pending as its comment. True when the comment was used up.
    virtual bool ReadSectionDeclaration(TUnitReader& Unit, TmPasParser& Parser, TUnitSection Section,
                                        const std::string& Pending) const = 0;
    /// Reads the members of a class, object, interface or record from its first member to
    /// its own "end", which is current on return; Pending is the comment read in front of
    /// the first member.
    virtual void ReadTypeBody(TUnitReader& Unit, THelpType& Type, TmPasParser& Parser,
                              const std::string& Pending) const = 0;
    /// Called on the ";" that ends a routine's heading: reads the directives after it that
    /// the reading keeps into the method.
    virtual void ReadRoutineDirectives(THelpMethod& Method, TmPasParser& Parser) const = 0;
    /// Called on the ";" that ends a property: reads the directives after it that the
    /// reading keeps (default, deprecated) into the property.
    virtual void ReadPropertyDirectives(THelpProperty& Member, TmPasParser& Parser) const = 0;
    /// A property's or field's type text, read from after its ":".
    virtual std::string ReadMemberType(TmPasParser& Parser, bool Field) const = 0;
    /// A property's specifiers (read, write, ...), read from its first directive on.
    virtual std::string ReadSpecifiers(TmPasParser& Parser) const = 0;
    /// Whether an include file is looked for beside the include file that names it.
    virtual bool LooksBesideIncluder() const = 0;
    /// Whether an include file that cannot be found is a fault of the input, which fails
    /// the run, rather than a notice.
    virtual bool MissingIncludeFails() const = 0;
    /// Called on the "(" of a class-like type's ancestor list: gives the type its ancestor
    /// (and what the reading keeps of the list); leaves the parser on the ")".
    virtual void ReadAncestorList(THelpType& Type, TmPasParser& Parser) const = 0;
    /// Called on the ";" of a procedural type: reads the directives after it that belong to
    /// it, keeping what the reading shows.
    virtual void ReadProceduralDirectives(THelpType& Type, TmPasParser& Parser) const = 0;
    /// Called on a constant's name: reads a typed constant's type, where the reading keeps
    /// it, and leaves the parser on its last token.
    virtual void ReadConstantType(THelpConst& Constant, TmPasParser& Parser) const = 0;
    /// Called on the "=" of a type declaration that a "(" follows: where the reading shows
    /// an enumeration's values, each with the comment in front of it, reads them and gives
    /// Declaration as their list ("(red, green = 2, blue)"), leaving the parser on the ")";
    /// for anything else leaves the parser as it was.
    virtual void ReadEnumeration(const TDeclarationComments& Comments, THelpType& Type, TmPasParser& Parser,
                                 std::string& Declaration) const = 0;
    /// Called on the bracket that closes a parameter list, which was read from Open (a mark
    /// on the bracket that opens it): where the reading knows comments in the list, adds
    /// what each says of the parameter it describes to Into, in source order. The parser is
    /// left as it was.
    virtual void ReadParameterComments(const TDeclarationComments& Comments, const TParserMark& Open,
                                       TmPasParser& Parser, std::vector<TParameterComment>& Into) const = 0;
};

/// The keywords that end a section in either reading: const, function, implementation,
/// procedure, type and var.
bool IsCommonSectionKeyword(TTokenKind Kind);
