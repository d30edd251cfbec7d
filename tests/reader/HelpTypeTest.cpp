/*
 * Checks how type declarations are read: which kind a declaration has, how its text is split over
 * the fields of THelpType, which members its body yields and how names are looked up from it. The
 * tests hand source to the fixture's Parse, which returns the filled item, and then inspect the
 * item, the parser's position or its bracket counts. Member tests flatten a type into rows,
 * properties before methods, so that one comparison covers a whole body. The lookup test at the
 * end puts several types and constants into one unit and searches from the types themselves.
 */
#include "support/HelpTypeFixture.h"

#include <string>
#include <vector>

using typestest::TTypeFixture;

namespace {

struct KindCase {
    const char* Why;
    const char* Source;
    TTypeKind Kind;
    const char* Ancestor;
    const char* Declaration;
    const char* Parameters;
    const char* ResultType;
    const char* Rest;
};

// Text kinds keep their source in Declaration: leading blanks go, a trailing one stays ("Integer
// "), and a line break vanishes while the indentation stays, which gives "(Red,  Green)" its two
// blanks. Class-like kinds leave Declaration empty except for a leading "packed ". Of an ancestor
// list the last name survives: "Classes.TComponent" gives TComponent and "TInterfacedObject,
// IStream" gives IStream. Procedural kinds put "of object" into ResultType, behind the type of a
// function, and a trailing stdcall is consumed but appears in none of the compared parts.
const KindCase KindCases[] = {
    {"alias", "TSize = Integer;\nTNext = Byte;", tkOther, "", "Integer", "", "", "\r\nTNext = Byte;"},
    {"blank before the semicolon stays", "TSize =   Integer ;", tkOther, "", "Integer ", "", "", ""},
    {"enumeration over two lines is one line", "TColor = (Red,\n  Green);", tkOther, "", "(Red,  Green)", "", "", ""},
    {"nil is text", "TP = nil;", tkOther, "", "nil", "", "", ""},
    {"class reference is text", "TFooClass = class of TFoo; X = 1;", tkOther, "", "class of TFoo", "", "", " X = 1;"},
    {"forward class", "TFoo = class; TBar = Byte;", tkClass, "", "", "", "", " TBar = Byte;"},
    {"class with ancestor and no body", "TFoo = class(TBase);", tkClass, "TBase", "", "", "", ""},
    {"qualified ancestor gives the last name", "TFoo = class(Classes.TComponent) end;", tkClass, "TComponent", "", "",
     "", ""},
    {"last name of the ancestor list", "TFoo = class(TInterfacedObject, IStream)\nend;\nX = 1;", tkClass, "IStream", "",
     "", "", "\r\nX = 1;"},
    {"packed record keeps packed", "TRec = packed record X: Byte; end;", tkRecord, "", "packed ", "", "", ""},
    {"object type", "TOld = object(TBase) X: Integer; end; Y = 1;", tkObject, "TBase", "", "", "", " Y = 1;"},
    {"interface with a guid", "IFoo = interface(IUnknown) ['{0}'] procedure Run; end; Y = 1;", tkInterface, "IUnknown",
     "", "", "", " Y = 1;"},
    {"dispinterface", "IDisp = dispinterface ['{1}'] end;", tkInterface, "", "", "", "", ""},
    {"method pointer", "TNotify = procedure(Sender: TObject) of object;", tkProcedure, "", "", "Sender: TObject",
     "of object", ""},
    {"function type", "TCompare = function(A, B: Pointer): Integer; X = 1;", tkFunction, "", "", "A, B: Pointer",
     "Integer", " X = 1;"},
    {"function type without parameters", "TGetter = function: Integer;", tkFunction, "", "", "", "Integer", ""},
    {"function of object", "TF = function(X: Integer): Boolean of object;", tkFunction, "", "", "X: Integer",
     "Boolean of object", ""},
    {"bare procedure type leaves the next declaration", "TSimple = procedure;\nTNext = Byte;", tkProcedure, "", "", "",
     "", "\r\nTNext = Byte;"},
    {"calling convention is read and dropped", "TProc = procedure(X: Integer); stdcall;\nTNext = Byte;", tkProcedure,
     "", "", "X: Integer", "", "\r\nTNext = Byte;"},
    {"comment before the parameters", "TProc = procedure {c} (X: Integer);", tkProcedure, "", "", "X: Integer", "", ""},
};

TEST(HelpTypeParse, KindAndDeclarationParts)
{
    for (const KindCase& C : KindCases) {
        SCOPED_TRACE(C.Why);
        TTypeFixture Fx;
        THelpType* T = Fx.Parse(C.Source);
        EXPECT_EQ(C.Kind, T->FTypeKind);
        EXPECT_EQ(C.Ancestor, T->FAncestor);
        EXPECT_EQ(C.Declaration, T->FDeclaration);
        EXPECT_EQ(C.Parameters, T->FParameters);
        EXPECT_EQ(C.ResultType, T->FResultType);
        // Each row has to end on the semicolon that closes the whole declaration, not on one
        // inside a body or parameter list; Rest then shows that the next declaration is untouched.
        EXPECT_EQ(tokSemicolon, Fx.Parser->Kind());
        EXPECT_EQ(C.Rest, Fx.Rest());
        EXPECT_TRUE(Fx.BracketsBalanceAtEnd());
    }
}

TEST(HelpTypeParse, KeepsTheKeywordOfClassLikeKinds)
{
    // Both interface and dispinterface give tkInterface, so the word itself is needed to tell them
    // apart.
    const std::vector<std::pair<const char*, const char*>> Cases = {
        {"T = class end;", "class"},
        {"T = object end;", "object"},
        {"T = interface end;", "interface"},
        {"T = dispinterface end;", "dispinterface"},
    };
    for (const auto& C : Cases) {
        TTypeFixture Fx;
        EXPECT_EQ(C.second, Fx.Parse(C.first)->FKindWord) << C.first;
    }
}

TEST(HelpTypeParse, ReportsTypeAndComplexTypeAtLevelFour)
{
    TTypeFixture Fx;
    Fx.Parse("TFoo = class end;");
    Fx.Parse("TSize = Integer;");
    // An alias adds one message and a class adds two. Both parses share the fixture's project, so
    // the expected text also fixes their order.
    EXPECT_EQ("Parsing type: TFoo\nParsing complex type: TFoo\nParsing type: TSize", Fx.Project.MessageText());
}

TEST(HelpTypeParse, EndOfTextEndsEveryLoop)
{
    // The sources break off inside an ancestor list, a class body and a variant part, after a
    // parameter list, inside an enumeration and in a member heading. A reading loop that waits
    // only for its closing token would never finish on such text, so returning at all is part of
    // the check.
    const char* Cut[] = {"T = class(TBase",
                         "T = class private X: Integer;",
                         "T = record case Integer of",
                         "T = function(X: Integer)",
                         "T = (a, b",
                         "T = class procedure"};
    for (const char* Source : Cut) {
        TTypeFixture Fx;
        Fx.Parse(Source);
        EXPECT_EQ(tokEndOfText, Fx.Parser->Kind()) << Source;
    }
}

// ---------------------------------------------------------------------------------------
// Members

struct MemberRow {
    std::string Name;
    bool IsMethod;
    int Scope;
    bool IsField;
    bool IsEvent;
    std::string Description;
    // EXPECT_EQ on vectors of rows needs this operator. A field added to the row has to be added
    // here, in PrintTo and in Members, or a difference in it goes unnoticed.
    bool operator==(const MemberRow& O) const
    {
        return Name == O.Name && IsMethod == O.IsMethod && Scope == O.Scope && IsField == O.IsField &&
               IsEvent == O.IsEvent && Description == O.Description;
    }
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// MemberRow; without it a failed comparison would print the rows as raw bytes. The first mark that
// is set wins, so a row with both IsField and IsEvent prints as a field.
void PrintTo(const MemberRow& R, std::ostream* Os)
{
    *Os << "{" << R.Name
        << (R.IsMethod  ? " method"
            : R.IsField ? " field"
            : R.IsEvent ? " event"
                        : " property")
        << " scope " << R.Scope << " \"" << R.Description << "\"}";
}

/// Properties in list order, then methods in list order.
std::vector<MemberRow> Members(THelpType& T)
{
    std::vector<MemberRow> Rows;
    for (int I = 0; I < T.PropertyCount(); ++I) {
        THelpProperty* P = T.GetProperty(I);
        Rows.push_back({P->FPropertyName.str(), false, P->FScope, P->FIsField, P->FIsEvent, P->FDescription.str()});
    }
    for (int I = 0; I < T.MethodCount(); ++I) {
        THelpMethod* M = T.GetMethod(I);
        Rows.push_back({M->FMethodName.str(), true, M->FScope, false, false, M->FDescription.str()});
    }
    return Rows;
}

// Keeps the order of Members: a type with fields X and Y and a method Run gives X, Y, Run, even
// when Run was declared before Y.
std::vector<std::string> Names(THelpType& T)
{
    std::vector<std::string> R;
    for (const MemberRow& Row : Members(T))
        R.push_back(Row.Name);
    return R;
}

// Members in front of the first visibility word are public. A comment belongs to the member right
// after it, so the one in front of private is lost and FOnChange has no description.
TEST(HelpTypeMembers, ScopesFieldsPropertiesEventsAndComments)
{
    TTypeFixture Fx;
    THelpType* T = Fx.Parse("TFoo = class(TBase)\n"
                            "  { Count of items. }\n"
                            "  FCount: Integer;\n"
                            "  { Dropped by the visibility word. }\n"
                            "private\n"
                            "  FOnChange: TNotifyEvent;\n"
                            "protected\n"
                            "  { Paints it. }\n"
                            "  procedure Paint; virtual;\n"
                            "public\n"
                            "  constructor Create(AOwner: TComponent); override;\n"
                            "  destructor Destroy; override;\n"
                            "  function Count: Integer;\n"
                            "published\n"
                            "  property Caption: string read FCaption write SetCaption;\n"
                            "  { Fired on a click. }\n"
                            "  property OnClick: TNotifyEvent read FOnClick write FOnClick;\n"
                            "  property Online: Boolean read FOnline;\n"
                            "  property onResize: TNotifyEvent read FOnResize;\n"
                            "  property O: Integer read FO;\n"
                            "end;\n"
                            "TNext = Byte;");
    // Rows are in name order, not source order. The event mark follows the name, not the type:
    // Online is a Boolean and still counts, onResize shows that case does not matter, and O is too
    // short to match. FOnChange has an event type but is a field, and its name does not begin with
    // On.
    const std::vector<MemberRow> Expected = {
        {"Caption", false, lvPublished, false, false, ""},
        {"FCount", false, lvPublic, true, false, "Count of items."},
        {"FOnChange", false, lvPrivate, true, false, ""},
        {"O", false, lvPublished, false, false, ""},
        {"OnClick", false, lvPublished, false, true, "Fired on a click."},
        {"Online", false, lvPublished, false, true, ""},
        {"onResize", false, lvPublished, false, true, ""},
        {"Count", true, lvPublic, false, false, ""},
        {"Create", true, lvPublic, false, false, ""},
        {"Destroy", true, lvPublic, false, false, ""},
        {"Paint", true, lvProtected, false, false, "Paints it."},
    };
    EXPECT_EQ(Expected, Members(*T));
    EXPECT_EQ(mkConstructor, T->FindMethod("create")->FMethodKind);
    EXPECT_EQ(mkDestructor, T->FindMethod("DESTROY")->FMethodKind);
    EXPECT_EQ(mkFunction, T->FindMethod("Count")->FMethodKind);
    EXPECT_EQ(mkProcedure, T->FindMethod("Paint")->FMethodKind);
    EXPECT_EQ(tokSemicolon, Fx.Parser->Kind());
    EXPECT_EQ("\r\nTNext = Byte;", Fx.Rest());
    EXPECT_TRUE(Fx.BracketsBalanceAtEnd());
}

TEST(HelpTypeMembers, RecordFieldsVariantPartAndFieldLists)
{
    TTypeFixture Fx;
    THelpType* T = Fx.Parse("TVariantRec = record\n"
                            "  { The tag. } Tag: Integer;\n"
                            "  X, Y: Integer;\n"
                            "  case Integer of\n"
                            "    0: (I: Integer);\n"
                            "    1: (S: Single);\n"
                            "end;\n"
                            "Z = 1;");
    EXPECT_EQ((std::vector<std::string>{"Tag", "X"}), Names(*T));
    EXPECT_EQ("The tag.", T->FindProperty("Tag")->FDescription);
    EXPECT_EQ(lvPublic, T->FindProperty("X")->FScope);
    EXPECT_TRUE(T->FindProperty("X")->FIsField);
    EXPECT_EQ("\r\nZ = 1;", Fx.Rest());
}

TEST(HelpTypeMembers, BodyBeginsAtTheFirstMemberWhateverItsKeyword)
{
    // In the first rows the keyword of the first member directly follows class, so the reader must
    // not take it for part of the type. In "class class procedure" the first word is the kind and
    // the second belongs to the method. The variant record yields no names at all, not even Kind.
    struct Case {
        const char* Source;
        std::vector<std::string> Names;
    } Cases[] = {
        {"T = class procedure Paint; end;", {"Paint"}},
        {"T = class function Get: Integer; end;", {"Get"}},
        {"T = class constructor Create; end;", {"Create"}},
        {"T = class property Size: Integer read FSize; end;", {"Size"}},
        {"T = class class procedure Make; end;", {"Make"}},
        {"T = record case Kind: Integer of 0: (I: Integer); end;", {}},
        {"T = class(TObject) Name: string; Index: Integer; end;", {"Index", "Name"}},
        {"T = class Index: Integer; end;", {"Index"}},
        {"T = class(TObject) { First. } X: Integer; end;", {"X"}},
    };
    for (const Case& C : Cases) {
        TTypeFixture Fx;
        // The appended declaration makes both kinds of error visible in Rest: stopping early
        // leaves part of the body, going on too long swallows N.
        THelpType* T = Fx.Parse(std::string(C.Source) + " N = 1;");
        EXPECT_EQ(C.Names, Names(*T)) << C.Source;
        EXPECT_EQ(" N = 1;", Fx.Rest()) << C.Source;
    }
}

TEST(HelpTypeMembers, CommentInFrontOfTheFirstMemberBelongsToIt)
{
    TTypeFixture Fx;
    THelpType* T = Fx.Parse("TPoint = record { X. } X: Integer; end;");
    EXPECT_EQ("X.", T->FindProperty("X")->FDescription);
    // A line break and its indentation inside a comment shrink to one blank.
    THelpType* C = Fx.Parse("TFoo = class(TObject)\n  { Two\n    lines. }\n  procedure Run; end;");
    EXPECT_EQ("Two lines.", C->FindMethod("Run")->FDescription);
}

// Words such as Index, Name and Default are directives in one place and ordinary member names in
// another; position decides. After property or at the start of a field they name a member, while a
// default behind the closing semicolon of an indexed property adds none. "Name, Message: string"
// gives only Name, as in other field lists.
TEST(HelpTypeMembers, DirectiveWordsAsMembersAndAsDirectives)
{
    struct Case {
        const char* Why;
        const char* Body;
        std::vector<std::string> Names;
    } Cases[] = {
        {"property name is not its read field", "property Name: string read FName;", {"Name"}},
        {"property named with a directive word",
         "property Index: Integer read FIndex; property Default: Boolean;",
         {"Default", "Index"}},
        {"field named with a directive word", "Index: Integer; Name, Message: string;", {"Index", "Name"}},
        {"method directives add nothing", "procedure Foo; overload; procedure Bar; virtual; abstract;", {"Bar", "Foo"}},
        {"default after an indexed property", "property Items[I: Integer]: TItem read GetItem; default;", {"Items"}},
        {"words after a heading add nothing", "procedure Foo; reintroduce; static; deprecated 'x'; inline;", {"Foo"}},
        {"nested constants add nothing", "const Max = 1; X: Integer;", {"X"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Why);
        TTypeFixture Fx;
        THelpType* T = Fx.Parse(std::string("T = class(TObject) ") + C.Body + " end; N = 1;");
        EXPECT_EQ(C.Names, Names(*T));
        EXPECT_EQ(" N = 1;", Fx.Rest());
    }
}

TEST(HelpTypeMembers, StrictVisibilityActsAsItsWord)
{
    TTypeFixture Fx;
    THelpType* T = Fx.Parse("T = class strict private FA: Integer; strict protected FB: Integer; end;");
    EXPECT_EQ((std::vector<std::string>{"FA", "FB"}), Names(*T));
    EXPECT_EQ(lvPrivate, T->FindProperty("FA")->FScope);
    EXPECT_EQ(lvProtected, T->FindProperty("FB")->FScope);
}

// With no blank between the closing bracket and the next word, the reader has to go back over text
// it has already counted. Both counts must be zero as soon as Parse returns, not just at the end
// of the text, or the next declaration would start at a wrong depth.
TEST(HelpTypeMembers, GoingBackCountsNoBracketTwice)
{
    const char* Sources[] = {
        "T = class(TObject)private FX: Integer; end;", "T = class(TObject)procedure Run; end;",
        "T = class(TObject)Name: string; end;",        "T = procedure(X: Integer);",
        "T = procedure(X: Integer);[Weak] X = 1;",
    };
    for (const char* Source : Sources) {
        TTypeFixture Fx;
        Fx.Parse(Source);
        EXPECT_EQ(0, Fx.Parser->FRoundCount) << Source;
        EXPECT_EQ(0, Fx.Parser->FSquareCount) << Source;
        EXPECT_TRUE(Fx.BracketsBalanceAtEnd()) << Source;
    }
    TTypeFixture Fx;
    THelpType* T = Fx.Parse("T = class(TObject)private FX: Integer; end;");
    EXPECT_EQ((std::vector<std::string>{"FX"}), Names(*T));
    // The word private is read again after going back; if it were lost, FX would have the default
    // public scope.
    EXPECT_EQ(lvPrivate, T->FindProperty("FX")->FScope);
}

TEST(HelpTypeMembers, OverloadKeepsTheLaterMethod)
{
    TTypeFixture Fx;
    THelpType* T = Fx.Parse("T = class { First. } procedure Foo; overload; { Second. } procedure Foo(X: Integer); "
                            "overload; end;");
    // Methods are kept one per name, so the second Foo takes the place of the first, with its own
    // comment.
    ASSERT_EQ(1, T->MethodCount());
    EXPECT_EQ("Second.", T->GetMethod(0)->FDescription);
}

TEST(HelpTypeMembers, FirstLineWordsAndRequiredComments)
{
    TTypeFixture Fx;
    Fx.Project.FOptions.TypeRequireCommentOnMethods = true;
    Fx.Project.FOptions.TypeRequireCommentOnProperties = true;
    THelpType* T = Fx.Parse("T = class\n"
                            "public\n"
                            "  {!#0 ! Made private.} FA: Integer;\n"
                            "  FB: Integer;\n"
                            "  {!#V} FC: Integer;\n"
                            "  procedure Bare;\n"
                            "  { Told. } procedure Told;\n"
                            "end;");
    // The mark in the comment outranks the public section, and only the text after the second
    // exclamation mark becomes the description. FA has a comment, so the options that hide
    // uncommented members do not touch it, unlike FB and Bare.
    EXPECT_EQ(lvPrivate, T->FindProperty("FA")->FScope);
    EXPECT_EQ("Made private.", T->FindProperty("FA")->FDescription);
    EXPECT_FALSE(T->FindProperty("FA")->FForceInvisible);
    EXPECT_TRUE(T->FindProperty("FB")->FForceInvisible);
    EXPECT_TRUE(T->FindProperty("FC")->FForceVisible);
    EXPECT_TRUE(T->FindMethod("Bare")->FForceInvisible);
    EXPECT_FALSE(T->FindMethod("Told")->FForceInvisible);
}

TEST(HelpTypeMembers, ParsedTwiceFillsTheSameItem)
{
    TTypeFixture Fx;
    THelpType* T = Fx.Parse("TFoo = class;");
    EXPECT_EQ(tkClass, T->FTypeKind);
    EXPECT_EQ(0, T->PropertyCount());
    // Passing T fills the item made by the forward declaration instead of creating a second one.
    // Members add up over the passes: X and Run are still there after a body that declares only Y.
    Fx.Parse("TFoo = class(TBase) X: Integer; procedure Run; end;", T);
    EXPECT_EQ("TBase", T->FAncestor);
    EXPECT_EQ((std::vector<std::string>{"X", "Run"}), Names(*T));
    Fx.Parse("TFoo = class Y: Integer; end;", T);
    EXPECT_EQ("TBase", T->FAncestor) << "no ancestor list keeps the ancestor";
    EXPECT_EQ((std::vector<std::string>{"X", "Y", "Run"}), Names(*T));
}

TEST(HelpTypeMembers, IncludeInAClassBodyFeedsTheUnit)
{
    // The included file is read by the unit; the class sees only the directive comment.
    testsupport::TempDir D;
    // The include names a bare file, so the working directory is moved to where that file is
    // written. Cd takes its path from D, so D has to be declared first and is destroyed last.
    testsupport::ScopedChdir Cd(D.Path());
    D.Write("MEMBERS.INC", "procedure Hidden;\r\n");
    TTypeFixture Fx;
    THelpType* T = Fx.Parse("T = class {$I MEMBERS.INC} X: Integer; end;");
    EXPECT_EQ((std::vector<std::string>{"X"}), Names(*T));
    // The directive stands where a comment of X would stand but does not become its description.
    EXPECT_EQ("", T->FindProperty("X")->FDescription);
    EXPECT_NE(std::string::npos, Fx.Project.MessageText().find("Adding include file: MEMBERS.INC"));
}

// ---------------------------------------------------------------------------------------
// Lookup

TEST(HelpTypeFindItem, OwnMembersThenProjectNeverItself)
{
    TTypeFixture Fx;
    auto* Count = new THelpConst(Fx.Unit);
    Count->FConstName = "Count";
    Fx.Unit->FConsts.Add("Count", Count);
    auto* Size = new THelpConst(Fx.Unit);
    Size->FConstName = "Size";
    Fx.Unit->FConsts.Add("Size", Size);
    // TOther owns a property of the same name as the type, and Width occurs in two types other
    // than the one searched from.
    THelpType* Other = Fx.Parse("TOther = class property TOther: Integer read F; Width: Integer; end;");
    THelpType* Third = Fx.Parse("TThird = class Width: Integer; end;");
    THelpType* T = Fx.Parse("TFoo = class Count: Integer; procedure Run; end;");

    EXPECT_EQ(T->FindProperty("Count"), T->FindItem("COUNT")) << "own member before a constant";
    EXPECT_EQ(T->FindMethod("Run"), T->FindItem("run"));
    EXPECT_EQ(Size, T->FindItem("Size"));
    EXPECT_EQ(Third, T->FindItem("TThird")) << "another type by its name";
    EXPECT_EQ(Other->FindProperty("TOther"), T->FindItem("TOther"))
        << "another type first offers its own member of that name";
    EXPECT_EQ(nullptr, T->FindItem("Width")) << "members of other types are not searched";
    EXPECT_EQ(nullptr, T->FindItem("Missing"));
    EXPECT_EQ(nullptr, T->FindItem("TFoo")) << "a type never finds itself";
    // The rule against finding itself also ignores case, and it is bound to the searching type:
    // TThird is found from TFoo but not from itself.
    EXPECT_EQ(nullptr, Third->FindItem("tthird"));
}

} // namespace
