/*
 * Builds the HTML pages of types and the head and summary of a unit's page, by filling templates
 * into lists of lines that are then written to the file. A type's page runs through the configured
 * topic writers, wrapped so that the first method or property topic brings out the summary of
 * ancestors, descendants and members. Write marks that summary as due before the topics start and
 * writes it afterwards if it is still due. The page writer works on its own copy of the
 * configuration, so the wrapper stays out of the caller's build. The topic-to-file map and the
 * descendants go through the same visit of visible types, so both cover the same pages.
 */
#include "writer/HtmlTypePages.h"

#include "model/DocComment.h"
#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "model/ItemDescription.h"
#include "platform/NameCollation.h"
#include "writer/BuildContext.h"
#include "writer/DescriptionToRtf.h"
#include "writer/DocCommentWriter.h"
#include "writer/HtmlHelpFormat.h"
#include "writer/MethodTopicWriter.h"
#include "writer/PropertyTopicWriter.h"
#include "writer/SourcePlace.h"
#include "writer/Templates.h"
#include "writer/TopicWalk.h"
#include "writer/TypeTopicWriter.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

// This and the forwarding methods below hold the inner writers by reference, so those must outlive
// this object. Only WriteType, empty in the class, does not forward: that is what keeps the types'
// topics out of the unit's file.
void THtmlUnitFileWriters::WriteUnit(TBuildContext& Build, THelpUnit& Unit, TTextFile& F) const
{
    FInner.WriteUnit(Build, Unit, F);
}

void THtmlUnitFileWriters::WriteConst(TBuildContext& Build, THelpConst& Const, TTextFile& F) const
{
    FInner.WriteConst(Build, Const, F);
}

void THtmlUnitFileWriters::WriteVar(TBuildContext& Build, THelpVar& Var, TTextFile& F) const
{
    FInner.WriteVar(Build, Var, F);
}

void THtmlUnitFileWriters::WriteMethod(TBuildContext& Build, THelpMethod& Method, TTextFile& F) const
{
    FInner.WriteMethod(Build, Method, F);
}

void THtmlUnitFileWriters::WriteProperty(TBuildContext& Build, THelpProperty& Property, TTextFile& F) const
{
    FInner.WriteProperty(Build, Property, F);
}

void ForEachPageType(TBuildContext& Build, const std::function<void(THelpType&)>& Visit)
{
    TTopicWalk Walk(Build);
    const TBuildConfig& Config = Build.Config();
    for (int U = 0; U < Config.UnitCount(); ++U) {
        THelpUnit& Unit = *Config.GetUnit(U);
        for (int I = 0; I < Unit.TypeCount(); ++I)
            if (const TTopic Topic = Walk.Declaration(Unit, I); Topic.Item)
                Visit(static_cast<THelpType&>(*Topic.Item));
    }
}

// The file name is worked out once, from the type's topic, and handed down the recursion, so a
// topic at any depth below the type is recorded under the type's file and not under one derived
// from itself.
void MapTypePageTopics(TBuildContext& Build, TBuildShared& Shared)
{
    TTopicWalk Walk(Build);
    // A named std::function, because the lambda has to call itself for the topics below; it
    // captures its own name by reference and so must not outlive this call.
    const std::function<void(const TTopic&, const std::string&)> Map = [&](const TTopic& Topic,
                                                                           const std::string& File) {
        Shared.FTopicFiles.emplace(TTopicWalk::IdOf(Topic), File);
        Walk.ForEachBelow(Topic, true, [&](const TTopic& Below) {
            Map(Below, File);
            return true;
        });
    };
    ForEachPageType(Build, [&](THelpType& Type) {
        const TTopic Topic{&Type, TTopicKind::Type};
        Map(Topic, THtmlHelpFormat::TopicFile(Topic));
    });
}

