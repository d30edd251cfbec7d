#include "holders/HelpType.h"

#include "holders/HelpMethod.h"
#include "holders/HelpProject.h"
#include "holders/HelpProperty.h"
#include "holders/HelpUnit.h"
#include "holders/RtfText.h"
#include "holders/TagFillPlan.h"
#include "holders/Templates.h"
#include "platform/LineList.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

void NotifyFrom(THelpItem& Item, int32_t Level, const std::string& Message)
{
    if (THelpProject* P = Item.Project())
        P->Notify(Level, Message);
}

void FetchTemplate(THelpItem& Item, const std::string& Name, TLineList& Lines)
{
    if (THelpProject* P = Item.Project())
        P->GetTemplate(Name, Lines);
    else
        Lines.clear();
}

std::string UnitNameOf(THelpItem& Item)
{
    THelpUnit* Unit = Item.OwnerUnit();
    return Unit ? Unit->FUnitName : std::string();
}

/// The ancestor chain from Start: Start, then the type its FAncestor names, and so on.
/// Resolve gives the item that names the next member for the current one. The chain ends
/// at a name that is no type, and at the first member met a second time, so a class that
/// derives from its namesake in another unit cannot make it endless.
template <class TResolve>
std::vector<THelpType*> AncestorChain(THelpType* Start, const TResolve& Resolve)
{
    std::vector<THelpType*> Chain;
    // Chains are short: a look through them costs less than a set's nodes; a long one
    // moves to the set, so that the cost stays in step with its length.
    constexpr size_t ShortChain = 32;
    std::set<THelpType*> Met;
    auto FirstMeeting = [&](THelpType* T) {
        if (Chain.size() < ShortChain)
            return std::find(Chain.begin(), Chain.end(), T) == Chain.end();
        if (Met.empty())
            Met.insert(Chain.begin(), Chain.end());
        return Met.insert(T).second;
    };
    for (THelpType* T = Start; T && FirstMeeting(T);) {
        Chain.push_back(T);
        if (T->FAncestor.empty())
            break;
        T = dynamic_cast<THelpType*>(Resolve(T));
    }
    return Chain;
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
    std::string Name;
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
            Members.push_back({P->FPropertyName, P->FPropertyName, nullptr});
    }
    return Members;
}

/// What a redeclaration of a member shares with it: the name, and for a method the
/// parameter list too, so that an overload with other parameters is a member of its own.
std::string RedeclarationKey(const TListedMember& Member)
{
    std::string Key = UpperCase(Member.Name);
    if (Member.Method)
        Key.append("(").append(ParameterSignature(Member.Method->FParameters));
    return Key;
}

/// The ancestor chain of Start as AncestorChain gives it, names resolved from Start when
/// ByStart, else by the chain member that carries each name. A type's three totals and its
/// three list topics come one after the other and walk the same chain; while a build runs,
/// when nothing changes, the last chain of each kind is kept for the next call.
const std::vector<THelpType*>& ChainOf(THelpType& Start, bool ByStart)
{
    struct TLast {
        THelpType* Start = nullptr;
        unsigned Build = 0;
        std::vector<THelpType*> Chain;
    };
    static thread_local TLast Last[2];
    TLast& Kept = Last[ByStart ? 1 : 0];
    THelpProject* P = Start.Project();
    const bool Keep = P && P->Building();
    if (Keep && Kept.Start == &Start && Kept.Build == P->BuildSerial())
        return Kept.Chain;
    if (ByStart)
        Kept.Chain = AncestorChain(&Start, [&Start](THelpType* Current) { return Start.FindItem(Current->FAncestor); });
    else
        Kept.Chain = AncestorChain(&Start, [](THelpType* Current) { return Current->FindItem(Current->FAncestor); });
    Kept.Start = Keep ? &Start : nullptr;
    Kept.Build = Keep ? P->BuildSerial() : 0;
    return Kept.Chain;
}

/// What T keeps for lists of Kind as an ancestor, made when first asked for.
THelpType::TListEntryCache& AncestorCache(THelpType& T, TListKind Kind)
{
    if (!T.FListEntryCache)
        T.FListEntryCache = std::make_unique<THelpType::TListEntryCache[]>(3);
    return T.FListEntryCache[static_cast<size_t>(Kind)];
}

/// VisibleCount of an ancestor: the same for every descendant while a build runs, so it
/// is counted once per build.
int AncestorVisibleCount(THelpType& T, TListKind Kind)
{
    THelpProject* P = T.Project();
    if (!P || !P->Building())
        return VisibleCount(T, Kind);
    THelpType::TListEntryCache& Cache = AncestorCache(T, Kind);
    if (Cache.CountBuild != P->BuildSerial()) {
        Cache.Count = VisibleCount(T, Kind);
        Cache.CountBuild = P->BuildSerial();
    }
    return Cache.Count;
}

