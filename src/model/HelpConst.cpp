#include "model/HelpConst.h"

#include "writer/BuildContext.h"
#include "console/HelpProject.h"
#include "model/HelpUnit.h"
#include "writer/Templates.h"

THelpConst::THelpConst(TComponent* AOwner) : THelpItem(AOwner) {}

void THelpConst::WriteTopic(TBuildContext& Build, TTextFile& F)
{
    THelpProject* P = Project();
    if (P) {
        Build.Notify(2, "Building constant topic: " + FConstName);
        const TOptions& Options = ProjectOptions();
        THelpUnit* U = OwnerUnit();
        TLineList& Page = Build.Template("ConstPage").Fill(
            {{"##UnitName##", U ? std::string_view(U->FUnitName) : std::string_view()},
             {"##ConstantName##", Build.Format().Shown(FConstName)},
             {"##ConstantType##", FConstType.empty() ? std::string() : ": " + DeclarationToRtf(Build, FConstType)},
             {"##ConstantValue##", DeclarationToRtf(Build, FValue)},
             {"##ConstantDescription##", DescriptionToRtf(Build, FDescription, Options.ConstLinkSearch)}});
        WriteLines(Page, F);
    }
    THelpItem::WriteTopic(Build, F);
}