namespace {

/// The page and id of a topic, for a link to it.
struct TTarget {
    std::string File;
    std::string Jump;
};

TTarget TargetOf(const TTopic& Topic) { return {THtmlHelpFormat::TopicFile(Topic), TTopicWalk::IdOf(Topic)}; }

/// The length of the first sentence of Text: up to a period followed by a blank or the
/// end, or up to a <P> tag.
size_t FirstSentence(std::string_view Text)
{
    // A period inside a word or number does not count: "Uses v1.5 here. More" passes the period
    // before the 5, stops at the one before the blank and gives 15, the period included. An
    // abbreviation does end the sentence: "e.g. this" gives 4.
    for (size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == '.' && (I + 1 == Text.size() || Text[I + 1] == ' ' || Text[I + 1] == '\r' ||
                               Text[I + 1] == '\n' || Text[I + 1] == '\t'))
            return I + 1;
        // The tag itself stays out of the result: "One<P>Two" gives 3. A text that starts with the
        // tag gives 0, hence an empty sentence. Only the bare three-character tag is matched, in
        // either case, not one with attributes.
        if (Text[I] == '<' && I + 2 < Text.size() && (Text[I + 1] == 'P' || Text[I + 1] == 'p') && Text[I + 2] == '>')
            return I;
    }
    // With neither a period nor a tag that ends it, the whole text counts as the sentence.
    return Text.size();
}

// Any level without a case of its own reads as "public", so a new level needs a case here if it is
// to be told apart in the summary.
const char* VisibilityWord(TLevel Level)
{
    switch (Level) {
    case lvPrivate:
        return "private";
    case lvProtected:
        return "protected";
    case lvPublished:
        return "published";
    default:
        return "public";
    }
}

/// A member as the summary lists it.
struct TSummaryMember {
    THelpItem* Item;
    TTopic Topic;
    /// What a redeclaration in a descendant shares with it: the name, and for a method its
    /// parameters too.
    std::string Key;
    /// For a method declared with reintroduce (and not overload), which hides every
    /// ancestor's method of its name: the name and ")", which no Key equals; else empty.
    std::string HidingKey;
    /// For a method: the name and ")".
    std::string NameKey;
};

/// The members of T of one list kind that have topics, in T's order.
std::vector<TSummaryMember> MembersOf(TBuildContext& Build, THelpType& T, TListKind Kind)
{
    // Methods and properties are kept in separate lists of the type, so they are collected apart.
    // Only methods get a NameKey and perhaps a HidingKey; for properties and events both stay
    // empty, and WriteSummary then compares by Key alone.
    std::vector<TSummaryMember> Members;
    if (Kind == TListKind::Methods) {
        for (int I = 0; I < T.MethodCount(); ++I)
            if (THelpMethod* M = T.GetMethod(I); Build.IsVisible(*M)) {
                // Names are compared in upper case because Pascal ignores case: Load and LOAD both
                // give the key start "LOAD(" and the name key "LOAD)". The closing bracket in
                // place of the opening one keeps the two sorts of key apart in the one set that
                // WriteSummary fills.
                const std::string Name = UpperCase(M->FMethodName.str());
                const bool Hides = M->HidesAncestors();
                Members.push_back({M,
                                   {M, TTopicKind::Routine},
                                   Name + "(" + ParameterSignature(M->FParameters.View()),
                                   Hides ? Name + ")" : std::string(),
                                   Name + ")"});
            }
        return Members;
    }
    // Properties and events share one list and are told apart by FIsEvent, so a member falls under
    // exactly one of the two kinds. The type must also list the member itself (ListsMember) and
    // the build must show it.
    for (int I = 0; I < T.PropertyCount(); ++I)
        if (THelpProperty* P = T.GetProperty(I);
            P->FIsEvent == (Kind == TListKind::Events) && T.ListsMember(*P) && Build.IsVisible(*P))
            Members.push_back({P, {P, TTopicKind::Property}, UpperCase(P->FPropertyName.str()), {}, {}});
    return Members;
}

// Item must be a method or a property: whatever is not a method is cast to THelpProperty without a
// check.
std::string MemberDeclaration(TBuildContext& Build, THelpItem& Item)
{
    if (auto* Method = dynamic_cast<THelpMethod*>(&Item)) {
        TMethodTopicWriter Writer(Build);
        return Build.Config().AsWritten ? Writer.HeadingAsWritten(*Method) : Writer.SpecifiedDeclaration(*Method);
    }
    auto& Property = static_cast<THelpProperty&>(Item);
    TPropertyTopicWriter Writer(Build);
    // A field is stored as a property with FIsField set and takes the specified declaration even
    // when the build shows declarations as written.
    std::string Declaration = Build.Config().AsWritten && !Property.FIsField ? Writer.DeclarationAsWritten(Property)
                                                                             : Writer.SpecifiedDeclaration(Property);
    // In that case the words "class var" are put in front of a class field here, formatted as
    // keywords.
    if (Build.Config().AsWritten && Property.FIsField && Property.FClassMember)
        Declaration.insert(0, TDescriptionToRtf(Build).Keywords("class var") + " ");
    return Declaration;
}

