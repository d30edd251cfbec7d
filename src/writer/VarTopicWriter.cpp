/*
 * Writes a variable's page to an open topic file, then the credit in the current output format.
 * The page is filled from its template first and its doc comment sections are expanded afterwards.
 */
#include "writer/VarTopicWriter.h"

#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "writer/BuildContext.h"
#include "writer/DescriptionToRtf.h"
#include "writer/DocCommentWriter.h"
#include "writer/SourcePlace.h"
#include "writer/Templates.h"

void TVarTopicWriter::WriteTopic(THelpVar& Var, TTextFile& F)
{
    TBuildContext& Build = FBuild;
    Build.Notify(2, "Building variable topic: " + Var.FVarName);
    TDescriptionToRtf Text(Build);
    THelpUnit* U = Var.OwnerUnit();
    TDocCommentWriter Doc(Build);
    const TSourcePlace Place(Build.Format(), Var);
    // A variable without an owner unit gets an empty unit name. Page refers to the filled lines
    // themselves, so ExpandSections must change them before WriteLines sends them out.
    TLineList& Page = Build.Template("VarPage").Fill(
        {{"##UnitName##", U ? std::string_view(U->FUnitName) : std::string_view()},
         {"##SourceFile##", Place.File},
         {"##SourceLine##", Place.Line},
         {"##VariableName##", Build.Format().Shown(Var.FVarName)},
         {"##VariableType##", Text.DeclarationToRtf(Var, Var.FVarType)},
         {"##VariableDescription##", Doc.Description(Var, Var.FDescription, Build.Options().VarLinkSearch)}});
    Doc.ExpandSections(Var, Page);
    WriteLines(Page, F);
    Build.Format().WriteCredit(F);
}
