#pragma once

#include "model/HelpMethod.h"
#include "model/HelpUnit.h"
#include "reader/DeclarationComments.h"
#include "reader/DocCommentCollector.h"
#include "reader/IncludeStack.h"
#include "reader/ReadOptions.h"
#include "reader/SourceLines.h"
#include "reader/SourceReading.h"
#include "tokenizer/PasParser.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TDefinedSymbols;
class THelpConst;
class THelpProperty;
class THelpType;
class THelpVar;
class TTypeBodyReader;

/// Reads one unit into its THelpUnit: the unit's main loop and its sections, the comments
/// in front of declarations (and the include files their directives name), and the state
/// that the readers of its declarations share while the unit is read. Made per unit, with
/// the options the project hands down.
class TUnitReader {
    // First, as the include stack is made with them.
    THelpUnit& FUnit;
    const TReadOptions FOptions;
    const TSourceReading& FReading;
    const TDeclarationComments FComments;

public:
    TUnitReader(THelpUnit& Unit, TReadOptions Options);
    virtual ~TUnitReader();
    TUnitReader(const TUnitReader&) = delete;
    TUnitReader& operator=(const TUnitReader&) = delete;

    THelpUnit& Unit() { return FUnit; }
    const TReadOptions& Options() const { return FOptions; }
    /// The reading (specified or extended), chosen once from the options.
    const TSourceReading& Reading() const { return FReading; }
    /// Whether the unit is read the extended way, for the few places where the readings
    /// differ within one step.
    bool Extended() const { return FOptions.Reading == TReading::Extended; }
    const TDeclarationComments& Comments() const { return FComments; }

    /// Reads the unit file FileName whole (EFileError when it cannot be read).
    void ReadFile(const std::string& FileName);
    /// Reads from the parser's position to the end of the text; an include file read as part
    /// of the unit comes here too.
    virtual void Parse(TmPasParser& Parser);
    /// Each reads one section from just after its keyword and leaves the parser so that
    /// the caller's next read returns the keyword that ended the section.
    void ParseConstSection(TmPasParser& Parser);
    void ParseTypeSection(TmPasParser& Parser);
    void ParseVarSection(TmPasParser& Parser);
    /// Whether the current token starts a new section.
    bool IsSectionKeyword(TmPasParser& Parser) const;

    /// Feeds the current token, whatever it is, to Comment: true when Comment took it (a
    /// comment); a completed include directive has the include stack read the named file as
    /// part of the unit.
    bool Collect(TDocCommentCollector& Comment, const TmPasParser& Parser);
    /// A collector of the comments the reading knows, with Pending in it.
    TDocCommentCollector NewCollector(std::string Pending = std::string()) const
    {
        return TDocCommentCollector(FReading.CommentForms(), std::move(Pending));
    }
    /// Called on a declaration's last token: the comments that describe it from behind
    /// (TDocCommentCollector::ReadTrailing) in a reading that knows them, else none.
    std::vector<std::string> ReadTrailing(TmPasParser& Parser) const
    {
        if (FReading.CommentForms() != TCommentForms::All)
            return {};
        return TDocCommentCollector::ReadTrailing(Parser);
    }
    /// ReadTrailing's comments given to Item, which RequireComment hid when undocumented.
    template <class TItem>
    void ReadTrailingComments(TmPasParser& Parser, TItem& Item, bool RequireComment)
    {
        for (const std::string& Comment : ReadTrailing(Parser))
            FComments.AddTrailing(Item, Comment, RequireComment);
    }
    /// Adds one brace-comment piece to Comment, with the include files as Collect.
    void AddComment(const std::string& Piece, TDocCommentCollector& Comment);

