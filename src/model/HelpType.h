#pragma once

#include "model/HelpItem.h"
#include "platform/SortedNameList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class THelpMethod;
class THelpProperty;

/// What a type declaration declares; the class-like kinds are class, object and interface.
enum TTypeKind : uint8_t {
    tkOther = 0,
    tkClass = 1,
    tkRecord = 2,
    tkProcedure = 3,
    tkFunction = 4,
    tkObject = 5,
    /// An interface or dispinterface.
    tkInterface = 6,
};

/// One declaration of a type section: class, record, procedural type or any other type.
class THelpType : public THelpItem {
public:
    explicit THelpType(TComponent* AOwner);

    TText FDescription;
    TText FAncestor;
    TSortedNameList<THelpMethod> FMethods;
    TSortedNameList<THelpProperty> FProperties;
    TText FTypeName;
    TText FParameters;
    TText FResultType;
    TText FDeclaration;
    /// Class-like kinds: the keyword that decided the kind, lower case ("class", "object",
    /// "interface" or "dispinterface"; for a helper "class helper", "record helper" or
    /// "type helper"), written in place of "class" on the type's page.
    TText FKindWord;
    /// A generic type's type parameters, written after its name ("<K, V: class>"); empty
    /// for others.
    TText FTypeParameters;
    /// What the extended reading shows of a type as it is written, where it has any.
    struct TAsWritten {
        /// A class-like type's ancestor list, without its brackets.
        std::string AncestorList;
        /// How many type arguments the ancestor is given (1 for IBase<T>): a generic
        /// ancestor is the declaration of its name with as many type parameters.
        uint32_t AncestorArguments = 0;
        /// The unit that qualifies the ancestor's name ("Base" of Base.TShape), or empty.
        std::string AncestorUnit;
        /// "packed" or "bitpacked" in front of a record's, class's or object's keyword.
        std::string Packing;
        /// A procedural type's directives after its ";" ("cdecl"); the hints of any other
        /// type (deprecated 'Use TNew', platform), each but the last with its ";".
        std::string Directives;
        /// A procedural type's comments written in its parameter list, in source order.
        std::vector<TParameterComment> ParameterComments;
        /// An enumeration's values in source order, each with the description of the
        /// comment in front of it.
        struct TEnumValue {
            /// The name, with " = " and the value when one is written.
            std::string Declaration;
            /// In the comment language; with doc markup the plain text of Text.
            std::string Description;
            /// What comments in doc markup say of the value; empty for the others.
            TDocText Text;
        };
        std::vector<TEnumValue> Values;
    };
    /// A helper (extended reading): the type it helps, as written after "for".
    TText FHelperFor;
    /// A nested type (extended reading): the type whose body declares it; its name is
    /// that type's name, a period and its own (TOuter.TInner). Null for a type of the unit.
    THelpType* FEnclosing = nullptr;
    /// A line of a record's page in the extended reading, in source order, Depth tabs in: a
    /// field or constant (Member), or a line of a variant part as written, FRecordLines[Line]
    /// ("case Tag: Word of", "0, 1: (", ")"; with Member, the named tag). Most lines are
    /// fields, which hold no text of their own.
    struct TRecordRow {
        static constexpr uint32_t NoLine = UINT32_MAX;
        THelpProperty* Member;
        uint32_t Line;
        uint32_t Depth;
    };
    struct TRecordLayout {
        std::vector<TRecordRow> Rows;
        std::vector<std::string> Lines;
    };
    /// Made for the records of the extended reading only: most types are none.
    std::unique_ptr<TRecordLayout> FRecordLayout;
    /// Null for the types that have none of it, which are most.
    std::unique_ptr<TAsWritten> FAsWritten;
    /// As for routines: which declaration of its name in its unit this is, in source order
    /// (a generic type declared again with another number of type parameters), and on the
    /// first how many carry the name so far.
    uint32_t FOverload = 1;
    uint32_t FOverloadCount = 1;
    /// How many type parameters FTypeParameters declares: 0 but for a generic.
    uint32_t FTypeParameterCount = 0;
    // The small fields at the end, where they take no padding.
    TTypeKind FTypeKind = tkOther;
    /// Whether the body declares nested types (extended reading), which its members'
    /// texts link to by their own names.
    bool FHasNestedTypes = false;
    /// A record that declares methods or properties (extended reading): its page keeps
    /// its fields and gains the banner, the lists and the member topics of a class,
    /// which hold its methods and properties.
    bool FRecordMembers = false;

    virtual THelpMethod* GetMethod(int Index);
    virtual int MethodCount();
    virtual THelpProperty* GetProperty(int Index);
    virtual int PropertyCount();
    /// Registers a method of the given scope under Name; with Overloads a name listed
    /// already gets its next overload (AddRoutine). The reader gives it its comment.
    virtual THelpMethod* AddMethod(const std::string& Name, TLevel Scope, bool Overloads);
    /// Registers a property, field or constant of the given scope under Name.
    virtual THelpProperty* AddProperty(const std::string& Name, TLevel Scope);
    virtual THelpMethod* FindMethod(const std::string& Name);
    virtual THelpProperty* FindProperty(const std::string& Name);

    THelpItem* FindItem(const std::string& Name, const TNameLookup* Build = nullptr) override;
    /// FindItem for a jump: the members of a type that writes no topics for them (a
    /// record's fields) are passed over, so that the lookup goes on to what has a topic.
    THelpItem* FindLinkTarget(const std::string& Name, const TNameLookup* Build = nullptr);

    /// The declaration of this type's name in its unit that has Count type parameters (IList
    /// or IList<T>, the generic and the plain namesake being types of their own); this one
    /// when none has.
    THelpType* WithTypeParameters(uint32_t Count);

    /// The name that jump ids are built from: the name, and for the n-th declaration of it
    /// "." n.
    std::string JumpName() const;
    /// FAsWritten, made when first asked for.
    TAsWritten& AsWritten();

    /// True for the kinds written like classes: class, object and interface.
    bool IsClassLike() const { return FTypeKind == tkClass || FTypeKind == tkObject || FTypeKind == tkInterface; }
    /// Whether the type writes the banner, the lists and the topics of its members.
    bool WritesMemberTopics() const { return IsClassLike() || FRecordMembers; }
    /// Whether Member has a topic and a place in the lists: not a field of a record,
    /// which its page shows instead.
    bool ListsMember(const THelpProperty& Member) const;
    /// The nested type of that name declared in this type's body or in the bodies around
    /// it, innermost first; null when there is none.
    THelpType* FindNestedType(const std::string& Name);
};