/// Appends the "MemberRow" of Member to Rows.
void AppendMemberRow(TBuildContext& Build, const TSummaryMember& Member, TLineList& Rows)
{
    const TTarget Target = TargetOf(Member.Topic);
    const std::string Declaration = MemberDeclaration(Build, *Member.Item);
    const std::string Abstract = SummaryAbstract(Build, *Member.Item);
    const std::string Badges = TDocCommentWriter(Build).Badges(*Member.Item);
    // FillTemplate hands out a reference, so the lines are copied into Rows at once and nothing
    // here holds on to them.
    const TLineList& Row = Build.FillTemplate(
        "MemberRow", {{"##EntryFile##", Target.File},
                      {"##EntryJump##", Target.Jump},
                      {"##EntryName##", Build.Format().Shown(TTopicWalk::ListedNameOf(Member.Topic))},
                      {"##EntryKind##", TTopicWalk::KindWordOf(Member.Topic)},
                      {"##MemberVisibility##", VisibilityWord(Member.Item->FScope)},
                      {"##MemberDeclaration##", Declaration},
                      {"##MemberBadges##", Badges},
                      {"##EntryAbstract##", Abstract}});
    Rows.insert(Rows.end(), Row.begin(), Row.end());
}

/// Appends an "AncestorLink" to Type's page, or an "AncestorName" when Type is null or
/// hidden.
void AppendTypeEntry(TBuildContext& Build, THelpType* Type, std::string_view Name, TLineList& Entries)
{
    // A hidden type has no page, so a link to it would lead nowhere; its name is shown as plain
    // text instead. Name is used in this branch only: a visible type is shown under the listed
    // name of its topic.
    if (!Type || !Build.IsVisible(*Type)) {
        const TLineList& Entry = Build.FillTemplate("AncestorName", {{"##EntryName##", Build.Format().Shown(Name)}});
        Entries.insert(Entries.end(), Entry.begin(), Entry.end());
        return;
    }
    const TTopic Topic{Type, TTopicKind::Type};
    const TTarget Target = TargetOf(Topic);
    const TLineList& Entry =
        Build.FillTemplate("AncestorLink", {{"##EntryFile##", Target.File},
                                            {"##EntryJump##", Target.Jump},
                                            {"##EntryName##", Build.Format().Shown(TTopicWalk::ListedNameOf(Topic))},
                                            {"##EntryUnit##", Build.Format().Shown(TTopicWalk::UnitOf(Topic))}});
    Entries.insert(Entries.end(), Entry.begin(), Entry.end());
}

// Both arrays are indexed by the value of TListKind, so their order must follow that enumeration.
// WriteSummary casts its loop index to the enumeration and uses the same index here; a changed
// order would put the wrong heading and id over a list.
const char* const KindNames[ListKindCount] = {"Properties", "Methods", "Events"};
const TTopicKind ListTopicKinds[ListKindCount] = {TTopicKind::PropertiesList, TTopicKind::MethodsList,
                                                  TTopicKind::EventsList};

} // namespace

std::string SummaryAbstract(TBuildContext& Build, THelpItem& Item)
{
    // A doc comment's abstract (its own or the one it inherits), else the description's
    // first sentence.
    if (Item.Doc() || Build.Config().AsWritten) {
        // An item without a doc comment gets here only in an as-written build, where Source may
        // still find one that it inherits. An item with an empty abstract falls through to its
        // description.
        TDocCommentWriter Writer(Build);
        const TDescriptionSource Source = Writer.Source(Item);
        if (Source.Doc)
            if (const TDocText Abstract = ::Abstract(*Source.Doc); !Abstract.Empty())
                return Writer.Text(*Source.Item, Abstract);
    }
    const TTextRef Description = DescriptionOf(Item);
    const std::string_view Text = Description.View();
    if (Text.empty())
        return std::string();
    // The text is cut before it is converted, so FirstSentence sees the description's own periods
    // and <P> tags and not the markup that the conversion adds.
    const std::string Sentence(Text.substr(0, FirstSentence(Text)));
    return TDescriptionToRtf(Build).DescriptionToRtf(Item, Sentence, Build.Options().TypeLinkSearch);
}

