/*
 * Checks how Pascal brace comments are read: split into directives and description, gathered as
 * the pending comment of the next declaration, and followed when they name an include file.
 * AddComment collects pieces until the comment is closed; for an include directive it loads the
 * file and calls the reader's Parse, which may call AddComment again. The include chain and the
 * current section live in the reader across this recursion and must be as before when a nested
 * parse ends, even by an exception. The first tests call single functions, the middle ones use a
 * probe reader over files in memory, and the last ones parse whole units from a temporary folder.
 */
#include "console/Holders.h"
#include "platform/MemoryFileSystem.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using testsupport::Crlf;
using testsupport::ScopedChdir;
using testsupport::SetDefaultOptions;
using testsupport::TempDir;
using testsupport::TRecordingProject;

namespace {

// ---------------------------------------------------------------- SplitComment

struct SplitCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold no
    // blanks or punctuation.
    const char* Name;
    // The text that, directly after the opening brace, says that directives follow. It may be
    // several characters long, or empty for no directives at all.
    const char* Marker;
    const char* Comment;
    const char* Directives;
    const char* Description;
};

class HelpItemSplitComment : public ::testing::TestWithParam<SplitCase> {};

TEST_P(HelpItemSplitComment, GivesDirectivesAndOneLine)
{
    const SplitCase& C = GetParam();
    TRecordingProject Project;
    SetDefaultOptions(Project);
    Project.FOptions.UseFirstLine = C.Marker;
    THelpUnit Unit(&Project);
    // Both outputs start with leftover text, so the cases that expect an empty string prove that
    // SplitComment overwrites them.
    std::string Directives = "stale";
    std::string Description = "stale";
    TUnitReader(Unit, Project.ReadOptions(Unit)).Comments().SplitComment(C.Comment, Directives, Description);
    EXPECT_EQ(Directives, C.Directives);
    EXPECT_EQ(Description, C.Description);
}

// In "{!#2 #S ! Shown with storage.}" the first marker is dropped, the directives run through the
// second marker and its blank, "#2 #S ! ", and the rest is the description. In "{!#NV ! }"
// trimming leaves nothing after the second marker, so "#NV !" is all directives. Without a second
// marker the directives end with their line. A '$' right after the brace gives two empty results.
INSTANTIATE_TEST_SUITE_P(
    Comments, HelpItemSplitComment,
    ::testing::Values(
        SplitCase{"Plain", "!", "{ Returns the count. }", "", "Returns the count."},
        SplitCase{"ThreeLinesJoined", "!", "{ First line\r\n     second line\r\n  third }", "",
                  "First line second line third"},
        SplitCase{"BlankRunsCollapseTabsStay", "!", "{a   b\t\tc}", "", "a b\t\tc"},
        SplitCase{"DirectivesOnly", "!", "{!#NV}", "#NV", ""},
        SplitCase{"SeparatorKeptWithDirectives", "!", "{!#2 #S ! Shown with storage.}", "#2 #S ! ",
                  "Shown with storage."},
        SplitCase{"TrailingMarkerIsNoSeparator", "!", "{!#NV ! }", "#NV !", ""},
        SplitCase{"DirectiveLineThenText", "!", "{!#NV\r\n  Hidden but written. }", "#NV", "Hidden but written."},
        SplitCase{"SeparatorTextThenMoreLines", "!", "{! #S ! First.\r\n  Second. }", "#S ! ", "First. Second."},
        SplitCase{"BlankBeforeMarkerIsText", "!", "{ !#NV}", "", "!#NV"},
        SplitCase{"MarkerOnSecondLineIsText", "!", "{ Text\r\n!#NV }", "", "Text !#NV"},
        SplitCase{"CompilerDirective", "!", "{$I defs.inc}", "", ""},
        SplitCase{"CompilerDirectiveOverLines", "!", "{$IFDEF X\r\n text }", "", ""},
        SplitCase{"EmptyComment", "!", "{}", "", ""},
        SplitCase{"BlanksOutsideAndInsideBracesGo", "!", " \r\n{ \r\n Text. \r\n}\r\n ", "", "Text."},
        SplitCase{"LoneOpeningBrace", "!", "{", "", ""}, SplitCase{"LoneClosingBrace", "!", " } ", "", ""},
        SplitCase{"NoBracesStillTrimmed", "!", "  plain text ", "", "plain text"},
        SplitCase{"BlankBeforeDollarIsText", "!", "{ $x }", "", "$x"},
        SplitCase{"LineEndBlanksCollapse", "!", "{a \r\n b}", "", "a b"},
        SplitCase{"MarkerLongerThanText", "##!", "{##}", "", "##"},
        SplitCase{"LongMarker", "##!", "{##!#NV ##! Text after.}", "#NV ##! ", "Text after."},
        SplitCase{"MarkerIsCaseSensitive", "X", "{x#NV}", "", "x#NV"},
        SplitCase{"EmptyMarkerMakesNoDirectives", "", "{#NV}", "", "#NV"}),
    [](const ::testing::TestParamInfo<SplitCase>& I) { return std::string(I.param.Name); });

