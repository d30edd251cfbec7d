/*
 * Builds a constant's page by filling one template with its source place, its declaration and its
 * description, then expands the doc comment sections in that page and writes it out, followed by
 * the credit.
 */
#include "writer/ConstTopicWriter.h"

#include "model/HelpConst.h"
#include "model/HelpUnit.h"
#include "writer/BuildContext.h"
#include "writer/DescriptionToRtf.h"
#include "writer/DocCommentWriter.h"
#include "writer/SourcePlace.h"
#include "writer/Templates.h"

void TConstTopicWriter::WriteTopic(THelpConst& Const, TTextFile& F)
{
    TBuildContext& Build = FBuild;
    Build.Notify(2, "Building constant topic: " + Const.FConstName);
    TDescriptionToRtf Text(Build);
    THelpUnit* U = Const.OwnerUnit();
    TDocCommentWriter Doc(Build);
    const TSourcePlace Place(Build.Format(), Const);
    // An untyped constant leaves the type empty, colon included; a type Integer gives ": Integer",
    // so the template needs no colon.
    TLineList& Page =
        Build.Template("ConstPage")
            .Fill({{"##UnitName##", U ? std::string_view(U->FUnitName) : std::string_view()},
                   {"##SourceFile##", Place.File},
                   {"##SourceLine##", Place.Line},
                   {"##ConstantName##", Build.Format().Shown(Const.FConstName)},
                   {"##ConstantType##",
                    Const.FConstType.empty() ? std::string() : ": " + Text.DeclarationToRtf(Const, Const.FConstType)},
                   {"##ConstantValue##", Text.DeclarationToRtf(Const, Const.FValue)},
                   {"##ConstantDescription##",
                    Doc.Description(Const, Const.FDescription, Build.Options().ConstLinkSearch)}});
    // Replaces placeholder lines within Page, so it must precede WriteLines; Doc still holds the
    // description source found above.
    Doc.ExpandSections(Const, Page);
    WriteLines(Page, F);
    Build.Format().WriteCredit(F);
}
