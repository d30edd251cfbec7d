/*
 * Checks how the directive words of a declaration comment change a help item, and how the item's
 * resulting state decides whether it is shown. The parameterized tests run each table row on a
 * fresh fixture: the words are parsed into the item's flags, scope and compiler names, and the
 * item is then compared field by field or passed to IsVisible together with the project's scope
 * and defined names. Parsing takes the directive texts from the project's options at the moment of
 * the call, so a test that changes an option must do so first. The last tests build small owner
 * trees by hand and check what the upward lookups return, including when no project stands at the
 * top.
 */
#include "console/Holders.h"
#include "reader/DeclarationComments.h"
#include "support/TestSupport.h"
#include "support/WriterCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::SetDefaultOptions;
using testsupport::TRecordingProject;

namespace {

// Copies the names out by index so that a whole set compares with a plain list; the comparison
// then covers count and order as well, and an unexpected extra name fails it.
std::vector<std::string> Keys(const TNameSet& Names)
{
    std::vector<std::string> Result;
    for (int I = 0; I < Names.Count(); ++I)
        Result.emplace_back(Names.Key(I));
    return Result;
}

// A constant in a unit of a project with the configuration's default directive texts.
class HelpItemFixture : public ::testing::Test {
protected:
    HelpItemFixture()
    {
        // Must come before any parsing, because words such as #NV are recognized by the option
        // texts set here.
        SetDefaultOptions(Project);
        Unit = new THelpUnit(&Project);
        Item = new THelpConst(Unit);
    }

    /// The first-line directive words applied to Item as the reader applies them, with the
    /// project's options as they are now.
    void ParseDirectives(const std::string& Directives)
    {
        TDeclarationComments(Project.ReadOptions(*Unit).Options).ParseDirectives(*Item, Directives);
    }