TEST(HelpItemJoinLines, CarriageReturnsBecomeBlanksLineFeedsGo)
{
    // Only \r leaves a blank, so a CRLF pair makes one blank, while a lone \n joins its
    // neighbours: "c\nd" becomes "cd".
    EXPECT_EQ(JoinLines("a\r\nb\rc\nd"), "a b cd");
    EXPECT_EQ(JoinLines("\nab\r"), "ab ");
    EXPECT_EQ(JoinLines("no break"), "no break");
    EXPECT_EQ(JoinLines(""), "");
}

// ---------------------------------------------------------------- AddComment

// A unit reader whose Parse only hands brace comments to AddComment, as the unit's own
// main loop does, and records what each nested parse saw.
class TProbeReader : public TUnitReader {
public:
    using TUnitReader::TUnitReader;

    // The reader's state at the start of one nested parse: the text to read, the chain of open
    // files and the section the include stands in.
    struct TSeen {
        std::string Text;
        std::vector<std::string> Chain;
        int Section;
    };
    // In the order the parses began, so an includer comes before the files it includes.
    std::vector<TSeen> Seen;

    void Parse(TmPasParser& Parser) override
    {
        // Recorded before the section changes below, or each entry would show scVar instead of the
        // section handed over.
        Seen.push_back({Parser.FBuffer, FIncludes.FChain, FSection});
        // A nested parse may leave the section it ends in; the includer must not see it.
        FSection = scVar;
        // Each parse collects into a pending comment of its own, apart from the includer's.
        TDocCommentCollector Pending;
        // A comment over several lines arrives as several brace tokens, which AddComment puts
        // together. The identifier FAIL stands for a parse that breaks off halfway.
        for (Parser.Next(); Parser.Kind() != tokEndOfText; Parser.Next()) {
            if (Parser.Kind() == tokBraceComment)
                AddComment(Parser.GetText(), Pending);
            else if (Parser.Kind() == tokIdentifier && Parser.GetText() == "FAIL")
                throw std::runtime_error("parse failed");
        }
    }
};

class HelpItemAddComment : public ::testing::Test {
protected:
    // Override is given Files, which is declared before it and so is built earlier and destroyed
    // later.
    HelpItemAddComment() : Override(Files)
    {
        SetDefaultOptions(Project);
        Unit = new THelpUnit(&Project);
        // This path is put before the include names: A.INC becomes SRC\A.INC.
        Unit->FPath = "SRC\\";
        Reader = std::make_unique<TProbeReader>(*Unit, Project.ReadOptions(*Unit));
        // Chain and section are set as if the unit file were open in the middle of a const
        // section, since no outer parse runs here to do it.
        Reader->FIncludes.FChain = {"SRC\\U.PAS"};
        Reader->FSection = scConst;
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> Result;
        // Only the text of each recorded message is kept.
        for (const auto& M : Project.Messages)
            Result.push_back(M.second);
        return Result;
    }

    TMemoryFileSystem Files;
    TFileSystemOverride Override;
    TRecordingProject Project;
    THelpUnit* Unit;
    std::unique_ptr<TProbeReader> Reader;
};

struct PiecesCase {
    const char* Name;
    // Passed to AddComment one by one, as the tokens of a comment that spans lines would be.
    std::vector<std::string> Pieces;
    std::string Pending;
};

// The fixture already brings the test base class, so only the parameter interface is added to it.
class HelpItemAddCommentPieces : public HelpItemAddComment, public ::testing::WithParamInterface<PiecesCase> {};