/// The page writer's writers: the build's, but that a type's summary goes before the
/// first of its members' topics.
class THtmlTypePageWriter::TWriters : public TTopicWriters {
public:
    // Both references are kept, not copied. Inner must be the writers of the original build: if it
    // were this object, every call would forward to itself without end.
    TWriters(const TTopicWriters& Inner, THtmlTypePageWriter& Owner) : FInner(Inner), FOwner(Owner) {}

    /// Type's summary is due before its first member's topic.
    void Expect(THelpType* Type) { FDue = Type; }
    THelpType* Due() const { return FDue; }

    void WriteUnit(TBuildContext& Build, THelpUnit& Unit, TTextFile& F) const override
    {
        FInner.WriteUnit(Build, Unit, F);
    }
    // Leaves the due summary alone, unlike the two member writers below. That puts the summary
    // after the type's own topic: it waits for the first member's topic or, if there is none, for
    // the WriteDue at the end of Write.
    void WriteType(TBuildContext& Build, THelpType& Type, TTextFile& F) const override
    {
        FInner.WriteType(Build, Type, F);
    }
    void WriteConst(TBuildContext& Build, THelpConst& Const, TTextFile& F) const override
    {
        FInner.WriteConst(Build, Const, F);
    }
    void WriteVar(TBuildContext& Build, THelpVar& Var, TTextFile& F) const override { FInner.WriteVar(Build, Var, F); }
    void WriteMethod(TBuildContext& Build, THelpMethod& Method, TTextFile& F) const override
    {
        WriteDue(F);
        FInner.WriteMethod(Build, Method, F);
    }
    void WriteProperty(TBuildContext& Build, THelpProperty& Property, TTextFile& F) const override
    {
        WriteDue(F);
        FInner.WriteProperty(Build, Property, F);
    }
    /// Writes the summary that is due, if any.
    void WriteDue(TTextFile& F) const
    {
        // The mark is cleared before the summary is written, so the summary appears once: the
        // second and later members, and the final call in Write, find nothing due.
        if (THelpType* Type = FDue) {
            FDue = nullptr;
            FOwner.WriteSummary(*Type, F);
        }
    }

private:
    const TTopicWriters& FInner;
    THtmlTypePageWriter& FOwner;
    // The writers' calls are const; which summary is due is the page's state.
    mutable THelpType* FDue = nullptr;
};

// Records direct descendants only. The chain starts with the type itself, so its second element is
// the nearest ancestor: for TC, whose chain is TC, TB, TA, the entry goes under TB and not under
// TA. Hidden types are not visited and so never appear as descendants.
THtmlTypePageWriter::TDescendants THtmlTypePageWriter::FindDescendants(TBuildContext& Build)
{
    TDescendants Descendants;
    ForEachPageType(Build, [&](THelpType& Type) {
        if (!Type.IsClassLike())
            return;
        const std::vector<THelpType*>& Chain = Build.AncestorChain(Type, true);
        // A chain of one has no ancestor that is known as a type, and the second test keeps a type
        // from being listed as its own descendant.
        if (Chain.size() > 1 && Chain[1] != &Type)
            Descendants[Chain[1]].push_back(&Type);
    });
    return Descendants;
}

// The delegated constructor binds FDescendants to FOwnDescendants while that map is still empty,
// and the body fills it afterwards. This works because only the reference is stored until the
// first Write. It also needs the class to stay uncopyable, or a copy would refer to the map of the
// original.
THtmlTypePageWriter::THtmlTypePageWriter(TBuildContext& Build, const TBuildShared& Shared)
    : THtmlTypePageWriter(Build, Shared, FOwnDescendants)
{
    FOwnDescendants = FindDescendants(Build);
}

