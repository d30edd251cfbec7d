/*
 * Checks the RTF made from descriptions and declarations: tags become control words, names that
 * have a topic become links, and braces and backslashes are escaped. Most tests build a small
 * model of a unit, hand one of its items and a text to the conversion, and compare the string that
 * comes back. The item matters as much as the text, since names are looked up from its place and
 * its own name stays plain. Tests of declarations convert first in the specified reading, then
 * switch the same project to the extended one, so the order of their checks counts.
 */
#include "console/Holders.h"
#include "model/JumpId.h"
#include "platform/MemoryFileSystem.h"
#include "platform/ProductInfo.h"
#include "support/TestSupport.h"
#include "support/WriterCalls.h"
#include "writer/BuildContext.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using testsupport::AddProbeTemplates;
using testsupport::SetDefaultOptions;
using testsupport::TRecordingProject;

namespace {

// The unit GEOM, built by hand so that only the conversion is under test:
//   const MaxSize, Index (a directive word as name), Secret (hidden); var Count;
//   procedure Area; type TShape with method Draw and property Color.
class DescriptionToRtfModel {
public:
    // The probe templates make a link visible as the name written, a bar and the jump id, set
    // between angle brackets. A test passes false when it defines the link template itself.
    explicit DescriptionToRtfModel(bool ProbeTemplates = true)
    {
        SetDefaultOptions(Project);
        if (ProbeTemplates)
            AddProbeTemplates(Project);
        Unit = testsupport::AddEmptyUnit(Project, "GEOM");
        MaxSize = testsupport::AddBareConst(Unit, "MaxSize");
        testsupport::AddBareConst(Unit, "Index");
        testsupport::AddBareConst(Unit, "Secret")->MakeInvisible();
        auto* Var = new THelpVar(Unit);
        Var->FVarName = "Count";
        // Items are entered under the name they carry, so the name has to be set before Add reads
        // it.
        Unit->FVars.Add(Var->FVarName, Var);
        Area = new THelpMethod(Unit);
        Area->FMethodName = "Area";
        Unit->FMethods.Add(Area->FMethodName, Area);
        Shape = new THelpType(Unit);
        Shape->FTypeName = "TShape";
        // The kind matters for links: members of a class have topics and can be targets, those of
        // a record cannot.
        Shape->FTypeKind = tkClass;
        Unit->FTypes.Add(Shape->FTypeName, Shape);
        // The owner is the type, not the unit, and it shows in the jump id: Draw gives
        // Method_GEOM_TShape_Draw where the free routine Area gives Method_GEOM_Area.
        Draw = new THelpMethod(Shape);
        Draw->FMethodName = "Draw";
        Shape->FMethods.Add(Draw->FMethodName, Draw);
        Color = new THelpProperty(Shape);
        Color->FPropertyName = "Color";
        Shape->FProperties.Add(Color->FPropertyName, Color);
    }

    /// A record type of the unit GEOM, without fields.
    THelpType* AddRecord(const std::string& Name)
    {
        auto* Record = new THelpType(Unit);
        Record->FTypeName = Name;
        Record->FTypeKind = tkRecord;
        Unit->FTypes.Add(Record->FTypeName, Record);
        return Record;
    }

    // Turns the word in a case row into the item whose text is converted, which keeps the rows
    // free of pointers. An unknown word makes at() throw, so a mistyped row fails instead of
    // converting from a wrong item.
    THelpItem* Converter(const std::string& Which) const
    {
        const std::map<std::string, THelpItem*> Items = {{"unit", Unit},  {"const", MaxSize}, {"free", Area},
                                                         {"type", Shape}, {"method", Draw},   {"property", Color}};
        return Items.at(Which);
    }

