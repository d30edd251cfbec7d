#include "holders/HelpConst.h"
#include "holders/HelpMethod.h"
#include "holders/HelpProject.h"
#include "holders/HelpType.h"
#include "holders/HelpUnit.h"
#include "holders/HelpVar.h"
#include "holders/TagFillPlan.h"
#include "holders/Templates.h"

#include <type_traits>

namespace {

// Writes the topic of every visible declaration of one kind and collects its jump lines,
// so that the page lists exactly the declarations whose topics were written.
template <class TItem, class TName>
void WriteKind(THelpProject& Project, const std::string& UnitName, int Count, TItem* (THelpUnit::*Get)(int),
               THelpUnit& Unit, const char* JumpTemplate, const char* NameTag, TName Name,
               const char* ListTag, TLineList& Page, TTextFile& F)
{
    TLineList Jump;
    TLineList Entries;
    for (int I = 0; I < Count; ++I) {
        TItem* Item = (Unit.*Get)(I);
        if (!Item->IsVisible())
            continue;
        Project.GetTemplate(JumpTemplate, Jump);
        static thread_local TTagFillPlan Plan;
        if constexpr (std::is_same_v<TItem, THelpMethod> || std::is_same_v<TItem, THelpType>)
            // The id of a later overload carries its number.
            Plan.Fill({{"##UnitName##", UnitName},
                       {NameTag, Item->*Name},
                       {std::is_same_v<TItem, THelpType> ? "##TypeJumpName##" : "##MethodJumpName##", Item->JumpName()}},
                      Jump);
        else
            Plan.Fill({{"##UnitName##", UnitName}, {NameTag, Item->*Name}}, Jump);
        Entries.insert(Entries.end(), Jump.begin(), Jump.end());
        Item->WriteTopic(F);
    }
    ExpandTagLine(ListTag, Entries, Page);
}

} // namespace

void THelpUnit::WriteTopic(TTextFile& F)
{
    THelpProject* P = Project();
    if (!P) {
        THelpItem::WriteTopic(F);
        return;
    }
    P->Notify(1, "Building unit: " + FUnitName);

    // The lists are locals, so an error from a declaration's topic releases them too.
    {
        TLineList Page;
        P->GetTemplate("UnitPage", Page);
        ReplaceTag("##UnitName##", FUnitName, Page);
        // Empty in the specified reading, which never describes a unit (and converts nothing
        // for it, which could report a missing template).
        ReplaceTag("##UnitDescription##",
                   FDescription.empty() ? std::string() : DescriptionToRtf(FDescription, P->FOptions.TypeLinkSearch),
                   Page);
        WriteKind(*P, FUnitName, TypeCount(), &THelpUnit::GetType, *this, "TypeJump", "##TypeName##",
                  &THelpType::FTypeName, "##TypeList##", Page, F);
        WriteKind(*P, FUnitName, ConstCount(), &THelpUnit::GetConst, *this, "ConstJump", "##ConstantName##",
                  &THelpConst::FConstName, "##ConstantList##", Page, F);
        WriteKind(*P, FUnitName, VarCount(), &THelpUnit::GetVar, *this, "VarJump", "##VariableName##",
                  &THelpVar::FVarName, "##VariableList##", Page, F);
        WriteKind(*P, FUnitName, MethodCount(), &THelpUnit::GetMethod, *this, "MethodJump", "##MethodName##",
                  &THelpMethod::FMethodName, "##MethodList##", Page, F);
        WriteLines(Page, F);
    }
    THelpItem::WriteTopic(F);
}
