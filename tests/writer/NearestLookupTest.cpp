// Links find the nearest declaration of a name in the extended reading: the declaring type,
// the own unit, the units its uses clauses name in their order, then the rest in registry
// order; a generic and its plain namesake are types of their own. Small units, built whole
// with the probe templates (a link is "<name|jump id>"), with the name index and without.

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace testsupport;

namespace {

struct TLookupCase {
    const char* Name;
    /// Unit name and the text after its "interface".
    std::vector<std::pair<const char*, const char*>> Units;
    /// What the RTF holds, and what it must not.
    std::vector<const char*> Present;
    std::vector<const char*> Absent;
};

void PrintTo(const TLookupCase& C, std::ostream* Os) { *Os << C.Name; }

std::string BuildUnits(const TLookupCase& C, bool UseNameIndex, bool Extended)
{
    TempDir Dir;
    ScopedChdir Chdir(Dir.Path());
    TRecordingProject Project;
    SetDefaultOptions(Project);
    AddProbeTemplates(Project);
    Project.FOptions.Extended = Extended;
    Project.FUseNameIndex = UseNameIndex;
    for (const auto& Unit : C.Units) {
        const std::string File = std::string(Unit.first) + ".PAS";
        Dir.Write(File,
                  "unit " + std::string(Unit.first) + ";\ninterface\n" + Unit.second + "\nimplementation\nend.\n");
        EXPECT_NE(nullptr, Project.AddUnit(File));
    }
    Project.Build("OUT");
    return Dir.Read("OUT.RTF");
}

const TLookupCase LookupCases[] = {
    // A parameter of type T links the own unit's T, although A sorts first.
    {"OwnUnitBeforeOneThatSortsFirst",
     {{"A", "type\n  { A's. }\n  T = Integer;"},
      {"B", "type\n  { B's. }\n  T = Byte;\n{ Takes a T. }\nprocedure P(X: T);"}},
     {"decl=procedure P(X: <T|Type_B_T>\r\n);"},
     {"<T|Type_A_T>"}},
    // Then the units the uses clauses name, in their order; a unit named twice counts once.
    {"UsesClauseInItsOrder",
     {{"A", "type\n  { A's. }\n  TSize = Integer;"},
      {"C", "type\n  { C's. }\n  TSize = Byte;"},
      {"B", "uses C, A, C;\nvar\n  { Sized. }\n  V: TSize;"},
      {"D", "uses A, C;\nvar\n  { Sized. }\n  W: TSize;"}},
     {"[VarPage B V]\r\ntype= <TSize|Type_C_TSize>", "[VarPage D W]\r\ntype= <TSize|Type_A_TSize>"},
     {}},
    // An implementation uses clause comes after the interface's.
    {"ImplementationUsesAfterTheInterfaces",
     {{"A", "type\n  { A's. }\n  TSize = Integer;"},
      {"C", "type\n  { C's. }\n  TSize = Byte;"},
      {"B", "uses C;\nvar\n  { Sized: see TSize. }\n  V: Integer;\nimplementation\nuses A;"}},
     {"desc=Sized: see <TSize|Type_C_TSize>"},
     {"<TSize|Type_A_TSize>"}},
    // A name that neither the unit nor its uses declare: the first unit in registry order.
    {"TheRestInRegistryOrder",
     {{"A", "type\n  { A's. }\n  TSize = Integer;"},
      {"C", "type\n  { C's. }\n  TSize = Byte;"},
      {"D", "const\n  { Other. }\n  Other = 1;"},
      {"B", "uses D;\nvar\n  { Sized. }\n  V: TSize;"}},
     {"[VarPage B V]\r\ntype= <TSize|Type_A_TSize>"},
     {}},
    // Enumeration values are names of their unit: on their own page they link nothing, and
    // elsewhere they link their type, not another unit's constant of that name.
    {"EnumerationValuesBeforeAnotherUnitsConstant",
     {{"A", "const\n  { A's red. }\n  clRed = 1;"},
      {"B", "type\n  { Colors. }\n  TColor = (clRed, clBlue);\nconst\n  { The default: clRed. }\n"
            "  Default: TColor = clRed;"}},
     {"decl=type TColor = (clRed, clBlue);", "desc=The default: <clRed|Type_B_TColor>", "value=<clRed|Type_B_TColor>"},
     {"Constant_A_clRed>"}},
    // The type of an enumeration is found under its own name and its values' names; a
    // namesake of a value (B's Red) is no namesake of the type.
    {"NamesakeOfAValueIsNoneOfItsType",
     {{"A", "type\n  { Colors. }\n  TColor = (Red, Blue);"},
      {"B", "const\n  { B's red. }\n  Red = 1;"},
      {"C", "uses B;\nvar\n  { A color. }\n  V: TColor;\n  { Red here. }\n  W: Integer;"}},
     {"[VarPage C V]\r\ntype= <TColor|Type_A_TColor>", "desc=<Red|Constant_B_Red>"},
     {}},
    // An ancestor is looked up from the descendant's unit: its members are those listed.
    {"AncestorOfTheOwnUnit",
     {{"A", "type\n  { A's base. }\n  TBase = class\n  public\n    { From A. }\n    procedure FromA;\n  end;"},
      {"B", "type\n  { B's base. }\n  TBase = class\n  public\n    { From B. }\n    procedure FromB;\n  end;\n"
            "  { A child. }\n  TChild = class(TBase)\n  end;"}},
     {"[MethodsList B TChild]\r\n(remote B TBase)\r\n\r\n(item FromB Method B TBase)\r\n\r\n["},
     {}},
    // The nearest declaration of an ancestor's name may be an alias, which stands for the
    // class it names, in the unit it names.
    {"AncestorThroughAnAlias",
     {{"A", "type\n  { A's base. }\n  TBase = class\n  public\n    { From A. }\n    procedure FromA;\n  end;"},
      {"C", "type\n  { C's base. }\n  TBase = class\n  public\n    { From C. }\n    procedure FromC;\n  end;"},
      {"B", "uses C;\ntype\n  { C's base here. }\n  TBase = C.TBase;\n  { Also. }\n  TOther = TBase;\n"
            "  { A child. }\n  TChild = class(TOther)\n  end;"}},
     {"[MethodsList B TChild]\r\n(remote C TBase)\r\n\r\n(item FromC Method C TBase)\r\n\r\n["},
     {}},
    // An ancestor qualified by its unit is that unit's, although the own namesake is nearer.
    {"AncestorQualifiedByItsUnit",
     {{"A", "type\n  { A's base. }\n  TBase = class\n  public\n    { From A. }\n    procedure FromA;\n  end;"},
      {"B", "uses A;\ntype\n  { B's. }\n  TBase = class(A.TBase)\n  public\n    { From B. }\n"
            "    procedure FromB;\n  end;"}},
     {"(remote A TBase)\r\n\r\n(item FromA Method A TBase)\r\n\r\n[", "(item FromB Method B TBase)"},
     {}},
    // The generic and the plain namesake: an ancestor given type arguments is the generic,
    // whose members are inherited; a declaration links each by its number of arguments.
    {"GenericAndPlainNamesakes",
     {{"U", "type\n  { Plain. }\n  IBase = interface\n    { Plain's. }\n    procedure Plain;\n  end;\n"
            "  { Generic. }\n  IBase<T> = interface\n    { Generic's. }\n    procedure Generic;\n  end;\n"
            "  { Two. }\n  IBase<K, V> = interface\n  end;\n"
            "  { Derived. }\n  IList<T> = interface(IBase<T>)\n  end;\n"
            "  { Uses all three. }\n  TUser = record\n    { Fields. }\n    A: IBase;\n    B: IBase<Integer>;\n"
            "    C: IBase<string, IBase<Byte>>;\n  end;"}},
     {"[MethodsList U IList]\r\n(remote U IBase)\r\n\r\n(item Generic Method U IBase)\r\n\r\n[",
      "A: <IBase|Type_U_IBase>\r\n{", "B: <IBase|Type_U_IBase.2>\r\n<Integer>\\par",
      "C: <IBase|Type_U_IBase.3>\r\n<string, <IBase|Type_U_IBase.2>\r\n<Byte>>\\par"},
     {}},
};

class NearestLookup : public ::testing::TestWithParam<TLookupCase> {};

TEST_P(NearestLookup, LinksTheNearestDeclaration)
{
    const TLookupCase& C = GetParam();
    const std::string Rtf = BuildUnits(C, true, true);
    for (const char* Part : C.Present)
        EXPECT_NE(std::string::npos, Rtf.find(Part)) << "missing: " << Part << "\n" << Rtf;
    for (const char* Part : C.Absent)
        EXPECT_EQ(std::string::npos, Rtf.find(Part)) << "present: " << Part << "\n" << Rtf;
    // The index gives the answers the units give when asked in turn.
    EXPECT_EQ(Rtf, BuildUnits(C, false, true));
}

INSTANTIATE_TEST_SUITE_P(Cases, NearestLookup, ::testing::ValuesIn(LookupCases),
                         [](const ::testing::TestParamInfo<TLookupCase>& I) { return std::string(I.param.Name); });

// The specified reading keeps its lookup: the first unit in registry order.
TEST(NearestLookupSpecified, FirstUnitInRegistryOrder)
{
    const std::string Rtf = BuildUnits(LookupCases[0], true, false);
    EXPECT_NE(std::string::npos, Rtf.find("<T|Type_A_T>")) << Rtf;
    EXPECT_EQ(std::string::npos, Rtf.find("<T|Type_B_T>")) << Rtf;
}

/// Builds Units with a shipped configuration ("tolmar" or "htmlhelp/tolmar") into OUT and
/// returns the text of File.
std::string BuildShipped(const char* Configuration, const TLookupCase& C, const std::string& File)
{
    TempDir Dir;
    ScopedChdir Chdir(Dir.Path());
    TRecordingProject Project;
    Project.ReadConfiguration(std::string(TOLMAR_SOURCE_DIR) + "/config/" + Configuration);
    for (const auto& Unit : C.Units) {
        const std::string Name = std::string(Unit.first) + ".PAS";
        Dir.Write(Name,
                  "unit " + std::string(Unit.first) + ";\ninterface\n" + Unit.second + "\nimplementation\nend.\n");
        EXPECT_NE(nullptr, Project.AddUnit(Name));
    }
    Project.Build(Dir.Path() + "OUT");
    return Dir.Read(File);
}

const TLookupCase Namesakes = {
    "Namesakes",
    {{"A", "type\n  { A's. }\n  T = Integer;"},
     {"B", "type\n  { B's. }\n  T = Byte;\n  { Plain. }\n  IBase = interface\n  end;\n"
           "  { Generic. }\n  IBase<T> = interface\n  end;\n{ Takes both. }\nprocedure P(X: T; Y: IBase<T>);"}},
    {},
    {}};

// The shipped WinHelp templates: the links of both rules, and titles and lists that show a
// generic's type parameters while its keyword stays the plain name.
TEST(NearestLookupShipped, WinHelpLinksAndTitles)
{
    const std::string Rtf = BuildShipped("tolmar", Namesakes, "OUT.RTF");
    for (const char* Part : {"{\\uldb T}{\\v Type_B_T}", "{\\uldb IBase}{\\v Type_B_IBase.2}",
                             "${\\footnote IBase<T> type}", "${\\footnote IBase type}", "K{\\footnote IBase}",
                             "{\\uldb IBase<T>}{\\v Type_B_IBase.2}", "\\b IBase<T> type\\par"})
        EXPECT_NE(std::string::npos, Rtf.find(Part)) << Part;
    EXPECT_EQ(std::string::npos, Rtf.find("{\\v Type_A_T}\r\n;")) << Rtf;
    EXPECT_EQ(std::string::npos, Rtf.find("K{\\footnote IBase<T>")) << Rtf;
}

// HTML Help links by the same lookup.
TEST(NearestLookupShipped, HtmlHelpLinks)
{
    const std::string Page = BuildShipped("htmlhelp/tolmar", Namesakes, "B.html");
    ASSERT_FALSE(Page.empty());
    EXPECT_NE(std::string::npos, Page.find("#Type_B_T\"")) << Page;
    EXPECT_NE(std::string::npos, Page.find("#Type_B_IBase.2\"")) << Page;
    EXPECT_EQ(std::string::npos, Page.find("#Type_A_T\"")) << Page;
}

} // namespace
