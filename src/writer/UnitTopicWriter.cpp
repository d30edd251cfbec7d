/*
 * Writes a unit's page and the topics of its declarations in three steps that share a TUnitPage.
 * BeginTopic fills the page but leaves its list tags in place, WriteDeclarations sends each topic
 * to the file and gathers its jump lines by kind, and EndTopic puts those lines into the page and
 * writes it. The page therefore follows the declarations' topics in the file, and EndTopic has to
 * come last.
 */
#include "writer/UnitTopicWriter.h"

#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "writer/BuildContext.h"
#include "writer/DescriptionToRtf.h"
#include "writer/DocCommentWriter.h"
#include "writer/SourcePlace.h"
#include "writer/Templates.h"
#include "writer/TopicWalk.h"
#include "writer/TopicWriters.h"

#include <type_traits>

namespace {

// These values index TUnitPage::Entries, and EndTopic uses the same numbers for ListTags, so both
// orders must agree: pkVar is 2, and ListTags[2] is the variable list's tag.
enum TPageKind { pkType, pkConst, pkVar, pkMethod };

const char* const ListTags[TUnitPage::Kinds] = {"##TypeList##", "##ConstantList##", "##VariableList##",
                                                "##MethodList##"};

// Writes the topic of a declaration and keeps its jump lines, so that the page lists
// exactly the declarations whose topics were written.
template <class TItem, class TName, class TWrite>
void WriteDeclaration(TBuildContext& Build, const std::string& UnitName, TItem& Item, const char* JumpTemplate,
                      const char* NameTag, TName Name, TWrite Write, TLineList& Entries, TTextFile& F)
{
    // Taken before the jump template is filled, as working out an abstract may fill templates too.
    const std::string Abstract = TDocCommentWriter(Build).Abstract(Item);
    const TLineList& Jump = [&]() -> const TLineList& {
        // The id of a later overload carries its number; a generic is listed with its type
        // parameters, so that namesakes read apart.
        if constexpr (std::is_same_v<TItem, THelpType>)
            return Build.FillTemplate(JumpTemplate,
                                      {{"##UnitName##", UnitName},
                                       {NameTag, Build.Format().Shown(Item.*Name)},
                                       {"##TypeTitle##", Build.Format().Shown(Item.FTypeName + Item.FTypeParameters)},
                                       {"##TypeJumpName##", Item.JumpName()},
                                       {"##Abstract##", Abstract}});
        else if constexpr (std::is_same_v<TItem, THelpMethod>)
            return Build.FillTemplate(JumpTemplate, {{"##UnitName##", UnitName},
                                                     {NameTag, Build.Format().Shown(Item.*Name)},
                                                     {"##MethodJumpName##", Item.JumpName()},
                                                     {"##Abstract##", Abstract}});
        else
            return Build.FillTemplate(
                JumpTemplate,
                {{"##UnitName##", UnitName}, {NameTag, Build.Format().Shown(Item.*Name)}, {"##Abstract##", Abstract}});
    }();
    // Jump only refers to the filled lines, so they are copied before the topic writer runs and
    // fills templates again.
    Entries.insert(Entries.end(), Jump.begin(), Jump.end());
    (Build.Writers().*Write)(Build, Item, F);
}

} // namespace

// An error in a declaration's topic skips EndTopic: the page is not written, though earlier topics
// may already have gone to F.
void TUnitTopicWriter::WriteTopic(THelpUnit& Unit, TTextFile& F)
{
    // A local, so an error from a declaration's topic releases the lists too.
    TUnitPage Page;
    BeginTopic(Unit, Page);
    WriteDeclarations(Unit, 0, DeclarationCount(Unit), Page, F);
    EndTopic(Unit, Page, F);
}

// Counts positions to walk, not topics: WriteDeclarations passes over those that yield no item.
int TUnitTopicWriter::DeclarationCount(THelpUnit& Unit) { return TTopicWalk::DeclarationCount(Unit); }

