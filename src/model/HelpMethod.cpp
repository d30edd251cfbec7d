#include "model/HelpMethod.h"

#include "writer/BuildContext.h"
#include "console/HelpProject.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/OperatorNames.h"
#include "writer/Templates.h"
#include "platform/NameCollation.h"

namespace {

const char* KindWord(TMethodKind Kind)
{
    switch (Kind) {
    case mkFunction:
        return "function";
    case mkConstructor:
        return "constructor";
    case mkDestructor:
        return "destructor";
    case mkOperator:
        return "operator";
    default:
        return "procedure";
    }
}

} // namespace

THelpMethod::THelpMethod(TComponent* AOwner) : THelpItem(AOwner) {}

std::string THelpMethod::JumpName() const
{
    std::string Name = FMethodName.str();
    // "operator +": the name of the operator follows the word and its blank.
    if (FMethodKind == mkOperator && Name.size() > 9)
        if (const char* Word = OperatorIdWord(std::string_view(Name).substr(9)))
            Name = Word;
    if (FOverload > 1)
        Name += "." + std::to_string(FOverload);
    return Name;
}

std::string OverloadKey(std::string_view Name, uint32_t N)
{
    std::string Digits = std::to_string(N);
    std::string Key(Name);
    Key += '.';
    Key.append(10 - Digits.size(), '0');
    Key += Digits;
    return Key;
}

void AddRoutine(TSortedNameList<THelpMethod>& Routines, std::string_view Name, THelpMethod& Method, bool Overloads)
{
    THelpMethod* First = Overloads ? Routines.Find(Name) : nullptr;
    if (!First) {
        Routines.Add(Name, &Method);
        return;
    }
    Method.FOverload = ++First->FOverloadCount;
    Routines.Add(OverloadKey(Name, Method.FOverload), &Method);
}

THelpMethod* MatchingOverload(const TSortedNameList<THelpMethod>& Routines, THelpMethod& First,
                              std::string_view Name, const std::string& Signature)
{
    if (ParameterSignature(First.FParameters) == Signature)
        return &First;
    for (uint32_t N = 2; N <= First.FOverloadCount; ++N) {
        THelpMethod* Overload = Routines.Find(OverloadKey(Name, N));
        if (Overload && ParameterSignature(Overload->FParameters) == Signature)
            return Overload;
    }
    return &First;
}

std::string ParameterSignature(std::string_view Parameters)
{
    std::string Signature;
    Signature.reserve(Parameters.size());
    for (const char C : Parameters)
        if (static_cast<unsigned char>(C) > ' ')
            Signature += UpperChar(C);
    return Signature;
}

std::string THelpMethod::SpecifiedDeclaration(TBuildContext& Build)
{
    std::string Declaration = std::string(KindWord(FMethodKind)) + " ";
    Declaration += Build.Format().Shown(FMethodName);
    if (!FParameters.empty())
        Declaration += "(" + LinkDeclaration(Build, FParameters) + ")";
    if (!FResultType.empty())
        Declaration += ": " + DeclarationToRtf(Build, FResultType);
    Declaration += ";";
    if (FStorage)
        Declaration += " " + DeclarationToRtf(Build, FDirectives) + ";";
    return Declaration;
}

std::string THelpMethod::HeadingAsWritten(TBuildContext& Build)
{
    std::string Declaration = FClassMethod ? "class " : "";
    // An operator of its own carries its word in its name ("operator +"); a class operator
    // is named by its symbol when it was declared by one (+ for the operator Add).
    if (FMethodKind == mkOperator && !OwnerType())
        Declaration += Build.Format().Shown(FMethodName);
    else
        Declaration.append(KindWord(FMethodKind))
            .append(" ")
            .append(Build.Format().Shown(FShownName.empty() ? FMethodName : FShownName));
    // Type parameters are shown with their constraints linked: Max<T: TShape>.
    Declaration += LinkDeclaration(Build, FTypeParameters);
    // An operator's list is part of it even when empty.
    if (!FParameters.empty() || FMethodKind == mkOperator)
        Declaration += "(" + LinkDeclaration(Build, FParameters) + ")";
    if (FMethodKind == mkOperator && !FResultType.empty())
        Declaration += (FResultType[0] == ':' ? "" : " ") + LinkDeclaration(Build, FResultType);
    else if (!FResultType.empty())
        Declaration += ": " + DeclarationToRtf(Build, FResultType);
    Declaration += ";";
    if (!FDirectives.empty())
        Declaration += " " + DeclarationToRtf(Build, FDirectives) + ";";
    return Declaration;
}

void THelpMethod::WriteTopic(TBuildContext& Build, TTextFile& F)
{
    THelpProject* P = Project();
    if (P) {
        Build.Notify(2, "Building method topic: " + FMethodName);

        const std::string Declaration = ExtendedReading() ? HeadingAsWritten(Build) : SpecifiedDeclaration(Build);

        const TOptions& Options = ProjectOptions();
        THelpUnit* U = OwnerUnit();
        const std::string UnitName = U ? U->FUnitName : std::string();
        THelpType* T = OwnerType();

        const TFormatText& Format = Build.Format();
        TLineList& Page = Build.Template("MethodPage").Fill(
            {{"##UnitName##", UnitName},
             {"##MethodName##", Format.Shown(FMethodName)},
             {"##MethodDeclaration##", Declaration},
             {"##MethodArea##", Format.Shown(T ? std::string_view(T->FTypeName) : std::string_view("Method"))},
             {"##MethodJumpName##", T ? T->JumpName() + "_" + JumpName() : JumpName()},
             {"##MethodFullName##", Format.Shown(T ? T->FTypeName + "." + FMethodName : FMethodName.str())},
             {"##MethodDescription##",
              DescriptionToRtf(Build, FDescription, T ? Options.TypeLinkSearchMethods : Options.MethodLinkSearch)}});

        static const TLineList None;
        ExpandTagLine("##UnitInsert##", T ? None : Build.FillTemplate("UnitInsert", {{"##UnitName##", UnitName}}),
                      Page);
        ExpandTagLine("##TypeJump##",
                      T ? Build.FillTemplate("MethodInType", {{"##UnitName##", UnitName},
                                                              {"##TypeName##", Format.Shown(T->FTypeName)},
                                                              {"##TypeJumpName##", T->JumpName()}})
                        : None,
                      Page);

        WriteLines(Page, F);
    }
    THelpItem::WriteTopic(Build, F);
}
