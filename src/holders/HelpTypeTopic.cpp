#include "holders/HelpType.h"

#include "holders/BuildContext.h"
#include "holders/HelpMethod.h"
#include "holders/HelpProject.h"
#include "holders/HelpProperty.h"
#include "holders/HelpUnit.h"
#include "holders/Templates.h"
#include "platform/LineList.h"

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

/// A member as a list entry shows it: its name, and the name its jump id is built from.
struct TListedMember {
    std::string Name;
    std::string JumpName;
};

/// The visible members of T that belong in the list, in T's list order.
std::vector<TListedMember> ListedMembers(THelpType& T, TListKind Kind)
{
    std::vector<TListedMember> Members;
    if (Kind == TListKind::Methods) {
        for (int I = 0; I < T.MethodCount(); ++I)
            if (T.GetMethod(I)->IsVisible())
                Members.push_back({T.GetMethod(I)->FMethodName, T.GetMethod(I)->JumpName()});
        return Members;
    }
    const bool Events = Kind == TListKind::Events;
    for (int I = 0; I < T.PropertyCount(); ++I) {
        THelpProperty* P = T.GetProperty(I);
        if (P->FIsEvent == Events && P->IsVisible())
            Members.push_back({P->FPropertyName, P->FPropertyName});
    }
    return Members;
}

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

/// Appends the header and member entries of chain member T to Entries: T's own
/// ("InheritLocal") when Local, else as an ancestor ("InheritRemote").
void AppendChainEntries(TBuildContext& Build, THelpType& T, bool Local, const TListTopic& List, TLineList& Entries)
{
    if (VisibleCount(T, List.Kind) <= 0)
        return;
    // Jumps to an ancestor's members must name the unit that declares it.
    const std::string UnitName = UnitNameOf(T);
    Entries.push_back(JoinedText(Build.FillTemplate(Local ? "InheritLocal" : "InheritRemote",
                                                    {{"##UnitName##", UnitName}, {"##TypeName##", T.FTypeName}})));
    for (const TListedMember& Member : ListedMembers(T, List.Kind))
        Entries.push_back(JoinedText(Build.FillTemplate("TypeListItem", {{"##ItemName##", Member.Name},
                                                                         {"##ItemArea##", List.ItemArea},
                                                                         {"##UnitName##", UnitName},
                                                                         {"##TypeName##", T.FTypeName},
                                                                         {"##ItemJumpName##", Member.JumpName}})));
}

void WriteListTopic(TBuildContext& Build, THelpType& Type, const TListTopic& List, TTextFile& F)
{
    Build.Notify(3, List.Message + Type.FTypeName);
    const TLineList& Page = Build.FillTemplate(
        List.PageTemplate, {{"##UnitName##", UnitNameOf(Type)}, {"##TypeName##", Type.FTypeName}});

    // An ancestor's entries are the same in every descendant's list, so a build fills them
    // once; not when a template is missing, whose message is due at every request.
    const bool Reuse = Build.HasTemplate("InheritRemote") && Build.HasTemplate("TypeListItem");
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
        if (T == &Type || !Reuse) {
            Filled.emplace_back();
            AppendChainEntries(Build, *T, T == &Type, List, Filled.back());
            Entries.push_back(&Filled.back());
            continue;
        }
        Entries.push_back(&Build.AncestorEntries(*T, static_cast<int>(List.Kind), [&](TLineList& Made) {
            AppendChainEntries(Build, *T, false, List, Made);
        }));
    }
    WriteLinesExpanding(Page, List.Placeholder, Entries, F);
}

} // namespace

int THelpType::VisibleEventCount()
{
    int Count = 0;
    for (int I = 0; I < PropertyCount(); ++I)
        if (GetProperty(I)->FIsEvent && GetProperty(I)->IsVisible())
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
        if (!GetProperty(I)->FIsEvent && GetProperty(I)->IsVisible())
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

    std::string Declaration = "type " + FTypeName + " = ";
    switch (FTypeKind) {
    case 1:
    case 5:
    case 6:
        Declaration += FKindWord.empty() ? std::string("class") : FKindWord;
        if (!FAncestor.empty())
            Declaration += "(" + DescriptionToRtf(Build, FAncestor, true) + ")";
        Declaration += ";";
        break;
    case 2:
        Build.Format().AppendRecordStart(Declaration);
        for (int I = 0; I < PropertyCount(); ++I) {
            THelpProperty* P = GetProperty(I);
            Build.Format().AppendRecordField(Declaration, P->FPropertyName,
                                             DescriptionToRtf(Build, P->FPropertyType, true));
        }
        Build.Format().AppendRecordEnd(Declaration);
        break;
    case 3:
    case 4:
        Declaration += FTypeKind == 3 ? "procedure" : "function";
        if (!FParameters.empty())
            Declaration += "(" + LinkDeclaration(Build, FParameters) + ")";
        if (FTypeKind == 4 && !FResultType.empty())
            Declaration += ": " + DescriptionToRtf(Build, FResultType, true);
        Declaration += ";";
        break;
    default:
        Declaration += DescriptionToRtf(Build, FDeclaration, true) + ";";
        break;
    }

    const TOptions& Options = ProjectOptions();
    const std::string UnitName = UnitNameOf(*this);
    TLineList& Page = Build.Template("TypePage").Fill(
        {{"##UnitName##", UnitName},
         {"##TypeName##", FTypeName},
         {"##TypeDeclaration##", Declaration},
         {"##TypeDescription##", DescriptionToRtf(Build, FDescription, Options.TypeLinkSearch)}});

    static const TLineList NoBanner;
    const TLineList* Banner = &NoBanner;
    // The totals walk the ancestor chain; the banner and the list topics share them.
    int Totals[] = {0, 0, 0};
    if (IsClassLike()) {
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
                                                         {"##TypeName##", FTypeName},
                                                         {"##JumpArea##", Area.Name},
                                                         {"##JumpName##", Area.Name}});
            ReplaceTag(Area.Placeholder, JoinedText(Piece), Filled);
        }
        Banner = &Filled;
    }
    ExpandTagLine("##TypeBanner##", *Banner, Page);
    WriteLines(Page, F);
    THelpItem::WriteTopic(Build, F);

    if (!IsClassLike())
        return;
    for (int I = 0; I < 3; ++I)
        if (Totals[I] > 0)
            WriteListTopic(Build, *this, ListTopics[I], F);
    for (int I = 0; I < PropertyCount(); ++I)
        if (GetProperty(I)->IsVisible())
            GetProperty(I)->WriteTopic(Build, F);
    for (int I = 0; I < MethodCount(); ++I)
        if (GetMethod(I)->IsVisible())
            GetMethod(I)->WriteTopic(Build, F);
}
