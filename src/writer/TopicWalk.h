#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TBuildContext;
class THelpItem;
class THelpUnit;

/// The name and id of the contents topic.
inline constexpr const char* ContentsTopicId = "Contents";

/// What a topic is about.
enum class TTopicKind : uint8_t {
    Contents,
    Unit,
    Type,
    Constant,
    Variable,
    Routine,
    Property,
    PropertiesList,
    MethodsList,
    EventsList
};

/// A topic the build writes: the contents page, a unit's page, a declaration's topic, or
/// one of a type's member lists (Item the type).
struct TTopic {
    THelpItem* Item = nullptr;
    TTopicKind Kind = TTopicKind::Contents;
};

/// The one enumeration of the topics a build writes, with each topic's name, title,
/// keywords and place: the topic writers, the list topics, the HTML Help contents and its
/// index all walk it, so that they cannot disagree on what is written.
class TTopicWalk {
public:
    explicit TTopicWalk(TBuildContext& Build) : FBuild(Build) {}

    /// The declarations of a unit in the order of its page: types, constants, variables,
    /// then routines.
    static int DeclarationCount(THelpUnit& Unit);
    /// The topic of the declaration at Index in that order; Item null when it is hidden.
    TTopic Declaration(THelpUnit& Unit, int Index);

    /// Calls Visit for each topic right below Topic, in order, while Visit gives true:
    /// below the contents page the units in registry order; below a unit its visible
    /// declarations in the order of its page; below a type that writes its members'
    /// topics (a class, object or interface, or a record with methods) its member lists
    /// when Lists (those with entries) and its visible listed properties, events and
    /// fields, then its visible methods.
    void ForEachBelow(const TTopic& Topic, bool Lists, const std::function<bool(const TTopic&)>& Visit);

    /// Calls Visit, while it gives true, for each field that a record's declaration shows
    /// on its type's page, which has no topic of its own but an anchor there, its id (a
    /// Property topic's): in the extended reading each visible field, tag and constant once,
    /// in the order of the declaration; in the specified reading every field.
    void ForEachShownField(const TTopic& Topic, const std::function<bool(const TTopic&)>& Visit);

    /// The declared name of the topic's item ("Contents" for the contents page).
    static std::string_view NameOf(const TTopic& Topic);
    /// The topic's title, as the "$" footnotes of the shipped WinHelp templates give it.
    static std::string TitleOf(const TTopic& Topic);
    /// The name as a list of several shows it, telling namesakes apart: a generic with its
    /// type parameters ("IList<T>"), an overloaded routine with its parameter list in
    /// brackets ("Create(AOwner: TComponent)", "Clear()"), blanks as one space.
    static std::string ListedNameOf(const TTopic& Topic);
    /// TitleOf with the listed name and, for a type, its kind: "TList.Create(A: Integer)",
    /// "IList<T> interface", "TShape class".
    static std::string ListedTitleOf(const TTopic& Topic);
    /// What the topic's item is, in a word: "unit", a type's kind ("class", "interface",
    /// "record", "type"), "constant", "variable", a routine's ("procedure", "function",
    /// "constructor", ...), "property", "event" or "field"; empty for the others.
    static std::string_view KindWordOf(const TTopic& Topic);
    /// The keywords of the topic, as the "K" footnotes of the shipped WinHelp templates
    /// give them, each once: the name, and for a unit "U unit" and for a member "T.M"
    /// besides; returns how many.
    static int KeywordsOf(const TTopic& Topic, std::string (&Keywords)[2]);

    /// The id of the topic, which jumps to it land on.
    static std::string IdOf(const TTopic& Topic);
    /// The name of the unit whose topics hold it; empty for the contents topic.
    static std::string_view UnitOf(const TTopic& Topic);
    /// The name of what the topic's item belongs to: a member's type, else its unit (empty
    /// for a unit and the contents topic).
    static std::string_view OwnerOf(const TTopic& Topic);

private:
    TBuildContext& FBuild;
};
