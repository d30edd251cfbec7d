#include "support/TestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

void MakeDirs(const std::string& Path)
{
    for (size_t I = 1; I < Path.size(); ++I)
        if (Path[I] == '/')
            ::mkdir(Path.substr(0, I).c_str(), 0755);
}

std::string ShellQuote(const std::string& S)
{
    std::string R = "'";
    for (char C : S) {
        if (C == '\'')
            R += "'\\''";
        else
            R += C;
    }
    return R + "'";
}

} // namespace

TempDir::TempDir()
{
    const char* Base = std::getenv("TMPDIR");
    std::string Templ = std::string(Base && *Base ? Base : "/tmp") + "/tolmar-test-XXXXXX";
    std::vector<char> Buf(Templ.begin(), Templ.end());
    Buf.push_back('\0');
    if (!::mkdtemp(Buf.data()))
        throw std::runtime_error("mkdtemp failed");
    FPath = std::string(Buf.data()) + "/";
}

TempDir::~TempDir()
{
    std::string Cmd = "rm -rf " + ShellQuote(FPath);
    if (std::system(Cmd.c_str()) != 0) {
        // Nothing more to do about a folder that will not go.
    }
}

void TempDir::Write(const std::string& Name, const std::string& Content) const
{
    const std::string Full = FPath + Name;
    MakeDirs(Full);
    std::ofstream Out(Full, std::ios::binary | std::ios::trunc);
    Out << Content;
}

std::string TempDir::Read(const std::string& Name) const
{
    std::ifstream In(FPath + Name, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

bool TempDir::Exists(const std::string& Name) const
{
    struct stat St;
    return ::stat((FPath + Name).c_str(), &St) == 0;
}

ScopedChdir::ScopedChdir(const std::string& Dir)
{
    char Buf[4096];
    if (::getcwd(Buf, sizeof Buf))
        FOld = Buf;
    if (::chdir(Dir.c_str()) != 0)
        throw std::runtime_error("chdir failed: " + Dir);
}

ScopedChdir::~ScopedChdir()
{
    if (!FOld.empty() && ::chdir(FOld.c_str()) != 0) {
        // The test process ends soon; nothing else depends on the folder.
    }
}

void TRecordingProject::Notify(int32_t Level, const std::string& Message)
{
    if (Level <= NotifyLevel())
        Messages.emplace_back(Level, Message);
}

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

void AddProbeTemplates(THelpProject& Project)
{
    const std::vector<std::pair<const char*, TLineList>> Probes = {
        {"Header", {"[Header]"}},
        {"Contents", {"[Contents]", "##UnitList##"}},
        {"UnitJump", {"[UnitJump ##UnitName##]"}},
        {"HPJ", {"[HPJ ##FileName## ##HelpFileName##]"}},
        {"UnitPage", {"[UnitPage ##UnitName##]##UnitDescription##", "##TypeList##", "##ConstantList##", "##VariableList##",
                      "##MethodList##"}},
        {"TypeJump", {"[TypeJump ##UnitName## ##TypeName##]"}},
        {"ConstJump", {"[ConstJump ##UnitName## ##ConstantName##]"}},
        {"VarJump", {"[VarJump ##UnitName## ##VariableName##]"}},
        {"MethodJump", {"[MethodJump ##UnitName## ##MethodName##]"}},
        {"ConstPage", {"[ConstPage ##UnitName## ##ConstantName####ConstantType##]", "value=##ConstantValue##",
                       "desc=##ConstantDescription##"}},
        {"VarPage", {"[VarPage ##UnitName## ##VariableName##]", "type=##VariableType##",
                     "desc=##VariableDescription##"}},
        {"MethodPage", {"[MethodPage ##UnitName## ##MethodName## ##MethodArea## ##MethodJumpName## ##MethodFullName##]",
                        "decl=##MethodDeclaration##", "desc=##MethodDescription##", "##UnitInsert##",
                        "##TypeJump##"}},
        {"UnitInsert", {"[UnitInsert ##UnitName##]"}},
        {"MethodInType", {"[MethodInType ##UnitName## ##TypeName##]"}},
        {"PropertyPage", {"[PropertyPage ##UnitName## ##TypeName## ##PropertyName##]",
                          "decl=##PropertyDeclaration##", "desc=##PropertyDescription##"}},
        {"TypePage", {"[TypePage ##UnitName## ##TypeName##]", "decl=##TypeDeclaration##",
                      "desc=##TypeDescription####TypeValues##", "##TypeBanner##"}},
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

int RunExecutable(const std::string& Exe, const std::string& Dir, const std::vector<std::string>& Arguments,
                  const std::string& Input, std::string& Output)
{
    const std::string InFile = Dir + ".stdin";
    const std::string OutFile = Dir + ".stdout";
    {
        std::ofstream In(InFile, std::ios::binary | std::ios::trunc);
        In << Input;
    }
    std::string Cmd = "cd " + ShellQuote(Dir) + " && " + ShellQuote(Exe);
    for (const std::string& A : Arguments)
        Cmd += " " + ShellQuote(A);
    Cmd += " <" + ShellQuote(InFile) + " >" + ShellQuote(OutFile) + " 2>&1";
    const int Raw = std::system(Cmd.c_str());
    std::ifstream Out(OutFile, std::ios::binary);
    std::ostringstream S;
    S << Out.rdbuf();
    Output = S.str();
    std::remove(InFile.c_str());
    std::remove(OutFile.c_str());
    return WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
}

std::string TolmarExe() { return TOLMAR_EXE; }

std::string Crlf(const std::string& Text)
{
    std::string R;
    R.reserve(Text.size() + Text.size() / 16);
    for (size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == '\n' && (I == 0 || Text[I - 1] != '\r'))
            R += '\r';
        R += Text[I];
    }
    return R;
}

} // namespace testsupport