    TRecordingProject Project;
    // Count, Index and Secret have no pointer here, because the tests reach them only by name,
    // through the lookup.
    THelpUnit* Unit;
    THelpConst* MaxSize;
    THelpMethod* Area;
    THelpType* Shape;
    THelpMethod* Draw;
    THelpProperty* Color;
};

struct RtfCase {
    const char* Name;
    const char* Converter;
    const char* Text;
    bool AutoLink;
    const char* Rtf;
};

// Three instantiations share this fixture. Their prefixes Tags, Links and Text keep them apart, so
// a case name has to be unique only within its own group.
class DescriptionToRtfConversion : public ::testing::TestWithParam<RtfCase> {};

TEST_P(DescriptionToRtfConversion, WritesRtf)
{
    const RtfCase& C = GetParam();
    DescriptionToRtfModel Model;
    EXPECT_EQ(DescriptionToRtf(*Model.Converter(C.Converter), C.Text, C.AutoLink), C.Rtf);
    // Holds for spoiled input too: an unclosed tag or an unknown name is passed over without a
    // message.
    EXPECT_TRUE(Model.Project.Messages.empty()) << Model.Project.MessageText();
}

// Linking is off here, so only the tags change the text. Dropping a tag leaves the blanks around
// it, which is why "a < b > c" ends with two blanks between a and c. In DoubledGreaterKeepsTagOpen
// the doubled bracket is written as one ">" while the tag stays open, so B and the R after it join
// to BR and give the line control word.
INSTANTIATE_TEST_SUITE_P(
    Tags, DescriptionToRtfConversion,
    ::testing::Values(RtfCase{"LineTabParagraph", "const", "a<BR>b<TAB>c<P>d", false, "a\\line b\\tab c\\par d"},
                      RtfCase{"TagsIgnoreCase", "const", "<br><Tab><p>", false, "\\line \\tab \\par "},
                      RtfCase{"TagWithBlankDropped", "const", "x< P>y", false, "xy"},
                      RtfCase{"UnknownTagDropped", "const", "x<B>y", false, "xy"},
                      RtfCase{"DoubledBracketsAreText", "const", "a << b >> c", false, "a < b > c"},
                      RtfCase{"SingleLessSwallowsToGreater", "const", "a < b > c", false, "a  c"},
                      RtfCase{"LoneGreaterDropped", "const", "a > b", false, "a  b"},
                      RtfCase{"DoubledGreaterKeepsTagOpen", "const", "<B>>R>x", false, ">\\line x"},
                      RtfCase{"NewLessAbandonsOpenTag", "const", "<X <BR>y", false, "\\line y"},
                      RtfCase{"NotEqualIsNoTag", "const", "a <> b <= c", false, "a <> b <= c"},
                      RtfCase{"UnclosedTagSwallowsRest", "const", "a <BR", false, "a "}),
    [](const ::testing::TestParamInfo<RtfCase>& I) { return std::string(I.param.Name); });

// The line break in each expected link comes from the template, not from the text. An IDENT tag
// without automatic links is good for one name, found or not: "Other" uses it up and MaxSize after
// it stays plain. With automatic links on, NOIDENT stops them and the next IDENT resumes them for
// all names that follow. Index stays plain although the unit declares a constant of that name,
// because directive words are not looked up.
INSTANTIATE_TEST_SUITE_P(
    Links, DescriptionToRtfConversion,
    ::testing::Values(
        RtfCase{"AutoLinkEveryKind", "unit", "MaxSize, Count, Area, TShape.", true,
                "<MaxSize|Constant_GEOM_MaxSize>\r\n, <Count|Variable_GEOM_Count>\r\n, <Area|Method_GEOM_Area>\r\n, "
                "<TShape|Type_GEOM_TShape>\r\n."},
        RtfCase{"NameAsWrittenIdAsDeclared", "unit", "maxsize", true, "<maxsize|Constant_GEOM_MaxSize>\r\n"},
        RtfCase{"NoAutoLink", "unit", "MaxSize Count", false, "MaxSize Count"},
        RtfCase{"IdentTagLinksOnlyTheNextName", "unit", "<IDENT>MaxSize Count", false,
                "<MaxSize|Constant_GEOM_MaxSize>\r\n Count"},
        RtfCase{"IdentTagSpentOnUnknownName", "unit", "<IDENT>Other MaxSize", false, "Other MaxSize"},
        RtfCase{"NoIdentUntilIdent", "unit", "<NOIDENT>MaxSize Count<IDENT>Area MaxSize", true,
                "MaxSize Count<Area|Method_GEOM_Area>\r\n <MaxSize|Constant_GEOM_MaxSize>\r\n"},
        RtfCase{"UnknownNameUnchanged", "unit", "Other", true, "Other"},
        RtfCase{"HiddenTargetNotLinked", "unit", "Secret", true, "Secret"},
        RtfCase{"KeywordsNeverLookedUp", "unit", "index Index read name", true, "index Index read name"},
        RtfCase{"NameInStringNotLinked", "unit", "'MaxSize'", true, "'MaxSize'"},
        RtfCase{"OwnNameNotLinked", "const", "MaxSize", true, "MaxSize"},
        RtfCase{"TypeOwnNameNotLinked", "type", "TShape", true, "TShape"},
        RtfCase{"TypeLinksItsMembers", "type", "Draw Color", true,
                "<Draw|Method_GEOM_TShape_Draw>\r\n <Color|Property_GEOM_TShape_Color>\r\n"},
        RtfCase{"MemberLinksItsType", "method", "TShape", true, "<TShape|Type_GEOM_TShape>\r\n"},
        RtfCase{"MemberOwnNameNotLinked", "method", "Draw", true, "Draw"},
        RtfCase{"MemberLinksSiblingAndUnit", "property", "Draw MaxSize", true,
                "<Draw|Method_GEOM_TShape_Draw>\r\n <MaxSize|Constant_GEOM_MaxSize>\r\n"},
        RtfCase{"FreeRoutineLinksType", "free", "TShape", true, "<TShape|Type_GEOM_TShape>\r\n"}),
    [](const ::testing::TestParamInfo<RtfCase>& I) { return std::string(I.param.Name); });

// Braces and backslashes steer RTF, so they must be escaped wherever they stand: in plain text,
// string literals and comments. A literal inside a tag is still written while the tag's brackets
// vanish. Other characters, line breaks included, pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Text, DescriptionToRtfConversion,
    ::testing::Values(RtfCase{"NilIsText", "unit", "Returns nil when empty.", true, "Returns nil when empty."},
                      RtfCase{"NilDoesNotStopLinks", "unit", "nil or MaxSize", true,
                              "nil or <MaxSize|Constant_GEOM_MaxSize>\r\n"},
                      RtfCase{"LiteralEscaped", "unit", "'a{b}\\c'", true, "'a\\{b\\}\\\\c'"},
                      RtfCase{"LiteralEscapedInsideTag", "unit", "<'{'>", true, "'\\{'"},
                      RtfCase{"BackslashAndBracesOutsideLiterals", "unit", "a\\b {c} d}", true, "a\\\\b \\{c\\} d\\}"},
                      RtfCase{"UnclosedBraceEscaped", "unit", "x {y", true, "x \\{y"},
                      RtfCase{"BraceCommentOverLines", "unit", "{a\r\nb}", true, "\\{a\r\nb\\}"},
                      RtfCase{"OtherCommentsEscaped", "unit", "(* { *) // }", true, "(* \\{ *) // \\}"},
                      RtfCase{"LineBreaksKept", "unit", "array[0..1]\r\n  of Byte", true, "array[0..1]\r\n  of Byte"},
                      RtfCase{"EmptyText", "unit", "", true, ""}),
    [](const ::testing::TestParamInfo<RtfCase>& I) { return std::string(I.param.Name); });