THtmlTypePageWriter::THtmlTypePageWriter(TBuildContext& Build, const TBuildShared& Shared,
                                         const TDescendants& Descendants)
    : FDescendants(Descendants)
{
    // The order matters. The wrapper takes the original build's writers first; then the
    // configuration is copied, and only the copy is pointed at the wrapper; the context is made
    // last, on that copy. Members are destroyed in the reverse order of their declaration, so the
    // context goes before the configuration and the writers it uses. Descendants is kept by
    // reference and must outlive this object.
    FWriters = std::make_unique<TWriters>(Build.Writers(), *this);
    FConfig = std::make_unique<TBuildConfig>(Build.Config());
    FConfig->Writers = FWriters.get();
    FContext = std::make_unique<TBuildContext>(*FConfig, &Shared);
}

void THtmlTypePageWriter::Capture(TMessageLog* Log) { FContext->Capture(Log, nullptr); }

// Defaulted here and not in the header, where TWriters, TBuildConfig and TBuildContext are
// incomplete types that unique_ptr could not delete.
THtmlTypePageWriter::~THtmlTypePageWriter() = default;

// The due mark is set anew on every call, to null for a type without a summary, so nothing carries
// over from the page before. Writing goes through FContext, whose writers are the wrapper; through
// the caller's context the summary would not come before the members.
void THtmlTypePageWriter::Write(THelpType& Type, TTextFile& F)
{
    // A configuration of before the summaries has none.
    FWriters->Expect(Type.WritesMemberTopics() && FContext->HasTemplate("TypeSummary") ? &Type : nullptr);
    FContext->Writers().WriteType(*FContext, Type, F);
    FWriters->WriteDue(F);
}

