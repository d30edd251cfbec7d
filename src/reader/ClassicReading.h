/*
 * Supplies the classic answers to the choices that TSourceReading leaves open, from the comment
 * forms to member types and directives. The class adds no fields and its overrides are const, so
 * what a step finds out goes into the item, string or vector passed in, into the return value, or
 * into where the parser stands afterwards.
 */
#pragma once

#include "reader/SourceReading.h"

/// The classic reading ([Parsing] Extended=0): every declaration and member read as the tool
/// has always read them, which keeps its output byte for byte.
class TClassicReading : public TSourceReading {
public:
    // A TDeclarationComments built with Braces hands each comment straight to SplitComment: no doc
    // markup is parsed, and a later comment with text replaces a routine's earlier description.
    TCommentForms CommentForms() const override { return TCommentForms::Braces; }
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
    // TConstReader skips ahead to the "=" after this call, so the parser must not have moved past
    // it.
    void ReadConstantType(THelpConst& Constant, TmPasParser& Parser) const override;
    void ReadEnumeration(const TDeclarationComments& Comments, THelpType& Type, TmPasParser& Parser,
                         std::string& Declaration) const override;
    void ReadParameterComments(const TDeclarationComments& Comments, const TParserMark& Open, TmPasParser& Parser,
                               std::vector<TParameterComment>& Into) const override;
};