// Declarations hold "<" and ">" of their own (TList<Integer>, A < B): the extended reading
// shows them as written and links the names between them; the specified reading reads them
// as tags, as in a description.
TEST(DeclarationToRtf, ExtendedReadingShowsAngleBracketsAsWritten)
{
    struct TCase {
        const char* Text;
        const char* Specified;
        const char* Extended;
    };
    // In the second row the specified reading takes everything from "<" to ">" as one unknown tag,
    // so "2; MaxSize" vanishes and the blanks on both sides remain before the 1. In the first
    // row's extended text the outer brackets belong to the declaration and the inner ones to the
    // probe link.
    const TCase Cases[] = {
        {"specialize TShape<MaxSize>", "specialize <TShape|Type_GEOM_TShape>\r\n",
         "specialize <TShape|Type_GEOM_TShape>\r\n<<MaxSize|Constant_GEOM_MaxSize>\r\n>"},
        {"Count < 2; MaxSize > 1", "<Count|Variable_GEOM_Count>\r\n  1",
         "<Count|Variable_GEOM_Count>\r\n < 2; <MaxSize|Constant_GEOM_MaxSize>\r\n > 1"},
        {"X shl 2 <> Y << 1 >= Z <BR>", "X shl 2 <> Y < 1 >= Z \\line ", "X shl 2 <> Y << 1 >= Z <BR>"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Text);
        // Built anew for each case, because the extended option set below would still be on when
        // the next case checks the specified reading.
        DescriptionToRtfModel Model;
        EXPECT_EQ(C.Specified, DeclarationToRtf(*Model.Area, C.Text));
        Model.Project.FOptions.Extended = true;
        EXPECT_EQ(C.Extended, DeclarationToRtf(*Model.Area, C.Text));
        // Descriptions keep their tags in both readings.
        EXPECT_EQ(DescriptionToRtf(*Model.Area, "a<BR>b", true), "a\\line b");
    }
}

