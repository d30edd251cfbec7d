#include "holders/BuildContext.h"
#include "holders/HelpConst.h"
#include "holders/HelpMethod.h"
#include "holders/HelpProject.h"
#include "holders/HelpType.h"
#include "holders/HelpUnit.h"
#include "holders/HelpVar.h"
#include "holders/Templates.h"

#include <type_traits>

namespace {

// Writes the topic of every visible declaration of one kind and collects its jump lines,
// so that the page lists exactly the declarations whose topics were written.
template <class TItem, class TName>
void WriteKind(TBuildContext& Build, const std::string& UnitName, int Count, TItem* (THelpUnit::*Get)(int),
               THelpUnit& Unit, const char* JumpTemplate, const char* NameTag, TName Name,
               const char* ListTag, TLineList& Page, TTextFile& F)
{
    TLineList Entries;
    for (int I = 0; I < Count; ++I) {
        TItem* Item = (Unit.*Get)(I);
        if (!Item->IsVisible())
            continue;
        const TLineList& Jump = [&]() -> const TLineList& {
            // The id of a later overload carries its number.
            if constexpr (std::is_same_v<TItem, THelpMethod> || std::is_same_v<TItem, THelpType>)
                return Build.FillTemplate(JumpTemplate,
                                          {{"##UnitName##", UnitName},
                                           {NameTag, Item->*Name},
                                           {std::is_same_v<TItem, THelpType> ? "##TypeJumpName##" : "##MethodJumpName##",
                                            Item->JumpName()}});
            else
                return Build.FillTemplate(JumpTemplate, {{"##UnitName##", UnitName}, {NameTag, Item->*Name}});
        }();
        Entries.insert(Entries.end(), Jump.begin(), Jump.end());
        Item->WriteTopic(Build, F);
    }
    ExpandTagLine(ListTag, Entries, Page);
}

} // namespace

void THelpUnit::WriteTopic(TBuildContext& Build, TTextFile& F)
{
    THelpProject* P = Project();
    if (!P) {
        THelpItem::WriteTopic(Build, F);
        return;
    }
    Build.Notify(1, "Building unit: " + FUnitName);

    // The lists are locals, so an error from a declaration's topic releases them too.
    {
        // Empty in the specified reading, which never describes a unit (and converts nothing
        // for it, which could report a missing template).
        TLineList Page = Build.Template("UnitPage").Fill(
            {{"##UnitName##", FUnitName},
             {"##UnitDescription##",
              FDescription.empty() ? std::string() : DescriptionToRtf(Build, FDescription, P->FOptions.TypeLinkSearch)}});
        WriteKind(Build, FUnitName, TypeCount(), &THelpUnit::GetType, *this, "TypeJump", "##TypeName##",
                  &THelpType::FTypeName, "##TypeList##", Page, F);
        WriteKind(Build, FUnitName, ConstCount(), &THelpUnit::GetConst, *this, "ConstJump", "##ConstantName##",
                  &THelpConst::FConstName, "##ConstantList##", Page, F);
        WriteKind(Build, FUnitName, VarCount(), &THelpUnit::GetVar, *this, "VarJump", "##VariableName##",
                  &THelpVar::FVarName, "##VariableList##", Page, F);
        WriteKind(Build, FUnitName, MethodCount(), &THelpUnit::GetMethod, *this, "MethodJump", "##MethodName##",
                  &THelpMethod::FMethodName, "##MethodList##", Page, F);
        WriteLines(Page, F);
    }
    THelpItem::WriteTopic(Build, F);
}
