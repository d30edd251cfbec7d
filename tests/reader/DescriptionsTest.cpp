// Which comment describes which declaration, and what it gives it: in the extended reading a
// comment behind a declaration on its line, or one that points back, is that declaration's;
// (* *), // and /// comments describe; doc markup becomes the item's doc comment. The
// specified reading keeps brace comments in front of a declaration, as it always did.

#include "support/DocCommentDump.h"
#include "support/TestSupport.h"
#include "support/UnitDump.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace testsupport;

namespace {

/// Name {description} [doc comment], the doc comment only when there is one.
std::string Line(const std::string& Name, std::string_view Description, const THelpItem& Item)
{
    // The parts follow in a fixed order: name, description, doc comment, hidden mark. Callers put
    // the indent into Name, so a member's line starts with two blanks.
    std::string Text = Name;
    if (!Description.empty())
        Text.append(" {").append(Description).append("}");
    // Null for an item without doc markup, so it must be tested before it is dereferenced.
    if (Item.Doc())
        Text += " [" + DumpDocComment(*Item.Doc()) + "]";
    // Shows that a directive in a comment took effect even where the rest of that comment is read
    // as plain text, as the specified reading does in DirectiveWordsThenDocMarkup.
    if (Item.FForceInvisible)
        Text += " hidden";
    return Text + "\n";
}

/// What the comments of a parameter list say, a line per parameter under its declaration.
std::string Parameters(const std::vector<TParameterComment>& Comments, const char* Indent)
{
    // Stays empty for an empty list, so a routine without parameter comments adds no lines under
    // its own.
    std::string Out;
    for (const TParameterComment& C : Comments) {
        Out += std::string(Indent) + "param " + C.FName;
        // Description and doc text are tested separately because a parameter can have just one of
        // them: the comment "<c>X</c> only." gives param X a doc text and no description.
        if (!C.FDescription.empty())
            Out += " {" + C.FDescription + "}";
        if (!C.FText.Empty()) {
            // DumpDocComment takes a whole doc comment, so the text is wrapped as the summary of a
            // temporary one. That is why a parameter prints [summary[...]] although its comment
            // has no summary tag.
            TDocComment Doc;
            Doc.FSummary = C.FText;
            Out += " [" + DumpDocComment(Doc) + "]";
        }
        Out += "\n";
    }
    return Out;
}

/// Every declaration of the unit, members and enumeration values indented under their type.
std::string Dump(THelpUnit& U)
{
    std::string Out;
    // The unit gets a line only when it has something to show, so most expected dumps can leave it
    // out. The declarations below get a line even without a comment, which makes a comment that
    // went to the wrong one visible.
    if (!U.FDescription.empty() || U.Doc())
        Out += Line("unit", U.FDescription, U);
    // Declarations are grouped by kind and come in the order of the unit's lists, not of the
    // source. UserGuideExample declares MaxShapes first, yet its dump begins with DefaultShapes. A
    // new expected dump has to follow that order.
    for (int I = 0; I < U.ConstCount(); ++I)
        Out += Line("const " + U.GetConst(I)->FConstName, U.GetConst(I)->FDescription, *U.GetConst(I));
    for (int I = 0; I < U.VarCount(); ++I)
        Out += Line("var " + U.GetVar(I)->FVarName, U.GetVar(I)->FDescription, *U.GetVar(I));
    for (int I = 0; I < U.MethodCount(); ++I) {
        Out += Line("routine " + U.GetMethod(I)->FMethodName, U.GetMethod(I)->FDescription, *U.GetMethod(I));
        // Printed below the routine's line and not in it, so a parameter's comment that slipped to
        // the routine would show up in the braces above.
        Out += Parameters(U.GetMethod(I)->ParameterComments(), "  ");
    }
    for (int I = 0; I < U.TypeCount(); ++I) {
        THelpType& T = *U.GetType(I);
        Out += Line("type " + T.FTypeName, T.FDescription, T);
        // FAsWritten may be null, so it is tested before use here and for the values below. A
        // procedural type such as TProc in the cases gets its parameter lines from it.
        if (T.FAsWritten)
            Out += Parameters(T.FAsWritten->ParameterComments, "  ");
        // Values come in the order of their declaration, and Declaration supplies the text in
        // front of the braces, as in "value clRed {Red.}".
        if (T.FAsWritten)
            for (const auto& Value : T.FAsWritten->Values)
                Out += "  value " + Value.Declaration +
                       (Value.Description.empty() ? "" : " {" + Value.Description + "}") + "\n";
        // The property list also holds the fields and constants of a class, so FX, Max and X in
        // MembersAndFieldsTakeTheirTrailingComments all print as members.
        for (int M = 0; M < T.PropertyCount(); ++M)
            Out +=
                Line("  member " + T.GetProperty(M)->FPropertyName, T.GetProperty(M)->FDescription, *T.GetProperty(M));
        // Methods follow the other members whatever their order in the source, with their
        // parameters indented by two blanks more than those of a free routine.
        for (int M = 0; M < T.MethodCount(); ++M) {
            Out += Line("  method " + T.GetMethod(M)->FMethodName, T.GetMethod(M)->FDescription, *T.GetMethod(M));
            Out += Parameters(T.GetMethod(M)->ParameterComments(), "    ");
        }
    }
    return Out;
}

// Source holds interface declarations and must end in a line feed. Without it, a // comment on the
// last line would swallow the word implementation that is appended here.
std::string Read(const std::string& Source, bool Extended)
{
    return ReadUnitDump(Source + "implementation\nend.\n", Extended, Dump);
}

// A row holds a name, the source, the dump of the specified reading and that of the extended one.
// In "MaxShapes = 10; { The most. }" followed by MinShapes on the next line, the specified reading
// gives the comment to MinShapes and the extended one to MaxShapes. In "A = 1; { Of B. } B = 2;"
// both give it to B, because a declaration follows on the same line. Comments from in front and
// behind are joined as "Front.<P>Behind.", while an empty // line within a run gives " <P> " with
// blanks around it.
const TReadingCase Cases[] = {
    // Trailing comments, in every form, describe the declaration whose line they end.
    {"TrailingBraceCommentIsItsOwn", "const\n  MaxShapes = 10; { The most. }\n  MinShapes = 1;\n",
     "const MaxShapes\nconst MinShapes {The most.}\n", "const MaxShapes {The most.}\nconst MinShapes\n"},
    {"TrailingParenAndSlashComments", "const\n  A = 1; (* First. *)\n  B = 2; // Second.\n  C = 3;\n",
     "const A\nconst B\nconst C\n", "const A {First.}\nconst B {Second.}\nconst C\n"},
    {"LastOfASectionIsNotTheNextDeclarations", "const\n  A = 1; { Of A. }\ntype\n  TB = Integer;\n",
     "const A\ntype TB\n", "const A {Of A.}\ntype TB\n"},
    {"TrailingOverLinesIsOneComment", "var\n  A: Integer; { First\n    line. }\n  B: Byte;\n",
     "var A\nvar B {First line.}\n", "var A {First line.}\nvar B\n"},
    {"CommentWithADeclarationAfterItOnItsLineIsInFront", "const\n  A = 1; { Of B. } B = 2;\n",
     "const A\nconst B {Of B.}\n", "const A\nconst B {Of B.}\n"},
    {"FrontAndTrailingBothKeptInOrder", "const\n  { Front. }\n  A = 1; // Behind.\n", "const A {Front.}\n",
     "const A {Front.<P>Behind.}\n"},
    {"NamesOfOneListShareTheTrailingComment", "var\n  X, Y: Integer; // Position.\n", "var X\n",
     "var X {Position.}\nvar Y {Position.}\n"},
    {"NameOfAListTakesTheCommentBehindItsComma",
     "var\n  X, // Across.\n  Y: Integer; // Position.\ntype\n  TPoint = record\n    PX, { Left. }\n    PY: Integer;\n "
     " end;\n",
     "var X\ntype TPoint\n  member PX\n",
     "var X {Across.}\nvar Y {Position.}\ntype TPoint\n  member PX {Left.}\n  member PY\n"},

    // Comments that point back describe the declaration before them, also from a later line.
    {"PointingBackFromTheNextLine",
     "const\n  A = 1;\n  {< Of A. }\n  B = 2;\n  //< Of B.\n  C = 3;\n  ///< Of C.\n  (*< Not of D. *)\n  D = 4;\n",
     "const A\nconst B {< Of A.}\nconst C\nconst D\n",
     "const A {Of A.}\nconst B {Of B.}\nconst C {Of C. Not of D.} [summary[Of C.{p}Not of D.]]\nconst D\n"},
    {"PointingBackWithNothingBeforeDescribesNothing", "const\n  //< Stray.\n  A = 1;\n", "const A\n", "const A\n"},

    // Runs of // and /// lines in front of a declaration.
    {"SlashRunIsOneCommentAnEmptyLineAParagraph",
     "const\n  // First line\n  // goes on.\n  //\n  // New paragraph.\n  A = 1;\n  // Not joined\n\n  // to this.\n  "
     "B = 2;\n",
     "const A\nconst B\n", "const A {First line goes on. <P> New paragraph.}\nconst B {to this.}\n"},
    {"TripleSlashIsDocMarkup",
     "/// <summary>Adds <c>A</c> &amp; B.</summary>\n/// <param name=\"A\">The first.</param>\n"
     "/// <returns>The sum.</returns>\nfunction Add(A, B: Integer): Integer;\n/// Plain words.\nprocedure P;\n",
     "routine Add\nroutine P\n",
     "routine Add {Adds A & B.} [summary[Adds {c:A} & B.] param(A)[The first.] returns[The sum.]]\n"
     "routine P {Plain words.} [summary[Plain words.]]\n"},
    {"TagsInBraceAndParenComments",
     "{ @abstract(Scales.) @param(F the factor) @returns(the result) }\nfunction Scale(F: Double): Double;\n"
     "(* <summary>Moves.</summary> *)\nprocedure Move;\n",
     "routine Move\nroutine Scale {@abstract(Scales.) @param(F the factor) @returns(the result)}\n",
     "routine Move {Moves.} [summary[Moves.]]\n"
     "routine Scale [param(F)[the factor] returns[the result] abstract[Scales.]]\n"},
    {"TrailingDocMarkupJoinsTheFrontOne",
     "type\n  TShape = class\n    /// <summary>Draws.</summary>\n    procedure Draw(Fast: Boolean); ///< @param Fast "
     "quickly\n"
     "    property Size: Integer read FSize; ///< <summary>Its size.</summary>\n  end;\n",
     "type TShape\n  member Size\n  method Draw\n",
     "type TShape\n  member Size {Its size.} [summary[Its size.]]\n"
     "  method Draw {Draws.} [summary[Draws.] param(Fast)[quickly]]\n"},
    {"DirectiveWordsThenDocMarkup", "{!#NV ! <summary>Hidden.</summary>}\nprocedure P;\n",
     "routine P {<summary>Hidden.</summary>} hidden\n", "routine P {Hidden.} [summary[Hidden.]] hidden\n"},

    // The user guide's example.
    {"UserGuideExample",
     "const\n  MaxShapes = 10;  { The most shapes a scene holds. }\n  MinShapes = 1;   // The fewest.\n"
     "  // The default: one of each.\n  //\n  // Scenes made empty start with it.\n  DefaultShapes = 2;\n"
     "  NoShapes = 0;\n  ///< None at all.\n",
     "const DefaultShapes\nconst MaxShapes\nconst MinShapes {The most shapes a scene holds.}\nconst NoShapes\n",
     "const DefaultShapes {The default: one of each. <P> Scenes made empty start with it.}\n"
     "const MaxShapes {The most shapes a scene holds.}\nconst MinShapes {The fewest.}\n"
     "const NoShapes {None at all.} [summary[None at all.]]\n"},

    {"UserGuideParameterExample",
     "{ Makes a colour from its parts. }\nfunction RGB(Red,     // from 0 to 255\n  Green,              // the same\n"
     "  Blue: Byte          { and again }\n  ): TColor;\n",
     "routine RGB {Makes a colour from its parts.}\n",
     "routine RGB {Makes a colour from its parts.}\n  param Red {from 0 to 255}\n  param Green {the same}\n"
     "  param Blue {and again}\n"},

    // Comments that describe nothing.
    {"TypeNameHeadingsAndDirectivesDescribeNothing",
     "type\n  // TShape\n  TShape = class\n  end;\n  { TCircle }\n  TCircle = class\n  end;\n"
     "const\n  { Kept. }\n  {.$DEFINE OFF}\n  A = 1; //$ not this\n",
     "const A {.$DEFINE OFF}\ntype TCircle {TCircle}\ntype TShape\n", "const A {Kept.}\ntype TCircle\ntype TShape\n"},

    // Members, enumeration values and the heading of a class.
    {"MembersAndFieldsTakeTheirTrailingComments",
     "type\n  TShape = class(TObject) // A shape.\n    FX, FY: Integer; // Origin.\n    procedure Draw; virtual; // "
     "Draws.\n"
     "    property X: Integer read FX; { Left. }\n  public\n    const Max = 3; // Most.\n  end;\n",
     "type TShape\n  member FX\n  member X\n  method Draw\n",
     "type TShape {A shape.}\n  member FX {Origin.}\n  member FY {Origin.}\n  member Max {Most.}\n  member X {Left.}\n"
     "  method Draw {Draws.}\n"},
    {"EnumerationValuesTakeWhatStandsBehindThem",
     "type\n  TColor = (\n    clRed,   // Red.\n    clGreen, { Green. }\n    { Blue, in front. }\n    clBlue   //< "
     "Blue, behind.\n  );\n",
     "type TColor\n",
     "type TColor\n  value clRed {Red.}\n  value clGreen {Green.}\n  value clBlue {Blue, in front.<P>Blue, behind.}\n"},
    {"CommentBetweenAValueAndItsCommaIsTheValues",
     "type\n  TOp = (opNone, opDivide{/}, opDiv{div},opMod, opPower,// arithmetic\n    opShl);\n", "type TOp\n",
     "type TOp\n  value opNone\n  value opDivide {/}\n  value opDiv {div}\n  value opMod\n  value opPower "
     "{arithmetic}\n"
     "  value opShl\n"},

    // Comments in a parameter list describe its parameters, never the routine.
    {"ParameterTakesTheCommentBehindIt",
     "procedure P(A: Integer; // The A.\n  B: Integer {< The B.});\nprocedure Q(A: Integer { Before ;. }; B: "
     "Integer);\n",
     "routine P\nroutine Q\n", "routine P\n  param A {The A.}\n  param B {The B.}\nroutine Q\n  param A {Before ;.}\n"},
    {"NameTakesTheCommentBehindItsCommaAGroupTheOneBehindItsType",
     "procedure P(A, // First.\n  B: Integer; const C, D: string = 'x;y' { Both. });\n", "routine P\n",
     "routine P\n  param A {First.}\n  param C {Both.}\n  param D {Both.}\n"},
    {"OwnCommentsOfAGroupLeaveItsTrailingOneToTheLast", "procedure P(A, // First.\n  B: Integer // Last.\n  );\n",
     "routine P\n", "routine P\n  param A {First.}\n  param B {Last.}\n"},
    {"CommentInFrontOfAParameterAndAfterModifiers",
     "procedure P(\n  // Of A.\n  A: Integer;\n  var B: TObject (* Of B. *)\n  ; out { Of C. } C);\n", "routine P\n",
     "routine P\n  param A {Of A.}\n  param B {Of B.}\n  param C {Of C.}\n"},
    {"DocMarkupPointingBackAndProceduralTypes",
     "type\n  TProc = procedure(X: Integer; ///< <c>X</c> only.\n    Y: Integer) of object;\n"
     "  TShape = class\n    procedure Move(DX: Integer {< Right. }); // Moves.\n  end;\n",
     "type TProc\ntype TShape\n  method Move\n",
     "type TProc\n  param X [summary[{c:X} only.]]\ntype TShape\n  method Move {Moves.}\n    param DX {Right.}\n"},
    {"DirectivesAndCommentsInsideATypeDescribeNothing",
     "procedure P(A: array of {$IFDEF X} Integer {$ELSE} Byte {$ENDIF}; B: { in the type } Integer);\n", "routine P\n",
     "routine P\n"},
    {"AttributesAndSpoiledGroupsTakeNoCommentOfAnother",
     "procedure P(A: Integer; [Ref] const B: TRect {< Of B. };\n  C: array[0..1] of Byte // Of C.\n  ; 1: Byte // "
     "Spoiled.\n  );\n",
     "routine P\n", "routine P\n  param B {Of B.}\n  param C {Of C.}\n"},
    {"PassingModesAndCodeLeftInCommentsDescribeNothing",
     "procedure P(A: PInt {const}; B: PInt (* VAR *); C: Integer {, ...}; D: Byte { 0 or 1 });\n", "routine P\n",
     "routine P\n  param D {0 or 1}\n"},

    // The implementation part fills what the interface left empty, and replaces nothing.
    {"ImplementationFillsOnlyWhatIsEmpty",
     "{ Given. }\nprocedure A;\nprocedure B;\ntype\n  TShape = class\n    procedure Draw;\n  end;\n"
     "implementation\n{ Not this. }\nprocedure A;\nbegin\nend;\n// Filled.\nprocedure B;\nbegin\nend;\n"
     "{ TShape }\nprocedure TShape.Draw;\nbegin\nend;\n",
     "routine A {Not this.}\nroutine B\ntype TShape\n  method Draw {TShape}\n",
     "routine A {Given.}\nroutine B {Filled.}\ntype TShape\n  method Draw\n"},
};

class Descriptions : public ::testing::TestWithParam<TReadingCase> {};

// Each row is read twice from the same source, so a change meant for the extended reading that
// alters the specified one fails here too.
TEST_P(Descriptions, GoToTheDeclarationTheyDescribe)
{
    const TReadingCase& C = GetParam();
    // The implementation case brings its own part.
    const std::string Source = C.Source;
    // The line feed belongs to the search, so the word implementation followed by other text on
    // its line does not count. A row that has the word at the end of a line, even in a comment, is
    // taken to bring its own part.
    const bool OwnImplementation = Source.find("implementation\n") != std::string::npos;
    auto ReadIt = [&](bool Extended) {
        // Such a source lacks just the closing end. Going through Read would add a second
        // implementation keyword behind its routines.
        return OwnImplementation ? ReadUnitDump(Source + "end.\n", Extended, Dump) : Read(Source, Extended);
    };
    // Neither check stops the test, so a failing row reports both readings, and the label tells
    // them apart.
    EXPECT_EQ(C.Specified, ReadIt(false)) << "specified reading";
    EXPECT_EQ(C.Extended, ReadIt(true)) << "extended reading";
}

// The row names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Descriptions, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TReadingCase>& I) { return std::string(I.param.Name); });

/// What the extended reading keeps of the hints after a type's end, for its notices.
std::string TypeHints(THelpUnit& U)
{
    std::string Out;
    for (int I = 0; I < U.TypeCount(); ++I) {
        const THelpType& T = *U.GetType(I);
        // A type without FAsWritten and one with no hints print alike, as the name, a colon and a
        // blank.
        Out += T.FTypeName.str() + ": " + (T.FAsWritten ? T.FAsWritten->Directives : std::string()) + "\n";
    }
    return Out;
}

TEST(DescriptionsHints, TypeKeepsTheHintsAfterItsEnd)
{
    // TNew has no hint and stands last, so it would show one carried over from the types before
    // it.
    const std::string Source = "type\n  TOld = class\n  end deprecated 'Use TNew';\n  TRec = record\n    X: Integer;\n"
                               "  end platform;\n  TNew = class(TObject)\n  end;\nimplementation\nend.\n";
    // The hint is kept from its word up to the semicolon, with the message still in its quotes.
    // The types come back as TNew, TOld, TRec, although TOld is declared first.
    EXPECT_EQ("TNew: \nTOld: deprecated 'Use TNew'\nTRec: platform\n", ReadUnitDump(Source, true, TypeHints));
    // The specified reading keeps no hints (and takes platform for a declaration).
    EXPECT_EQ("TNew: \nTOld: \n", ReadUnitDump(Source, false, TypeHints));
}

/// The hints each constant, variable, field and type keeps as data, and the text it shows.
std::string DeclarationHints(THelpUnit& U)
{
    std::string Out;
    // Prints the shown text and the separate hint data side by side, because a hint stays in the
    // value as well. "Max = 10 platform deprecated;" gives the value "10 platform deprecated;"
    // and, in brackets, "platform; deprecated", where the semicolon is put between two hints.
    for (int I = 0; I < U.ConstCount(); ++I)
        Out += U.GetConst(I)->FConstName.str() + "=" + U.GetConst(I)->FValue.str() + " [" +
               U.GetConst(I)->FDirectives.str() + "]\n";
    // The variable's type text carries its leading blank and closing semicolon, so the expected
    // lines read "A: Integer experimental;" although no blank is added here.
    for (int I = 0; I < U.VarCount(); ++I)
        Out += U.GetVar(I)->FVarName.str() + ":" + U.GetVar(I)->FVarType.str() + " [" + U.GetVar(I)->FDirectives.str() +
               "]\n";
    for (int I = 0; I < U.TypeCount(); ++I) {
        THelpType& T = *U.GetType(I);
        Out += T.FTypeName.str() + " [" + (T.FAsWritten ? T.FAsWritten->Directives : std::string()) + "]\n";
        // A field's type text has neither the leading blank nor the closing semicolon, hence
        // "FOld:string" in the expected lines.
        for (int M = 0; M < T.PropertyCount(); ++M) {
            THelpProperty& P = *T.GetProperty(M);
            Out += "  " + P.FPropertyName.str() + ":" + P.FPropertyType.str() + " [" + P.FDirectives.str() + "]\n";
        }
    }
    return Out;
}

TEST(DescriptionsHints, ConstantsVariablesFieldsAndAliasesKeepTheirHints)
{
    // Holds one expected dump because the rows are read in the extended reading; the specified one
    // is checked once after the loop.
    struct TCase {
        const char* Name;
        const char* Source;
        const char* Extended;
    };
    // Hides the array of the same name above. A hint word counts after a finished value, as in "10
    // platform". Where an operand is due, as in "Max + platform", "-deprecated" or "= platform",
    // it is part of the value and the brackets stay empty. cvar and external remain in the text of
    // C without becoming hints, and the platform inside an inline record is not credited to the
    // field FRec.
    const TCase Cases[] = {
        {"ConstantWithMessage", "const\n  Max = 10 deprecated 'Use ''Limit''';\n",
         "Max=10 deprecated 'Use ''Limit'''; [deprecated 'Use ''Limit''']\n"},
        {"SeveralHintsInOrder", "const\n  Max = 10 platform deprecated;\n",
         "Max=10 platform deprecated; [platform; deprecated]\n"},
        {"AWordInTheValueIsNoHint", "const\n  Sum = Max + platform;\n  Neg = -deprecated;\n  Plat = platform;\n",
         "Neg=-deprecated; []\nPlat=platform; []\nSum=Max + platform; []\n"},
        {"VariablesOfAListShareTheirs", "var\n  A, B: Integer experimental;\n  C: Integer; cvar; external;\n",
         "A: Integer experimental; [experimental]\nB: Integer experimental; [experimental]\nC: Integer; cvar; "
         "external; []\n"},
        {"FieldsAndTheHintsOfAnInlineRecordsFields",
         "type\n  TShape = class\n    FOld: string deprecated 'Use FNew';\n"
         "    FRec: record X: Integer platform; end;\n  end;\n",
         "TShape []\n  FOld:string deprecated 'Use FNew' [deprecated 'Use FNew']\n  FRec:record X: Integer platform; "
         "end "
         "[]\n"},
        {"AliasesAndOtherSimpleTypes",
         "type\n  TOld = Integer deprecated 'Use TNew';\n  TDay = 1..31 platform;\n  TNew = Integer;\n",
         "TDay [platform]\nTNew []\nTOld [deprecated 'Use TNew']\n"},
    };
    for (const TCase& C : Cases) {
        // The rows share one test, so the trace is what names the failing row.
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(C.Extended, ReadUnitDump(std::string(C.Source) + "implementation\nend.\n", true, DeclarationHints));
    }
    // The specified reading keeps none.
    EXPECT_EQ(ReadUnitDump("const\n  Max = 10 deprecated;\nimplementation\nend.\n", false, DeclarationHints),
              "Max=10 deprecated; []\n");
}

/// Interface, the declarations of a large unit U, read by Project in the extended reading.
THelpUnit* ReadExtended(TRecordingProject& Project, const std::string& Interface)
{
    // Locals are destroyed in reverse order, so the directory object outlives the one that
    // switches into it.
    TempDir Dir;
    ScopedChdir Chdir(Dir.Path());
    Dir.Write("U.PAS", "unit U;\ninterface\n" + Interface + "implementation\nend.\n");
    SetDefaultOptions(Project);
    // Set after the defaults, which could otherwise overwrite it.
    Project.FOptions.Extended = true;
    // The project belongs to the caller and must stay alive while the returned unit is examined.
    // The callers test the pointer for null before they use it.
    return Project.AddUnit("U.PAS");
}

// Bad input: long runs and many trailing comments are read in one pass, their text kept.
TEST(DescriptionsBadInput, MillionSlashLinesAreOneComment)
{
    std::string Source = "const\n";
    // The longest line, "  // w999999" with its line feed, has 13 characters, so 16 for each of
    // the million lines is enough for the text to grow without being copied again.
    Source.reserve(16 * 1000000);
    for (int I = 0; I < 1000000; ++I)
        Source += "  // w" + std::to_string(I) + "\n";
    Source += "  A = 1;\n";
    TRecordingProject Project;
    THelpUnit* Unit = ReadExtended(Project, Source);
    // A fatal check, since the lines below dereference the pointer; the count is checked the same
    // way before constant 0 is fetched.
    ASSERT_NE(nullptr, Unit);
    ASSERT_EQ(1, Unit->ConstCount());
    const std::string Description(std::string_view(Unit->GetConst(0)->FDescription));
    // Start, middle and end are sampled instead of comparing the whole text. The neighbours w0 w1
    // w2 also show that lines are joined by a single blank and keep their order.
    EXPECT_EQ(0u, Description.find("w0 w1 w2 "));
    EXPECT_NE(std::string::npos, Description.find(" w500000 w500001 "));
    // " w999999" has 8 characters, so finding it at size minus 8 means the description ends there,
    // with nothing behind the last word.
    EXPECT_EQ(Description.size() - 8, Description.rfind(" w999999"));
}

TEST(DescriptionsBadInput, UnclosedCommentInAParameterListKeepsItsText)
{
    // The comment runs to the end of the text: the routine is read, the text kept with it.
    const std::string Source = "procedure P(A: Integer; { never closed\n  B: Integer);\nprocedure Q;\n";
    // Prints a routine as its name, its parameter text in parentheses and the number of its
    // parameter comments.
    auto Heading = [](THelpUnit& U) {
        std::string Out;
        for (int I = 0; I < U.MethodCount(); ++I)
            Out += U.GetMethod(I)->FMethodName.str() + "(" + U.GetMethod(I)->FParameters.str() + ")" +
                   std::to_string(U.GetMethod(I)->ParameterComments().size()) + "\n";
        return Out;
    };
    const std::string Extended = ReadUnitDump(Source + "implementation\nend.\n", true, Heading);
    // Position 0 means that P is the first routine listed and that its parameter text starts as
    // written, open comment included.
    EXPECT_EQ(0u, Extended.find("P(A: Integer; { never closed")) << Extended;
    // The lambda prints no keyword, so "procedure Q;" can come only from text kept with a routine:
    // the open comment has taken in the declaration of Q.
    EXPECT_NE(std::string::npos, Extended.find("procedure Q;")) << Extended;
}

TEST(DescriptionsBadInput, HundredThousandParametersEachWithItsComment)
{
    // One line of them, which a search back to the line's start per parameter would make
    // quadratic, and a list of them a line each.
    constexpr int Count = 100000;
    for (const char* Separator : {" ", "\n  "}) {
        std::string Source = "procedure P(";
        // The comment points back and stands before the semicolon, so it belongs to its own
        // parameter even when the next one follows on the same line. The last parameter gets no
        // semicolon, as the closing bracket comes next.
        for (int I = 0; I < Count; ++I)
            Source += "A" + std::to_string(I) + ": Integer {< Of A" + std::to_string(I) + ". }" +
                      (I + 1 < Count ? ";" : "") + Separator;
        Source += ");\n";
        // A new project for each layout, so the method count of 1 below covers this pass alone.
        TRecordingProject Project;
        THelpUnit* Unit = ReadExtended(Project, Source);
        ASSERT_NE(nullptr, Unit);
        ASSERT_EQ(1, Unit->MethodCount());
        const std::vector<TParameterComment>& Comments = Unit->GetMethod(0)->ParameterComments();
        // Must hold before the indexing below, which reads entries 0, 50000 and 99999. Those
        // samples show that the comments are in the order of the parameters and have not shifted
        // along the list.
        ASSERT_EQ(static_cast<size_t>(Count), Comments.size());
        for (const size_t I : {size_t(0), size_t(Count / 2), size_t(Count - 1)}) {
            EXPECT_EQ("A" + std::to_string(I), Comments[I].FName);
            EXPECT_EQ("Of A" + std::to_string(I) + ".", Comments[I].FDescription);
        }
        // The comments must stay with the parameters, and that includes the last one, which stands
        // right before the end of the heading.
        EXPECT_TRUE(Unit->GetMethod(0)->FDescription.empty());
    }
}

TEST(DescriptionsBadInput, HundredThousandTrailingCommentsEachOnItsDeclaration)
{
    std::string Source = "const\n";
    // The comment repeats the name of its constant, as in "C7 = 7; { Of C7. }", so one that moved
    // to a neighbour can be recognized.
    for (int I = 0; I < 100000; ++I)
        Source += "  C" + std::to_string(I) + " = " + std::to_string(I) + "; { Of C" + std::to_string(I) + ". }\n";
    TRecordingProject Project;
    THelpUnit* Unit = ReadExtended(Project, Source);
    ASSERT_NE(nullptr, Unit);
    ASSERT_EQ(100000, Unit->ConstCount());
    // Mismatches are counted and checked once, because a shift by one declaration would otherwise
    // report a failure for nearly every constant.
    int Wrong = 0;
    for (int I = 0; I < Unit->ConstCount(); ++I) {
        const THelpConst& C = *Unit->GetConst(I);
        // The expected text is built from the constant's own name and not from I, since the list
        // need not be in source order.
        if (C.FDescription.str() != "Of " + C.FConstName.str() + ".")
            ++Wrong;
    }
    EXPECT_EQ(0, Wrong);
}

} // namespace