TEST_P(HelpItemAddCommentPieces, KeepsTheLastComment)
{
    const PiecesCase& C = GetParam();
    // Starts with a finished comment, so the cases show whether a piece replaces it or is added to
    // it.
    TDocCommentCollector Pending("{ earlier }");
    for (const std::string& Piece : C.Pieces)
        Reader->AddComment(Piece, Pending);
    EXPECT_EQ(Pending.Pending(), C.Pending);
    EXPECT_TRUE(Project.Messages.empty());
}

// A piece with an opening brace starts afresh: after "{ one }" and "{ two }" only the second is
// left. A piece without one continues what is pending, joined by \r\n, so "more }" gives "{
// earlier }\r\nmore }". An empty piece adds neither text nor a line break.
INSTANTIATE_TEST_SUITE_P(Pieces, HelpItemAddCommentPieces,
                         ::testing::Values(PiecesCase{"NewCommentReplaces", {"{ one }"}, "{ one }"},
                                           PiecesCase{"LastOfTwoCounts", {"{ one }", "{ two }"}, "{ two }"},
                                           PiecesCase{"PiecesJoinedWithLineBreaks",
                                                      {"{ first", "   second", " third }"},
                                                      "{ first\r\n   second\r\n third }"},
                                           PiecesCase{"EmptyPieceChangesNothing", {"{ one", ""}, "{ one"},
                                           PiecesCase{"ContinuationOfPending", {"more }"}, "{ earlier }\r\nmore }"}),
                         [](const ::testing::TestParamInfo<PiecesCase>& I) { return std::string(I.param.Name); });

struct IncludeCase {
    const char* Name;
    std::vector<std::string> Pieces;
    // The path reported as missing, or empty when the comment is no include directive.
    std::string MissingPath;
};

class HelpItemIncludeDirective : public HelpItemAddComment, public ::testing::WithParamInterface<IncludeCase> {};

