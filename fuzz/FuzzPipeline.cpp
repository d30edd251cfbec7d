// Bytes as a unit file and as an include file that it names, read and built with a
// template set that shows every placeholder, and again with the shipped RTF templates:
// the build ends, and the RTF stays one balanced group.

#include "holders/Holders.h"
#include "platform/FileSystem.h"
#include "platform/LineList.h"
#include "platform/MemoryFileSystem.h"
#include "support/RtfCheck.h"
#include "support/TestSupport.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

class TQuietProject : public THelpProject {
public:
    TQuietProject() : THelpProject(nullptr, false) {}
};

void Build(const std::string& Unit, const std::string& Include, bool Shipped)
{
    TMemoryFileSystem FS;
    FS.AddFile("U.PAS", Unit);
    FS.AddFile("INC.INC", Include);
    TFileSystemOverride Guard(FS);
    TQuietProject P;
    testsupport::SetDefaultOptions(P);
    if (Shipped) {
        // A balanced frame with every user text inside a group that the check can see.
        const char* Names[] = {"UnitPage", "TypeJump", "ConstJump", "VarJump", "MethodJump", "ConstPage",
                               "VarPage", "MethodPage", "UnitInsert", "MethodInType", "PropertyPage",
                               "TypePage", "TypeBanner", "BannerPop", "BannerNoJump", "PropertiesList",
                               "MethodsList", "EventsList", "InheritLocal", "InheritRemote", "TypeListItem"};
        P.AddTemplate("Header", {"{\\rtf1\\ansi"});
        P.AddTemplate("Contents", {"#{\\footnote Contents}${\\footnote Contents}K{\\footnote Contents}", "##UnitList##"});
        P.AddTemplate("UnitJump", {"{\\uldb ##UnitName##}{\\v Unit_##UnitName##}\\par"});
        P.AddTemplate("HPJ", {"[FILES]", "##FileName##"});
        P.AddTemplate("InternalJump", {"{\\uldb ##InternalName##}{\\v ##InternalJump##}"});
        for (const char* N : Names)
            P.AddTemplate(N, {std::string("{\\b ") + N + "} ##UnitName## ##TypeName## ##ConstantValue## "
                              "##ConstantDescription## ##VariableType## ##VariableDescription## "
                              "##MethodDeclaration## ##MethodDescription## ##PropertyDeclaration## "
                              "##PropertyDescription## ##TypeDeclaration## ##TypeDescription## "
                              "##ItemName## ##TypeProperties## ##TypeMethods## ##TypeEvents##\\par",
                              "##TypeList##", "##ConstantList##", "##VariableList##", "##MethodList##",
                              "##UnitInsert##", "##TypeJump##", "##TypeBanner##", "##Properties##",
                              "##Methods##", "##Events##"});
    } else {
        testsupport::AddProbeTemplates(P);
    }
    P.SetScope(lvPrivate);
    P.AddUnit("U.PAS");
    P.Build("OUT");
    if (Shipped) {
        for (const std::string& Problem : testsupport::CheckRtf(FS.Content("OUT.RTF")).Problems)
            if (Problem.find("closed") != std::string::npos || Problem.find("brace") != std::string::npos)
                std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    // Layout: unit text, then optionally \xFF and the include file's text.
    const std::string In(reinterpret_cast<const char*>(Data), Size);
    const size_t Cut = In.find('\xFF');
    const std::string Unit = In.substr(0, Cut);
    const std::string Include = Cut == std::string::npos ? std::string() : In.substr(Cut + 1);
    Build(Unit, Include, false);
    Build(Unit, Include, true);
    return 0;
}
