#include "model/HelpType.h"

#include "writer/BuildContext.h"
#include "model/HelpMethod.h"
#include "console/HelpProject.h"
#include "model/HelpProperty.h"
#include "model/HelpUnit.h"
#include "writer/Templates.h"
#include "platform/LineList.h"
#include "platform/TextTrim.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

std::string UnitNameOf(THelpItem& Item)
{
    THelpUnit* Unit = Item.OwnerUnit();
    return Unit ? Unit->FUnitName : std::string();
}

enum class TListKind { Properties, Methods, Events };

int VisibleCount(THelpType& T, TListKind Kind)
{
    switch (Kind) {
    case TListKind::Properties:
        return T.VisiblePropertyCount();
    case TListKind::Methods:
        return T.VisibleMethodCount();
    case TListKind::Events:
        return T.VisibleEventCount();
    }
    return 0;
}

/// A member as a list entry shows it: its name, and the name its jump id is built from;
/// and for a method, the method, whose parameters tell it from an overload.
struct TListedMember {
    std::string_view Name;
    std::string JumpName;
    THelpMethod* Method;
};

/// The visible members of T that belong in the list, in T's list order.
std::vector<TListedMember> ListedMembers(THelpType& T, TListKind Kind)
{
    std::vector<TListedMember> Members;
    if (Kind == TListKind::Methods) {
        for (int I = 0; I < T.MethodCount(); ++I)
            if (T.GetMethod(I)->IsVisible())
                Members.push_back({T.GetMethod(I)->FMethodName, T.GetMethod(I)->JumpName(), T.GetMethod(I)});
        return Members;
    }
    const bool Events = Kind == TListKind::Events;
    for (int I = 0; I < T.PropertyCount(); ++I) {
        THelpProperty* P = T.GetProperty(I);
        if (P->FIsEvent == Events && T.ListsMember(*P) && P->IsVisible())
            Members.push_back({P->FPropertyName, P->FPropertyName.str(), nullptr});
    }
    return Members;
}

/// What a redeclaration of a member shares with it: the name, and for a method the
/// parameter list too, so that an overload with other parameters is a member of its own.
std::string RedeclarationKey(const TListedMember& Member)
{
    std::string Key = UpperCase(std::string(Member.Name));
    if (Member.Method)
        Key.append("(").append(ParameterSignature(Member.Method->FParameters));
    return Key;
}

/// Whether a method's directives hold Word ("virtual; reintroduce" holds reintroduce).
bool HasDirective(const THelpMethod& Method, std::string_view Word)
{
    const std::string_view Directives = Method.FDirectives.View();
    for (size_t At = 0; At < Directives.size();) {
        size_t End = Directives.find(';', At);
        if (End == std::string_view::npos)
            End = Directives.size();
        const std::string Directive = Trim(std::string(Directives.substr(At, End - At)));
        if (SameText(std::string_view(Directive).substr(0, Directive.find(' ')), Word))
            return true;
        At = End + 1;
    }
    return false;
}

/// A method declared with reintroduce (and not overload) hides every ancestor's method of
/// its name, whatever their parameters.
bool Hides(const TListedMember& Member)
{
    return Member.Method && HasDirective(*Member.Method, "reintroduce") && !HasDirective(*Member.Method, "overload");
}

/// The key under which a hiding method is listed beside its RedeclarationKey, which no
/// such key can equal.
std::string HidingKey(const TListedMember& Member) { return UpperCase(std::string(Member.Name)) + ")"; }

/// VisibleCount of an ancestor: the same for every descendant while a build runs, so it
/// is counted once per build.
int AncestorVisibleCount(TBuildContext& Build, THelpType& T, TListKind Kind)
{
    return Build.AncestorCount(T, static_cast<int>(Kind), [&] { return VisibleCount(T, Kind); });
}