// Rates a declaration by size: a type with 3 methods and 2 properties weighs 6, anything else 1.
// Members count whether visible or not. This relies on types taking the first TypeCount positions.
size_t TUnitTopicWriter::DeclarationWeight(THelpUnit& Unit, int Index)
{
    if (Index >= Unit.TypeCount())
        return 1;
    THelpType* Type = Unit.GetType(Index);
    return 1 + static_cast<size_t>(Type->MethodCount()) + static_cast<size_t>(Type->PropertyCount());
}

void TUnitTopicWriter::BeginTopic(THelpUnit& Unit, TUnitPage& Page)
{
    TBuildContext& Build = FBuild;
    Build.Notify(1, "Building unit: " + Unit.FUnitName);
    // Empty in the specified reading, which never describes a unit (and converts nothing
    // for it, which could report a missing template).
    TDocCommentWriter Doc(Build);
    const TSourcePlace Place(Build.Format(), Unit);
    // Page.Page keeps its own copy of the filled lines, since they must last while the
    // declarations fill other templates.
    Page.Page = Build.Template("UnitPage")
                    .Fill({{"##UnitName##", Unit.FUnitName},
                           {"##SourceFile##", Place.File},
                           {"##SourceLine##", Place.Line},
                           {"##UnitDescription##",
                            Unit.FDescription.empty() && !Unit.Doc()
                                ? std::string()
                                : Doc.Description(Unit, Unit.FDescription, Build.Options().TypeLinkSearch)}});
    // Done before the lists go in, so this step never sees the jump lines.
    Doc.ExpandSections(Unit, Page.Page);
}

// Handles First up to but not including Last: 0 and 3 cover positions 0, 1 and 2. Entries are
// appended, so successive ranges given in rising order with one Page keep the lists in walk order.
void TUnitTopicWriter::WriteDeclarations(THelpUnit& Unit, int First, int Last, TUnitPage& Page, TTextFile& F)
{
    TBuildContext& Build = FBuild;
    const std::string& FUnitName = Unit.FUnitName;
    TTopicWalk Walk(Build);
    for (int I = First; I < Last; ++I) {
        const TTopic Topic = Walk.Declaration(Unit, I);
        if (!Topic.Item)
            continue;
        // The casts are unchecked, so Kind must match the item's real class. Whatever is not a
        // type, constant or variable is taken as a method.
        switch (Topic.Kind) {
        case TTopicKind::Type:
            // The member pointer names a virtual method, so a set handed over by the build's
            // config still gets its own override called.
            WriteDeclaration(Build, FUnitName, static_cast<THelpType&>(*Topic.Item), "TypeJump", "##TypeName##",
                             &THelpType::FTypeName, &TTopicWriters::WriteType, Page.Entries[pkType], F);
            break;
        case TTopicKind::Constant:
            WriteDeclaration(Build, FUnitName, static_cast<THelpConst&>(*Topic.Item), "ConstJump", "##ConstantName##",
                             &THelpConst::FConstName, &TTopicWriters::WriteConst, Page.Entries[pkConst], F);
            break;
        case TTopicKind::Variable:
            WriteDeclaration(Build, FUnitName, static_cast<THelpVar&>(*Topic.Item), "VarJump", "##VariableName##",
                             &THelpVar::FVarName, &TTopicWriters::WriteVar, Page.Entries[pkVar], F);
            break;
        default:
            WriteDeclaration(Build, FUnitName, static_cast<THelpMethod&>(*Topic.Item), "MethodJump", "##MethodName##",
                             &THelpMethod::FMethodName, &TTopicWriters::WriteMethod, Page.Entries[pkMethod], F);
            break;
        }
    }
}

void TUnitTopicWriter::EndTopic(THelpUnit&, TUnitPage& Page, TTextFile& F)
{
    TBuildContext& Build = FBuild;
    // In the order of the kinds: what a list puts in is never looked at again.
    for (int Kind = 0; Kind < TUnitPage::Kinds; ++Kind)
        ExpandTagLine(ListTags[Kind], Page.Entries[Kind], Page.Page);
    WriteLines(Page.Page, F);
    Build.Format().WriteCredit(F);
}
