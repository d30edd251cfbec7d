#include "writer/BuildContext.h"

#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "writer/TopicWriters.h"

#include <algorithm>
#include <set>

namespace {

template <class List>
bool IndexList(List& Names, TNameIndex<THelpItem>& Index)
{
    for (int I = 0; I < Names.Count(); ++I)
        if (!Index.AddFirst(Names.Key(I), Names.Object(I)))
            return false;
    return true;
}

/// Whether Ancestor can be what Type derives from: an interface from an interface, a class
/// or object from a class or object. A namesake of another kind (a record of another unit
/// named like the real ancestor, an interface the class implements) is not.
bool Derivable(const THelpType& Type, const THelpType& Ancestor)
{
    if (Type.FTypeKind == tkInterface)
        return Ancestor.FTypeKind == tkInterface;
    return Ancestor.FTypeKind == tkClass || Ancestor.FTypeKind == tkObject;
}

/// The chain from Start as TBuildContext::AncestorChain gives it. Resolve gives the item
/// that names the next member for the current one. The chain ends at a name that is no
/// type, and at the first member met a second time, so a class that derives from its
/// namesake in another unit cannot make it endless.
template <class TResolve>
void MakeChain(THelpType* Start, bool Extended, const TResolve& Resolve, std::vector<THelpType*>& Chain)
{
    Chain.clear();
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
    // The extended reading (Extended) also ends it at a type that cannot be an ancestor.
    for (THelpType* T = Start; T && FirstMeeting(T);) {
        Chain.push_back(T);
        if (T->FAncestor.empty())
            break;
        THelpType* Next = dynamic_cast<THelpType*>(Resolve(T));
        if (Next && Extended && !Derivable(*T, *Next))
            break;
        T = Next;
    }
}

} // namespace

// The registry and the units' lists do not change while a build runs, so the first
// declaration of every name can be found once.
TBuildShared::TBuildShared(const TBuildConfig& Config)
{
    size_t Count = 0;
    size_t Classes = 0;
    for (int I = 0; I < Config.UnitCount(); ++I) {
        THelpUnit* Unit = Config.GetUnit(I);
        Count += static_cast<size_t>(Unit->FConsts.Count() + Unit->FVars.Count() + Unit->FMethods.Count() +
                                     Unit->FTypes.Count());
        for (int T = 0; T < Unit->FTypes.Count(); ++T)
            if (Unit->FTypes.Object(T)->IsClassLike())
                ++Classes;
    }
    FAncestors.reserve(Classes);
    for (int I = 0; I < Config.UnitCount(); ++I) {
        THelpUnit* Unit = Config.GetUnit(I);
        for (int T = 0; T < Unit->FTypes.Count(); ++T)
            if (THelpType* Type = Unit->FTypes.Object(T); Type->IsClassLike())
                FAncestors.emplace(Type, std::make_unique<TAncestor>());
    }
    if (!Config.UseNameIndex)
        return;
    FIndex.Reserve(Count);
    bool Complete = true;
    for (int I = 0; I < Config.UnitCount() && Complete; ++I) {
        THelpUnit* Unit = Config.GetUnit(I);
        Complete = IndexList(Unit->FConsts, FIndex) && IndexList(Unit->FVars, FIndex) &&
                   IndexList(Unit->FMethods, FIndex) && IndexList(Unit->FTypes, FIndex);
    }
    // A name the index cannot hold leaves the lookup to the units themselves.
    FComplete = Complete;
    if (!Complete)
        FIndex.Clear();
}

TBuildShared::~TBuildShared()
{
    for (auto& Entry : FAncestors)
        for (auto& Entries : Entry.second->Entries)
            delete Entries.load();
}

TBuildShared::TAncestor* TBuildShared::Ancestor(const THelpType& Type) const
{
    auto It = FAncestors.find(&Type);
    return It == FAncestors.end() ? nullptr : It->second.get();
}