int TotalCount(THelpType& Start, TListKind Kind)
{
    // Every name of the chain is resolved from the type whose total is asked for.
    int Total = 0;
    // A copy: a member's visibility is not meant to ask for chains, but may.
    const std::vector<THelpType*> Chain = ChainOf(Start, true);
    for (THelpType* T : Chain)
        if (T->IsVisible())
            Total += T == &Start ? VisibleCount(*T, Kind) : AncestorVisibleCount(*T, Kind);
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
void AppendChainEntries(THelpType& Type, THelpType& T, bool Local, const TListTopic& List,
                        const std::vector<TListedMember>& Members, TLineList& Entries)
{
    if (Members.empty())
        return;
    // Jumps to an ancestor's members must name the unit that declares it.
    const std::string UnitName = UnitNameOf(T);
    static thread_local TLineList Piece;
    FetchTemplate(Type, Local ? "InheritLocal" : "InheritRemote", Piece);
    // Local and remote headers have templates of their own, and so plans of their own.
    static thread_local TTagFillPlan HeaderPlans[2];
    HeaderPlans[Local ? 0 : 1].Fill({{"##UnitName##", UnitName}, {"##TypeName##", T.FTypeName}}, Piece);
    Entries.push_back(JoinedText(Piece));
    for (const TListedMember& Member : Members) {
        FetchTemplate(Type, "TypeListItem", Piece);
        static thread_local TTagFillPlan ItemPlan;
        ItemPlan.Fill({{"##ItemName##", Member.Name},
                       {"##ItemArea##", List.ItemArea},
                       {"##UnitName##", UnitName},
                       {"##TypeName##", T.FTypeName},
                       {"##ItemJumpName##", Member.JumpName}},
                      Piece);
        Entries.push_back(JoinedText(Piece));
    }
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
                                     if (Listed.count(Key))
                                         return true;
                                     Keys.push_back(std::move(Key));
                                     return false;
                                 }),
                  Members.end());
    Listed.insert(Keys.begin(), Keys.end());
    return Members.size() == Before;
}

void WriteListTopic(THelpType& Type, const TListTopic& List, TTextFile& F)
{
    NotifyFrom(Type, 3, List.Message + Type.FTypeName);
    // Kept from one list topic to the next, so that its buffers serve them all.
    static thread_local TLineList Page;
    FetchTemplate(Type, List.PageTemplate, Page);
    ReplaceTags({{"##UnitName##", UnitNameOf(Type)}, {"##TypeName##", Type.FTypeName}}, Page);

    // An ancestor's entries are the same in every descendant's list, so a build fills them
    // once; not when a template is missing, whose message is due at every request.
    THelpProject* P = Type.Project();
    const bool Reuse = P && P->HasTemplate("InheritRemote") && P->HasTemplate("TypeListItem");
    // The extended reading lists a member that a type redeclares once, as that type's own.
    const bool Redeclared = Type.ExtendedReading();
    std::set<std::string> Listed;
    // Each name is resolved by the chain member that carries it. A copy: the entries below
    // may ask for other chains.
    const std::vector<THelpType*> Chain = ChainOf(Type, false);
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
            AppendChainEntries(Type, *T, T == &Type, List, Members, Filled.back());
            Entries.push_back(&Filled.back());
            continue;
        }
        THelpType::TListEntryCache& Cache = AncestorCache(*T, List.Kind);
        if (Cache.Build != P->BuildSerial()) {
            if (!Redeclared)
                Members = ListedMembers(*T, List.Kind);
            Cache.Entries.clear();
            AppendChainEntries(Type, *T, false, List, Members, Cache.Entries);
            Cache.Build = P->BuildSerial();
        }
        Entries.push_back(&Cache.Entries);
    }
    WriteLinesExpanding(Page, List.Placeholder, Entries, F);
}

/// The helped type of a helper, its name linked (type arguments, TArray<Byte>, are shown as
/// written: to the description reader a "<" would open a tag).
std::string HelpedTypeRtf(THelpType& Type)
{
    const size_t Arguments = Type.FHelperFor.find('<');
    std::string Rtf = Type.DescriptionToRtf(Type.FHelperFor.substr(0, Arguments), true);
    if (Arguments != std::string::npos)
        AppendRtfEscaped(Rtf, Type.FHelperFor.data() + Arguments, Type.FHelperFor.size() - Arguments);
    return Rtf;
}

