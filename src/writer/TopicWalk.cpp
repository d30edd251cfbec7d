/*
 * Walks the tree of topics one level at a time and works out the texts by which each topic is
 * listed, titled, indexed and linked. A caller who wants the whole tree calls ForEachBelow again
 * on the topics its visitor receives. The kind decides which class the item pointer is cast to,
 * with no check, so a topic's kind must fit its item; the contents topic needs no item, and is
 * therefore dealt with before an item is touched. Walking asks the build what is visible, while
 * the naming functions are static and describe whatever topic they are given.
 */
#include "writer/TopicWalk.h"

#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "model/JumpId.h"
#include "platform/NameCollation.h"
#include "writer/BuildContext.h"
#include "writer/TypeTopicWriter.h"

#include <unordered_set>

int TTopicWalk::DeclarationCount(THelpUnit& Unit)
{
    return Unit.TypeCount() + Unit.ConstCount() + Unit.VarCount() + Unit.MethodCount();
}

// Index must be at least 0 and below DeclarationCount(Unit), as it is not checked here. Each bound
// is the sum of the counts so far: with 3 types, 2 constants and 1 variable the bounds are 3, 5
// and 6, so index 4 is constant 1 and index 6 is routine 0.
TTopic TTopicWalk::Declaration(THelpUnit& Unit, int Index)
{
    TTopic Topic;
    const int Types = Unit.TypeCount();
    const int Consts = Types + Unit.ConstCount();
    const int Vars = Consts + Unit.VarCount();
    if (Index < Types)
        Topic = {Unit.GetType(Index), TTopicKind::Type};
    else if (Index < Consts)
        Topic = {Unit.GetConst(Index - Types), TTopicKind::Constant};
    else if (Index < Vars)
        Topic = {Unit.GetVar(Index - Consts), TTopicKind::Variable};
    else
        Topic = {Unit.GetMethod(Index - Vars), TTopicKind::Routine};
    // A hidden declaration keeps its index and its kind, so the positions of the others do not
    // shift; callers must test Item before they use the topic.
    if (!FBuild.IsVisible(*Topic.Item))
        Topic.Item = nullptr;
    return Topic;
}

void TTopicWalk::ForEachBelow(const TTopic& Topic, bool Lists, const std::function<bool(const TTopic&)>& Visit)
{
    switch (Topic.Kind) {
    case TTopicKind::Contents: {
        const TBuildConfig& Config = FBuild.Config();
        for (int U = 0; U < Config.UnitCount(); ++U)
            if (!Visit(TTopic{Config.GetUnit(U), TTopicKind::Unit}))
                return;
        return;
    }
    case TTopicKind::Unit: {
        auto& Unit = static_cast<THelpUnit&>(*Topic.Item);
        // The count is taken once, but Declaration reads the counts anew each time, so Visit must
        // not add or remove declarations.
        const int Count = DeclarationCount(Unit);
        // A hidden declaration is passed over without ending the walk; only a false from Visit
        // ends it.
        for (int I = 0; I < Count; ++I)
            if (const TTopic Below = Declaration(Unit, I); Below.Item && !Visit(Below))
                return;
        return;
    }
    case TTopicKind::Type: {
        auto& Type = static_cast<THelpType&>(*Topic.Item);
        if (!Type.WritesMemberTopics())
            return;
        if (Lists) {
            TTypeTopicWriter Writer(FBuild);
            // K serves both as a TListKind and as an index here, so these entries must stand in
            // the order of that enumeration.
            const TTopicKind ListTopics[ListKindCount] = {TTopicKind::PropertiesList, TTopicKind::MethodsList,
                                                          TTopicKind::EventsList};
            for (int K = 0; K < ListKindCount; ++K)
                if (Writer.TotalCount(Type, static_cast<TListKind>(K)) > 0 && !Visit(TTopic{&Type, ListTopics[K]}))
                    return;
        }
        // Properties must pass ListsMember as well as the visibility test, methods the latter
        // alone. A false from Visit here leaves out the methods too.
        for (int I = 0; I < Type.PropertyCount(); ++I)
            if (THelpProperty* P = Type.GetProperty(I);
                Type.ListsMember(*P) && FBuild.IsVisible(*P) && !Visit(TTopic{P, TTopicKind::Property}))
                return;
        for (int I = 0; I < Type.MethodCount(); ++I)
            if (THelpMethod* M = Type.GetMethod(I); FBuild.IsVisible(*M) && !Visit(TTopic{M, TTopicKind::Routine}))
                return;
        return;
    }
    // The other kinds are leaves. Member lists are among them although their item is a type: its
    // members come below the type itself, so a full walk does not meet them twice.
    default:
        return;
    }
}