void THtmlTypePageWriter::WriteSummary(THelpType& Type, TTextFile& F)
{
    TBuildContext& Build = *FContext;
    // A copy: the chain's lines are filled with the same templates.
    const std::vector<THelpType*> Chain = Build.AncestorChain(Type, true);

    TLineList Ancestors;
    // A type can name an ancestor that is not known as a type. Its chain then holds the type
    // alone, but the name is still worth an entry.
    if (Chain.size() > 1 || !Type.FAncestor.empty()) {
        TLineList Entries;
        for (size_t I = 1; I < Chain.size(); ++I)
            AppendTypeEntry(Build, Chain[I], Chain[I]->FTypeName.View(), Entries);
        // The chain ends at a name that no registered unit declares, or at a type met
        // before (a cycle), which is not named again.
        const THelpType* Last = Chain.back();
        // If TA descends from TB and TB from TA, the chain of TA is TA, TB and the last ancestor
        // name is TA, which is in the chain and so is not repeated. If TB descends from an
        // unregistered TOther instead, no type in the chain has that name and TOther is added as
        // plain text.
        const bool Cycle = std::any_of(Chain.begin(), Chain.end(), [&](const THelpType* T) {
            return SameText(T->FTypeName.View(), Last->FAncestor.View());
        });
        if (!Last->FAncestor.empty() && !Cycle)
            AppendTypeEntry(Build, nullptr, Last->FAncestor.View(), Entries);
        // Entries can still be empty here, as for a type that names itself as its ancestor; the
        // block is then left out, heading and all.
        if (!Entries.empty()) {
            Ancestors = Build.FillTemplate("TypeAncestors", {});
            ExpandTagLine("##AncestorEntries##", Entries, Ancestors);
        }
    }
    TLineList Descendants;
    if (const auto Found = FDescendants.find(&Type); Found != FDescendants.end()) {
        TLineList Entries;
        for (THelpType* Descendant : Found->second)
            AppendTypeEntry(Build, Descendant, Descendant->FTypeName.View(), Entries);
        Descendants = Build.FillTemplate("TypeDescendants", {});
        ExpandTagLine("##DescendantEntries##", Entries, Descendants);
    }

    // Per list kind that the type's banner offers: its own members, grouped by visibility
    // when the build shows more than public ones, then each ancestor's that no member
    // before redeclares.
    TTypeTopicWriter Lists(Build);
    // Scope is the lowest level the build shows. From lvPublic up there is nothing to set apart,
    // so the members keep the type's order without group headings.
    const bool ByVisibility = Build.Config().Scope < lvPublic;
    TLineList Members;
    for (int K = 0; K < ListKindCount; ++K) {
        const auto Kind = static_cast<TListKind>(K);
        if (Lists.TotalCount(Type, Kind) < 1)
            continue;
        TLineList Rows;
        // Holds the keys of the members listed so far, own and inherited, and the hiding keys. It
        // starts afresh for each list kind, so a method never suppresses a property of the same
        // name.
        std::unordered_set<std::string> Shown;
        std::vector<TSummaryMember> Own = MembersOf(Build, Type, Kind);
        if (ByVisibility)
            std::stable_sort(Own.begin(), Own.end(), [](const TSummaryMember& A, const TSummaryMember& B) {
                return A.Item->FScope > B.Item->FScope;
            });
        for (size_t I = 0; I < Own.size(); ++I) {
            // A heading is due wherever the level differs from that of the member before, which
            // gives one heading per level only because the list is sorted. With the levels public,
            // public, private, headings go before the first and the third member.
            if (ByVisibility && (I == 0 || Own[I].Item->FScope != Own[I - 1].Item->FScope)) {
                const TLineList& Group =
                    Build.FillTemplate("MemberGroup", {{"##GroupName##", VisibilityWord(Own[I].Item->FScope)}});
                Rows.insert(Rows.end(), Group.begin(), Group.end());
            }
            // Own members are listed without a look at Shown, so overloads all appear; their keys
            // are recorded only to filter the ancestors' members below.
            AppendMemberRow(Build, Own[I], Rows);
            Shown.insert(Own[I].Key);
            if (!Own[I].HidingKey.empty())
                Shown.insert(Own[I].HidingKey);
        }
        // Starts at 1 because the type itself comes first in the chain. Going from the nearest
        // ancestor outwards makes the nearest declaration of a member the one that is listed.
        for (size_t A = 1; A < Chain.size(); ++A) {
            THelpType& Ancestor = *Chain[A];
            if (!Build.IsVisible(Ancestor))
                continue;
            bool Header = false;
            // Kept in a variable because it is read twice: for the rows, then for the hiding keys.
            // The keys have to wait until the rows are done, since a hiding method's HidingKey
            // equals its own NameKey and would otherwise drop the method itself or its namesakes
            // in the same ancestor.
            std::vector<TSummaryMember> Inherited = MembersOf(Build, Ancestor, Kind);
            for (const TSummaryMember& Member : Inherited) {
                // Say an ancestor has two overloads of Load and the type redeclares the first.
                // Normally only that one's key is in Shown, so the second is still listed. If the
                // type's Load hides its ancestors, "LOAD)" is in Shown and both are dropped. The
                // insert tests and records in one step, so a farther ancestor's member with the
                // same key is dropped too.
                if ((!Member.NameKey.empty() && Shown.count(Member.NameKey)) || !Shown.insert(Member.Key).second)
                    continue;
                // The heading waits for the first row that is really listed, so an ancestor whose
                // members are all redeclared or hidden leaves no empty group.
                if (!Header) {
                    const TTopic Topic{&Ancestor, TTopicKind::Type};
                    const TTarget Target = TargetOf(Topic);
                    const TLineList& Group = Build.FillTemplate(
                        "InheritedGroup", {{"##EntryFile##", Target.File},
                                           {"##EntryJump##", Target.Jump},
                                           {"##EntryName##", Build.Format().Shown(TTopicWalk::ListedNameOf(Topic))}});
                    Rows.insert(Rows.end(), Group.begin(), Group.end());
                    Header = true;
                }
                AppendMemberRow(Build, Member, Rows);
            }
            // An ancestor's hiding method hides its own ancestors' namesakes.
            for (const TSummaryMember& Member : Inherited)
                if (!Member.HidingKey.empty())
                    Shown.insert(Member.HidingKey);
        }
        // The list topic's id, which the banner and the index name.
        TLineList Section =
            Build.FillTemplate("MemberKind", {{"##KindName##", KindNames[K]},
                                              {"##KindId##", TTopicWalk::IdOf(TTopic{&Type, ListTopicKinds[K]})}});
        ExpandTagLine("##KindRows##", Rows, Section);
        Members.insert(Members.end(), Section.begin(), Section.end());
    }

    // The frame is filled last, when all three blocks are complete, and kept as a copy because the
    // calls below expand its tag lines in place.
    TLineList Summary =
        Build.FillTemplate("TypeSummary", {{"##UnitName##", TTopicWalk::UnitOf(TTopic{&Type, TTopicKind::Type})},
                                           {"##TypeJumpName##", Type.JumpName()}});
    ExpandTagLine("##TypeAncestors##", Ancestors, Summary);
    ExpandTagLine("##TypeDescendants##", Descendants, Summary);
    ExpandTagLine("##TypeMembers##", Members, Summary);
    WriteLines(Summary, F);
}