int TotalCount(TBuildContext& Build, THelpType& Start, TListKind Kind)
{
    // Every name of the chain is resolved from the type whose total is asked for.
    int Total = 0;
    // A copy: a member's visibility is not meant to ask for chains, but may.
    const std::vector<THelpType*> Chain = Build.AncestorChain(Start, true);
    for (THelpType* T : Chain)
        if (T->IsVisible())
            Total += T == &Start ? VisibleCount(*T, Kind) : AncestorVisibleCount(Build, *T, Kind);
    return Total;
}

struct TListTopic {
    TListKind Kind;
    const char* Message;
    const char* PageTemplate;
    const char* Placeholder;
    const char* ItemArea;
};

const TListTopic ListTopics[] = {
    {TListKind::Properties, "Building properties list: ", "PropertiesList", "##Properties##", "Property"},
    {TListKind::Methods, "Building methods list: ", "MethodsList", "##Methods##", "Method"},
    {TListKind::Events, "Building events list: ", "EventsList", "##Events##", "Property"},
};

/// Appends the header and the entries of Members, members of chain member T, to Entries:
/// T's own ("InheritLocal") when Local, else as an ancestor ("InheritRemote"). Nothing
/// when there are no members.
void AppendChainEntries(TBuildContext& Build, THelpType& T, bool Local, const TListTopic& List,
                        const std::vector<TListedMember>& Members, TLineList& Entries)
{
    if (Members.empty())
        return;
    // Jumps to an ancestor's members must name the unit that declares it.
    const std::string UnitName = UnitNameOf(T);
    const std::string TypeJumpName = T.JumpName();
    Entries.push_back(JoinedText(Build.FillTemplate(
        Local ? "InheritLocal" : "InheritRemote",
        {{"##UnitName##", UnitName},
         {"##TypeName##", Build.Format().Shown(T.FTypeName)},
         {"##TypeJumpName##", TypeJumpName}})));
    const TShownName TypeName = Build.Format().Shown(T.FTypeName);
    for (const TListedMember& Member : Members)
        Entries.push_back(JoinedText(Build.FillTemplate("TypeListItem",
                                                        {{"##ItemName##", Build.Format().Shown(Member.Name)},
                                                         {"##ItemArea##", List.ItemArea},
                                                         {"##UnitName##", UnitName},
                                                         {"##TypeName##", TypeName},
                                                         {"##TypeJumpName##", TypeJumpName},
                                                         {"##ItemJumpName##", Member.JumpName}})));
}

/// The members of T for the list, less those that a type before T in the chain redeclares
/// (Listed holds their keys, and gains those of T's); true when none was left out.
bool MembersNotRedeclared(std::vector<TListedMember>& Members, std::set<std::string>& Listed)
{
    // T's own keys join Listed only after T: overloads of one type never hide each other.
    std::vector<std::string> Keys;
    Keys.reserve(Members.size());
    const size_t Before = Members.size();
    Members.erase(std::remove_if(Members.begin(), Members.end(),
                                 [&](const TListedMember& Member) {
                                     std::string Key = RedeclarationKey(Member);
                                     if (Listed.count(Key) || (Member.Method && Listed.count(HidingKey(Member))))
                                         return true;
                                     Keys.push_back(std::move(Key));
                                     if (Hides(Member))
                                         Keys.push_back(HidingKey(Member));
                                     return false;
                                 }),
                  Members.end());
    Listed.insert(Keys.begin(), Keys.end());
    return Members.size() == Before;
}