void TTopicWalk::ForEachShownField(const TTopic& Topic, const std::function<bool(const TTopic&)>& Visit)
{
    if (Topic.Kind != TTopicKind::Type)
        return;
    auto& Type = static_cast<THelpType&>(*Topic.Item);
    if (Type.FTypeKind != tkRecord)
        return;
    // A member on several lines, or a name declared twice (bad input), has one anchor: its
    // first line's.
    std::unordered_set<std::string> Seen;
    // Asking also marks the id as seen, so this test must come after those that can reject a
    // member and right before Visit.
    const auto First = [&](THelpProperty& Member) {
        return Seen.insert(IdOf(TTopic{&Member, TTopicKind::Property})).second;
    };
    if (!FBuild.Config().AsWritten) {
        for (int I = 0; I < Type.PropertyCount(); ++I)
            if (THelpProperty* P = Type.GetProperty(I); First(*P) && !Visit(TTopic{P, TTopicKind::Property}))
                return;
        return;
    }
    if (!Type.FRecordLayout)
        return;
    // A row without a member is skipped. Visibility is tested before First, so that a hidden
    // member does not use up the id of a visible namesake further down.
    for (const THelpType::TRecordRow& Row : Type.FRecordLayout->Rows)
        if (Row.Member && FBuild.IsVisible(*Row.Member) && First(*Row.Member) &&
            !Visit(TTopic{Row.Member, TTopicKind::Property}))
            return;
}

namespace {

// Lives as long as the program, so a view of it can be returned.
const std::string NoName;

} // namespace

// A type and its three member lists give the same name here; the title or the id tells them apart.
std::string_view TTopicWalk::NameOf(const TTopic& Topic)
{
    static const std::string Contents = ContentsTopicId;
    switch (Topic.Kind) {
    case TTopicKind::Contents:
        return Contents;
    case TTopicKind::Unit:
        return static_cast<THelpUnit*>(Topic.Item)->FUnitName;
    case TTopicKind::Type:
    case TTopicKind::PropertiesList:
    case TTopicKind::MethodsList:
    case TTopicKind::EventsList:
        return static_cast<THelpType*>(Topic.Item)->FTypeName;
    case TTopicKind::Constant:
        return static_cast<THelpConst*>(Topic.Item)->FConstName;
    case TTopicKind::Variable:
        return static_cast<THelpVar*>(Topic.Item)->FVarName;
    case TTopicKind::Routine:
        return static_cast<THelpMethod*>(Topic.Item)->FMethodName;
    case TTopicKind::Property:
        return static_cast<THelpProperty*>(Topic.Item)->FPropertyName;
    }
    // Reached only by a value outside the enumeration, since the switch has a case for each kind.
    return NoName;
}

namespace {

std::string_view UnitNameOf(THelpItem& Item)
{
    THelpUnit* Unit = Item.OwnerUnit();
    return Unit ? Unit->FUnitName : NoName;
}

/// The name of the type that owns a member, or empty.
std::string_view OwnerTypeName(THelpItem& Item)
{
    THelpType* Type = Item.OwnerType();
    // An item that is its own owner type counts as having no owner, so OwnerOf goes on to the unit
    // for a type instead of naming the type itself.
    return Type && Type != &Item ? Type->FTypeName.View() : std::string_view();
}

} // namespace

