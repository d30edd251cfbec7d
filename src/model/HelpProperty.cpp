#include "model/HelpProperty.h"

#include "writer/BuildContext.h"
#include "console/HelpProject.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "writer/Templates.h"

THelpProperty::THelpProperty(TComponent* AOwner) : THelpItem(AOwner) {}

const char* THelpProperty::TypeSeparator() const
{
    return FIsConstant && !FPropertyType.empty() && FPropertyType[0] == '=' ? " " : ": ";
}

std::string THelpProperty::SpecifiedDeclaration(TBuildContext& Build)
{
    std::string Declaration = FPropertyName.str();
    if (!FParameters.empty())
        Declaration += "[" + LinkDeclaration(Build, FParameters) + "]";
    // A constant of a type body shows its value: "Max = 10".
    Declaration += TypeSeparator();
    if (!FPropertyType.empty())
        Declaration += DeclarationToRtf(Build, FPropertyType);
    // Written even without specifiers, which leaves a blank before the ";".
    if (FStorage)
        Declaration += " " + DeclarationToRtf(Build, FSpecifiers);
    Declaration += ";";
    return Declaration;
}

std::string THelpProperty::DeclarationAsWritten(TBuildContext& Build)
{
    std::string Declaration = (FClassMember ? "class property " : "property ") + FPropertyName;
    if (!FParameters.empty())
        Declaration += "[" + LinkDeclaration(Build, FParameters) + "]";
    if (!FPropertyType.empty())
        Declaration += ": " + DeclarationToRtf(Build, FPropertyType);
    if (!FSpecifiers.empty())
        Declaration += " " + DeclarationToRtf(Build, FSpecifiers);
    Declaration += ";";
    if (!FDirectives.empty())
        Declaration += " " + DeclarationToRtf(Build, FDirectives) + ";";
    return Declaration;
}

void THelpProperty::WriteTopic(TBuildContext& Build, TTextFile& F)
{
    THelpProject* P = Project();
    if (P) {
        Build.Notify(2, "Building property topic: " + FPropertyName);

        const bool Extended = ExtendedReading();
        std::string Declaration = Extended && !FIsField ? DeclarationAsWritten(Build) : SpecifiedDeclaration(Build);
        if (Extended && FIsField && FClassMember)
            Declaration.insert(0, "class var ");

        const TOptions& Options = ProjectOptions();
        THelpUnit* U = OwnerUnit();
        THelpType* T = OwnerType();
        TLineList& Page = Build.Template("PropertyPage").Fill(
            {{"##UnitName##", U ? std::string_view(U->FUnitName) : std::string_view()},
             {"##TypeName##", Build.Format().Shown(T ? std::string_view(T->FTypeName) : std::string_view())},
             {"##TypeJumpName##", T ? T->JumpName() : std::string()},
             {"##PropertyName##", Build.Format().Shown(FPropertyName)},
             {"##PropertyDeclaration##", Declaration},
             {"##PropertyDescription##", DescriptionToRtf(Build, FDescription, Options.TypeLinkSearchProperties)}});
        WriteLines(Page, F);
    }
    THelpItem::WriteTopic(Build, F);
}