    /// The unit's adders, each applying the comment to what it registers and placing it
    /// (Place) at At, where its name starts in the text of the file being read.
    THelpConst* AddConst(const std::string& Name, const std::string& Comment, int32_t At);
    THelpMethod* AddMethod(const std::string& Name, const std::string& Comment, int32_t At);
    THelpType* AddType(const std::string& Name, const std::string& Comment, int32_t At);
    THelpVar* AddVar(const std::string& Name, const std::string& Comment, int32_t At);
    THelpType* AddNestedType(THelpType& Enclosing, const std::string& Name, const std::string& Comment, TLevel Scope,
                             int32_t At);
    /// The extended reading's AddType: a name declared again with as many type parameters
    /// (none included) is the same type, as for a forward declaration; with another number
    /// it is a type of its own, the name's next overload, listed under its OverloadKey.
    THelpType* AddTypeDeclaration(const std::string& Name, const std::string& TypeParameters,
                                  const std::string& Comment, int32_t At);
    /// The declaration of Name (its first, or a later overload) with Count type parameters,
    /// or null.
    THelpType* FindTypeOverload(const std::string& Name, int Count);
    /// A type's adders, each applying the comment to the member it registers.
    THelpMethod* AddMethod(THelpType& Type, const std::string& Name, const std::string& Comment, TLevel Scope,
                           int32_t At);
    THelpProperty* AddProperty(THelpType& Type, const std::string& Name, const std::string& Comment, TLevel Scope,
                               int32_t At);

    /// Registers a declaration of the given section kind; the caller parses it.
    THelpItem* AddSectionItem(TUnitSection Section, const std::string& Name, const std::string& Comment, int32_t At);
    /// Item is declared where byte At of the file being read stands (the current token's
    /// start, for a name read just now); a later declaration of it (a forward declaration's
    /// full one) places it again. Nothing when no file is being read.
    void Place(THelpItem& Item, int32_t At);
    /// Reads the declaration the section item Item begins.
    void ParseSectionItem(TUnitSection Section, THelpItem& Item, TmPasParser& Parser);
    /// A message of reading this unit.
    void NotifyReading(int32_t Level, const std::string& Message);
    /// Prefix + Name as a parsing message (level 4). One goes out for every declaration,
    /// so the text is put together in room the reader keeps.
    void NotifyParsing(const char* Prefix, std::string_view Name);
    /// At \\V1, once per unit for each What ("types", "variant parts"): the declaration at
    /// the parser's current token is nested deeper than Depth and documents nothing.
    void NotifyTooDeep(const TmPasParser& Parser, const std::string& What, int Depth);

    /// Section last entered by the main loop.
    TUnitSection FSection = scNone;
    bool FInImplementation = false;
    /// The unit file and the include files being read as part of it right now.
    TIncludeStack FIncludes;
    /// What conditional compilation counts as defined while the unit and its include
    /// files are read in the extended reading (not owned); null in the specified reading.
    TDefinedSymbols* FDefinedSymbols = nullptr;
    /// The type body that the extended reading is reading right now, innermost (not
    /// owned): an include file met in it is read as part of it. Null otherwise.
    TTypeBodyReader* FBodyReader = nullptr;
    /// The lines of the files being read, the unit file's first and the include file being
    /// read on top.
    std::vector<TSourceLines> FLines;
    /// Room for the text of the message NotifyParsing has out, empty between messages.
    std::string FNoticeText;

private:
    /// After the keyword "unit" of the unit file: the unit takes the letter case of the
    /// name it declares when that is its name; current token: the name's last part.
    void ReadUnitClause(TmPasParser& Parser);
    /// Called on "uses": adds the unit names the clause lists to the unit's FUses; current
    /// token afterwards: its ";", or the last token that still belonged to the clause.
    void ReadUsesClause(TmPasParser& Parser);
    /// The one algorithm behind the three section parsers.
    void ParseSection(TmPasParser& Parser, TUnitSection Section);
    /// Called on the word "operator" that begins an FPC operator's declaration: documents it
    /// in the interface part, adds the comment to it in the implementation part.
    void ParseOperator(TmPasParser& Parser, const std::string& Pending);
    /// Runs the parser of the given section.
    void RunSection(TmPasParser& Parser, TUnitSection Section);
    /// The name after a routine keyword: documents a registered routine or Type.Method,
    /// or registers a new routine in the interface part.
    void ParseRoutineName(TmPasParser& Parser, const std::string& Name, TMethodKind Kind, const std::string& Pending);
    /// Reads the include file at Path as part of the unit, in the section the reader is in.
    void ReadIncludeFile(const std::string& Written, const std::string& Path);
    /// The unit file's name as the run gives it, for messages.
    std::string FFileName;
    /// What NotifyTooDeep has told of.
    std::vector<std::string> FToldTooDeep;
    /// What a section had pending when it ended (the comment after its last declaration);
    /// the main loop moves it over as its own pending comment, which leaves it empty.
    std::string FSectionComment;
};
