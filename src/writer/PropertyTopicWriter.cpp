/*
 * Builds the declaration of a property or field and writes its topic page. WriteTopic chooses
 * between the two declaration builders, adds "class var" where a class field needs it, fills
 * "PropertyPage", expands the comment sections in the page and writes it with the credit after it.
 * The longer form is used only when AsWritten is set and the item is not a field.
 */
#include "writer/PropertyTopicWriter.h"

#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "writer/BuildContext.h"
#include "writer/DescriptionToRtf.h"
#include "writer/DocCommentWriter.h"
#include "writer/SourcePlace.h"
#include "writer/Templates.h"

std::string TPropertyTopicWriter::SpecifiedDeclaration(THelpProperty& Property)
{
    TDescriptionToRtf Text(FBuild);
    std::string Declaration = Property.FPropertyName.str();
    if (!Property.FParameters.empty())
        Declaration += "[" + Text.LinkDeclaration(Property, Property.FParameters) + "]";
    // A constant of a type body shows its value: "Max = 10".
    Declaration += Property.TypeSeparator();
    if (!Property.FPropertyType.empty())
        Declaration += Text.DeclarationToRtf(Property, Property.FPropertyType);
    // Written even without specifiers, which leaves a blank before the ";".
    if (Property.FStorage)
        Declaration += " " + Text.DeclarationToRtf(Property, Property.FSpecifiers);
    Declaration += ";";
    return Declaration;
}

// Each part is added only when it has text. Items with parameter "Index: Integer", type "string",
// specifiers "read GetItem" and directive "default" reads "property Items[Index: Integer]: string
// read GetItem; default;".
std::string TPropertyTopicWriter::DeclarationAsWritten(THelpProperty& Property)
{
    TDescriptionToRtf Text(FBuild);
    std::string Declaration =
        Text.Keywords(Property.FClassMember ? "class property" : "property") + " " + Property.FPropertyName;
    if (!Property.FParameters.empty())
        Declaration += "[" + Text.LinkDeclaration(Property, Property.FParameters) + "]";
    if (!Property.FPropertyType.empty())
        Declaration += ": " + Text.DeclarationToRtf(Property, Property.FPropertyType);
    if (!Property.FSpecifiers.empty())
        Declaration += " " + Text.DeclarationToRtf(Property, Property.FSpecifiers);
    Declaration += ";";
    // Directives stand after the semicolon that closes the property, and so need one of their own.
    if (!Property.FDirectives.empty())
        Declaration += " " + Text.DeclarationToRtf(Property, Property.FDirectives) + ";";
    return Declaration;
}

void TPropertyTopicWriter::WriteTopic(THelpProperty& Property, TTextFile& F)
{
    TBuildContext& Build = FBuild;
    Build.Notify(2, "Building property topic: " + Property.FPropertyName);

    const bool AsWritten = Build.Config().AsWritten;
    // Fields keep the short form in both readings, since DeclarationAsWritten would put the word
    // "property" before them.
    std::string Declaration =
        AsWritten && !Property.FIsField ? DeclarationAsWritten(Property) : SpecifiedDeclaration(Property);
    // The prefix goes in front of the finished declaration: "Count: Integer;" becomes "class var
    // Count: Integer;".
    if (AsWritten && Property.FIsField && Property.FClassMember)
        Declaration.insert(0, TDescriptionToRtf(Build).Keywords("class var") + " ");

    // Either owner may be null; the unit and type values are then filled in as empty text.
    THelpUnit* U = Property.OwnerUnit();
    THelpType* T = Property.OwnerType();
    TDocCommentWriter Doc(Build);
    const TSourcePlace Place(Build.Format(), Property);
    TLineList& Page =
        Build.Template("PropertyPage")
            .Fill({{"##UnitName##", U ? std::string_view(U->FUnitName) : std::string_view()},
                   {"##SourceFile##", Place.File},
                   {"##SourceLine##", Place.Line},
                   {"##TypeName##", Build.Format().Shown(T ? std::string_view(T->FTypeName) : std::string_view())},
                   {"##TypeJumpName##", T ? T->JumpName() : std::string()},
                   {"##PropertyName##", Build.Format().Shown(Property.FPropertyName)},
                   {"##PropertyDeclaration##", Declaration},
                   {"##PropertyDescription##",
                    Doc.Description(Property, Property.FDescription, Build.Options().TypeLinkSearchProperties)}});
    // Works on the lines of Page, so it has to come before they are written.
    Doc.ExpandSections(Property, Page);
    WriteLines(Page, F);
    Build.Format().WriteCredit(F);
}