void WriteListTopic(TBuildContext& Build, THelpType& Type, const TListTopic& List, TTextFile& F)
{
    Build.Notify(3, List.Message + Type.FTypeName);
    const TLineList& Page =
        Build.FillTemplate(List.PageTemplate, {{"##UnitName##", UnitNameOf(Type)},
                                               {"##TypeName##", Build.Format().Shown(Type.FTypeName)},
                                               {"##TypeJumpName##", Type.JumpName()}});

    // An ancestor's entries are the same in every descendant's list, so a build fills them
    // once; not when a template is missing, whose message is due at every request.
    const bool Reuse = Build.HasTemplate("InheritRemote") && Build.HasTemplate("TypeListItem");
    // The extended reading lists a member that a type redeclares once, as that type's own.
    const bool Redeclared = Type.ExtendedReading();
    std::set<std::string> Listed;
    // Each name is resolved by the chain member that carries it. A copy: the entries below
    // may ask for other chains.
    const std::vector<THelpType*> Chain = Build.AncestorChain(Type, false);
    // The entries go to the file from where they are kept: the type's own (and each member's
    // when they cannot be kept) from lists of this topic, reserved so that they never move.
    std::vector<TLineList> Filled;
    Filled.reserve(Chain.size());
    std::vector<const TLineList*> Entries;
    Entries.reserve(Chain.size());
    for (THelpType* T : Chain) {
        const bool Cacheable = Reuse && T != &Type;
        std::vector<TListedMember> Members;
        bool Whole = true;
        // The specified reading asks for an ancestor's members only to fill its entries.
        if (Redeclared || !Cacheable) {
            Members = ListedMembers(*T, List.Kind);
            Whole = !Redeclared || MembersNotRedeclared(Members, Listed);
        }
        if (!Cacheable || !Whole) {
            Filled.emplace_back();
            AppendChainEntries(Build, *T, T == &Type, List, Members, Filled.back());
            Entries.push_back(&Filled.back());
            continue;
        }
        // The entries of all its members, which every descendant that redeclares none of
        // them shares.
        Entries.push_back(&Build.AncestorEntries(*T, static_cast<int>(List.Kind), [&](TLineList& Made) {
            AppendChainEntries(Build, *T, false, List, ListedMembers(*T, List.Kind), Made);
        }));
    }
    WriteLinesExpanding(Page, List.Placeholder, Entries, F);
}


/// An enumeration's values for its page: each on a line of its own, the name (and value)
/// followed by a tab and the description when it has one; empty for other types.
std::string ValuesText(TBuildContext& Build, THelpType& Type, bool LinkSearch)
{
    std::string Text;
    if (!Type.FAsWritten)
        return Text;
    for (const THelpType::TAsWritten::TEnumValue& Value : Type.FAsWritten->Values) {
        const std::string Declaration = Type.DeclarationToRtf(Build, Value.Declaration);
        const std::string Description =
            Value.Description.empty() ? std::string() : Type.DescriptionToRtf(Build, Value.Description, LinkSearch);
        Build.Format().AppendValue(Text, Declaration, Description);
    }
    return Text;
}

/// A record's fields and constants in source order, each on a line with its description
/// after it, and its variant part as written; hidden members are left out.
std::string RecordRowsRtf(TBuildContext& Build, THelpType& Type)
{
    const TOptions& Options = Type.ProjectOptions();
    std::string Rows;
    if (!Type.FRecordLayout)
        return Rows;
    std::string Text;
    for (const THelpType::TRecordRow& Row : Type.FRecordLayout->Rows) {
        const bool Line = Row.Line != THelpType::TRecordRow::NoLine;
        if (!Line && (!Row.Member || !Row.Member->IsVisible()))
            continue;
        Text.clear();
        if (Line) {
            Text = Type.DeclarationToRtf(Build, Type.FRecordLayout->Lines[Row.Line]);
        } else {
            const THelpProperty& Member = *Row.Member;
            if (Member.FClassMember)
                Text += "class var ";
            Build.Format().AppendEscaped(Text, Member.FPropertyName);
            Text += Member.TypeSeparator();
            Text += Type.DeclarationToRtf(Build, Member.FPropertyType);
        }
        const bool Described = Row.Member && !Row.Member->FDescription.empty() && Row.Member->IsVisible();
        const std::string Description =
            Described ? Row.Member->DescriptionToRtf(Build, Row.Member->FDescription, Options.TypeLinkSearchProperties)
                      : std::string();
        Build.Format().AppendRecordRow(Rows, Row.Depth, Text, Description);
    }
    return Rows;
}

} // namespace

