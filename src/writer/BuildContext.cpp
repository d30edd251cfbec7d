#include "writer/BuildContext.h"

#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "writer/KeywordMark.h"
#include "writer/TopicWriters.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <set>
#include <thread>

namespace {

/// Runs Task(I) for every I below Count, each once, on up to Threads threads (the calling
/// one among them); an exception of any ends the others' work and is thrown when all stop.
template <class TTask>
void SideBySide(size_t Count, int Threads, const TTask& Task)
{
    std::atomic<size_t> Next{0};
    std::atomic<bool> Failed{false};
    std::mutex ErrorMutex;
    std::exception_ptr Error;
    auto Run = [&] {
        try {
            for (size_t I; !Failed.load(std::memory_order_relaxed) && (I = Next++) < Count;)
                Task(I);
        } catch (...) {
            std::lock_guard<std::mutex> Lock(ErrorMutex);
            if (!Error)
                Error = std::current_exception();
            Failed = true;
        }
    };
    std::vector<std::thread> Pool;
    try {
        for (size_t T = 1; T < static_cast<size_t>(std::max(Threads, 1)) && T < Count; ++T)
            Pool.emplace_back(Run);
    } catch (...) {
        // Fewer threads do the rest.
    }
    Run();
    for (std::thread& T : Pool)
        T.join();
    if (Error)
        std::rethrow_exception(Error);
}

void CompactNames(THelpItem& Item)
{
    Item.CompilerAdd().Compact();
    Item.CompilerRemove().Compact();
}

template <class List>
void CompactItems(const List& Items)
{
    for (int I = 0; I < Items.Count(); ++I)
        if (auto* Item = Items.Object(I))
            CompactNames(*Item);
}

/// The name lists sort themselves when first read by position: done for a unit before
/// several threads read them, nothing changes while they do. Touches the unit alone.
void CompactUnit(THelpUnit& Unit)
{
    Unit.CompactLists();
    CompactNames(Unit);
    CompactItems(Unit.FConsts);
    CompactItems(Unit.FVars);
    CompactItems(Unit.FMethods);
    CompactItems(Unit.FTypes);
    for (int T = 0; T < Unit.FTypes.Count(); ++T)
        if (THelpType* Type = Unit.FTypes.Object(T)) {
            CompactItems(Type->FMethods);
            CompactItems(Type->FProperties);
        }
}

using TShards = TShardedNameIndex<THelpItem>;

/// A unit's names in the order they are registered, grouped by shard (in that order still
/// within a shard), each by its hash and its place in the unit's lists, so that a shard's
/// thread reads its own names only. Eight bytes a name: half a million of them are held
/// at once, beside the whole model.
struct TUnitNames {
    /// The lists in the order of a unit's own lookup.
    enum TList : uint32_t { lsConsts, lsVars, lsMethods, lsTypes, lsEnumValues };
    static constexpr unsigned ListBits = 3;
    static constexpr uint32_t MaxPlace = UINT32_MAX >> ListBits;
    struct TName {
        uint32_t Hash;
        /// The list (low bits) and the place in it.
        uint32_t Where;
    };
    std::vector<TName> Names;
    /// Shard S's names are Names[Starts[S]] up to Names[Starts[S + 1]].
    uint32_t Starts[TShards::Shards + 1] = {};
    /// A name of 4 GiB or more, which no index holds, or a list too long to be told here.
    bool TooLong = false;

    template <class TNames>
    void Take(const TNames& List, TList Kind, std::vector<TName>& Order)
    {
        if (static_cast<uint32_t>(List.Count()) > MaxPlace) {
            TooLong = true;
            return;
        }
        for (int N = 0; N < List.Count(); ++N) {
            const std::string_view Key = List.Key(N);
            if (Key.size() > UINT32_MAX) {
                TooLong = true;
                continue;
            }
            Order.push_back({TNameIndex<THelpItem>::HashOf(Key), static_cast<uint32_t>(N) << ListBits | Kind});
        }
    }