std::string_view TTopicWalk::UnitOf(const TTopic& Topic)
{
    return Topic.Kind == TTopicKind::Contents ? std::string_view() : UnitNameOf(*Topic.Item);
}

std::string_view TTopicWalk::OwnerOf(const TTopic& Topic)
{
    if (Topic.Kind == TTopicKind::Contents || Topic.Kind == TTopicKind::Unit)
        return std::string_view();
    const std::string_view TypeName = OwnerTypeName(*Topic.Item);
    // For a method Create of TList in unit Classes this gives "TList"; for TList itself, or one of
    // its lists, "Classes".
    return TypeName.empty() ? UnitNameOf(*Topic.Item) : TypeName;
}

std::string TTopicWalk::IdOf(const TTopic& Topic)
{
    if (Topic.Kind == TTopicKind::Contents)
        return ContentsTopicId;
    THelpItem& Item = *Topic.Item;
    // The lists share their type's item, so JumpId would give them the type's own id. The prefix
    // keeps the four apart: with JumpName "TList" in unit Classes the methods list becomes
    // "Methods_Classes_TList".
    const std::string Unit(UnitNameOf(Item));
    // A list topic's id carries its type's overload number, as the type's own id does.
    switch (Topic.Kind) {
    case TTopicKind::PropertiesList:
        return "Properties_" + Unit + "_" + static_cast<THelpType*>(Topic.Item)->JumpName();
    case TTopicKind::MethodsList:
        return "Methods_" + Unit + "_" + static_cast<THelpType*>(Topic.Item)->JumpName();
    case TTopicKind::EventsList:
        return "Events_" + Unit + "_" + static_cast<THelpType*>(Topic.Item)->JumpName();
    default:
        return JumpId(&Item);
    }
}

namespace {

// Call it for the three list kinds only, as any other kind gives " events". The leading blank lets
// the word follow a name directly.
const char* ListWord(TTopicKind Kind)
{
    switch (Kind) {
    case TTopicKind::PropertiesList:
        return " properties";
    case TTopicKind::MethodsList:
        return " methods";
    default:
        return " events";
    }
}

} // namespace

std::string TTopicWalk::TitleOf(const TTopic& Topic)
{
    const std::string Name(NameOf(Topic));
    switch (Topic.Kind) {
    case TTopicKind::Contents:
        return Name;
    case TTopicKind::Unit:
        return Name + " unit";
    case TTopicKind::Type:
        return Name + " type";
    case TTopicKind::Constant:
        return Name + " constant";
    case TTopicKind::Variable:
        return Name + " variable";
    case TTopicKind::Routine:
    case TTopicKind::Property: {
        // Members of a type by their full name; a free routine's full name is its name.
        const std::string_view TypeName = OwnerTypeName(*Topic.Item);
        return TypeName.empty() ? Name : std::string(TypeName) + "." + Name;
    }
    default:
        return Name + ListWord(Topic.Kind);
    }
}

namespace {

/// Appends Text with every run of blanks and line ends as one space, none at either end.
void AppendOneLine(std::string& Result, std::string_view Text)
{
    // A blank is only noted, and written once a further character follows, which drops those at
    // the end. Start keeps text already in Result from counting as something before the blank:
    // "Create(" with " A:\r\n  Integer " becomes "Create(A: Integer".
    bool Blank = false;
    const size_t Start = Result.size();
    for (char C : Text) {
        if (C == ' ' || C == '\t' || C == '\r' || C == '\n') {
            Blank = true;
            continue;
        }
        if (Blank && Result.size() > Start)
            Result += ' ';
        Blank = false;
        Result += C;
    }
}

/// The word a type's title names its kind with.
std::string_view TypeKindWord(const THelpType& Type)
{
    // A class-like type without a kind word falls through to the general words below.
    if (Type.IsClassLike() && !Type.FKindWord.empty())
        return Type.FKindWord.View();
    return Type.FTypeKind == tkRecord ? std::string_view("record") : std::string_view("type");
}

} // namespace

