// The extended reading shows declarations as they are written: a routine's whole heading
// with "class", type parameters and every directive, a procedural type with what follows
// its parameters, a typed constant's type and a property's whole declaration. The
// specified reading keeps its own, shorter texts.

#include "support/DeclarationFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using memberstest::BuildUnit;
using memberstest::TDeclarationFixture;

namespace {

// Both readings are tested on this one unit, so a line added here needs its entry in both expected
// lists. The constructor is broken over lines on purpose, inside its parameters and between its
// directives, since the two places are treated differently.
const char* const Source = "unit U;\ninterface\ntype\n"
                           "  TShape = class\n"
                           "  public\n"
                           "    procedure Draw; virtual; overload; deprecated 'Use Draw2';\n"
                           "    class function Make(const Name: string): TShape; static;\n"
                           "    function Map<T: TShape>(X: T): T; inline;\n"
                           "    constructor Create(\n      Owner: TShape); reintroduce;\n      overload;\n"
                           "    property Items[Index: Integer]: TShape read GetItem write SetItem; default;\n"
                           "    property Count: Integer read FCount write SetCount default 0;\n"
                           "    property Tag: Integer index 2 read GetTag stored False;\n"
                           "    property Color default 0;\n"
                           "    property Name;\n"
                           "    property Old: Integer read FOld; deprecated;\n"
                           "    FField: Integer;\n"
                           "  end;\n"
                           "  TNotify = procedure(Sender: TObject) of object;\n"
                           "  TNested = procedure(X: Integer) is nested;\n"
                           "  TRef = reference to function(X: Integer): Boolean;\n"
                           "  TCompare = function(A, B: Pointer): Integer; cdecl;\n"
                           "  TCallback = procedure(Data: Pointer) cdecl;\n"
                           "  TList<T> = class(TObject)\n  end;\n"
                           "const\n"
                           "  Typed: Integer = 5;\n"
                           "  Origin: TShape = nil;\n"
                           "  Plain = 3;\n"
                           "  Bytes: array[0..1] of Byte = (1, 2);\n"
                           "function Open(const Path: string): Integer; cdecl; external 'c' name 'open';\n"
                           "operator + (const A, B: TShape) R: TShape;\n"
                           "operator := (X: Integer): TShape;\n"
                           "implementation\nend.\n";

/// The declarations that the topics in Rtf show, in the order written: each "decl=" line,
/// and for a constant its name, type and value ("Name: Type = value").
std::vector<std::string> Declarations(const std::string& Rtf)
{
    // Two passes over the text: the first takes the topics with a "decl=" line, the second the
    // constants, which have none. Constants therefore come last in the result wherever the unit
    // declares them.
    std::vector<std::string> Lines;
    for (size_t At = Rtf.find("\r\ndecl="); At != std::string::npos; At = Rtf.find("\r\ndecl=", At + 1)) {
        // A declaration can hold line breaks of its own, as after a link, so it ends at the
        // "desc=" line and not at the next line end. The 7 below is the length of "\r\ndecl=".
        const size_t End = Rtf.find("\r\ndesc=", At + 1);
        Lines.push_back(Rtf.substr(At + 7, End - At - 7));
    }
    // A constant's name and type stand in its topic's heading, after the page kind and the unit's
    // name.
    const std::string Head = "[ConstPage U ";
    for (size_t At = Rtf.find(Head); At != std::string::npos; At = Rtf.find(Head, At + 1)) {
        const size_t Name = At + Head.size();
        // Looks for the bracket together with the value line, because a type may contain brackets:
        // the first "]" would cut "Bytes: array[0..1] of Byte" short.
        const size_t Value = Rtf.find("]\r\nvalue=", Name);
        const size_t End = Rtf.find("\r\ndesc=", Value);
        // The 9 is the length of "]\r\nvalue=". A heading ending in "Typed: Integer]" with the
        // value "5;" gives "Typed: Integer = 5;"; the semicolon is part of the value.
        Lines.push_back(Rtf.substr(Name, Value - Name) + " = " + Rtf.substr(Value + 9, End - Value - 9));
    }
    return Lines;
}

// The expected order is that of the topics: types by name, then TShape's properties and fields,
// its methods, the routines and the constants. Operators are sorted by their words, Add and
// Implicit, and so precede Open. A line break inside parameters is kept with its indentation cut
// to one blank, as in Create, while directives on separate lines are joined by a blank.
TEST(HeadingsAsWritten, TopicsShowTheWholeDeclaration)
{
    // Names of documented declarations are links (the probe's <Name|Id> and a line end).
    const std::vector<std::string> Expected = {
        "type TCallback = procedure(Data: Pointer) cdecl;",
        "type TCompare = function(A, B: Pointer): Integer; cdecl;",
        "type TList<T> = class(TObject);",
        "type TNested = procedure(X: Integer) is nested;",
        "type TNotify = procedure(Sender: TObject) of object;",
        "type TRef = reference to function(X: Integer): Boolean;",
        "type TShape = class;",
        "property Color default 0;",
        "property Count: Integer read FCount write SetCount default 0;",
        "FField: Integer;",
        "property Items[Index: Integer]: <TShape|Type_U_TShape>\r\n read GetItem write SetItem; default;",
        "property Name;",
        "property Old: Integer read FOld; deprecated;",
        "property Tag: Integer index 2 read GetTag stored False;",
        "constructor Create(\r\n Owner: <TShape|Type_U_TShape>\r\n); reintroduce; overload;",
        "procedure Draw; virtual; overload; deprecated 'Use Draw2';",
        "class function Make(const Name: string): <TShape|Type_U_TShape>\r\n; static;",
        "function Map<T: <TShape|Type_U_TShape>\r\n>(X: T): T; inline;",
        "operator +(const A, B: <TShape|Type_U_TShape>\r\n) R: <TShape|Type_U_TShape>\r\n;",
        "operator :=(X: Integer): <TShape|Type_U_TShape>\r\n;",
        "function Open(const Path: string): Integer; cdecl; external 'c' name 'open';",
        "Bytes: array[0..1] of Byte = (1, 2);",
        "Origin: <TShape|Type_U_TShape>\r\n = nil;",
        "Plain = 3;",
        "Typed: Integer = 5;"};
    // The whole lists are compared, so a topic too many or too few fails as well as a wrong text.
    EXPECT_EQ(Expected, Declarations(BuildUnit(Source, true)));
}

// The two operators have no topic here at all. A property declared without a type still gets its
// colon, hence "Color: ;" and "Name: ;". Map loses its parameters and result to the property T,
// which leaves "function Map;".
TEST(HeadingsAsWritten, SpecifiedReadingShowsItsOwnTexts)
{
    // Without "class", directives, type parameters or a typed constant's type; a generic
    // method's type parameters even make a property of its own.
    const std::vector<std::string> Expected = {"type TCallback = procedure(Data: Pointer);",
                                               "type TCompare = function(A, B: Pointer): Integer;",
                                               "type TList = class(TObject);",
                                               "type TNested = procedure(X: Integer);",
                                               "type TNotify = procedure(Sender: TObject);",
                                               "type TRef = function(X: Integer): Boolean;",
                                               "type TShape = class;",
                                               "Color: ;",
                                               "Count: Integer;",
                                               "FField: Integer;",
                                               "Items[Index: Integer]: <TShape|Type_U_TShape>\r\n;",
                                               "Name: ;",
                                               "Old: Integer;",
                                               "T: <TShape|Type_U_TShape>\r\n(X: T): T;",
                                               "Tag: Integer;",
                                               "constructor Create(\r\n Owner: <TShape|Type_U_TShape>\r\n);",
                                               "procedure Draw;",
                                               "function Make(const Name: string): <TShape|Type_U_TShape>\r\n;",
                                               "function Map;",
                                               "function Open(const Path: string): Integer;",
                                               "Bytes = (1, 2);",
                                               "Origin = nil;",
                                               "Plain = 3;",
                                               "Typed = 5;"};
    EXPECT_EQ(Expected, Declarations(BuildUnit(Source, false)));
}

} // namespace