// A declaration is shown on one line, where the rest after a "//" would read as commented
// out: the extended reading leaves its comments out (a comment and the blanks after it are
// one blank, none before what closes or ends the text); the specified reading keeps them.
TEST(DeclarationToRtf, ExtendedReadingLeavesCommentsOut)
{
    struct TCase {
        const char* Name;
        const char* Text;
        const char* Specified;
        const char* Extended;
    };
    // In the first row the comment, the line break and the four blanks after it shrink to the
    // single blank of "(1, 2)". Between "Byte;" and "Y" the source has no blank at all, yet one
    // appears in place of the comment. A comment that opens the text leaves none, so the link in
    // the last row comes first.
    const TCase Cases[] = {
        {"SlashCommentBeforeALineBreak", "(1, // one\r\n    2)", "(1, // one\r\n    2)", "(1, 2)"},
        {"BraceCommentBeforeACloser", "array[0..3 {four}] of Byte", "array[0..3 \\{four\\}] of Byte",
         "array[0..3] of Byte"},
        {"CommentBetweenWords", "record X: Byte;{x}Y: Byte; end", "record X: Byte;\\{x\\}Y: Byte; end",
         "record X: Byte; Y: Byte; end"},
        {"CommentAtTheEnd", "1..10 (* ten *)", "1..10 (* ten *)", "1..10"},
        {"CommentOverLines", "Byte { a\r\n b } deprecated", "Byte \\{ a\r\n b \\} deprecated", "Byte deprecated"},
        {"LinkAfterAComment", "{ size } MaxSize", "\\{ size \\} <MaxSize|Constant_GEOM_MaxSize>\r\n",
         "<MaxSize|Constant_GEOM_MaxSize>\r\n"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        DescriptionToRtfModel Model;
        EXPECT_EQ(C.Specified, DeclarationToRtf(*Model.Area, C.Text));
        Model.Project.FOptions.Extended = true;
        EXPECT_EQ(C.Extended, DeclarationToRtf(*Model.Area, C.Text));
    }
    // A parameter list: the comments between the parameters too.
    DescriptionToRtfModel Model;
    const char* Parameters = "A: Integer; // first\r\n  B: Byte { last }";
    // In the specified reading only the braces of the second comment change; the slash comment and
    // its line break stay.
    EXPECT_EQ("A: Integer; // first\r\n  B: Byte \\{ last \\}", LinkDeclaration(*Model.Area, Parameters));
    Model.Project.FOptions.Extended = true;
    EXPECT_EQ("A: Integer; B: Byte", LinkDeclaration(*Model.Area, Parameters));
}

TEST(DescriptionToRtfLookup, MemberOfHiddenTypeDoesNotLinkIt)
{
    DescriptionToRtfModel Model;
    // The name is found from Draw, whose own type it is, but a hidden item is no target, so the
    // text stays plain.
    Model.Shape->MakeInvisible();
    EXPECT_EQ(DescriptionToRtf(*Model.Draw, "TShape", true), "TShape");
}

TEST(DescriptionToRtfLookup, RecordFieldsAreNoTargets)
{
    // Fields of a record have no topic of their own; those of a class do.
    DescriptionToRtfModel Model;
    THelpType* Point = Model.AddRecord("TPoint");
    auto* X = new THelpProperty(Point);
    X->FPropertyName = "X";
    X->FIsField = true;
    Point->FProperties.Add(X->FPropertyName, X);
    // Color stays plain here because it belongs to TShape, and members of another type are not
    // found from TPoint. From TShape the same word is a link.
    EXPECT_EQ(DescriptionToRtf(*Point, "X and Color", true), "X and Color");
    EXPECT_EQ(DescriptionToRtf(*Model.Shape, "X and Color", true), "X and <Color|Property_GEOM_TShape_Color>\r\n");
}

TEST(DescriptionToRtfLookup, ANameThatIsAlsoARecordFieldLinksTheType)
{
    // FontType has a field fontType and a field fontID; the unit has the types FontType,
    // FontPtr = ^FontType and FontID. The fields have no topics, so the lookups pass over
    // them and find the types, which have.
    DescriptionToRtfModel Model;
    THelpType* Font = Model.AddRecord("FontType");
    // These names differ from those of the types only in letter case, which the lookup ignores, so
    // each field competes with a type.
    for (const char* Name : {"fontType", "fontID"}) {
        auto* Field = new THelpProperty(Font);
        Field->FPropertyName = Name;
        Field->FIsField = true;
        Font->FProperties.Add(Field->FPropertyName, Field);
    }
    THelpType* Pointer = Model.AddRecord("FontPtr");
    Pointer->FTypeKind = tkOther;
    THelpType* Id = Model.AddRecord("FontID");
    Id->FTypeKind = tkOther;
    EXPECT_EQ(DescriptionToRtf(*Pointer, "^FontType", true), "^<FontType|Type_GEOM_FontType>\r\n");
    // The text equals the field's own name, which alone would stay plain; it is linked because the
    // type FontID is a different item with a topic.
    EXPECT_EQ(DescriptionToRtf(*Font->FindProperty("fontID"), "FontID", true), "<FontID|Type_GEOM_FontID>\r\n");
    // The record's own description names its field: nothing else has that name.
    EXPECT_EQ(DescriptionToRtf(*Font, "fontType", true), "fontType");
    // The record's methods have no topics either.
    auto* Reset = new THelpMethod(Font);
    Reset->FMethodName = "Reset";
    Font->FMethods.Add(Reset->FMethodName, Reset);
    EXPECT_EQ(DescriptionToRtf(*Font, "Reset", true), "Reset");
}

TEST(DescriptionToRtfLookup, SameNameInTwoUnitsLinksTheFirstUnit)
{
    DescriptionToRtfModel Model;
    THelpUnit* Aux = testsupport::AddEmptyUnit(Model.Project, "AUX");
    testsupport::AddBareConst(Aux, "MaxSize");
    // The registry is in name order, so AUX comes before GEOM although it was added later. The
    // first unit wins even over the one that declares Area, which has a MaxSize of its own.
    EXPECT_EQ(DescriptionToRtf(*Model.Area, "MaxSize", true), "<MaxSize|Constant_AUX_MaxSize>\r\n");
}

TEST(DescriptionToRtfLookup, MissingJumpTemplateWritesLinksAsNothing)
{
    TRecordingProject Project;
    SetDefaultOptions(Project);
    Project.AddTemplate("Other", {"x"});
    auto* Unit = new THelpUnit(&Project);
    Unit->FUnitName = "U";
    Project.FUnits.Add("U", Unit);
    testsupport::AddBareConst(Unit, "A");
    testsupport::AddBareConst(Unit, "B");

    // A and B are found, so each is replaced by an empty link and only the text around them is
    // left; C is declared nowhere and stays as text.
    EXPECT_EQ(DescriptionToRtf(*Unit, "A, B and C", true), ",  and C");
    // Fetched once per conversion, not once per link.
    EXPECT_EQ(Project.MessageText(), "Unable to locate template: InternalJump");
}

TEST(DescriptionToRtfLookup, TemplateTextIsNotEscaped)
{
    // Without the probe templates the one added here is the only link template. Its braces and
    // control words must reach the output as they are, while the same characters in a description
    // would be escaped.
    DescriptionToRtfModel Model(false);
    Model.Project.AddTemplate("InternalJump", {"{\\uldb ##InternalName##}{\\v ##InternalJump##}"});
    EXPECT_EQ(DescriptionToRtf(*Model.Unit, "Count", true), "{\\uldb Count}{\\v Variable_GEOM_Count}\r\n");
}

TEST(DescriptionToRtfJumpId, UnitAndItemWithoutKind)
{
    DescriptionToRtfModel Model;
    EXPECT_EQ(JumpId(Model.Unit), "Unit_GEOM");
    // No item gives an empty id.
    EXPECT_EQ(JumpId(nullptr), "");
}

// Classes derived from the declaration classes keep their kind's jump id, and a field of a
// record stays no target when its class is derived.
TEST(DescriptionToRtfJumpId, DerivedClassesKeepTheirKind)
{
    struct TMyConst : THelpConst {
        using THelpConst::THelpConst;
    };
    struct TMyField : THelpProperty {
        using THelpProperty::THelpProperty;
    };
    DescriptionToRtfModel Model;
    auto* Limit = new TMyConst(Model.Unit);
    Limit->FConstName = "Limit";
    Model.Unit->FConsts.Add(Limit->FConstName, Limit);
    EXPECT_EQ(JumpId(Limit), "Constant_GEOM_Limit");
    EXPECT_EQ(JumpId(Model.Draw), "Method_GEOM_TShape_Draw");
    EXPECT_EQ(JumpId(Model.Area), "Method_GEOM_Area");
    EXPECT_EQ(DescriptionToRtf(*Model.Area, "Limit", true), "<Limit|Constant_GEOM_Limit>\r\n");

    // The field mark is not set on Y, yet it is no target, since its owner is a record. It still
    // has a jump id, so an id alone does not mean that there is a topic to link to.
    THelpType* Point = Model.AddRecord("TPoint");
    auto* Y = new TMyField(Point);
    Y->FPropertyName = "Y";
    Point->FProperties.Add(Y->FPropertyName, Y);
    EXPECT_EQ(JumpId(Y), "Property_GEOM_TPoint_Y");
    EXPECT_EQ(DescriptionToRtf(*Point, "Y", true), "Y");
}

TEST(DescriptionToRtfWriteTopic, WritesTheCreditParagraph)
{
    TMemoryFileSystem Files;
    DescriptionToRtfModel Model;
    {
        // The file is closed, and its object gone at the end of the block, before the content is
        // read back below.
        std::unique_ptr<TTextFile> F = Files.CreateTextFile("OUT.RTF");
        WriteCredit(*Model.MaxSize, *F);
        F->Close();
    }
    // The expected text takes the credit from ProductInfo, so a new wording needs no change here;
    // what is pinned is the paragraph marks around it.
    EXPECT_EQ(Files.Content("OUT.RTF"),
              std::string("\\par\r\n\\s2 \\par ") + ProductInfo::CreditText + " \\par\\pard\\plain\r\n");
}

} // namespace