    TRecordingProject Project;
    THelpUnit* Unit;
    THelpConst* Item;
};

// One row holds the directive text and the complete state expected of a new item after parsing it
// once. Rows without a scope word expect lvPublic, the scope a new item starts with.
struct DirectiveCase {
    const char* Name;
    const char* Text;
    bool ForceInvisible;
    bool ForceVisible;
    TLevel Scope;
    bool Storage;
    std::vector<std::string> Add;
    std::vector<std::string> Remove;
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class HelpItemDirectives : public HelpItemFixture, public ::testing::WithParamInterface<DirectiveCase> {};

TEST_P(HelpItemDirectives, SetsTheItemsState)
{
    const DirectiveCase& C = GetParam();
    ParseDirectives(C.Text);
    EXPECT_EQ(Item->FForceInvisible, C.ForceInvisible);
    EXPECT_EQ(Item->FForceVisible, C.ForceVisible);
    EXPECT_EQ(Item->FScope, C.Scope);
    EXPECT_EQ(Item->FStorage, C.Storage);
    EXPECT_EQ(Keys(Item->CompilerAdd()), C.Add);
    EXPECT_EQ(Keys(Item->CompilerRemove()), C.Remove);
}

// Of two conflicting words the later one wins and clears the earlier: "#NV #V" ends with
// ForceVisible set and ForceInvisible false. Only blanks split words, so "#NV\t#S" is a single
// unknown word and changes nothing. Compiler names are stored in upper case and once each:
// "#CAdebug #CADEBUG" leaves just DEBUG.
INSTANTIATE_TEST_SUITE_P(
    Words, HelpItemDirectives,
    ::testing::Values(
        DirectiveCase{"Empty", "", false, false, lvPublic, false, {}, {}},
        DirectiveCase{"Hide", "#NV", true, false, lvPublic, false, {}, {}},
        DirectiveCase{"LowerCaseHides", "#nv", true, false, lvPublic, false, {}, {}},
        DirectiveCase{"LaterShowWins", "#NV #V", false, true, lvPublic, false, {}, {}},
        DirectiveCase{"LaterHideWins", "#V #NV", true, false, lvPublic, false, {}, {}},
        DirectiveCase{"LaterScopeWins", "#0 #3", false, false, lvPublished, false, {}, {}},
        DirectiveCase{"Protected", "#1", false, false, lvProtected, false, {}, {}},
        DirectiveCase{"PrivateThenPublic", "#0 #2", false, false, lvPublic, false, {}, {}},
        DirectiveCase{"Storage", "#S", false, false, lvPublic, true, {}, {}},
        DirectiveCase{"CompilerNamesUpperCased",
                      "#CAdebug #crTrace #CADEBUG",
                      false,
                      false,
                      lvPublic,
                      false,
                      {"DEBUG"},
                      {"TRACE"}},
        DirectiveCase{"PrefixAloneAddsNoName", "#CA #CR", false, false, lvPublic, false, {}, {}},
        DirectiveCase{"SeparatorAndUnknownWordsIgnored", "#2 #S ! ", false, false, lvPublic, true, {}, {}},
        DirectiveCase{"TabDoesNotSeparate", "#NV\t#S", false, false, lvPublic, false, {}, {}},
        DirectiveCase{"TwoBlanksStillSeparate", "#0  #S", false, false, lvPrivate, true, {}, {}}),
    [](const ::testing::TestParamInfo<DirectiveCase>& I) { return std::string(I.param.Name); });

// An option set to nothing matches only the empty word that two blanks in a row make;
// the blank that ends a separator is no word of its own.
TEST_F(HelpItemFixture, EmptyOptionTextMatchesOnlyAnEmptyWord)
{
    Project.FOptions.ForceInvisible = "";
    ParseDirectives("#2 #S ! ");
    EXPECT_FALSE(Item->FForceInvisible);
    // Works on the same Item as the call before, so the false result has to be checked before this
    // call sets the flag.
    ParseDirectives("#2  #S");
    EXPECT_TRUE(Item->FForceInvisible);
}

TEST_F(HelpItemFixture, EmptyPrefixOptionNeverMatches)
{
    // An empty text is a prefix of every word. If it counted as a match, DEBUG would be added as a
    // name and #CRX might not reach the remove prefix.
    Project.FOptions.CompilerAdd = "";
    ParseDirectives("DEBUG #CRX");
    EXPECT_EQ(Item->CompilerAdd().Count(), 0);
    EXPECT_EQ(Keys(Item->CompilerRemove()), std::vector<std::string>{"X"});
}

// ProjectScope is an int so that rows can also hold values outside the named levels, such as 4 and
// 200.
struct VisibilityCase {
    const char* Name;
    const char* Directives;
    int ProjectScope;
    std::vector<std::string> Defined;
    bool Visible;
};

class HelpItemVisibility : public HelpItemFixture, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(HelpItemVisibility, DecidesAtBuildTime)
{
    const VisibilityCase& C = GetParam();
    ParseDirectives(C.Directives);
    // Scope and defined names are set after parsing on purpose: the expected result shows that
    // IsVisible reads them when called and that parsing has not already settled the matter.
    Project.SetScope(static_cast<TLevel>(C.ProjectScope));
    for (const std::string& Name : C.Defined)
        Project.CompOptions().Add(Name);
    EXPECT_EQ(IsVisible(*Item), C.Visible);
}

// The rows fix an order of precedence: #NV beats a defined add name, a defined add name beats a
// defined remove name, and either of these beats the scope. Otherwise an item shows if its scope
// is at least the project's, so #1 is hidden at lvPublic and shown at lvProtected. Scope 200 must
// hide a #3 item; read as a signed byte it would be -56, and 3 would pass.
INSTANTIATE_TEST_SUITE_P(
    Rules, HelpItemVisibility,
    ::testing::Values(
        VisibilityCase{"PublicAtPublicScope", "", lvPublic, {}, true},
        VisibilityCase{"PrivateBelowScope", "#0", lvPublic, {}, false},
        VisibilityCase{"ProtectedBelowScope", "#1", lvPublic, {}, false},
        VisibilityCase{"ProtectedAtProtectedScope", "#1", lvProtected, {}, true},
        VisibilityCase{"PublishedAboveScope", "#3", lvPublic, {}, true},
        VisibilityCase{"PublicBelowPublishedScope", "", lvPublished, {}, false},
        VisibilityCase{"HiddenDespiteScope", "#NV #3", lvPrivate, {}, false},
        VisibilityCase{"ShownDespiteScope", "#0 #V", lvPublished, {}, true},
        VisibilityCase{"ForcedHiddenDespiteAddName", "#NV #CADEBUG", lvPublic, {"DEBUG"}, false},
        VisibilityCase{"AddNameDefinedShowsPrivate", "#0 #CADEBUG", lvPublic, {"DEBUG"}, true},
        VisibilityCase{"AddNameUndefined", "#0 #CADEBUG", lvPublic, {"TRACE"}, false},
        VisibilityCase{"DefinedNamesIgnoreCase", "#0 #cadebug", lvPublic, {"Debug"}, true},
        VisibilityCase{"RemoveNameDefinedHides", "#CRDEBUG", lvPublic, {"DEBUG"}, false},
        VisibilityCase{"RemoveNameUndefined", "#CRDEBUG", lvPublic, {"TRACE"}, true},
        VisibilityCase{"AddNameOutweighsRemoveName", "#CRDEBUG #CATEST", lvPublic, {"DEBUG", "TEST"}, true},
        VisibilityCase{"AnyRemoveNameHides", "#CRA #CRB", lvPublic, {"B"}, false},
        VisibilityCase{"ScopeAboveThreeHidesAll", "#3", 4, {}, false},
        VisibilityCase{"ScopeAboveThreeForced", "#V", 4, {}, true},
        VisibilityCase{"ScopeAboveThreeAddName", "#CADEBUG", 4, {"DEBUG"}, true},
        VisibilityCase{"ScopeByteIsUnsigned", "#3", 200, {}, false}),
    [](const ::testing::TestParamInfo<VisibilityCase>& I) { return std::string(I.param.Name); });

TEST(HelpItemOwners, WalksUpTheOwnerTree)
{
    TRecordingProject Project;
    auto* Unit = new THelpUnit(&Project);
    auto* Type = new THelpType(Unit);
    auto* Method = new THelpMethod(Type);
    auto* Const = new THelpConst(Unit);

    // The search begins with the item itself, so a unit is its own OwnerUnit and a type its own
    // OwnerType. It gives null when nothing of the wanted kind lies on the way up, as for the type
    // of a constant directly under a unit.
    EXPECT_EQ(Unit->OwnerUnit(), Unit);
    EXPECT_EQ(Unit->OwnerType(), nullptr);
    EXPECT_EQ(Unit->Project(), &Project);
    EXPECT_EQ(Type->OwnerType(), Type);
    EXPECT_EQ(Method->OwnerType(), Type);
    EXPECT_EQ(Method->OwnerUnit(), Unit);
    EXPECT_EQ(Method->Project(), &Project);
    EXPECT_EQ(Const->OwnerType(), nullptr);
    EXPECT_EQ(Const->Project(), &Project);
    // Without a unit in between the project is still the nearest owner that is one.
    auto* Loose = new THelpType(&Project);
    auto* Member = new THelpMethod(Loose);
    EXPECT_EQ(Loose->OwnerUnit(), nullptr);
    EXPECT_EQ(Loose->Project(), &Project);
    EXPECT_EQ(Member->Project(), &Project);
}

TEST(HelpItemOwners, WithoutProjectNothingIsFoundBeyondTheItem)
{
    // A null owner is accepted: the walk ends at Orphan, so both it and the constant below it
    // report no project.
    THelpUnit Orphan(nullptr);
    auto* Const = new THelpConst(&Orphan);
    EXPECT_EQ(Orphan.Project(), nullptr);
    EXPECT_EQ(Const->Project(), nullptr);
    // No project to ask: the lookup that falls back on the units finds nothing.
    EXPECT_EQ(Const->FindItem("Anything"), nullptr);
}

} // namespace
