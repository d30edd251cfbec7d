/*
 * Checks how properties, events and fields of a type are read and rendered. Fields go through the
 * same reader as properties, so the parse table mixes them: TPropertyReader splits a member into
 * index parameters, type and specifiers, and stops at the semicolon that closes it. The topic
 * tests bypass the reader and build a THelpProperty under a THelpType, because the page header
 * names both. The last test sends a class through BuildUnit to show that the end of one member
 * leaves the next one readable.
 */
#include "support/DeclarationFixture.h"

using memberstest::BuildUnit;
using memberstest::Credit;
using memberstest::TDeclarationFixture;
using memberstest::TopicBlock;

namespace {

struct MemberCase {
    const char* Why;
    const char* Source;
    const char* Name;
    const char* Parameters;
    const char* Type;
    const char* Specifiers;
    TTokenKind EndKind;
    const char* Rest;
};

// The type runs up to the first specifier word, so the reader must see that word before it knows
// to stop, then go back. In "set of (A, B)read FS" going back lands on the closing bracket, which
// must not be counted again. Semicolons inside brackets do not end the member, as the procedural
// type shows. A read at the start of a line is passed over, so "X: Integer\nread FX;" gives the
// specifiers "FX". A list such as "FA, FB: Integer" fills only the item named FA.
const MemberCase MemberCases[] = {
    {"property with read and write", "Caption: string read FCaption write SetCaption;\nend;", "Caption", "", "string",
     "read FCaption write SetCaption", tokSemicolon, "\r\nend;"},
    {"indexed property leaves default for the type", "Items[Index: Integer]: TItem read GetItem; default;", "Items",
     "Index: Integer", "TItem", "read GetItem", tokSemicolon, " default;"},
    {"several parameters", "Cells[ACol, ARow: Integer]: string read GetCell;", "Cells", "ACol, ARow: Integer", "string",
     "read GetCell", tokSemicolon, ""},
    {"type ends at index", "X: Integer index 2 read GetX stored False;", "X", "", "Integer",
     "index 2 read GetX stored False", tokSemicolon, ""},
    {"event", "OnClick: TNotifyEvent read FOnClick write FOnClick;", "OnClick", "", "TNotifyEvent",
     "read FOnClick write FOnClick", tokSemicolon, ""},
    {"field", "FCount: Integer;\n    FNext: Byte;", "FCount", "", "Integer", "", tokSemicolon, "\r\n    FNext: Byte;"},
    {"field list passes over later names", "FA, FB: Integer; FC: Byte;", "FA", "", "Integer", "", tokSemicolon,
     " FC: Byte;"},
    {"visibility raised only", "Color; end;", "Color", "", "", "", tokSemicolon, " end;"},
    {"read at the start of a line is passed over", "X: Integer\nread FX;", "X", "", "Integer", "FX", tokSemicolon, ""},
    {"procedural type keeps its parameter list", "P: procedure(A: Integer; B: Integer) of object read FP;", "P", "",
     "procedure(A: Integer; B: Integer) of object", "read FP", tokSemicolon, ""},
    {"step back onto a bracket counts it once", "S: set of (A, B)read FS; T: Byte;", "S", "", "set of (A, B)",
     "read FS", tokSemicolon, " T: Byte;"},
    {"end of text in the specifiers", "X: Integer read FX", "X", "", "Integer", "read FX", tokEndOfText, ""},
    {"end of text after the name", "X", "X", "", "", "", tokEndOfText, ""},
};

TEST(HelpPropertyParse, ReadsParametersTypeAndSpecifiers)
{
    for (const MemberCase& C : MemberCases) {
        SCOPED_TRACE(C.Why);
        TDeclarationFixture Fx;
        auto* Box = new THelpType(Fx.Unit);
        Box->FTypeName = "TBox";
        Fx.Start(C.Source, C.Name);
        auto* Item = new THelpProperty(Box);
        Item->FPropertyName = C.Name;
        TPropertyReader(Fx.Reader()).Parse(*Item, *Fx.Parser);
        EXPECT_EQ(C.Parameters, Item->FParameters);
        EXPECT_EQ(C.Type, Item->FPropertyType);
        EXPECT_EQ(C.Specifiers, Item->FSpecifiers);
        EXPECT_EQ(C.EndKind, Fx.Parser->Kind());
        EXPECT_EQ(C.Rest, Fx.Rest());
        EXPECT_TRUE(Fx.BracketsBalanceAtEnd());
    }
}

TEST(HelpPropertyParse, ReportsAtLevelFour)
{
    TDeclarationFixture Fx;
    auto* Box = new THelpType(Fx.Unit);
    Fx.Start("Caption: string;", "Caption");
    auto* Item = new THelpProperty(Box);
    Item->FPropertyName = "Caption";
    TPropertyReader(Fx.Reader()).Parse(*Item, *Fx.Parser);
    ASSERT_EQ(1u, Fx.Project.Messages.size());
    EXPECT_EQ(4, Fx.Project.Messages[0].first);
    EXPECT_EQ("Parsing property: Caption", Fx.Project.Messages[0].second);
}

struct DeclarationCase {
    const char* Why;
    const char* Parameters;
    const char* Type;
    const char* Specifiers;
    // Copied to FStorage, which decides whether the specifiers are printed after the type.
    bool Storage;
    const char* Declaration;
};

// The declaration is the name, the parameters in square brackets if there are some, a colon and a
// blank, the type, then with Storage a blank and the specifiers, then a semicolon. Empty parts
// leave their separators behind, hence "Foo: ;" and, with Storage, "Foo:  ;" with two blanks.
// Names registered in the unit are linked: TItem and MaxItems are, FCount and Integer are not.
const DeclarationCase DeclarationCases[] = {
    {"field", "", "Integer", "", false, "Foo: Integer;"},
    {"specifiers hidden without the storage word", "", "Integer", "read FCount", false, "Foo: Integer;"},
    {"specifiers shown with the storage word", "", "Integer", "read FCount", true, "Foo: Integer read FCount;"},
    {"visibility raised only", "", "", "", false, "Foo: ;"},
    {"storage word without specifiers leaves a blank", "", "", "", true, "Foo:  ;"},
    {"parameters and type linked", "Index: TItem", "TItem", "", false,
     "Foo[Index: <TItem|Type_GEOM_TItem>\r\n]: <TItem|Type_GEOM_TItem>\r\n;"},
    {"specifiers linked, keywords not", "", "Integer", "read FCount default MaxItems", true,
     "Foo: Integer read FCount default <MaxItems|Constant_GEOM_MaxItems>\r\n;"},
};

TEST(HelpPropertyTopic, DeclarationText)
{
    for (const DeclarationCase& C : DeclarationCases) {
        SCOPED_TRACE(C.Why);
        TDeclarationFixture Fx;
        // Both link targets are registered before the topic is built, one as a type and one as a
        // constant, which gives the prefixes Type and Constant in the links.
        auto* ItemType = new THelpType(Fx.Unit);
        ItemType->FTypeName = "TItem";
        Fx.Unit->FTypes.Add("TItem", ItemType);
        auto* MaxItems = new THelpConst(Fx.Unit);
        MaxItems->FConstName = "MaxItems";
        Fx.Unit->FConsts.Add("MaxItems", MaxItems);
        auto* Box = new THelpType(Fx.Unit);
        Box->FTypeName = "TBox";
        Box->FTypeKind = tkClass;
        Fx.Unit->FTypes.Add("TBox", Box);
        auto* Item = new THelpProperty(Box);
        Item->FPropertyName = "Foo";
        Item->FParameters = C.Parameters;
        Item->FPropertyType = C.Type;
        Item->FSpecifiers = C.Specifiers;
        Item->FStorage = C.Storage;
        Box->FProperties.Add("Foo", Item);
        EXPECT_EQ("[PropertyPage GEOM TBox Foo]\r\n"
                  "decl=" +
                      std::string(C.Declaration) +
                      "\r\n"
                      "desc=\r\n" +
                      Credit(),
                  Fx.Topic(*Item));
    }
}

TEST(HelpPropertyTopic, DescriptionFollowsLinkSearchProperties)
{
    TDeclarationFixture Fx;
    auto* Box = new THelpType(Fx.Unit);
    Box->FTypeName = "TBox";
    Box->FTypeKind = tkClass;
    Fx.Unit->FTypes.Add("TBox", Box);
    auto* Item = new THelpProperty(Box);
    Item->FPropertyName = "OnClick";
    Item->FIsEvent = true;
    Item->FPropertyType = "TBox";
    // TBox appears twice: as a plain word that is found by the link search, and behind an IDENT
    // mark that asks for a link by itself. The mark does not reach the page.
    Item->FDescription = "Fires when the TBox is clicked; see <IDENT>TBox.";
    Box->FProperties.Add("OnClick", Item);

    EXPECT_EQ("[PropertyPage GEOM TBox OnClick]\r\n"
              "decl=OnClick: <TBox|Type_GEOM_TBox>\r\n;\r\n"
              "desc=Fires when the <TBox|Type_GEOM_TBox>\r\n is clicked; see <TBox|Type_GEOM_TBox>\r\n.\r\n" +
                  Credit(),
              Fx.Topic(*Item));
    EXPECT_NE(std::string::npos, Fx.Project.MessageText().find("Building property topic: OnClick"));

    // Turning the search off removes just the link of the plain word; the marked one and the type
    // in the declaration stay linked.
    Fx.Project.FOptions.TypeLinkSearchProperties = false;
    EXPECT_EQ("[PropertyPage GEOM TBox OnClick]\r\n"
              "decl=OnClick: <TBox|Type_GEOM_TBox>\r\n;\r\n"
              "desc=Fires when the TBox is clicked; see <TBox|Type_GEOM_TBox>\r\n.\r\n" +
                  Credit(),
              Fx.Topic(*Item));
}

TEST(HelpPropertyTopic, MissingPageLeavesCredit)
{
    // The owner chain Item, Box, U leads to Bare, which has no templates. Fx only serves to build
    // the topic, so the message is looked for in Bare.
    testsupport::TRecordingProject Bare;
    auto* U = new THelpUnit(&Bare);
    auto* Box = new THelpType(U);
    auto* Item = new THelpProperty(Box);
    Item->FPropertyName = "Lone";
    TDeclarationFixture Fx;
    EXPECT_EQ(Credit(), Fx.Topic(*Item));
    EXPECT_NE(std::string::npos, Bare.MessageText().find("Unable to locate template: PropertyPage"));
}

// In Kinds the specifier follows the closing bracket without a blank, the form that makes the
// reader go back onto it. Items and OnClick come after it in the class, so their pages would
// suffer from a wrong bracket depth.
TEST(HelpPropertyBuild, StepBackOntoABracketLeavesTheRestOfTheClass)
{
    const std::string Rtf = BuildUnit("unit U;\ninterface\ntype\n"
                                      "  TBox = class(TObject)\n  published\n"
                                      "    { Kinds. }\n    property Kinds: set of (kA, kB)read FKinds;\n"
                                      "    { Items. }\n    property Items[I: Integer]: TBox read GetItem; default;\n"
                                      "    { Fires. }\n    property OnClick: TNotify read FOnClick;\n"
                                      "  end;\n"
                                      "implementation\nend.\n");
    EXPECT_EQ("[PropertyPage U TBox Kinds]\r\ndecl=Kinds: set of (kA, kB);\r\ndesc=Kinds.\r\n",
              TopicBlock(Rtf, "[PropertyPage U TBox Kinds]"));
    EXPECT_EQ("[PropertyPage U TBox Items]\r\ndecl=Items[I: Integer]: <TBox|Type_U_TBox>\r\n;\r\ndesc=Items.\r\n",
              TopicBlock(Rtf, "[PropertyPage U TBox Items]"));
    // TNotify is not declared in the unit and stays plain, while TBox above is linked to its own
    // type page.
    EXPECT_EQ("[PropertyPage U TBox OnClick]\r\ndecl=OnClick: TNotify;\r\ndesc=Fires.\r\n",
              TopicBlock(Rtf, "[PropertyPage U TBox OnClick]"));
}

} // namespace