    /// The lists in the order of a unit's own lookup; the enumeration values too with
    /// Enums (the nearest lookup's index).
    void Make(const THelpUnit& Unit, bool Enums)
    {
        std::vector<TName> Order;
        Order.reserve(static_cast<size_t>(Unit.FConsts.Count() + Unit.FVars.Count() + Unit.FMethods.Count() +
                                          Unit.FTypes.Count() + (Enums ? Unit.FEnumValues.Count() : 0)));
        Take(Unit.FConsts, lsConsts, Order);
        Take(Unit.FVars, lsVars, Order);
        Take(Unit.FMethods, lsMethods, Order);
        Take(Unit.FTypes, lsTypes, Order);
        if (Enums)
            Take(Unit.FEnumValues, lsEnumValues, Order);
        // A stable counting sort by shard.
        uint32_t Counts[TShards::Shards] = {};
        for (const TName& N : Order)
            ++Counts[TShards::ShardOf(N.Hash)];
        for (size_t S = 0; S < TShards::Shards; ++S)
            Starts[S + 1] = Starts[S] + Counts[S];
        uint32_t Fill[TShards::Shards];
        std::copy(Starts, Starts + TShards::Shards, Fill);
        Names.resize(Order.size());
        for (const TName& N : Order)
            Names[Fill[TShards::ShardOf(N.Hash)]++] = N;
    }