std::string_view TTopicWalk::KindWordOf(const TTopic& Topic)
{
    switch (Topic.Kind) {
    case TTopicKind::Unit:
        return "unit";
    case TTopicKind::Type:
        return TypeKindWord(*static_cast<THelpType*>(Topic.Item));
    case TTopicKind::Constant:
        return "constant";
    case TTopicKind::Variable:
        return "variable";
    case TTopicKind::Routine:
        return MethodKindWord(static_cast<THelpMethod*>(Topic.Item)->FMethodKind);
    case TTopicKind::Property: {
        const auto& Property = *static_cast<THelpProperty*>(Topic.Item);
        // The event flag is asked first, so it wins when both flags are set.
        return Property.FIsEvent ? "event" : Property.FIsField ? "field" : "property";
    }
    default:
        return std::string_view();
    }
}

std::string TTopicWalk::ListedNameOf(const TTopic& Topic)
{
    std::string Name(NameOf(Topic));
    switch (Topic.Kind) {
    case TTopicKind::Type:
    case TTopicKind::PropertiesList:
    case TTopicKind::MethodsList:
    case TTopicKind::EventsList:
        AppendOneLine(Name, static_cast<THelpType*>(Topic.Item)->FTypeParameters.View());
        break;
    case TTopicKind::Routine: {
        const auto& Method = *static_cast<THelpMethod*>(Topic.Item);
        AppendOneLine(Name, Method.FTypeParameters.View());
        // Either number is enough: overload 1 of 2 gets its brackets through the count. Without
        // parameters it reads "Clear()", which sets it apart from a routine declared once,
        // "Clear".
        if (Method.FOverload > 1 || Method.FOverloadCount > 1) {
            Name += '(';
            AppendOneLine(Name, Method.FParameters.View());
            Name += ')';
        }
        break;
    }
    default:
        break;
    }
    return Name;
}

std::string TTopicWalk::ListedTitleOf(const TTopic& Topic)
{
    const std::string Name = ListedNameOf(Topic);
    switch (Topic.Kind) {
    case TTopicKind::Type:
        // Here a type is named by its actual kind, where TitleOf says "type" for all of them.
        return Name + " " + std::string(KindWordOf(Topic));
    case TTopicKind::Routine:
    case TTopicKind::Property: {
        const std::string_view TypeName = OwnerTypeName(*Topic.Item);
        if (TypeName.empty())
            return Name;
        std::string Title(TypeName);
        // OwnerType cannot be null here, because a type name that is not empty came from it. With
        // type parameters "<T>", a method Add of TList is titled "TList<T>.Add".
        AppendOneLine(Title, Topic.Item->OwnerType()->FTypeParameters.View());
        return Title + "." + Name;
    }
    case TTopicKind::Contents:
    case TTopicKind::Unit:
    case TTopicKind::Constant:
    case TTopicKind::Variable:
        return TitleOf(Topic);
    default:
        return Name + ListWord(Topic.Kind);
    }
}

// Only as many entries as the returned number are set; after a 1, Keywords[1] still holds what the
// caller left in it.
int TTopicWalk::KeywordsOf(const TTopic& Topic, std::string (&Keywords)[2])
{
    switch (Topic.Kind) {
    case TTopicKind::Unit:
    case TTopicKind::Routine:
    case TTopicKind::Property:
        Keywords[0] = NameOf(Topic);
        Keywords[1] = TitleOf(Topic);
        // A free routine's title is its name, so it gives one keyword; a property Count of TList
        // gives "Count" and "TList.Count".
        return SameText(Keywords[0], Keywords[1]) ? 1 : 2;
    case TTopicKind::Type:
    case TTopicKind::Constant:
    case TTopicKind::Variable:
        Keywords[0] = NameOf(Topic);
        return 1;
    default:
        // A member list is entered by its title alone, such as "TList methods", so the bare type
        // name leads to the type's topic and not to its lists as well.
        Keywords[0] = TitleOf(Topic);
        return 1;
    }
}
