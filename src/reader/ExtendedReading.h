#pragma once

#include "reader/SourceReading.h"

/// The extended reading ([Parsing] Extended=1): also resourcestring and threadvar sections,
/// generics, FPC operators, escaped names, attributes, comma lists, trailing directives,
/// overloads, nested types and the type bodies of TTypeBodyReader.
class TExtendedReading : public TSourceReading {
public:
    TCommentForms CommentForms() const override { return TCommentForms::All; }
    bool IsSectionKeyword(TmPasParser& Parser) const override;
    bool ReadEscapedName(TmPasParser& Parser) const override;
    bool KeepsOverloads() const override;
    bool ReadSectionDeclaration(TUnitReader& Unit, TmPasParser& Parser, TUnitSection Section,
                                const std::string& Pending) const override;
    void ReadTypeBody(TUnitReader& Unit, THelpType& Type, TmPasParser& Parser,
                      const std::string& Pending) const override;
    void ReadRoutineDirectives(THelpMethod& Method, TmPasParser& Parser) const override;
    void ReadPropertyDirectives(THelpProperty& Member, TmPasParser& Parser) const override;
    std::string ReadMemberType(TmPasParser& Parser, bool Field) const override;
    std::string ReadSpecifiers(TmPasParser& Parser) const override;
    bool LooksBesideIncluder() const override;
    bool MissingIncludeFails() const override;
    void ReadAncestorList(THelpType& Type, TmPasParser& Parser) const override;
    void ReadProceduralDirectives(THelpType& Type, TmPasParser& Parser) const override;
    void ReadConstantType(THelpConst& Constant, TmPasParser& Parser) const override;
    void ReadEnumeration(const TDeclarationComments& Comments, THelpType& Type, TmPasParser& Parser,
                         std::string& Declaration) const override;
    void ReadParameterComments(const TDeclarationComments& Comments, const TParserMark& Open, TmPasParser& Parser,
                               std::vector<TParameterComment>& Into) const override;

private:
    /// A type declaration that may begin at its name, the current token (after "generic",
    /// or an escaped name): its type parameters, its item and its declaration. False when
    /// no declaration begins there: a name that no "=" follows.
    bool ReadTypeDeclaration(TUnitReader& Unit, TmPasParser& Parser, const std::string& Pending, bool Escaped) const;
    /// Passes over a type declaration whose type parameters are never closed, documenting
    /// nothing: up to the "=" that begins what it declares, which is read to its end into an
    /// item that no list holds, so that a class body goes with it; or up to the next ";".
    void PassSpoiledType(TUnitReader& Unit, TmPasParser& Parser, const std::string& Name) const;
};
