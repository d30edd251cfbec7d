#pragma once

#include "model/HelpItem.h"
#include "model/HelpMethod.h"
#include "model/MessageLog.h"
#include "platform/LineList.h"
#include "platform/SortedNameList.h"

#include <string>
#include <vector>

class TDefinedSymbols;
class THelpConst;
class THelpMethod;
class THelpType;
class THelpVar;
class TTypeBodyReader;

/// The declaration section a unit's main loop last entered.
enum TUnitSection : uint8_t { scNone = 0, scType = 1, scConst = 2, scVar = 3 };

/// One unit source file and the declarations of its interface.
class THelpUnit : public THelpItem {
public:
    explicit THelpUnit(TComponent* AOwner);
    ~THelpUnit() override;

    /// The texts of the unit's declarations (SetText); it outlives them.
    TTextStore FTexts;

    std::string FDescription;
    TSortedNameList<THelpConst> FConsts;
    bool FInImplementation = false;
    TSortedNameList<THelpMethod> FMethods;
    /// Directory of the unit file ending with a separator, or empty.
    std::string FPath;
    TSortedNameList<THelpType> FTypes;
    TSortedNameList<THelpVar> FVars;
    /// Section last entered by the main loop.
    TUnitSection FSection = scNone;
    std::string FUnitName;
    /// The name the unit's file gives it, before HTML Help made a file name of it.
    std::string FSourceName;
    /// Identities (FileIdentity) of the files being parsed right now, the unit file
    /// first, for include cycles.
    std::vector<std::string> FIncludeChain;
    /// Include files parsed for the unit so far.
    size_t FIncludeCount = 0;
    /// Folder of the include file being parsed right now, ending with a separator or
    /// empty; meaningful while FIncludeChain holds more than the unit file.
    std::string FIncludeFolder;
    /// What conditional compilation counts as defined while the unit and its include
    /// files are read in the extended reading (not owned); null in the specified reading
    /// and once the unit is read.
    TDefinedSymbols* FDefinedSymbols = nullptr;
    /// The compiler options defined ("\\C") where the unit stands among the arguments,
    /// taken when it is added: what conditional compilation counts as defined while the
    /// unit is read. Visibility asks the project's options at build time instead.
    TNameSet FParseOptions;
    /// What a section had pending when it ended (the comment after its last declaration);
    /// the main loop moves it over as its own pending comment, which leaves it empty.
    std::string FSectionComment;
    /// Room for the text of the message NotifyParsing has out, empty between messages.
    std::string FNoticeText;
    /// Where the messages of reading the unit go while a worker reads it; null: to the
    /// project's Notify at once. The reader hands them over in the order of the run.
    TMessageLog* FParseLog = nullptr;

    /// A message of reading this unit: into FParseLog, or to the project.
    void NotifyReading(int32_t Level, const std::string& Message);
    /// The type body that the extended reading is reading right now, innermost (not
    /// owned): an include file met in it is read as part of it. Null otherwise.
    TTypeBodyReader* FBodyReader = nullptr;

    virtual THelpConst* GetConst(int Index);
    virtual int ConstCount();
    virtual THelpMethod* GetMethod(int Index);
    virtual int MethodCount();
    virtual THelpType* GetType(int Index);
    virtual int TypeCount();
    virtual THelpVar* GetVar(int Index);
    virtual int VarCount();
    /// Each reads one section from just after its keyword and leaves the parser so that
    /// the caller's next read returns the keyword that ended the section.
    virtual void ParseConstSection(TmPasParser& Parser);
    virtual void ParseTypeSection(TmPasParser& Parser);
    virtual void ParseVarSection(TmPasParser& Parser);
    virtual THelpConst* AddConst(const std::string& Name, const std::string& Comment);
    virtual THelpMethod* AddMethod(const std::string& Name, const std::string& Comment);
    virtual THelpType* AddType(const std::string& Name, const std::string& Comment);
    virtual THelpVar* AddVar(const std::string& Name, const std::string& Comment);
    /// Registers the type Name that the body of Enclosing declares (extended reading) as
    /// Enclosing's name, a period and Name, with the scope of the section it stands in;
    /// the caller parses it.
    THelpType* AddNestedType(THelpType& Enclosing, const std::string& Name, const std::string& Comment,
                             TLevel Scope);
    virtual THelpConst* FindConst(const std::string& Name);
    virtual THelpMethod* FindMethod(const std::string& Name);
    virtual THelpType* FindType(const std::string& Name);
    virtual THelpVar* FindVar(const std::string& Name);
    /// The extended reading's AddType: a name declared again with as many type parameters
    /// (none included) is the same type, as for a forward declaration; with another number
    /// it is a type of its own, the name's next overload, listed under its OverloadKey.
    THelpType* AddTypeDeclaration(const std::string& Name, const std::string& TypeParameters,
                                  const std::string& Comment);
    /// The declaration of Name (its first, or a later overload) with Count type parameters,
    /// or null.
    THelpType* FindTypeOverload(const std::string& Name, int Count);

    /// Constants, then variables, then routines, then types of this unit only.
    THelpItem* FindItem(const std::string& Name, const TNameLookup* Build = nullptr) override;
    /// Reads from the parser's position to the end of the text.
    void Parse(TmPasParser& Parser) override;
    /// Compacts the unit's name lists and those of its types, once the unit is read.
    void CompactLists();

private:
    /// After the keyword "unit" of the unit file: the unit takes the letter case of the
    /// name it declares when that is its name; current token: the name's last part.
    void ReadUnitClause(TmPasParser& Parser);
    /// The one algorithm behind the three section parsers.
    void ParseSection(TmPasParser& Parser, TUnitSection Section);
    /// The extended reading of a section's declaration that may begin at the current token:
    /// its names, its items and the directives after its ";". False when no declaration
    /// begins there; true also for one too spoiled to document, which is passed over.
    bool ParseDeclaration(TmPasParser& Parser, TUnitSection Section, const std::string& Pending);
    /// The extended reading of a type declaration that may begin at its name, the current
    /// token (after "generic", or an escaped name): its type parameters, its item and its
    /// declaration. False when no declaration begins there: a name that no "=" follows.
    bool ParseTypeDeclaration(TmPasParser& Parser, const std::string& Pending, bool Escaped);
    /// Passes over a type declaration whose type parameters are never closed, documenting
    /// nothing: up to the "=" that begins what it declares, which is read to its end into an
    /// item that no list holds, so that a class body goes with it; or up to the next ";".
    void PassSpoiledType(TmPasParser& Parser, const std::string& Name);
    /// Called on the word "operator" that begins an FPC operator's declaration: documents it
    /// in the interface part, adds the comment to it in the implementation part.
    void ParseOperator(TmPasParser& Parser, const std::string& Pending);
    /// Registers a declaration of the given section kind; the caller parses it.
    THelpItem* AddSectionItem(TUnitSection Section, const std::string& Name, const std::string& Comment);
    /// Runs the parser of the given section.
    void RunSection(TmPasParser& Parser, TUnitSection Section);
    /// The name after a routine keyword: documents a registered routine or Type.Method,
    /// or registers a new routine in the interface part.
    void ParseRoutineName(TmPasParser& Parser, const std::string& Name, TMethodKind Kind,
                          const std::string& Pending);
};

/// Hands Prefix + Name to Item's project as a parsing message (level 4). One goes out for
/// every declaration, so the text is put together in room the owning unit keeps.
void NotifyParsing(THelpItem& Item, const char* Prefix, std::string_view Name);