// No file is put into the memory file system, so a recognised directive ends in the message with
// the full path it looked for. That makes the parsed name visible without reading anything, and
// Seen stays empty.
TEST_P(HelpItemIncludeDirective, NamesTheFileOrNone)
{
    const IncludeCase& C = GetParam();
    TDocCommentCollector Pending;
    for (const std::string& Piece : C.Pieces)
        Reader->AddComment(Piece, Pending);
    const std::vector<std::string> Expected =
        C.MissingPath.empty() ? std::vector<std::string>{}
                              : std::vector<std::string>{"Unable to locate include file: " + C.MissingPath};
    EXPECT_EQ(Messages(), Expected);
    EXPECT_TRUE(Reader->Seen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Directives, HelpItemIncludeDirective,
    ::testing::Values(IncludeCase{"ShortForm", {"{$I defs.inc}"}, "SRC\\defs.inc"},
                      IncludeCase{"LowerCaseWordNameCaseKept", {"{$i Defs.INC}"}, "SRC\\Defs.INC"},
                      IncludeCase{"LongForm", {"{$INCLUDE defs.inc}"}, "SRC\\defs.inc"},
                      IncludeCase{"MixedCaseLongForm", {"{$Include defs.inc}"}, "SRC\\defs.inc"},
                      IncludeCase{"ControlBytesCountAsBlanks",
                                  {"{$I\x01"
                                   "defs.inc\x1f}"},
                                  "SRC\\defs.inc"},
                      IncludeCase{"QuotesKeepInnerBlanks", {"{$I ' defs.inc '}"}, "SRC\\ defs.inc "},
                      IncludeCase{"LoneQuoteStays", {"{$I 'defs.inc}"}, "SRC\\'defs.inc"},
                      IncludeCase{"TabAfterWordBlanksAround", {"{ $I\tdefs.inc  }"}, "SRC\\defs.inc"},
                      IncludeCase{"QuotedNameWithBlank", {"{$I 'my defs.inc'}"}, "SRC\\my defs.inc"},
                      IncludeCase{"NameOnNextLine", {"{$I", "  defs.inc }"}, "SRC\\defs.inc"},
                      IncludeCase{"ConditionalIsNoInclude", {"{$IFDEF DEBUG}"}, ""},
                      IncludeCase{"SwitchIsNoInclude", {"{$I+}"}, ""},
                      IncludeCase{"WordAloneIsNoInclude", {"{$I  }"}, ""},
                      IncludeCase{"LongWordAloneIsNoInclude", {"{$INCLUDE}"}, ""},
                      IncludeCase{"LongerWordIsNoInclude", {"{$INCLUDED x.inc}"}, ""},
                      IncludeCase{"CompileTimeTextIsNoInclude", {"{$I %DATE%}"}, ""},
                      IncludeCase{"EmptyQuotesAreNoInclude", {"{$I ''}"}, ""},
                      IncludeCase{"IncompleteCommentWaits", {"{$I defs.inc"}, ""},
                      IncludeCase{"PlainTextIsNoInclude", {"{ I defs.inc }"}, ""}),
    [](const ::testing::TestParamInfo<IncludeCase>& I) { return std::string(I.param.Name); });

TEST_F(HelpItemAddComment, IncludeFileParsedInTheSectionItStandsIn)
{
    Files.AddFile("SRC\\A.INC", "x\ny\r\nz");
    TDocCommentCollector Pending;
    Reader->AddComment("{$I A.INC}", Pending);

    EXPECT_EQ(Messages(), std::vector<std::string>{"Adding include file: SRC\\A.INC"});
    ASSERT_EQ(Reader->Seen.size(), 1u);
    // The lone \n of the file has become \r\n, and the pair that was already there is not doubled.
    EXPECT_EQ(Reader->Seen[0].Text, "x\r\ny\r\nz");
    EXPECT_EQ(Reader->Seen[0].Chain, (std::vector<std::string>{"SRC\\U.PAS", "SRC\\A.INC"}));
    // 2 is scConst, the section the fixture set.
    EXPECT_EQ(Reader->Seen[0].Section, 2);
    // The probe's Parse left scVar behind; AddComment has to put the includer's section back.
    EXPECT_EQ(Reader->FSection, 2);
    EXPECT_EQ(Reader->FIncludes.FChain, std::vector<std::string>{"SRC\\U.PAS"});
    // The directive stays pending, so the next declaration gets no description from it.
    EXPECT_EQ(Pending.Pending(), "{$I A.INC}");
}

// A comment inside a class body must reach the unit's reader too: the include found while the type
// is parsed shows up in Seen of the same Reader.
TEST_F(HelpItemAddComment, CommentOfATypeIncludesIntoItsUnit)
{
    Files.AddFile("SRC\\A.INC", "");
    auto* Type = new THelpType(Unit);
    const std::string Text = "T = class {$I A.INC} end;";
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    // Moves to the first token, as Parse starts from the parser's current one.
    Parser.NextNonJunk();
    TTypeReader(*Reader).Parse(*Type, Parser);
    EXPECT_EQ(Reader->Seen.size(), 1u);
}

TEST_F(HelpItemAddComment, NestedIncludesExtendTheChain)
{
    Files.AddFile("SRC\\A.INC", "{$I B.INC}");
    Files.AddFile("SRC\\B.INC", "b");
    TDocCommentCollector Pending;
    Reader->AddComment("{$I A.INC}", Pending);

    // The outer message comes first because it is given before the file is parsed.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Adding include file: SRC\\A.INC", "Adding include file: SRC\\B.INC"}));
    ASSERT_EQ(Reader->Seen.size(), 2u);
    EXPECT_EQ(Reader->Seen[1].Chain, (std::vector<std::string>{"SRC\\U.PAS", "SRC\\A.INC", "SRC\\B.INC"}));
    // The inner include continues the section its includer was in when it began.
    EXPECT_EQ(Reader->Seen[1].Section, 3);
    EXPECT_EQ(Reader->FSection, 2);
    EXPECT_EQ(Reader->FIncludes.FChain, std::vector<std::string>{"SRC\\U.PAS"});
}

struct RecursionCase {
    const char* Name;
    // Path and content of each file to put in place before A.INC is included.
    std::vector<std::pair<std::string, std::string>> Files;
    std::vector<std::string> Messages;
};

class HelpItemIncludeRecursion : public HelpItemAddComment, public ::testing::WithParamInterface<RecursionCase> {};

// A file is refused while it is still open, that is, while its path is in the chain. Without this
// the recursion would go on up to the depth limit.
TEST_P(HelpItemIncludeRecursion, IsSkippedWithAMessage)
{
    for (const auto& F : GetParam().Files)
        Files.AddFile(F.first, F.second);
    TDocCommentCollector Pending;
    Reader->AddComment("{$I A.INC}", Pending);
    EXPECT_EQ(Messages(), GetParam().Messages);
    EXPECT_EQ(Reader->FIncludes.FChain, std::vector<std::string>{"SRC\\U.PAS"});
}

INSTANTIATE_TEST_SUITE_P(
    Cycles, HelpItemIncludeRecursion,
    ::testing::Values(RecursionCase{"ItselfDirectly",
                                    {{"SRC\\A.INC", "{$I A.INC}"}},
                                    {"Adding include file: SRC\\A.INC", "Skipping recursive include file: SRC\\A.INC"}},
                      RecursionCase{"ThroughAnotherFile",
                                    {{"SRC\\A.INC", "{$I B.INC}"}, {"SRC\\B.INC", "{$I A.INC}"}},
                                    {"Adding include file: SRC\\A.INC", "Adding include file: SRC\\B.INC",
                                     "Skipping recursive include file: SRC\\A.INC"}},
                      RecursionCase{"TheUnitFileInOtherLetterCase",
                                    {{"SRC\\A.INC", "{$I u.pas}"}, {"SRC\\u.pas", ""}},
                                    {"Adding include file: SRC\\A.INC", "Skipping recursive include file: SRC\\u.pas"}},
                      RecursionCase{"SameFileTwiceInARowIsNoCycle",
                                    {{"SRC\\A.INC", "{$I B.INC} {$I B.INC}"}, {"SRC\\B.INC", ""}},
                                    {"Adding include file: SRC\\A.INC", "Adding include file: SRC\\B.INC",
                                     "Adding include file: SRC\\B.INC"}}),
    [](const ::testing::TestParamInfo<RecursionCase>& I) { return std::string(I.param.Name); });

// The depth limit must hold where the check for repeated names cannot help, and its message must
// differ from the one for recursion.
TEST_F(HelpItemAddComment, NestingStopsBelowThirtyThreeLevelsInItsOwnWords)
{
    // F1 includes F2, F2 includes F3, ... : no name repeats, only the depth grows.
    for (int I = 1; I <= 40; ++I)
        Files.AddFile("SRC\\F" + std::to_string(I) + ".INC", "{$I F" + std::to_string(I + 1) + ".INC}");
    TDocCommentCollector Pending;
    Reader->AddComment("{$I F1.INC}", Pending);

    std::vector<std::string> Expected;
    // F1 to F32 are opened, each inside the one before. F33 exists but would be level 33, so it is
    // named as skipped and never read, and F34 to F40 go unmentioned.
    for (int I = 1; I <= 32; ++I)
        Expected.push_back("Adding include file: SRC\\F" + std::to_string(I) + ".INC");
    Expected.push_back("Skipping include file nested deeper than 32: SRC\\F33.INC");
    EXPECT_EQ(Messages(), Expected);
    EXPECT_EQ(Reader->FIncludes.FChain, std::vector<std::string>{"SRC\\U.PAS"});
}

// The exception starts two includes deep and passes through both AddComment calls. Each had
// changed the chain, and each parse had set scVar, so both levels must undo their changes while it
// passes.
TEST_F(HelpItemAddComment, FailingIncludeLeavesChainAndSectionAsBefore)
{
    Files.AddFile("SRC\\A.INC", "{$I B.INC}");
    Files.AddFile("SRC\\B.INC", "FAIL");
    TDocCommentCollector Pending;
    EXPECT_THROW(Reader->AddComment("{$I A.INC}", Pending), std::runtime_error);
    EXPECT_EQ(Reader->FIncludes.FChain, std::vector<std::string>{"SRC\\U.PAS"});
    EXPECT_EQ(Reader->FSection, 2);
}

TEST_F(HelpItemAddComment, UnreadableIncludeRaises)
{
    Files.AddUnreadableFile("SRC\\A.INC");
    TDocCommentCollector Pending;
    // A file that exists but cannot be read is an error for the caller, unlike a missing one,
    // which only gives a message.
    EXPECT_THROW(Reader->AddComment("{$I A.INC}", Pending), EFileError);
    EXPECT_EQ(Reader->FIncludes.FChain, std::vector<std::string>{"SRC\\U.PAS"});
}

// ---------------------------------------------------------------- through the unit's parse

class HelpItemIncludeInUnit : public ::testing::Test {
protected:
    // Dir is declared before Chdir because its path is needed to initialise Chdir; the units are
    // then named relative to that folder.
    HelpItemIncludeInUnit() : Chdir(Dir.Path()) { SetDefaultOptions(Project); }

    // Names come in index order, which lets the tests see where an included constant landed among
    // the others.
    std::vector<std::string> ConstNames(THelpUnit* Unit) const
    {
        std::vector<std::string> Result;
        for (int I = 0; I < Unit->ConstCount(); ++I)
            Result.push_back(Unit->GetConst(I)->FConstName.str());
        return Result;
    }

    TempDir Dir;
    ScopedChdir Chdir;
    TRecordingProject Project;
};

// B.INC and C.INC have no const keyword of their own, so B and C count only because the includer's
// section is carried into the file. D shows that the section still holds after both includes.
TEST_F(HelpItemIncludeInUnit, IncludesInASectionContinueIt)
{
    Dir.Write("SRC/U.PAS", "unit U;\ninterface\nconst\n  A = 1;\n  {$I B.INC}\n  {$I C.INC}\n  D = 4;\n"
                           "implementation\nend.\n");
    Dir.Write("SRC/B.INC", "  B = 2;\n");
    Dir.Write("SRC/C.INC", "  C = 3;\n");
    THelpUnit* Unit = Project.AddUnit("SRC\\U.PAS");
    // Stops the test here, since the pointer is used below.
    ASSERT_NE(Unit, nullptr);
    EXPECT_EQ(ConstNames(Unit), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_NE(Project.MessageText().find("Adding include file: SRC\\C.INC"), std::string::npos);
}

// The procedure ends the type section, so the include begins outside any section instead of
// falling back to an earlier one.
TEST_F(HelpItemIncludeInUnit, IncludeOutsideSectionStartsOutside)
{
    Dir.Write("U.PAS", "unit U;\ninterface\nconst\n  A = 1;\ntype\n  TFoo = Integer;\n"
                       "procedure Run;\n{$I DEFS.INC}\nimplementation\nend.\n");
    Dir.Write("DEFS.INC", "X = 5;\nconst\n  Y = 6;\n");
    THelpUnit* Unit = Project.AddUnit("U.PAS");
    ASSERT_NE(Unit, nullptr);
    // X stands outside any section and declares nothing; Y is in the include's own section.
    EXPECT_EQ(ConstNames(Unit), (std::vector<std::string>{"A", "Y"}));
    EXPECT_NE(Unit->FindMethod("Run"), nullptr);
}

TEST_F(HelpItemIncludeInUnit, SelfIncludeEndsWithAMessage)
{
    Dir.Write("U.PAS", "unit U;\ninterface\n{$I LOOP.INC}\nimplementation\nend.\n");
    Dir.Write("LOOP.INC", "const\n  L = 1;\n{$I LOOP.INC}\n");
    THelpUnit* Unit = Project.AddUnit("U.PAS");
    ASSERT_NE(Unit, nullptr);
    // L appears once: the directive at the end of LOOP.INC meets its own name in the chain. The
    // message shows no folder because the unit was added without one.
    EXPECT_EQ(ConstNames(Unit), std::vector<std::string>{"L"});
    EXPECT_NE(Project.MessageText().find("Skipping recursive include file: LOOP.INC"), std::string::npos);
}

// A missing include must not cost the rest of the unit: AddUnit still succeeds, and the constant
// after the directive is found.
TEST_F(HelpItemIncludeInUnit, MissingIncludeIsReportedAndParsingGoesOn)
{
    Dir.Write("U.PAS", "unit U;\ninterface\n{$I NONE.INC}\nconst\n  A = 1;\nimplementation\nend.\n");
    THelpUnit* Unit = Project.AddUnit("U.PAS");
    ASSERT_NE(Unit, nullptr);
    EXPECT_NE(Project.MessageText().find("Unable to locate include file: NONE.INC"), std::string::npos);
    EXPECT_EQ(ConstNames(Unit), std::vector<std::string>{"A"});
}

} // namespace