int THelpType::VisibleEventCount()
{
    int Count = 0;
    for (int I = 0; I < PropertyCount(); ++I)
        if (GetProperty(I)->FIsEvent && ListsMember(*GetProperty(I)) && GetProperty(I)->IsVisible())
            ++Count;
    return Count;
}

int THelpType::VisibleMethodCount()
{
    int Count = 0;
    for (int I = 0; I < MethodCount(); ++I)
        if (GetMethod(I)->IsVisible())
            ++Count;
    return Count;
}

int THelpType::VisiblePropertyCount()
{
    int Count = 0;
    for (int I = 0; I < PropertyCount(); ++I)
        if (!GetProperty(I)->FIsEvent && ListsMember(*GetProperty(I)) && GetProperty(I)->IsVisible())
            ++Count;
    return Count;
}

int THelpType::TotalEventCount(TBuildContext& Build) { return TotalCount(Build, *this, TListKind::Events); }
int THelpType::TotalMethodCount(TBuildContext& Build) { return TotalCount(Build, *this, TListKind::Methods); }
int THelpType::TotalPropertyCount(TBuildContext& Build) { return TotalCount(Build, *this, TListKind::Properties); }

int THelpType::TotalEventCount()
{
    TBuildContext Build(Project(), nullptr);
    return TotalEventCount(Build);
}

int THelpType::TotalMethodCount()
{
    TBuildContext Build(Project(), nullptr);
    return TotalMethodCount(Build);
}

int THelpType::TotalPropertyCount()
{
    TBuildContext Build(Project(), nullptr);
    return TotalPropertyCount(Build);
}