/// A record's fields and constants in source order, each on a line with its description
/// after it, and its variant part as written; hidden members are left out.
std::string RecordRowsRtf(THelpType& Type)
{
    const TOptions& Options = Type.ProjectOptions();
    std::string Rows;
    if (!Type.FRecordLayout)
        return Rows;
    for (const THelpType::TRecordRow& Row : Type.FRecordLayout->Rows) {
        const bool Line = Row.Line != THelpType::TRecordRow::NoLine;
        if (!Line && (!Row.Member || !Row.Member->IsVisible()))
            continue;
        for (uint32_t I = 0; I < Row.Depth; ++I)
            Rows += "{\\plain\\fs16\\tab }";
        if (Line) {
            Rows += Type.DescriptionToRtf(Type.FRecordLayout->Lines[Row.Line], true);
        } else {
            const THelpProperty& Member = *Row.Member;
            Rows += Member.FPropertyName;
            Rows += Member.TypeSeparator();
            Rows += Type.DescriptionToRtf(Member.FPropertyType, true);
        }
        if (Row.Member && !Row.Member->FDescription.empty() && Row.Member->IsVisible())
            Rows += "{\\plain\\fs16\\tab }{\\i " +
                    Row.Member->DescriptionToRtf(Row.Member->FDescription, Options.TypeLinkSearchProperties) + "}";
        Rows += "\\par ";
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

int THelpType::TotalEventCount() { return TotalCount(*this, TListKind::Events); }
int THelpType::TotalMethodCount() { return TotalCount(*this, TListKind::Methods); }
int THelpType::TotalPropertyCount() { return TotalCount(*this, TListKind::Properties); }

void THelpType::WriteTopic(TTextFile& F)
{
    NotifyFrom(*this, 2, "Building type topic: " + FTypeName);

    std::string Declaration = "type " + FTypeName + " = ";
    switch (FTypeKind) {
    case 1:
    case 5:
    case 6:
        Declaration += FKindWord.empty() ? std::string("class") : FKindWord;
        if (!FAncestor.empty())
            Declaration += "(" + DescriptionToRtf(FAncestor, true) + ")";
        if (!FHelperFor.empty())
            Declaration += " for " + HelpedTypeRtf(*this);
        Declaration += ";";
        break;
    case 2:
        if (ExtendedReading()) {
            Declaration += "record \\par\r\n" + RecordRowsRtf(*this) + "end;\\par ";
            break;
        }
        // Only the first line ends with a line break; the member lines run on.
        Declaration += "record \\par\r\n";
        for (int I = 0; I < PropertyCount(); ++I) {
            THelpProperty* P = GetProperty(I);
            Declaration += "{\\plain\\fs16\\tab }" + P->FPropertyName + ": " + DescriptionToRtf(P->FPropertyType, true) +
                           "\\par ";
        }
        Declaration += "end;\\par ";
        break;
    case 3:
    case 4:
        Declaration += FTypeKind == 3 ? "procedure" : "function";
        if (!FParameters.empty())
            Declaration += "(" + LinkDeclaration(FParameters) + ")";
        if (FTypeKind == 4 && !FResultType.empty())
            Declaration += ": " + DescriptionToRtf(FResultType, true);
        Declaration += ";";
        break;
    default:
        Declaration += DescriptionToRtf(FDeclaration, true) + ";";
        break;
    }

    const TOptions& Options = ProjectOptions();
    const std::string UnitName = UnitNameOf(*this);
    // Kept between topics, so that one page's buffers serve the next.
    static thread_local TLineList Page;
    FetchTemplate(*this, "TypePage", Page);
    static thread_local TTagFillPlan Plan;
    Plan.Fill({{"##UnitName##", UnitName},
               {"##TypeName##", FTypeName},
               {"##TypeDeclaration##", Declaration},
               {"##TypeDescription##", DescriptionToRtf(FDescription, Options.TypeLinkSearch)}},
              Page);

    static thread_local TLineList Banner;
    // The totals walk the ancestor chain; the banner and the list topics share them.
    int Totals[] = {0, 0, 0};
    if (WritesMemberTopics()) {
        Totals[0] = TotalPropertyCount();
        Totals[1] = TotalMethodCount();
        Totals[2] = TotalEventCount();
        FetchTemplate(*this, "TypeBanner", Banner);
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
        static thread_local TLineList Piece;
        for (const TArea& Area : Areas) {
            FetchTemplate(*this, Area.Count < 1 ? "BannerNoJump" : "BannerPop", Piece);
            static thread_local TTagFillPlan PiecePlans[2];
            PiecePlans[Area.Count < 1 ? 0 : 1].Fill({{"##UnitName##", UnitName},
                                                     {"##TypeName##", FTypeName},
                                                     {"##JumpArea##", Area.Name},
                                                     {"##JumpName##", Area.Name}},
                                                    Piece);
            ReplaceTag(Area.Placeholder, JoinedText(Piece), Banner);
        }
    }
    if (!WritesMemberTopics())
        Banner.clear();
    ExpandTagLine("##TypeBanner##", Banner, Page);
    WriteLines(Page, F);
    THelpItem::WriteTopic(F);

    if (!WritesMemberTopics())
        return;
    for (int I = 0; I < 3; ++I)
        if (Totals[I] > 0)
            WriteListTopic(*this, ListTopics[I], F);
    for (int I = 0; I < PropertyCount(); ++I)
        if (ListsMember(*GetProperty(I)) && GetProperty(I)->IsVisible())
            GetProperty(I)->WriteTopic(F);
    for (int I = 0; I < MethodCount(); ++I)
        if (GetMethod(I)->IsVisible())
            GetMethod(I)->WriteTopic(F);
}