TBuildContext::TBuildContext(const TBuildConfig& Config, const TBuildShared* Shared)
    : FConfig(Config), FShared(Shared),
      FFormat(Config.Format ? Config.Format : &THelpFormat::Of(TOutputFormat::WinHelp)),
      FWriters(Config.Writers ? Config.Writers : &TTopicWriters::Usual())
{
    // The first template of a name is the one found, as the project's own lookup does.
    if (Config.Templates)
        for (const auto& Entry : *Config.Templates)
            if (auto Slot = FSlots.try_emplace(Entry.first); Slot.second)
                Slot.first->second.FSource = Entry.second.get();
}

TBuildContext::~TBuildContext() = default;

THelpItem* TBuildContext::FindInUnits(const std::string& Name) const
{
    if (FShared && FShared->Complete())
        return FShared->Find(Name);
    for (int I = 0; I < FConfig.UnitCount(); ++I)
        if (THelpItem* Item = FConfig.GetUnit(I)->FindItem(Name))
            return Item;
    return nullptr;
}

TTemplateFill& TBuildContext::Template(std::string_view Name)
{
    auto It = FSlots.find(Name);
    if (It == FSlots.end()) {
        Notify(0, "Unable to locate template: " + std::string(Name));
        return FMissing;
    }
    return It->second;
}

void TBuildContext::Notify(int32_t Level, const std::string& Message)
{
    if (FLog)
        FLog->Add(Level, Message, FWritten ? *FWritten : 0);
    else if (FConfig.Notify)
        FConfig.Notify(Level, Message);
}

void TBuildContext::Capture(TMessageLog* Log, const size_t* Written)
{
    FLog = Log;
    FWritten = Log ? Written : nullptr;
}

TBuildContext::TIndexedLink& TBuildContext::IndexedLink(THelpType& T)
{
    TIndexedLink& Link = FIndexedLinks[&T];
    if (Link.Linked)
        return Link;
    Link.Linked = true;
    if (T.FAncestor.empty())
        return Link;
    // As THelpType::FindItem goes on when the type itself declares nothing of the name.
    const std::string Name = T.FAncestor.str();
    THelpItem* Declared = FindInUnits(Name);
    if (!Declared)
        return Link;
    THelpItem* Found = Declared->FindItem(Name, this);
    THelpType* Next = dynamic_cast<THelpType*>(Found ? Found : Declared);
    if (Next && FConfig.AsWritten && !Derivable(T, *Next))
        Next = nullptr;
    Link.Next = Next;
    return Link;
}

bool TBuildContext::ResolvesAsIndexed(THelpType& Start)
{
    if (!FAncestorNames) {
        FAncestorNames = std::make_unique<std::unordered_set<std::string_view, TNameHash, TNameEqual>>();
        for (int I = 0; I < FConfig.UnitCount(); ++I) {
            THelpUnit* Unit = FConfig.GetUnit(I);
            for (int T = 0; T < Unit->FTypes.Count(); ++T)
                if (const THelpType* Type = Unit->FTypes.Object(T); !Type->FAncestor.empty())
                    FAncestorNames->insert(Type->FAncestor.View());
        }
    }
    for (const THelpType* T = &Start; T; T = T->FEnclosing)
        if (T->FHasNestedTypes)
            return false;
    for (int I = 0; I < Start.FProperties.Count(); ++I)
        if (FAncestorNames->count(Start.FProperties.Key(I)))
            return false;
    for (int I = 0; I < Start.FMethods.Count(); ++I)
        if (FAncestorNames->count(Start.FMethods.Key(I)))
            return false;
    return true;
}

int TBuildContext::ChainTotal(THelpType& Start, TListKind ListKind, const std::function<int(THelpType&)>& Count)
{
    if (!FShared || !FShared->Complete() || !ResolvesAsIndexed(Start))
        return -1;
    const auto Kind = static_cast<size_t>(ListKind);
    std::vector<TIndexedLink*> Path;
    std::vector<THelpType*> Types;
    THelpType* T = &Start;
    int Below = 0;
    for (; T; T = IndexedLink(*T).Next) {
        TIndexedLink& Link = IndexedLink(*T);
        if (Link.Total[Kind] >= 0) {
            Below = Link.Total[Kind];
            break;
        }
        if (Link.Cycle || Link.OnPath) {
            for (TIndexedLink* On : Path) {
                On->Cycle = true;
                On->OnPath = false;
            }
            return -1;
        }
        Link.OnPath = true;
        Path.push_back(&Link);
        Types.push_back(T);
    }
    for (size_t I = Path.size(); I-- > 0;) {
        THelpType& Member = *Types[I];
        if (IsVisible(Member))
            Below += AncestorCount(Member, ListKind, [&] { return Count(Member); });
        Path[I]->Total[Kind] = Below;
        Path[I]->OnPath = false;
    }
    return Below;
}

