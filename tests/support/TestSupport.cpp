/*
 * Sets up projects for tests in a known state and collects what they report. A test usually calls
 * SetDefaultOptions and AddProbeTemplates first, then adds units, either parsed from text that
 * Crlf prepared or made by hand with AddEmptyUnit and AddBareConst. Options special to a test must
 * be set after SetDefaultOptions, which overwrites them all.
 */
#include "support/TestSupport.h"

namespace testsupport {

// The level is compared when the message arrives, and an equal level is kept: at notify level 2,
// messages of level 1 and 2 are recorded and 3 is dropped.
void TRecordingProject::Notify(int32_t Level, const std::string& Message)
{
    if (Level <= NotifyLevel())
        Messages.emplace_back(Level, Message);
}

// Joins the recorded messages in order of arrival, without their levels. The line end depends on
// the text so far, so empty messages at the front leave no blank lines.
std::string TRecordingProject::MessageText() const
{
    std::string R;
    for (const auto& M : Messages) {
        if (!R.empty())
            R += "\n";
        R += M.second;
    }
    return R;
}

// Starts from a fresh TOptions, so nothing set earlier survives and options not named here keep
// the defaults of that type.
void SetDefaultOptions(THelpProject& Project)
{
    TOptions& O = Project.FOptions;
    O = TOptions();
    O.ConstLinkSearch = O.MethodLinkSearch = O.VarLinkSearch = true;
    O.TypeLinkSearch = O.TypeLinkSearchProperties = O.TypeLinkSearchMethods = true;
    O.MaxElementsInColumn = 20;
    O.UseFirstLine = "!";
    O.ForceInvisible = "#NV";
    O.ForceVisible = "#V";
    O.ScopePrivate = "#0";
    O.ScopeProtected = "#1";
    O.ScopePublic = "#2";
    O.ScopePublished = "#3";
    O.Storage = "#S";
    O.CompilerAdd = "#CA";
    O.CompilerRemove = "#CR";
}

// The brackets and words such as "decl=" are literal text around the ## fields, so the output
// shows which template wrote a line and where a value begins. Tests compare against these exact
// strings, and other fixtures copy the set from a project filled here, so a changed probe reaches
// them too.
void AddProbeTemplates(THelpProject& Project)
{
    const std::vector<std::pair<const char*, TLineList>> Probes = {
        {"Header", {"[Header]"}},
        {"Contents", {"[Contents]", "##UnitList##"}},
        {"UnitJump", {"[UnitJump ##UnitName##]"}},
        {"HPJ", {"[HPJ ##FileName## ##HelpFileName##]"}},
        {"UnitPage",
         {"[UnitPage ##UnitName##]##UnitDescription##", "##TypeList##", "##ConstantList##", "##VariableList##",
          "##MethodList##"}},
        {"TypeJump", {"[TypeJump ##UnitName## ##TypeName##]"}},
        {"ConstJump", {"[ConstJump ##UnitName## ##ConstantName##]"}},
        {"VarJump", {"[VarJump ##UnitName## ##VariableName##]"}},
        {"MethodJump", {"[MethodJump ##UnitName## ##MethodName##]"}},
        {"ConstPage",
         {"[ConstPage ##UnitName## ##ConstantName####ConstantType##]", "value=##ConstantValue##",
          "desc=##ConstantDescription##"}},
        {"VarPage",
         {"[VarPage ##UnitName## ##VariableName##]", "type=##VariableType##", "desc=##VariableDescription##"}},
        {"MethodPage",
         {"[MethodPage ##UnitName## ##MethodName## ##MethodArea## ##MethodJumpName## ##MethodFullName##]",
          "decl=##MethodDeclaration##", "desc=##MethodDescription##", "##UnitInsert##", "##TypeJump##"}},
        {"UnitInsert", {"[UnitInsert ##UnitName##]"}},
        {"MethodInType", {"[MethodInType ##UnitName## ##TypeName##]"}},
        {"PropertyPage",
         {"[PropertyPage ##UnitName## ##TypeName## ##PropertyName##]", "decl=##PropertyDeclaration##",
          "desc=##PropertyDescription##"}},
        {"TypePage",
         {"[TypePage ##UnitName## ##TypeName##]", "decl=##TypeDeclaration##", "desc=##TypeDescription####TypeValues##",
          "##TypeBanner##"}},
        {"TypeBanner", {"[TypeBanner]##TypeProperties##|##TypeMethods##|##TypeEvents##"}},
        {"BannerPop", {"(pop ##UnitName## ##TypeName## ##JumpArea## ##JumpName##)"}},
        {"BannerNoJump", {"(nojump ##UnitName## ##TypeName## ##JumpArea## ##JumpName##)"}},
        {"PropertiesList", {"[PropertiesList ##UnitName## ##TypeName##]", "##Properties##"}},
        {"MethodsList", {"[MethodsList ##UnitName## ##TypeName##]", "##Methods##"}},
        {"EventsList", {"[EventsList ##UnitName## ##TypeName##]", "##Events##"}},
        {"InheritLocal", {"(local ##UnitName## ##TypeName##)"}},
        {"InheritRemote", {"(remote ##UnitName## ##TypeName##)"}},
        {"TypeListItem", {"(item ##ItemName## ##ItemArea## ##UnitName## ##TypeName##)"}},
        {"InternalJump", {"<##InternalName##|##InternalJump##>"}},
    };
    for (const auto& P : Probes)
        Project.AddTemplate(P.first, P.second);
}

std::string TolmarExe() { return TOLMAR_EXE; }

std::string Crlf(const std::string& Text)
{
    std::string R;
    // The extra sixteenth is only a guess at the number of line ends; more of them just make the
    // string grow.
    R.reserve(Text.size() + Text.size() / 16);
    for (size_t I = 0; I < Text.size(); ++I) {
        // A line end that already has its CR stays as it is, so converting twice changes nothing:
        // "a\nb\r\n" becomes "a\r\nb\r\n". The test for I == 0 keeps I - 1 from wrapping round.
        if (Text[I] == '\n' && (I == 0 || Text[I - 1] != '\r'))
            R += '\r';
        R += Text[I];
    }
    return R;
}

} // namespace testsupport

namespace testsupport {

// Registers a unit without parsing a source. The name is given twice, as the unit's field and as
// the key in the project's list, and the two must agree.
THelpUnit* AddEmptyUnit(THelpProject& Project, const std::string& Name)
{
    auto* U = new THelpUnit(&Project);
    U->FUnitName = Name;
    Project.FUnits.Add(Name, U);
    return U;
}

// Only the name is set; value and description stay as the constructor leaves them. As with the
// unit, field and key get the same name.
THelpConst* AddBareConst(THelpUnit* Unit, const std::string& Name)
{
    auto* C = new THelpConst(Unit);
    C->FConstName = Name;
    Unit->FConsts.Add(Name, C);
    return C;
}

} // namespace testsupport