    /// The name and the declaration of an entry of Names.
    static std::pair<std::string_view, THelpItem*> Named(const THelpUnit& Unit, TName Name)
    {
        const int N = static_cast<int>(Name.Where >> ListBits);
        switch (static_cast<TList>(Name.Where & ((1u << ListBits) - 1))) {
        case lsConsts:
            return {Unit.FConsts.Key(N), Unit.FConsts.Object(N)};
        case lsVars:
            return {Unit.FVars.Key(N), Unit.FVars.Object(N)};
        case lsMethods:
            return {Unit.FMethods.Key(N), Unit.FMethods.Object(N)};
        case lsTypes:
            return {Unit.FTypes.Key(N), Unit.FTypes.Object(N)};
        default:
            return {Unit.FEnumValues.Key(N), Unit.FEnumValues.Object(N)};
        }
    }
};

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

/// The name an alias type stands for, as written ("Base.TShape" of TShape =
/// Base.TShape), or empty when Type is no alias of a (qualified) name.
std::string_view AliasedName(const THelpType& Type)
{
    if (Type.FTypeKind != tkOther)
        return std::string_view();
    std::string_view Text = Type.FDeclaration.View();
    while (!Text.empty() && static_cast<unsigned char>(Text.front()) <= ' ')
        Text.remove_prefix(1);
    while (!Text.empty() && static_cast<unsigned char>(Text.back()) <= ' ')
        Text.remove_suffix(1);
    bool Start = true;
    for (const char C : Text) {
        const bool Letter = (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_';
        if (C == '.' && !Start)
            Start = true;
        else if (Letter || (!Start && C >= '0' && C <= '9'))
            Start = false;
        else
            return std::string_view();
    }
    return Start ? std::string_view() : Text;
}

} // namespace

// The registry and the units' lists do not change while a build runs, so the first
// declaration of every name can be found once.
TBuildShared::TBuildShared(const TBuildConfig& Config)
{
    const size_t Units = static_cast<size_t>(Config.UnitCount());
    size_t Names = 0;
    if (Config.Units) {
        Config.Units->Compact();
        for (size_t I = 0; I < Units; ++I) {
            const THelpUnit& Unit = *Config.GetUnit(static_cast<int>(I));
            Names += static_cast<size_t>(Unit.FConsts.Count() + Unit.FVars.Count() + Unit.FMethods.Count() +
                                         Unit.FTypes.Count() + Unit.FEnumValues.Count());
        }
    }
    // Threads pay off from a few thousand names each; the index is the same for any number.
    constexpr size_t NamesPerThread = 4096;
    const int Threads = static_cast<int>(std::min<size_t>(std::max(Config.Workers, 1), 1 + Names / NamesPerThread));
    // One worker reads the lists on its own thread, where they sort themselves as read.
    if (Config.Workers > 1)
        SideBySide(Units, Threads, [&](size_t I) { CompactUnit(*Config.GetUnit(static_cast<int>(I))); });
    MakeAncestorRoom(Config);
    if (!Config.UseNameIndex)
        return;
    if (Config.AsWritten)
        FindNearUnits(Config);
    // A name the index cannot hold leaves the lookup to the units themselves.
    FComplete = IndexShards(Config, Threads);
    if (!FComplete) {
        FIndex.Clear();
        FNamesakes.clear();
    }
}

void TBuildShared::MakeAncestorRoom(const TBuildConfig& Config)
{
    size_t Classes = 0;
    for (int I = 0; I < Config.UnitCount(); ++I) {
        const THelpUnit& Unit = *Config.GetUnit(I);
        for (int T = 0; T < Unit.FTypes.Count(); ++T)
            if (Unit.FTypes.Object(T)->IsClassLike())
                ++Classes;
    }
    if (Classes == 0)
        return;
    FAncestorRoom.reset(new TAncestor[Classes]);
    size_t Size = 16;
    while (Size < 2 * Classes)
        Size *= 2;
    FAncestorSlots.assign(Size, {nullptr, 0});
    uint32_t Room = 0;
    for (int I = 0; I < Config.UnitCount(); ++I) {
        const THelpUnit& Unit = *Config.GetUnit(I);
        for (int T = 0; T < Unit.FTypes.Count(); ++T)
            if (const THelpType* Type = Unit.FTypes.Object(T); Type->IsClassLike())
                for (size_t S = std::hash<const THelpType*>()(Type) * 0x9E3779B97F4A7C15ull >> 7 & (Size - 1);;
                     S = (S + 1) & (Size - 1)) {
                    // A type listed twice keeps its first room.
                    if (FAncestorSlots[S].first == Type)
                        break;
                    if (FAncestorSlots[S].second == 0) {
                        FAncestorSlots[S] = {Type, ++Room};
                        break;
                    }
                }
    }
}

void TBuildShared::FindNearUnits(const TBuildConfig& Config)
{
    const auto Units = static_cast<uint32_t>(Config.UnitCount());
    FUnitIndex.reserve(Units);
    for (uint32_t I = 0; I < Units; ++I)
        FUnitIndex.emplace(Config.GetUnit(static_cast<int>(I)), I);
    FNearUnits.resize(Units);
    for (uint32_t I = 0; I < Units; ++I) {
        std::vector<uint32_t>& Near = FNearUnits[I];
        Near.push_back(I);
        for (const std::string& Used : Config.GetUnit(static_cast<int>(I))->FUses)
            if (THelpUnit* Unit = Config.Units->Find(Used)) {
                const uint32_t Index = FUnitIndex.at(Unit);
                if (std::find(Near.begin(), Near.end(), Index) == Near.end())
                    Near.push_back(Index);
            }
    }
}

bool TBuildShared::IndexShards(const TBuildConfig& Config, int Threads)
{
    const bool Nearest = Config.AsWritten;
    const auto Units = static_cast<size_t>(Config.UnitCount());
    std::vector<TUnitNames> Flat(Units);
    SideBySide(Units, Threads, [&](size_t I) { Flat[I].Make(*Config.GetUnit(static_cast<int>(I)), Nearest); });
    for (const TUnitNames& U : Flat)
        if (U.TooLong)
            return false;
    if (Nearest)
        FNamesakes.resize(TShards::Shards);
    std::atomic<bool> Complete{true};
    // Each shard takes its names unit by unit in registry order, so the first
    // registration of a name is the one it keeps; for the nearest lookup, each later
    // unit's first declaration of a name too.
    SideBySide(TShards::Shards, Threads, [&](size_t S) {
        TNameIndex<THelpItem>& Index = FIndex.Shard(S);
        size_t InShard = 0;
        for (const TUnitNames& U : Flat)
            InShard += U.Starts[S + 1] - U.Starts[S];
        Index.Reserve(InShard);
        for (size_t I = 0; I < Units && Complete.load(std::memory_order_relaxed); ++I) {
            const TUnitNames& U = Flat[I];
            THelpUnit* Unit = Config.GetUnit(static_cast<int>(I));
            for (uint32_t N = U.Starts[S]; N < U.Starts[S + 1]; ++N) {
                const auto Name = TUnitNames::Named(*Unit, U.Names[N]);
                const uint32_t Position = Index.AddOrFind(Name.first, U.Names[N].Hash, Name.second);
                if (Position == 0) {
                    Complete = false;
                    return;
                }
                if (!Nearest)
                    continue;
                THelpItem* First = Index.ObjectAt(Position);
                if (First == Name.second || First->OwnerUnit() == Unit)
                    continue;
                TShardNamesakes& Namesakes = FNamesakes[S];
                if (Namesakes.Of.size() < Position)
                    Namesakes.Of.resize(Index.Size(), 0);
                uint32_t& Slot = Namesakes.Of[Position - 1];
                if (Slot == 0) {
                    Namesakes.Lists.push_back({{FUnitIndex.at(First->OwnerUnit()), First}});
                    Slot = static_cast<uint32_t>(Namesakes.Lists.size());
                }
                auto& List = Namesakes.Lists[Slot - 1];
                if (List.back().first != I)
                    List.emplace_back(static_cast<uint32_t>(I), Name.second);
            }
        }
    });
    return Complete;
}

bool TBuildShared::HasNamesakes(std::string_view Name) const
{
    const TShards::TPlace Place = FIndex.PlaceOf(Name);
    if (!Place || FNamesakes.empty())
        return false;
    const std::vector<uint32_t>& Of = FNamesakes[Place.Shard].Of;
    return Place.Position <= Of.size() && Of[Place.Position - 1] != 0;
}

THelpItem* TBuildShared::Find(std::string_view Name, THelpUnit* From) const
{
    const TShards::TPlace Place = FIndex.PlaceOf(Name);
    if (!Place)
        return nullptr;
    THelpItem* First = FIndex.ObjectAt(Place);
    // Most names are declared by one unit only, which is then the nearest that declares them.
    if (!From || FNamesakes.empty())
        return First;
    const TShardNamesakes& Shard = FNamesakes[Place.Shard];
    if (Place.Position > Shard.Of.size() || Shard.Of[Place.Position - 1] == 0)
        return First;
    auto Unit = FUnitIndex.find(From);
    if (Unit == FUnitIndex.end())
        return First;
    const auto& Namesakes = Shard.Lists[Shard.Of[Place.Position - 1] - 1];
    for (const uint32_t Near : FNearUnits[Unit->second])
        for (const auto& Namesake : Namesakes)
            if (Namesake.first == Near)
                return Namesake.second;
    return First;
}

TBuildShared::~TBuildShared()
{
    for (const auto& Slot : FAncestorSlots)
        if (Slot.second != 0)
            for (auto& Entries : FAncestorRoom[Slot.second - 1].Entries)
                delete Entries.load();
}

TBuildShared::TAncestor* TBuildShared::Ancestor(const THelpType& Type) const
{
    if (FAncestorSlots.empty())
        return nullptr;
    const size_t Mask = FAncestorSlots.size() - 1;
    for (size_t S = std::hash<const THelpType*>()(&Type) * 0x9E3779B97F4A7C15ull >> 7 & Mask;; S = (S + 1) & Mask) {
        if (FAncestorSlots[S].second == 0)
            return nullptr;
        if (FAncestorSlots[S].first == &Type)
            return &FAncestorRoom[FAncestorSlots[S].second - 1];
    }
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

const TKeywordMark& TBuildContext::KeywordMark()
{
    if (!FKeywordMark)
        FKeywordMark = std::make_unique<TKeywordMark>(*this);
    return *FKeywordMark;
}

THelpItem* TBuildContext::FindInUnits(const std::string& Name, THelpUnit* From) const
{
    if (FShared && FShared->Complete())
        return FShared->Find(Name, From);
    return FConfig.Units ? FindInUnitList(*FConfig.Units, Name, From, FConfig.AsWritten) : nullptr;
}

TTemplateFill& TBuildContext::Template(std::string_view Name)
{
    // Writers ask for a few templates by the same literal names again and again: the
    // names last found, compared byte for byte, spare the folded hash and comparison.
    if (TTemplateFill* Fill = Known(Name))
        return *Fill;
    auto It = FSlots.find(Name);
    if (It == FSlots.end()) {
        Notify(0, "Unable to locate template: " + std::string(Name));
        return FMissing;
    }
    TKnownTemplate& Slot = KnownSlot(Name);
    Slot.Name.assign(Name);
    Slot.Fill = &It->second;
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
    if (T.FAncestor.empty()) {
        Link.FromAnywhere = true;
        return Link;
    }
    // As AncestorChain resolves a name by the chain member that carries it.
    THelpType* Next = dynamic_cast<THelpType*>(ResolveAncestor(T, T));
    if (Next && FConfig.AsWritten && !Derivable(T, *Next))
        Next = nullptr;
    Link.Next = Next;
    const std::string Name = T.FAncestor.str();
    bool Anywhere = !FShared->HasNamesakes(Name) && !T.FindProperty(Name) && !T.FindMethod(Name);
    for (const THelpType* Around = &T; Around && Anywhere; Around = Around->FEnclosing)
        Anywhere = !Around->FHasNestedTypes;
    Link.FromAnywhere = Anywhere;
    return Link;
}

bool TBuildContext::LooksUpAsItsChain(THelpType& Start)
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
    if (!FShared || !FShared->Complete() || !LooksUpAsItsChain(Start))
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
        // Each name is looked up from Start: alike only where every type looks it up alike.
        if (Link.Cycle || Link.OnPath || !Link.FromAnywhere) {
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

THelpItem* TBuildContext::ResolveAncestor(THelpType& From, THelpType& Current)
{
    // A name qualified by a unit (Base.TShape) is that unit's declaration.
    THelpItem* Found = nullptr;
    if (Current.FAsWritten && !Current.FAsWritten->AncestorUnit.empty() && FConfig.Units)
        if (THelpUnit* Unit = FConfig.Units->Find(Current.FAsWritten->AncestorUnit))
            Found = Unit->FindItem(Current.FAncestor.str());
    if (!Found)
        Found = From.FindItem(Current.FAncestor.str(), this);
    // An ancestor given type arguments (IBase<T>) is the generic of its name, not the plain
    // namesake; the specified reading declares no generics.
    auto* Type = dynamic_cast<THelpType*>(Found);
    if (!Type || !Current.FAsWritten)
        return Found;
    Type = Type->WithTypeParameters(Current.FAsWritten->AncestorArguments);
    // The nearest declaration of the ancestor's name may be an alias of it
    // (TBase = Other.TBase), which stands for the class it names.
    for (int Steps = 0; Steps < 8; ++Steps) {
        const std::string_view Aliased = AliasedName(*Type);
        if (Aliased.empty())
            break;
        const size_t Point = Aliased.rfind('.');
        THelpItem* Named = nullptr;
        if (Point == std::string_view::npos)
            Named = Type->FindItem(std::string(Aliased), this);
        else if (THelpUnit* Unit = FConfig.Units ? FConfig.Units->Find(Aliased.substr(0, Point)) : nullptr)
            Named = Unit->FindItem(std::string(Aliased.substr(Point + 1)));
        auto* NamedType = dynamic_cast<THelpType*>(Named);
        if (!NamedType || NamedType == Type)
            break;
        Type = NamedType;
    }
    return Type;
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
        MakeChain(
            &Start, FConfig.AsWritten, [&](THelpType* Current) { return ResolveAncestor(Start, *Current); },
            Kept.Chain);
    else
        MakeChain(
            &Start, FConfig.AsWritten, [&](THelpType* Current) { return ResolveAncestor(*Current, *Current); },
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
