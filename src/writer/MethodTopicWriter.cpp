/*
 * Builds the declaration of a method or routine and writes its topic page. WriteTopic picks one of
 * the two declaration builders by the AsWritten setting, fills "MethodPage" with the result, then
 * expands the unit or type lines and the comment sections in that same page before writing it.
 * Whether the method has an owner type decides the area, the jump name, the full name and which of
 * the two inserts is used. Both builders go through TDescriptionToRtf, so keywords and types are
 * already formatted when the declaration enters the page.
 */
#include "writer/MethodTopicWriter.h"

#include "model/HelpMethod.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "writer/BuildContext.h"
#include "writer/DescriptionToRtf.h"
#include "writer/DocCommentWriter.h"
#include "writer/SourcePlace.h"
#include "writer/Templates.h"

// Empty parts drop out together with their punctuation. A function Max with parameters "A, B:
// Integer" and result "Integer" reads "function Max(A, B: Integer): Integer;", while a procedure
// Run with neither reads "procedure Run;".
std::string TMethodTopicWriter::SpecifiedDeclaration(THelpMethod& Method)
{
    TDescriptionToRtf Text(FBuild);
    std::string Declaration = Text.Keywords(MethodKindWord(Method.FMethodKind)) + " ";
    Declaration += FBuild.Format().Shown(Method.FMethodName);
    if (!Method.FParameters.empty())
        Declaration += "(" + Text.LinkDeclaration(Method, Method.FParameters) + ")";
    if (!Method.FResultType.empty())
        Declaration += ": " + Text.DeclarationToRtf(Method, Method.FResultType);
    Declaration += ";";
    // FStorage alone decides whether the directives are shown; their text is not tested.
    if (Method.FStorage)
        Declaration += " " + Text.DeclarationToRtf(Method, Method.FDirectives) + ";";
    return Declaration;
}

std::string TMethodTopicWriter::HeadingAsWritten(THelpMethod& Method)
{
    TDescriptionToRtf Text(FBuild);
    std::string Declaration = Method.FClassMethod ? Text.Keywords("class") + " " : "";
    // An operator of its own carries its word in its name ("operator +"); a class operator
    // is named by its symbol when it was declared by one (+ for the operator Add).
    if (Method.FMethodKind == mkOperator && !Method.OwnerType())
        Declaration += FBuild.Format().Shown(Method.FMethodName);
    else
        Declaration.append(Text.Keywords(MethodKindWord(Method.FMethodKind)))
            .append(" ")
            .append(FBuild.Format().Shown(Method.FShownName.empty() ? Method.FMethodName : Method.FShownName));
    // Type parameters are shown with their constraints linked: Max<T: TShape>.
    Declaration += Text.LinkDeclaration(Method, Method.FTypeParameters);
    // An operator's list is part of it even when empty.
    if (!Method.FParameters.empty() || Method.FMethodKind == mkOperator)
        Declaration += "(" + Text.LinkDeclaration(Method, Method.FParameters) + ")";
    // An operator's result may bring its own colon or a name in front of it. ": TPoint" follows
    // the list directly, as in "): TPoint", while "Res: TPoint" gets a blank, as in ") Res:
    // TPoint". The test for empty comes first, so that reading the first character is valid.
    if (Method.FMethodKind == mkOperator && !Method.FResultType.empty())
        Declaration += (Method.FResultType[0] == ':' ? "" : " ") + Text.LinkDeclaration(Method, Method.FResultType);
    else if (!Method.FResultType.empty())
        Declaration += ": " + Text.DeclarationToRtf(Method, Method.FResultType);
    Declaration += ";";
    // The directives are one text and get a single closing semicolon, so those between them must
    // be in the text already: "virtual; abstract" ends as "virtual; abstract;".
    if (!Method.FDirectives.empty())
        Declaration += " " + Text.DeclarationToRtf(Method, Method.FDirectives) + ";";
    return Declaration;
}

void TMethodTopicWriter::WriteTopic(THelpMethod& Method, TTextFile& F)
{
    TBuildContext& Build = FBuild;
    Build.Notify(2, "Building method topic: " + Method.FMethodName);

    const std::string Declaration = Build.Config().AsWritten ? HeadingAsWritten(Method) : SpecifiedDeclaration(Method);

    const TOptions& Options = Build.Options();
    THelpUnit* U = Method.OwnerUnit();
    // Stays empty for a method without an owner unit, so the fills below need no null test of
    // their own.
    const std::string UnitName = U ? U->FUnitName : std::string();
    THelpType* T = Method.OwnerType();

    const THelpFormat& Format = Build.Format();
    TDocCommentWriter Doc(Build);
    const TSourcePlace Place(Format, Method);
    // A method's jump name is prefixed with that of its type: TShape and Draw give "TShape_Draw".
    // A routine uses its own jump name alone.
    TLineList& Page =
        Build.Template("MethodPage")
            .Fill({{"##UnitName##", UnitName},
                   {"##SourceFile##", Place.File},
                   {"##SourceLine##", Place.Line},
                   {"##MethodName##", Format.Shown(Method.FMethodName)},
                   {"##MethodDeclaration##", Declaration},
                   {"##MethodArea##", Format.Shown(T ? std::string_view(T->FTypeName) : std::string_view("Method"))},
                   {"##MethodJumpName##", T ? T->JumpName() + "_" + Method.JumpName() : Method.JumpName()},
                   {"##MethodFullName##",
                    Format.Shown(T ? T->FTypeName + "." + Method.FMethodName : Method.FMethodName.str())},
                   {"##MethodDescription##",
                    Doc.Description(Method, Method.FDescription,
                                    T ? Options.TypeLinkSearchMethods : Options.MethodLinkSearch)}});

    // Passed for the insert that does not apply: a method gets no "##UnitInsert##" lines, and a
    // routine no "##TypeJump##" lines.
    static const TLineList None;
    ExpandTagLine("##UnitInsert##", T ? None : Build.FillTemplate("UnitInsert", {{"##UnitName##", UnitName}}), Page);
    ExpandTagLine("##TypeJump##",
                  T ? Build.FillTemplate("MethodInType", {{"##UnitName##", UnitName},
                                                          {"##TypeName##", Format.Shown(T->FTypeName)},
                                                          {"##TypeJumpName##", T->JumpName()}})
                    : None,
                  Page);
    // Page is a reference to the filled lines, so every expansion has to be done before
    // WriteLines.
    Doc.ExpandSections(Method, Page);

    WriteLines(Page, F);
    Build.Format().WriteCredit(F);
}
