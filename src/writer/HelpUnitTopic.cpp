#include "writer/BuildContext.h"
#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "console/HelpProject.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "writer/Templates.h"

#include <type_traits>

namespace {

enum TPageKind { pkType, pkConst, pkVar, pkMethod };

const char* const ListTags[TUnitPage::Kinds] = {"##TypeList##", "##ConstantList##", "##VariableList##",
                                                "##MethodList##"};

// Writes the topic of a visible declaration and keeps its jump lines, so that the page
// lists exactly the declarations whose topics were written.
template <class TItem, class TName>
void WriteDeclaration(TBuildContext& Build, const std::string& UnitName, TItem& Item, const char* JumpTemplate,
                      const char* NameTag, TName Name, TLineList& Entries, TTextFile& F)
{
    if (!Item.IsVisible())
        return;
    const TLineList& Jump = [&]() -> const TLineList& {
        // The id of a later overload carries its number.
        if constexpr (std::is_same_v<TItem, THelpMethod> || std::is_same_v<TItem, THelpType>)
            return Build.FillTemplate(JumpTemplate,
                                      {{"##UnitName##", UnitName},
                                       {NameTag, Build.Format().Shown(Item.*Name)},
                                       {std::is_same_v<TItem, THelpType> ? "##TypeJumpName##" : "##MethodJumpName##",
                                        Item.JumpName()}});
        else
            return Build.FillTemplate(JumpTemplate,
                                      {{"##UnitName##", UnitName}, {NameTag, Build.Format().Shown(Item.*Name)}});
    }();
    Entries.insert(Entries.end(), Jump.begin(), Jump.end());
    Item.WriteTopic(Build, F);
}

} // namespace

void THelpUnit::WriteTopic(TBuildContext& Build, TTextFile& F)
{
    if (!Project()) {
        THelpItem::WriteTopic(Build, F);
        return;
    }
    // A local, so an error from a declaration's topic releases the lists too.
    TUnitPage Page;
    BeginTopic(Build, Page);
    WriteDeclarations(Build, 0, DeclarationCount(), Page, F);
    EndTopic(Build, Page, F);
}

int THelpUnit::DeclarationCount() { return TypeCount() + ConstCount() + VarCount() + MethodCount(); }

size_t THelpUnit::DeclarationWeight(int Index)
{
    if (Index >= TypeCount())
        return 1;
    THelpType* Type = GetType(Index);
    return 1 + static_cast<size_t>(Type->MethodCount()) + static_cast<size_t>(Type->PropertyCount());
}

void THelpUnit::BeginTopic(TBuildContext& Build, TUnitPage& Page)
{
    Build.Notify(1, "Building unit: " + FUnitName);
    // Empty in the specified reading, which never describes a unit (and converts nothing
    // for it, which could report a missing template).
    Page.Page = Build.Template("UnitPage").Fill(
        {{"##UnitName##", FUnitName},
         {"##UnitDescription##", FDescription.empty() ? std::string()
                                                      : DescriptionToRtf(Build, FDescription,
                                                                         Project()->FOptions.TypeLinkSearch)}});
}

void THelpUnit::WriteDeclarations(TBuildContext& Build, int First, int Last, TUnitPage& Page, TTextFile& F)
{
    const int Types = TypeCount();
    const int Consts = Types + ConstCount();
    const int Vars = Consts + VarCount();
    for (int I = First; I < Last; ++I) {
        if (I < Types)
            WriteDeclaration(Build, FUnitName, *GetType(I), "TypeJump", "##TypeName##", &THelpType::FTypeName,
                             Page.Entries[pkType], F);
        else if (I < Consts)
            WriteDeclaration(Build, FUnitName, *GetConst(I - Types), "ConstJump", "##ConstantName##",
                             &THelpConst::FConstName, Page.Entries[pkConst], F);
        else if (I < Vars)
            WriteDeclaration(Build, FUnitName, *GetVar(I - Consts), "VarJump", "##VariableName##",
                             &THelpVar::FVarName, Page.Entries[pkVar], F);
        else
            WriteDeclaration(Build, FUnitName, *GetMethod(I - Vars), "MethodJump", "##MethodName##",
                             &THelpMethod::FMethodName, Page.Entries[pkMethod], F);
    }
}

void THelpUnit::EndTopic(TBuildContext& Build, TUnitPage& Page, TTextFile& F)
{
    // In the order of the kinds: what a list puts in is never looked at again.
    for (int Kind = 0; Kind < TUnitPage::Kinds; ++Kind)
        ExpandTagLine(ListTags[Kind], Page.Entries[Kind], Page.Page);
    WriteLines(Page.Page, F);
    THelpItem::WriteTopic(Build, F);
}