void WriteUnitSummary(TBuildContext& Build, THelpUnit& Unit, TTextFile& F)
{
    if (!Build.HasTemplate("UnitSummary"))
        return;
    static const char* const Headings[] = {"Types", "Constants", "Variables", "Procedures and functions"};
    TLineList Tables;
    TLineList Rows;
    // No table is open yet. The first topic always differs from -1 and calls EndTable, which
    // returns on the empty Rows before it could use -1 as an index.
    int Heading = -1;
    // Turns the rows gathered so far into a table under the current heading and clears them. It
    // has to run before Heading changes, or the rows would go under the next kind's heading.
    auto EndTable = [&] {
        if (Rows.empty())
            return;
        TLineList Table = Build.FillTemplate("SummaryTable", {{"##SummaryHeading##", Headings[Heading]}});
        ExpandTagLine("##SummaryRows##", Rows, Table);
        Tables.insert(Tables.end(), Table.begin(), Table.end());
        Rows.clear();
    };
    TTopicWalk(Build).ForEachBelow(TTopic{&Unit, TTopicKind::Unit}, false, [&](const TTopic& Topic) {
        // The numbers index Headings; whatever is not a type, constant or variable counts as a
        // routine.
        const int Kind = Topic.Kind == TTopicKind::Type       ? 0
                         : Topic.Kind == TTopicKind::Constant ? 1
                         : Topic.Kind == TTopicKind::Variable ? 2
                                                              : 3;
        // A table ends where the kind changes, so one table per kind depends on the walk giving
        // the declarations grouped by kind. For two types and then a routine, the routine closes
        // "Types" with two rows and opens "Procedures and functions".
        if (Kind != Heading) {
            EndTable();
            Heading = Kind;
        }
        const TTarget Target = TargetOf(Topic);
        const std::string Abstract = SummaryAbstract(Build, *Topic.Item);
        const std::string Badges = TDocCommentWriter(Build).Badges(*Topic.Item);
        const TLineList& Row =
            Build.FillTemplate("SummaryRow", {{"##EntryFile##", Target.File},
                                              {"##EntryJump##", Target.Jump},
                                              {"##EntryName##", Build.Format().Shown(TTopicWalk::ListedNameOf(Topic))},
                                              {"##EntryKind##", TTopicWalk::KindWordOf(Topic)},
                                              {"##EntryBadges##", Badges},
                                              {"##EntryAbstract##", Abstract}});
        Rows.insert(Rows.end(), Row.begin(), Row.end());
        return true;
    });
    // Closes the last table, which no change of kind follows.
    EndTable();
    // A unit without listed declarations gets no summary at all, not even its frame.
    if (Tables.empty())
        return;
    TLineList Summary = Build.FillTemplate("UnitSummary", {{"##UnitName##", Unit.FUnitName}});
    ExpandTagLine("##SummaryTables##", Tables, Summary);
    WriteLines(Summary, F);
}

void WriteUnitHead(TBuildContext& Build, THelpUnit& Unit, TTextFile& F)
{
    if (!Build.HasTemplate("UnitHead"))
        return;
    // As the WinHelp unit page: the doc comment's summary and sections.
    TDocCommentWriter Doc(Build);
    // The doc comment writer is asked only if there is a description or a doc comment; with
    // neither, the placeholder is filled with an empty text.
    const std::string Description = Unit.FDescription.empty() && !Unit.Doc()
                                        ? std::string()
                                        : Doc.Description(Unit, Unit.FDescription, Build.Options().TypeLinkSearch);
    const TSourcePlace Place(Build.Format(), Unit);
    // A copy, because ExpandSections then works on these lines to put in the sections of the doc
    // comment.
    TLineList Head = Build.FillTemplate("UnitHead", {{"##UnitName##", Unit.FUnitName},
                                                     {"##SourceFile##", Place.File},
                                                     {"##SourceLine##", Place.Line},
                                                     {"##UnitDescription##", Description}});
    Doc.ExpandSections(Unit, Head);
    WriteLines(Head, F);
}
