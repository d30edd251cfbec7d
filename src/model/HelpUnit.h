#pragma once

#include "model/HelpItem.h"
#include "model/HelpMethod.h"
#include "platform/LineList.h"
#include "platform/SortedNameList.h"

#include <string>
#include <vector>

class THelpConst;
class THelpMethod;
class THelpType;
class THelpVar;

/// One unit source file and the declarations of its interface.
class THelpUnit : public THelpItem {
public:
    explicit THelpUnit(TComponent* AOwner);
    ~THelpUnit() override;

    /// The texts of the unit's declarations (SetText); it outlives them.
    TTextStore FTexts;

    std::string FDescription;
    TSortedNameList<THelpConst> FConsts;
    TSortedNameList<THelpMethod> FMethods;
    /// Directory of the unit file ending with a separator, or empty.
    std::string FPath;
    TSortedNameList<THelpType> FTypes;
    TSortedNameList<THelpVar> FVars;
    /// The enumeration values its types declare (extended reading), each to its type: names
    /// of the unit as much as its constants are.
    TSortedNameList<THelpType> FEnumValues;
    /// The units its uses clauses name, as written, the interface's before the
    /// implementation's (extended reading): where its names are looked up after itself.
    std::vector<std::string> FUses;
    std::string FUnitName;
    /// The name the unit's file gives it, before HTML Help made a file name of it.
    std::string FSourceName;
    /// The files the unit's declarations are written in, as a reader of the help knows
    /// them (THelpItem::SourceFile): the unit file's name first, then each include file,
    /// relative to the unit's folder or as its directive names it, with backslashes.
    std::vector<std::string> FSourceFiles;
    /// The compiler options defined ("\\C") where the unit stands among the arguments,
    /// taken when it is added: what conditional compilation counts as defined while the
    /// unit is read. Visibility asks the project's options at build time instead.
    TNameSet FParseOptions;

    virtual THelpConst* GetConst(int Index);
    virtual int ConstCount();
    virtual THelpMethod* GetMethod(int Index);
    virtual int MethodCount();
    virtual THelpType* GetType(int Index);
    virtual int TypeCount();
    virtual THelpVar* GetVar(int Index);
    virtual int VarCount();
    /// The adders register a declaration under its name; the reader gives it its comment.
    virtual THelpConst* AddConst(const std::string& Name);
    /// With Overloads a name listed already gets its next overload (AddRoutine).
    virtual THelpMethod* AddMethod(const std::string& Name, bool Overloads);
    /// A forward declaration (TName = class;) and the full one make one type.
    virtual THelpType* AddType(const std::string& Name);
    virtual THelpVar* AddVar(const std::string& Name);
    /// Registers the type Name that the body of Enclosing declares (extended reading) as
    /// Enclosing's name, a period and Name, with the scope of the section it stands in.
    THelpType* AddNestedType(THelpType& Enclosing, const std::string& Name, TLevel Scope);
    virtual THelpConst* FindConst(const std::string& Name);
    virtual THelpMethod* FindMethod(const std::string& Name);
    virtual THelpType* FindType(const std::string& Name);
    virtual THelpVar* FindVar(const std::string& Name);

    /// Constants, then variables, then routines, then types, then enumeration values of this
    /// unit only.
    THelpItem* FindItem(const std::string& Name, const TNameLookup* Build = nullptr) override;
    /// Compacts the unit's name lists and those of its types and stops the sharing of its
    /// texts (TTextStore::EndSharing), once the unit is read.
    void CompactLists();

private:
    friend class THelpItem;
    /// The project of the unit and its declarations (THelpItem::Project).
    const TNameLookup* FProjectLink;
};

/// The first of Units (keyed by unit name, in registry order) that declares Name; with
/// Nearest, From itself and then the units its uses clauses name, in their order, come
/// before the rest.
THelpItem* FindInUnitList(const TSortedNameList<THelpUnit>& Units, const std::string& Name, THelpUnit* From,
                          bool Nearest);
