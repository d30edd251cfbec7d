// Huge, broken and hostile sources: each build ends, writes sound help source, and the
// output grows with the input by no more than a fixed factor. Sizes are chosen so that a
// quadratic step or an endless loop would blow the test's time many times over.

#include "robustness/RobustBuild.h"
#include "robustness/ShippedTool.h"
#include "support/RtfCheck.h"
#include "tokenizer/PasParser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using robustness::TRobustBuild;

namespace {

std::string Repeat(const std::string& Piece, size_t Times)
{
    std::string R;
    R.reserve(Piece.size() * Times);
    for (size_t I = 0; I < Times; ++I)
        R += Piece;
    return R;
}

size_t Count(const std::string& Text, const std::string& What)
{
    size_t N = 0;
    for (size_t P = Text.find(What); P != std::string::npos; P = Text.find(What, P + What.size()))
        ++N;
    return N;
}

const std::string Head = "unit U;\r\ninterface\r\n";

// The whole suite also runs under AddressSanitizer and ThreadSanitizer, where the largest
// inputs get smaller.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr size_t SizeFactor = 5;
#else
constexpr size_t SizeFactor = 1;
#endif

TEST(ResourceBoundsTest, FiftyMegabyteUnit)
{
    // A few declarations and a huge implementation, which is read token by token.
    const std::string Body = "procedure P;\r\nvar I: Integer; { loop }\r\nbegin\r\n  for I := 1 to 10 do "
                             "Inc(X, (I * 2) - $F); // count\r\n  S := 'text''s';\r\nend;\r\n\r\n";
    std::string Unit = Head + "const\r\n  { The size. }\r\n  Size = 50;\r\nprocedure P;\r\nimplementation\r\n";
    Unit += Repeat(Body, 50u * 1024 * 1024 / SizeFactor / Body.size());
    Unit += "end.\r\n";
    ASSERT_GE(Unit.size(), 50u * 1000 * 1000 / SizeFactor);
    TRobustBuild B;
    B.Run(Unit);
    EXPECT_EQ(B.Problems(), "");
    EXPECT_NE(B.Rtf.find("{\\v Constant_U_Size}"), std::string::npos);
    EXPECT_LT(B.Rtf.size(), 64u * 1024);
}

TEST(ResourceBoundsTest, MegabytesOfDeclarations)
{
    // Some ten thousand declarations, each written as a topic of its own. TOLMAR_ROBUST_MB
    // raises the size, to watch the time grow by hand (50 takes some 15 s in a Debug build).
    const char* Raise = std::getenv("TOLMAR_ROBUST_MB");
    const int Megabytes = Raise && std::atoi(Raise) > 0 ? std::atoi(Raise) : SizeFactor == 1 ? 4 : 1;
    std::string Unit = Head + "const\r\n";
    const size_t Wanted = size_t(Megabytes) * 1024 * 1024;
    for (size_t I = 0; Unit.size() < Wanted; ++I)
        Unit += "  { Constant number " + std::to_string(I) +
                ", with a description long enough to count. }\r\n"
                "  C" +
                std::to_string(I) + " = " + std::to_string(I) + ";\r\n";
    Unit += "implementation\r\nend.\r\n";
    TRobustBuild B;
    B.Run(Unit);
    const int Consts = B.Unit().ConstCount();
    EXPECT_GT(Consts, Megabytes * 8000);
    EXPECT_EQ(Count(B.Rtf, "\\page"), static_cast<size_t>(Consts) + 1); // their topics and the unit page
    // Each topic is a template's worth of text plus the declaration's own.
    EXPECT_LT(B.Rtf.size(), 2 * Unit.size() + static_cast<size_t>(Consts) * 1024);
}

TEST(ResourceBoundsTest, OneMegabyteIdentifier)
{
    const std::string Name = "N" + std::string(1024 * 1024, 'x');
    TRobustBuild B;
    B.Run(Head + "const\r\n  { Long. }\r\n  " + Name + " = 1;\r\ntype\r\n  T" + Name + " = class(" + Name +
          ")\r\n    procedure " + Name + ";\r\n  end;\r\nvar\r\n  V: " + Name + ";\r\nimplementation\r\nend.\r\n");
    EXPECT_EQ(B.Problems(), "");
    ASSERT_NE(B.Unit().FindConst(Name), nullptr);
    ASSERT_NE(B.Unit().FindType("T" + Name), nullptr);
    EXPECT_NE(B.Rtf.find("{\\v Constant_U_" + Name + "}"), std::string::npos);
    // The name appears in a bounded number of places, not once per character.
    EXPECT_LT(B.Rtf.size(), 64 * Name.size());
}

TEST(ResourceBoundsTest, HundredThousandDeclarationsOfOneName)
{
    struct Case {
        const char* What;
        std::string Section;
        std::string Piece;
        std::string Tail;
    };
    const Case Cases[] = {
        {"constants", "const\r\n", "  { Same. }\r\n  A = 1;\r\n", ""},
        {"routines", "", "{ Same. }\r\nprocedure A(X: Integer); overload;\r\n",
         "procedure A(X: Integer);\r\nbegin\r\nend;\r\n"},
        {"members", "type\r\n  T = class\r\n  public\r\n",
         "    { Same. }\r\n    procedure A;\r\n    property B: Integer read F;\r\n", ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        const size_t Count = 100000 / SizeFactor;
        std::string Unit = Head + C.Section + Repeat(C.Piece, Count);
        if (C.Section.find("class") != std::string::npos)
            Unit += "  end;\r\n";
        Unit += "implementation\r\n" + Repeat(C.Tail, C.Tail.empty() ? 0 : 1000) + "end.\r\n";
        TRobustBuild B;
        B.Project.FOptions.Extended = false;
        B.Run(Unit);
        EXPECT_EQ(B.Problems(), "");
        // One entry per name; the replaced declarations stay owned but are not listed.
        EXPECT_LE(B.Unit().ConstCount() + B.Unit().MethodCount() + B.Unit().TypeCount(), 1);
        EXPECT_LT(B.Rtf.size(), 64u * 1024);

        // The extended reading documents every routine as an overload of its own, each added
        // at no cost that grows with the ones before.
        TRobustBuild Extended;
        Extended.Project.FOptions.Extended = true;
        Extended.Run(Unit);
        EXPECT_EQ(Extended.Problems(), "");
        THelpUnit& U = Extended.Unit();
        const int Routines =
            C.Section.find("class") != std::string::npos ? U.GetType(0)->MethodCount() : U.MethodCount();
        EXPECT_EQ(Routines, C.Piece.find("procedure") != std::string::npos ? static_cast<int>(Count) : 0);
    }
}

TEST(ResourceBoundsTest, BracketCountersWrapInEightBits)
{
    struct Case {
        std::string Text;
        uint8_t Round;
        uint8_t Square;
    };
    const Case Cases[] = {
        {std::string(3000, '('), static_cast<uint8_t>(3000 % 256), 0},
        {std::string(3000, ')'), static_cast<uint8_t>(256 - 3000 % 256), 0},
        {std::string(256, '[') + "(.", 0, 0},
        {std::string(1000, ']') + std::string(1000, '(') + ")", static_cast<uint8_t>(999 % 256),
         static_cast<uint8_t>(256 - 1000 % 256)},
    };
    for (const Case& C : Cases) {
        TmPasParser P;
        P.SetText(C.Text.c_str());
        do
            P.Next();
        while (P.Kind() != tokEndOfText);
        EXPECT_EQ(P.FRoundCount, C.Round);
        EXPECT_EQ(P.FSquareCount, C.Square);
    }
}

TEST(ResourceBoundsTest, UnmatchedBracketsInDeclarations)
{
    // 256 open brackets bring the 8-bit counter back to zero, as if all were closed.
    for (size_t Open : {size_t(256), size_t(3000)}) {
        for (const std::string& Brackets : {std::string(Open, '('), std::string(Open, ')'), std::string(Open, '['),
                                            std::string(Open / 2, '(') + std::string(Open, ']')}) {
            SCOPED_TRACE(Brackets.substr(0, 3) + " x " + std::to_string(Brackets.size()));
            TRobustBuild B;
            B.Run(Head + "const\r\n  A = " + Brackets + ";\r\n  B = 2;\r\ntype\r\n  T = class\r\n    procedure P(" +
                  Brackets + ");\r\n    property Q[" + Brackets + "]: Integer read F;\r\n  end;\r\nvar\r\n  V: array" +
                  Brackets + " of Integer;\r\nprocedure R(" + Brackets + ");\r\nimplementation\r\nend.\r\n");
            EXPECT_EQ(B.Problems(), "");
            EXPECT_LT(B.Rtf.size(), 64u * 1024 + 32 * Brackets.size());
        }
    }
}

TEST(ResourceBoundsTest, UnterminatedCommentOrStringAtTheEnd)
{
    const char* const Ends[] = {"{ open",
                                "{ open\r\n\r\nmore",
                                "(* open",
                                "(* open *",
                                "(*)",
                                "// no line end",
                                "'open string",
                                "'open\r\n",
                                "{",
                                "(*",
                                "'",
                                "{$I INC.INC",
                                "#",
                                "$",
                                "1.",
                                "(.",
                                ".",
                                "procedure P(A: string = '",
                                "type T = class { open"};
    for (const char* End : Ends) {
        for (const std::string& Before :
             {Head + "const\r\n  A = 1;\r\n  ", Head + "type\r\n  T = class\r\n    ", std::string()}) {
            SCOPED_TRACE(Before + End);
            TRobustBuild B;
            B.Run(Before + End, {{"INC.INC", std::string("const\r\n  I = ") + End}});
            EXPECT_EQ(B.Problems(), "");
        }
        // The tokenizer stops on the NUL with its last token inside the text.
        const std::string Text = End;
        TmPasParser P;
        P.SetText(Text.c_str());
        int32_t Last = -1;
        do {
            P.Next();
            ASSERT_LE(P.FToken.FStart + P.FToken.FLength, static_cast<int32_t>(Text.size()) + 1);
            ASSERT_GT(P.FRunPos + (P.Kind() == tokEndOfText ? 1 : 0), Last) << End;
            Last = P.FRunPos;
        } while (P.Kind() != tokEndOfText);
        EXPECT_EQ(P.FToken.FStart, static_cast<int32_t>(Text.size()));
    }
}

TEST(ResourceBoundsTest, NulAndHighBytesEverywhere)
{
    const std::string Clean = Head +
                              "const\r\n  { Size. }\r\n  A = 'x';\r\ntype\r\n  { Shape. }\r\n  T = class(TObject)\r\n"
                              "    procedure P(X: Integer);\r\n    property Q: Integer read F;\r\n  end;\r\n"
                              "var\r\n  V: T;\r\nimplementation\r\nend.\r\n";
    // Every byte value from 128 up, and NUL, put in at every position in turn (one at a
    // time) and everywhere at once.
    for (int Byte = 0; Byte < 256; Byte = Byte == 0 ? 128 : Byte + 1) {
        SCOPED_TRACE(Byte);
        const char C = static_cast<char>(Byte);
        for (size_t At = 0; At <= Clean.size(); At += Byte == 0 ? 1 : 13 * SizeFactor) {
            std::string Unit = Clean;
            Unit.insert(At, 1, C);
            TRobustBuild B;
            B.Run(Unit);
            ASSERT_EQ(B.Problems(), "") << "at " << At;
        }
        std::string Mixed;
        for (char K : Clean) {
            Mixed += K;
            Mixed += C;
        }
        TRobustBuild B;
        B.Run(Mixed);
        ASSERT_EQ(B.Problems(), "");
    }
}

TEST(ResourceBoundsTest, IncludesNestedToTheLimitAndRecursive)
{
    // Level I declares C<I> and includes level I + 1, far past the limit; the deepest
    // levels are skipped with a message, and a file that includes itself stops at once.
    std::vector<std::pair<std::string, std::string>> Files;
    for (int I = 1; I <= 100; ++I)
        Files.push_back({"L" + std::to_string(I) + ".INC", "  { Level " + std::to_string(I) + ". }\r\n  C" +
                                                               std::to_string(I) + " = " + std::to_string(I) +
                                                               ";\r\n{$I L" + std::to_string(I + 1) + ".INC}\r\n"});
    Files.push_back({"SELF.INC", "  { Self. }\r\n  S = 1;\r\n{$I SELF.INC}\r\n{$I U.PAS}\r\n"});
    TRobustBuild B;
    B.Run(Head + "const\r\n{$I L1.INC}\r\n{$I SELF.INC}\r\n  Z = 0;\r\nimplementation\r\nend.\r\n", Files);
    EXPECT_EQ(B.Problems(), "");
    // An include file 32 deep is read; the one it names is not.
    EXPECT_NE(B.Unit().FindConst("C32"), nullptr);
    EXPECT_EQ(B.Unit().FindConst("C33"), nullptr);
    EXPECT_NE(B.Unit().FindConst("S"), nullptr);
    EXPECT_NE(B.Unit().FindConst("Z"), nullptr);
    size_t Added = 0, Skipped = 0, TooDeep = 0;
    for (const std::string& M : B.Project.Messages) {
        Added += M.rfind("Adding include file: ", 0) == 0;
        Skipped += M.rfind("Skipping recursive include file: ", 0) == 0;
        TooDeep += M == "Skipping include file nested deeper than 32: L33.INC";
    }
    EXPECT_EQ(Added, 33u) << "L1 to L32, and SELF.INC";
    EXPECT_EQ(TooDeep, 1u);
    EXPECT_EQ(Skipped, 2u) << "SELF.INC in itself, and the unit file";
}

TEST(ResourceBoundsTest, AncestorCycles)
{
    const char* const Units[] = {
        "type\r\n  { A. }\r\n  TA = class(TA)\r\n    procedure P;\r\n    property Q: Integer read F;\r\n  end;\r\n",
        // One unit in two pieces (the brackets say so).
        ("type\r\n  TA = class(TB)\r\n    procedure P;\r\n  published\r\n    property OnA: TEvent read F;\r\n  end;\r\n"
         "  TB = class(TC)\r\n    procedure P;\r\n  end;\r\n  TC = class(TA)\r\n    property Q: Integer read F;\r\n  "
         "end;\r\n"),
        "type\r\n  TA = class;\r\n  TB = class(TA)\r\n    procedure P;\r\n  end;\r\n  TA = class(TB)\r\n  end;\r\n",
        // A class named after its ancestor in another unit, as the lookup sees it, and
        // one derived from it.
        "type\r\n  TX = class(TX)\r\n    procedure P;\r\n  end;\r\n  TY = class(TX)\r\n    procedure Q;\r\n  end;\r\n",
    };
    for (const char* Types : Units) {
        SCOPED_TRACE(Types);
        TRobustBuild B;
        B.Run(Head + Types + "implementation\r\nend.\r\n");
        EXPECT_EQ(B.Problems(), "");
        EXPECT_LT(B.Rtf.size(), 64u * 1024);
    }
}

TEST(ResourceBoundsTest, ValuesThatHoldTheirOwnPlaceholder)
{
    // Declaration texts and descriptions land in templates as values; the placeholder
    // names in them are text like any other and come out as written.
    TRobustBuild B;
    B.Run(Head + "const\r\n  { ##ConstantDescription## ##ConstantValue## ##UnitName## }\r\n"
                 "  A = '##ConstantValue##' + '##CONSTANTVALUE####constantvalue##';\r\n"
                 "type\r\n  { ##TypeDescription####TypeList## }\r\n  T = class(TObject)\r\n"
                 "    { ##MethodDescription## }\r\n    procedure P(X: string = '##MethodDeclaration##');\r\n"
                 "    { ##PropertyDescription## }\r\n    property Q: Integer read F;\r\n  end;\r\n"
                 "var\r\n  { ##VariableDescription## }\r\n  V: array['##VariableType##'] of T;\r\n"
                 "implementation\r\nend.\r\n");
    EXPECT_EQ(B.Problems(), "");
    EXPECT_NE(B.Rtf.find("'##ConstantValue##' + '##CONSTANTVALUE####constantvalue##'"), std::string::npos);
    EXPECT_NE(B.Rtf.find("##PropertyDescription##"), std::string::npos);
}

TEST(ResourceBoundsTest, TemplatesThatExpandIntoTheirOwnPlaceholder)
{
    // A jump template that is the unit page's own list line, and a unit whose name is the
    // placeholder it is put into: each is filled once and the build ends.
    TRobustBuild B({{"TypeJump", {"##TypeList##"}}, {"UnitJump", {"##UnitList##", "{\\b ##UnitName##}"}}});
    B.Run(Head + "type\r\n  TA = Integer;\r\n  TB = class end;\r\nimplementation\r\nend.\r\n", {}, "##UNITNAME##.PAS");
    EXPECT_EQ(B.GroupingProblems(), "");
    EXPECT_EQ(Count(B.Rtf, "##TypeList##"), 2u) << "one line per type, not expanded again";
    EXPECT_NE(B.Rtf.find("##UnitList##\r\n{\\b ##UNITNAME##}"), std::string::npos) << B.Rtf.substr(0, 2000);
    EXPECT_NE(B.Rtf.find("{\\v Unit_##UNITNAME##}"), std::string::npos);
}

} // namespace

TEST(ResourceBoundsTest, StructuresNestedDeeperThanTheBoundArePassedOver)
{
    // Each reader of a nested body is a call, and each level lengthens the names and
    // indents the lines of all below it: thousands of levels overflowed the stack or wrote
    // the square of the depth. Down to the bound everything is read; deeper, the declaration
    // is passed over to its end with one line at \V1, and what follows is read as usual.
    auto Nested = [](const std::string& Open, const std::string& Inner, const std::string& Close, size_t Depth) {
        std::string Text;
        for (size_t I = 0; I < Depth; ++I)
            Text += "  T" + std::to_string(I) + " = " + Open + "\r\n";
        Text += Inner;
        for (size_t I = 0; I < Depth; ++I)
            Text += Close;
        return Text;
    };
    // What passing over must not take for the end of a body, at the first level passed over.
    const std::string Tricky =
        "  TF = class;\r\n  TG = class(TF);\r\n  TR = class of TF;\r\n  TI = interface;\r\n"
        "  TP = procedure of object;\r\n  TH = type Integer;\r\n"
        "  TC = packed class public class function F: Integer; class var V: Integer;\r\n"
        "    R: record A: Integer; end; end;\r\n  TX = record helper for TF procedure Q; end;\r\n"
        "  TY = type helper for Integer procedure Q; end;\r\n";
    const std::string Variants = "  TV = record\r\n" + Repeat("    case Integer of 0: (F: Integer;\r\n", 10000) +
                                 "    G: Integer" + std::string(10000, ')') + ";\r\n  end;\r\n";
    struct TCase {
        const char* Name;
        std::string Types;
        const char* Message;
        size_t TypeTopics;
    };
    const TCase Cases[] = {
        {"classes", Nested("class public type", "  TZ = class procedure Run; end;\r\n", "  end;\r\n", 6000),
         "types nested deeper than 32 at line 36", 32},
        {"records", Nested("record type", "  TZ = record A: Integer; end;\r\n", "  end;\r\n", 6000),
         "types nested deeper than 32 at line 36", 32},
        {"what looks like a body and is none", Nested("class public type", Tricky, "  end;\r\n", 32),
         "types nested deeper than 32 at line 36", 32},
        {"the end of a body that lacks its semicolon", Nested("class public type", Tricky, "  end\r\n", 32),
         "types nested deeper than 32 at line 36", 32},
        {"variant parts", Variants, "variant parts nested deeper than 32 at line 37", 1},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        robustness::ShippedTool T;
        T.Dir.Write("U.PAS", Head + "type\r\n" + C.Types +
                                 "  TAfter = class\r\n    procedure Run;\r\n  end;\r\nimplementation\r\nend.\r\n");
        EXPECT_EQ(T.Run({"\\uU.PAS", "\\hOUT", "\\v1"}), 0);
        EXPECT_EQ(Count(T.Out, "Unit U.PAS: " + std::string(C.Message) + " are not documented\r\n"), 1u) << T.Out;
        const std::string Rtf = T.Dir.Read("OUT.RTF");
        EXPECT_EQ(Count(Rtf, "#{\\footnote Type_U_"), C.TypeTopics + 1) << "and TAfter";
        EXPECT_NE(Rtf.find("#{\\footnote Method_U_TAfter_Run}"), std::string::npos);
        EXPECT_LT(Rtf.size(), 512u * 1024);
    }
}

TEST(ResourceBoundsTest, ALongChainOfClassesCostsWhatItWrites)
{
    // Each class derives from the one before: its banner asked for the total over the whole
    // chain above it, and its list for every type of that chain, which took the square of
    // the chain's length (20,000 classes: well over a minute) where the help is a few lines
    // a class: none inherited, or the one method of the first class in every list.
    const size_t Classes = 20000 / SizeFactor;
    for (const bool RootMethod : {false, true}) {
        SCOPED_TRACE(RootMethod ? "the first class has a method" : "no class has members");
        std::string Unit = Head + "type\r\n  { C. }\r\n  TC0 = class\r\n" +
                           (RootMethod ? "    { Run. }\r\n    procedure Run;\r\n" : "") + "  end;\r\n";
        for (size_t I = 1; I < Classes; ++I)
            Unit += "  { C. }\r\n  TC" + std::to_string(I) + " = class(TC" + std::to_string(I - 1) + ")\r\n  end;\r\n";
        Unit += "implementation\r\nend.\r\n";
        TRobustBuild B;
        B.Run(Unit);
        EXPECT_EQ(B.Problems(), "");
        EXPECT_EQ(Count(B.Rtf, "#{\\footnote Type_U_TC"), Classes);
        EXPECT_EQ(Count(B.Rtf, "#{\\footnote Methods_U_TC"), RootMethod ? Classes : 0);
        EXPECT_LT(B.Rtf.size(), Classes * 2048);
    }
}