void THelpType::WriteTopic(TBuildContext& Build, TTextFile& F)
{
    Build.Notify(2, "Building type topic: " + FTypeName);

    const bool Extended = ExtendedReading();
    // Type parameters are shown with their constraints linked: TList<T: TShape>.
    std::string Declaration = "type " + FTypeName;
    if (!FTypeParameters.empty())
        Declaration += LinkDeclaration(Build, FTypeParameters);
    Declaration += " = ";
    switch (FTypeKind) {
    case tkClass:
    case tkObject:
    case tkInterface:
        if (Extended && FAsWritten && !FAsWritten->Packing.empty())
            Declaration += FAsWritten->Packing + " ";
        Declaration += FKindWord.empty() ? std::string_view("class") : FKindWord.View();
        // The extended reading shows the list as written: TInterfacedObject, IStream, or
        // specialize TFPGList<TShape>.
        if (Extended && FAsWritten && !FAsWritten->AncestorList.empty())
            Declaration += "(" + DeclarationToRtf(Build, FAsWritten->AncestorList) + ")";
        else if (!FAncestor.empty())
            Declaration += "(" + DeclarationToRtf(Build, FAncestor) + ")";
        if (!FHelperFor.empty())
            Declaration += " for " + DeclarationToRtf(Build, FHelperFor);
        Declaration += ";";
        break;
    case tkRecord:
        if (Extended && FAsWritten && !FAsWritten->Packing.empty())
            Declaration += FAsWritten->Packing + " ";
        Build.Format().AppendRecordStart(Declaration);
        if (ExtendedReading()) {
            Declaration += RecordRowsRtf(Build, *this);
            Build.Format().AppendRecordEnd(Declaration);
            break;
        }
        for (int I = 0; I < PropertyCount(); ++I) {
            THelpProperty* P = GetProperty(I);
            Build.Format().AppendRecordField(Declaration, P->FPropertyName,
                                             DescriptionToRtf(Build, P->FPropertyType, true));
        }
        Build.Format().AppendRecordEnd(Declaration);
        break;
    case tkProcedure:
    case tkFunction: {
        // The extended reading shows it as written: reference to, of object, is nested, and
        // the calling convention.
        const std::string Prefix = Extended ? Trim(JoinLines(FDeclaration.str())) : std::string();
        if (!Prefix.empty())
            Declaration += DeclarationToRtf(Build, Prefix) + " ";
        Declaration += FTypeKind == tkProcedure ? "procedure" : "function";
        if (!FParameters.empty())
            Declaration += "(" + LinkDeclaration(Build, FParameters) + ")";
        if (FTypeKind == tkFunction && !FResultType.empty())
            Declaration += ": " + DeclarationToRtf(Build, FResultType);
        else if (Extended && !FResultType.empty())
            Declaration += " " + DeclarationToRtf(Build, FResultType);
        Declaration += ";";
        if (Extended && FAsWritten && !FAsWritten->Directives.empty())
            Declaration += " " + DeclarationToRtf(Build, FAsWritten->Directives) + ";";
        break;
    }
    default:
        Declaration += DeclarationToRtf(Build, FDeclaration) + ";";
        break;
    }

    const TOptions& Options = ProjectOptions();
    const std::string UnitName = UnitNameOf(*this);
    TLineList& Page = Build.Template("TypePage").Fill(
        {{"##UnitName##", UnitName},
         {"##TypeName##", Build.Format().Shown(FTypeName)},
         {"##TypeJumpName##", JumpName()},
         {"##TypeValues##", ValuesText(Build, *this, Options.TypeLinkSearch)},
         {"##TypeDeclaration##", Declaration},
         {"##TypeDescription##", DescriptionToRtf(Build, FDescription, Options.TypeLinkSearch)}});

    static const TLineList NoBanner;
    const TLineList* Banner = &NoBanner;
    const std::string TypeJumpName = JumpName();
    // The totals walk the ancestor chain; the banner and the list topics share them.
    int Totals[] = {0, 0, 0};
    if (WritesMemberTopics()) {
        Totals[0] = TotalPropertyCount(Build);
        Totals[1] = TotalMethodCount(Build);
        Totals[2] = TotalEventCount(Build);
        TLineList& Filled = Build.FillTemplate("TypeBanner", {});
        struct TArea {
            const char* Name;
            int Count;
            const char* Placeholder;
        };
        const TArea Areas[] = {
            {"Properties", Totals[0], "##TypeProperties##"},
            {"Methods", Totals[1], "##TypeMethods##"},
            {"Events", Totals[2], "##TypeEvents##"},
        };
        for (const TArea& Area : Areas) {
            const TLineList& Piece = Build.FillTemplate(Area.Count < 1 ? "BannerNoJump" : "BannerPop",
                                                        {{"##UnitName##", UnitName},
                                                         {"##TypeName##", Build.Format().Shown(FTypeName)},
                                                         {"##TypeJumpName##", TypeJumpName},
                                                         {"##JumpArea##", Area.Name},
                                                         {"##JumpName##", Area.Name}});
            ReplaceTag(Area.Placeholder, JoinedText(Piece), Filled);
        }
        Banner = &Filled;
    }
    ExpandTagLine("##TypeBanner##", *Banner, Page);
    WriteLines(Page, F);
    THelpItem::WriteTopic(Build, F);

    if (!WritesMemberTopics())
        return;
    for (int I = 0; I < 3; ++I)
        if (Totals[I] > 0)
            WriteListTopic(Build, *this, ListTopics[I], F);
    for (int I = 0; I < PropertyCount(); ++I)
        if (ListsMember(*GetProperty(I)) && GetProperty(I)->IsVisible())
            GetProperty(I)->WriteTopic(Build, F);
    for (int I = 0; I < MethodCount(); ++I)
        if (GetMethod(I)->IsVisible())
            GetMethod(I)->WriteTopic(Build, F);
}