namespace {

// One routine heading with the directives to be found in it and the text that must stay unread.
struct TDirectiveCase {
    // Shown with a failure to tell which row it was.
    const char* Why;
    const char* Source;
    // The directives joined by "; ", without the semicolon after the routine or the one after the
    // last directive.
    const char* Directives;
    // The semicolon of the last directive is consumed, but not the blanks or comments behind it,
    // so a comment can still describe the next declaration. In "Foo; inline; Index: Integer;" the
    // colon shows that Index is a member, and reading ends right after "inline;". "end" is never
    // taken for a macro, although it too stands alone before a semicolon.
    const char* Rest;
};

// Every source starts at the routine's name, Foo.
const TDirectiveCase DirectiveCases[] = {
    {"every directive up to the last", "Foo; virtual; overload; deprecated 'Use Draw2';\nX",
     "virtual; overload; deprecated 'Use Draw2'", "\r\nX"},
    {"a directive's lines joined", "Foo; external 'k.dll'\n    name 'Foo';", "external 'k.dll' name 'Foo'", ""},
    {"a word standing alone is a macro", "Foo; extdecl;\nprocedure Bar;", "extdecl", "\r\nprocedure Bar;"},
    {"a member named like a directive is none", "Foo; inline; Index: Integer;", "inline", " Index: Integer;"},
    {"the next declaration's comment stays", "Foo; overload; { Next. } procedure Bar;", "overload",
     " { Next. } procedure Bar;"},
    {"nothing is read past a compiler directive", "Foo; virtual; {$I more.inc} abstract;", "virtual",
     " {$I more.inc} abstract;"},
    {"a directive right after the semicolon", "Foo;virtual;", "virtual", ""},
    {"the end of the type", "Foo; override; end;", "override", " end;"},
    {"the end of the text", "Foo; cdecl; ", "cdecl", " "},
};

// Runs the routine reader directly on each heading, so that the parser's position can be checked,
// which the topics of a finished unit don't show.
TEST(HeadingsAsWritten, DirectivesAreReadUpToTheLastOne)
{
    for (const TDirectiveCase& C : DirectiveCases) {
        SCOPED_TRACE(C.Why);
        // A new fixture for each row keeps parser state and options from carrying over.
        TDeclarationFixture Fx;
        // Set before anything is read, since the option decides how the heading is read.
        Fx.Project.FOptions.Extended = true;
        Fx.Start(C.Source, "Foo");
        auto* Item = new THelpMethod(Fx.Unit);
        // The name is filled in by hand because Parse is started with the parser already on it.
        Item->FMethodName = "Foo";
        TRoutineReader(Fx.Reader()).Parse(*Item, *Fx.Parser);
        EXPECT_EQ(C.Directives, Item->FDirectives);
        // Stopping too late would swallow part of the next declaration, and stopping too early
        // would leave a directive to be read as one.
        EXPECT_EQ(C.Rest, Fx.Rest());
        EXPECT_TRUE(Fx.BracketsBalanceAtEnd());
    }
}

// As after a variable: the directives of a routine are looked for no further than a
// compiler directive, which may be an include file to be read with the symbols of its place.
TEST(HeadingsAsWritten, LookingForDirectivesStopsBeforeAnInclude)
{
    // Must stay ahead of Chdir: locals are destroyed in reverse order, so the change of directory
    // ends before the directory's own object goes.
    testsupport::TempDir Dir;
    // The unit and its include file are named without a path, so they are found through the
    // current directory.
    testsupport::ScopedChdir Chdir(Dir.Path());
    // The procedure exists just where WANTED is defined, which makes the moment of inclusion
    // visible in the result.
    Dir.Write("ROUTINE.INC", "{$IFDEF WANTED}\nprocedure Included;\n{$ENDIF}\n");
    // WANTED is defined right before the include and undefined right after it. A search for more
    // directives after "cdecl;" that ran on over these three would lose the state the include
    // needs, and Included would be missing.
    Dir.Write("U.PAS", "unit U;\ninterface\nprocedure First; cdecl;\n{$DEFINE WANTED}{$I ROUTINE.INC}{$UNDEF WANTED}\n"
                       "implementation\nend.\n");
    testsupport::TRecordingProject Project;
    testsupport::SetDefaultOptions(Project);
    // Comes after the defaults, which could otherwise overwrite it.
    Project.FOptions.Extended = true;
    THelpUnit* Unit = Project.AddUnit("U.PAS");
    // An assertion, because the checks below dereference Unit.
    ASSERT_NE(nullptr, Unit);
    // Found only if the include file was read while WANTED was defined.
    EXPECT_NE(nullptr, Unit->FindMethod("Included"));
    // The routine before the include must be documented too, so stopping the search does not cost
    // its heading.
    EXPECT_NE(nullptr, Unit->FindMethod("First"));
}

} // namespace