bool TBuildContext::ListedChain(THelpType& Start, TListKind ListKind, const std::function<int(THelpType&)>& Count,
                                std::vector<THelpType*>& Chain)
{
    if (!FShared || !FShared->Complete())
        return false;
    const auto Kind = static_cast<size_t>(ListKind);
    auto Listed = [&](THelpType& T) { return AncestorCount(T, ListKind, [&] { return Count(T); }) > 0; };
    std::vector<THelpType*> Path;
    auto GiveUp = [&] {
        for (THelpType* On : Path) {
            TIndexedLink& Link = IndexedLink(*On);
            Link.Listed[Kind] = 0;
            Link.OnPath = false;
        }
        return false;
    };
    // The first type at or after the path's end that is listed, or null at the chain's end.
    THelpType* After = nullptr;
    for (THelpType* T = &Start; T;) {
        TIndexedLink& Link = IndexedLink(*T);
        if (Link.Listed[Kind] == 1) {
            After = Listed(*T) ? T : Link.NextListed[Kind];
            break;
        }
        if (Link.Listed[Kind] == 0 || Link.OnPath)
            return GiveUp();
        if (Link.OwnAgrees < 0) {
            bool Agrees = true;
            for (const THelpType* Around = T; Around && Agrees; Around = Around->FEnclosing)
                Agrees = !Around->FHasNestedTypes;
            if (Agrees && !T->FAncestor.empty()) {
                const std::string Name = T->FAncestor.str();
                Agrees = !T->FindProperty(Name) && !T->FindMethod(Name);
            }
            Link.OwnAgrees = Agrees ? 1 : 0;
        }
        if (Link.OwnAgrees == 0)
            return GiveUp();
        Link.OnPath = true;
        Path.push_back(T);
        T = Link.Next;
    }
    for (size_t I = Path.size(); I-- > 0;) {
        TIndexedLink& Link = IndexedLink(*Path[I]);
        Link.NextListed[Kind] = After;
        Link.Listed[Kind] = 1;
        Link.OnPath = false;
        if (Listed(*Path[I]))
            After = Path[I];
    }
    Chain.assign(1, &Start);
    for (THelpType* T = IndexedLink(Start).NextListed[Kind]; T; T = IndexedLink(*T).NextListed[Kind])
        Chain.push_back(T);
    return true;
}

const std::vector<THelpType*>& TBuildContext::AncestorChain(THelpType& Start, bool ByStart)
{
    // A type's three totals and its three list topics come one after the other and walk
    // the same chain.
    TKeptChain& Kept = FChains[ByStart ? 1 : 0];
    if (Kept.Start == &Start)
        return Kept.Chain;
    Kept.Start = nullptr;
    if (ByStart)
        MakeChain(&Start, FConfig.AsWritten,
                  [&](THelpType* Current) { return Start.FindItem(Current->FAncestor.str(), this); }, Kept.Chain);
    else
        MakeChain(&Start, FConfig.AsWritten,
                  [&](THelpType* Current) { return Current->FindItem(Current->FAncestor.str(), this); },
                  Kept.Chain);
    Kept.Start = &Start;
    return Kept.Chain;
}

const std::string* TBuildContext::TopicFile(const std::string& Id) const
{
    if (!FShared || FShared->FTopicFiles.empty())
        return nullptr;
    const auto Found = FShared->FTopicFiles.find(Id);
    return Found == FShared->FTopicFiles.end() ? nullptr : &Found->second;
}
