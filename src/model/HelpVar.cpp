#include "model/HelpVar.h"

#include "writer/BuildContext.h"
#include "console/HelpProject.h"
#include "model/HelpUnit.h"
#include "writer/Templates.h"

THelpVar::THelpVar(TComponent* AOwner) : THelpItem(AOwner) {}

void THelpVar::WriteTopic(TBuildContext& Build, TTextFile& F)
{
    THelpProject* P = Project();
    if (P) {
        Build.Notify(2, "Building variable topic: " + FVarName);
        const TOptions& Options = ProjectOptions();
        THelpUnit* U = OwnerUnit();
        TLineList& Page = Build.Template("VarPage").Fill(
            {{"##UnitName##", U ? std::string_view(U->FUnitName) : std::string_view()},
             {"##VariableName##", Build.Format().Shown(FVarName)},
             {"##VariableType##", DeclarationToRtf(Build, FVarType)},
             {"##VariableDescription##", DescriptionToRtf(Build, FDescription, Options.VarLinkSearch)}});
        WriteLines(Page, F);
    }
    THelpItem::WriteTopic(Build, F);
}
