/*
 * Checks the ways of filling placeholders in a list of lines: ReplaceTag for one pair, ReplaceTags
 * for several, TTagFillPlan::Fill for templates filled again and again, and ExpandTagLine, which
 * swaps whole lines. Fixed tables state the rules by example; the random tests then compare the
 * fills with PlainReplace, a slow reference kept in this namespace. The rule behind the fills of
 * several pairs is that the result equals replacing the pairs one after the other, so the order of
 * the pairs matters. The calls change their list in place, which is why the tests hand them
 * copies.
 */
#include "writer/Templates.h"
#include "writer/TagFillPlan.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One row for ReplaceTag. Lines and Expected are compared entry by entry, so a value's line breaks
// must stay inside the entry that held the tag and not split it.
struct TReplaceCase {
    const char* Name;
    std::string Tag;
    std::string Value;
    TLineList Lines;
    TLineList Expected;
};

TEST(HoldersTemplates, ReplaceTagFillsEveryOccurrence)
{
    // The seam row in steps: "##A##A##" has its tag at 0, the value "##" leaves "##A##", the new
    // search finds that and "##" remains. A value that holds its own tag needs the opposite: the
    // search goes on behind the value, or it would not end. The case bit is 0x20, which also
    // separates [ from { and @ from the backquote, so folding by that bit alone would match too
    // much.
    const TReplaceCase Cases[] = {
        {"letters folded, the rest keeps its case",
         "##UnitName##",
         "FOO",
         {"Unit ##unitname## of ##UNITNAME##"},
         {"Unit FOO of FOO"}},
        {"every entry", "##T##", "v", {"a##T##", "none", "##t##b##T##"}, {"av", "none", "vbv"}},
        {"a value with line breaks stays in its entry", "##T##", "x\r\ny\r\n", {"##T##"}, {"x\r\ny\r\n"}},
        {"an empty value removes the tag", "##T##", "", {"[##T##]"}, {"[]"}},
        {"the search starts again: a tag formed at the seam is replaced", "##A##", "##", {"##A##A##"}, {"##"}},
        {"a value that holds its tag is not searched again",
         "##T##",
         "[##t##]",
         {"x##T##y##T##"},
         {"x[##t##]y[##t##]"}},
        {"an empty tag changes nothing", "", "v", {"a##b"}, {"a##b"}},
        {"only letters fold, not the bytes one case bit from [ and @",
         "##Sets[0]@x##",
         "v",
         {"##SETS{0]@X##", "##sets[0]`x##", "##sEtS[0]@X##"},
         {"##SETS{0]@X##", "##sets[0]`x##", "v"}},
        {"every letter folds", "##AbcdefghijklmnopqrstuvwxyZ##", "v", {"##aBCDEFGHIJKLMNOPQRSTUVWXYz##"}, {"v"}},
        {"bytes above 127 do not fold", "##Name\xC1##", "v", {"##NAME\xE1##", "##name\xC1##"}, {"##NAME\xE1##", "v"}},
        {"a tag longer than the entry", "##LongTag##", "v", {"##L"}, {"##L"}},
    };
    for (const TReplaceCase& Case : Cases) {
        TLineList Lines = Case.Lines;
        ReplaceTag(Case.Tag, Case.Value, Lines);
        EXPECT_EQ(Lines, Case.Expected) << Case.Name;
    }
}

struct TExpandCase {
    const char* Name;
    TLineList Insert;
    TLineList Lines;
    TLineList Expected;
};

TEST(HoldersTemplates, ExpandTagLineReplacesWholePlaceholderLines)
{
    // The match takes a whole line with its outer blanks ignored and its letters folded, as the
    // tab and "##typelist##" show. Inserted lines are not looked at again: with {"##TypeList##",
    // "z"} a second look would add another "z" each time, without end.
    const TExpandCase Cases[] = {
        {"blanks around the placeholder do not count",
         {"x", "y"},
         {"a", "  ##TypeList##  ", "b"},
         {"a", "x", "y", "b"}},
        {"an empty insert removes the line", {}, {"a", "\t##typelist##", "b"}, {"a", "b"}},
        {"one insert takes the line's place", {"x"}, {"a", " ##TypeList##", "b"}, {"a", "x", "b"}},
        {"an insert that is the placeholder itself stays",
         {"##TypeList##"},
         {"##TypeList##", "b"},
         {"##TypeList##", "b"}},
        {"a placeholder sharing its line is left", {"x"}, {"see ##TypeList## here"}, {"see ##TypeList## here"}},
        {"every placeholder line", {"x"}, {"##TypeList##", "m", "##TypeList##"}, {"x", "m", "x"}},
        {"an inserted placeholder line is not expanded again",
         {"##TypeList##", "z"},
         {"##TypeList##"},
         {"##TypeList##", "z"}},
    };
    for (const TExpandCase& Case : Cases) {
        TLineList Lines = Case.Lines;
        ExpandTagLine("##TypeList##", Case.Insert, Lines);
        EXPECT_EQ(Lines, Case.Expected) << Case.Name;
    }
}

struct TPair {
    std::string Tag;
    std::string Value;
};

// What ReplaceTags must give: ReplaceTag for each pair in turn.
TLineList OneTagAtATime(const std::vector<TPair>& Pairs, TLineList Lines)
{
    // One pair goes over the whole list before the next starts, so a value can bring in a tag only
    // for the pairs after it.
    for (const TPair& Pair : Pairs)
        ReplaceTag(Pair.Tag, Pair.Value, Lines);
    return Lines;
}

TEST(HoldersTemplates, ReplaceTagsInTurnOrder)
{
    struct TCase {
        const char* Name;
        std::vector<TPair> Pairs;
        TLineList Lines;
        TLineList Expected;
    };
    // The pairs of rows with their order swapped show that this is not one pass from left to
    // right. In "##A##B##" the two tags share the middle "##": B first leaves "##Ab", A first
    // leaves "aB##". In "##A##C####" the value "B" forms "##AB##", which is filled only when that
    // pair's turn is still to come.
    const TCase Cases[] = {
        {"a later tag inside an earlier value is filled", {{"##A##", "<##B##>"}, {"##B##", "b"}}, {"##A##"}, {"<b>"}},
        {"an earlier tag inside a later value stays",
         {{"##A##", "a"}, {"##B##", "<##A##>"}},
         {"##B####A##"},
         {"<##A##>a"}},
        {"overlapping tags: the first pair wins", {{"##B##", "b"}, {"##A##", "a"}}, {"##A##B##"}, {"##Ab"}},
        {"overlapping tags, the other order", {{"##A##", "a"}, {"##B##", "b"}}, {"##A##B##"}, {"aB##"}},
        {"a later value forms an earlier tag: left alone",
         {{"##AB##", "x"}, {"##C##", "B"}},
         {"##A##C####"},
         {"##AB##"}},
        {"an earlier value forms a later tag at the seam", {{"##C##", "B"}, {"##AB##", "x"}}, {"##A##C####"}, {"x"}},
        {"empty tags are skipped", {{"", "x"}, {"##A##", ""}}, {"a##A##"}, {"a"}},
    };
    for (const TCase& Case : Cases) {
        TLineList Lines = Case.Lines;
        // The call below spells out two pairs by index, so a row with another number of pairs has
        // to stop here.
        ASSERT_EQ(Case.Pairs.size(), 2u) << Case.Name;
        ReplaceTags({{Case.Pairs[0].Tag, Case.Pairs[0].Value}, {Case.Pairs[1].Tag, Case.Pairs[1].Value}}, Lines);
        EXPECT_EQ(Lines, Case.Expected) << Case.Name;
        // The same row through the reference, so that a wrong expectation is not taken for a
        // difference between the two functions.
        EXPECT_EQ(OneTagAtATime(Case.Pairs, Case.Lines), Case.Expected) << Case.Name;
    }
}

// Folds a to z and leaves other bytes alone, so the length stays the same and a position found in
// folded text is valid in the original.
std::string Folded(std::string Text)
{
    for (char& C : Text)
        if (C >= 'a' && C <= 'z')
            C = static_cast<char>(C - 'a' + 'A');
    return Text;
}

// ReplaceTag as plainly as it can be said: find the first occurrence with letters folded,
// replace it, search again from the start, or after the value when the value holds the tag.
TLineList PlainReplace(const std::vector<TPair>& Pairs, TLineList Lines)
{
    for (const TPair& Pair : Pairs) {
        if (Pair.Tag.empty())
            continue;
        const std::string Tag = Folded(Pair.Tag);
        // Compared folded, as the search is: the value "[##t##]" holds the tag "##T##" and would
        // be found again for ever.
        const bool ValueHoldsTag = Folded(Pair.Value).find(Tag) != std::string::npos;
        for (std::string& Entry : Lines) {
            size_t From = 0;
            for (int Guard = 0;; ++Guard) {
                // Counts the replacements of one pair in one entry. A pair that does not settle
                // ends the test with its tag's name instead of hanging it.
                if (Guard > 10000)
                    throw std::runtime_error("endless replacement of " + Pair.Tag);
                // Folded anew on each pass, because the replacement before it changed the entry.
                const size_t Pos = Folded(Entry).find(Tag, From);
                if (Pos == std::string::npos)
                    break;
                Entry.replace(Pos, Tag.size(), Pair.Value);
                // Back to the start, since a value can complete a tag that begins before Pos:
                // "####A##" with "A" for "##A##" gives "##A".
                From = ValueHoldsTag ? Pos + Pair.Value.size() : 0;
            }
        }
    }
    return Lines;
}

// Random pages over a small alphabet, so that tags, seams, overlaps and values that hold
// tags are frequent: short tags and tags of several words, bytes one case bit away from
// the letters, and more pairs than one batch holds.
TEST(HoldersTemplates, ReplaceTagsMatchesThePlainAlgorithmOnRandomPages)
{
    // A fixed seed, with % in place of a library distribution, gives the same pages on every run,
    // so the round number in a failure is enough to find its case again.
    std::mt19937 Random(20261222);
    const std::vector<std::string> Tags = {"##A##",
                                           "##a##",
                                           "##B##",
                                           "##AB##",
                                           "#A",
                                           "A#",
                                           "##",
                                           "b",
                                           "##UnitName##",
                                           "##unitNAME##",
                                           "##Ab[c{##",
                                           "#@`Name{}#",
                                           "##TypeName##_##TypeName##"};
    const std::string Alphabet = "##AaBb x[{@`EeNnMm";
    // MaxLength counts pieces, not bytes: about one piece in four is a whole tag, the others are
    // single characters. A length of 0 gives an empty text, so empty values and entries occur too.
    auto RandomText = [&](size_t MaxLength) {
        std::string Text;
        const size_t Length = Random() % (MaxLength + 1);
        for (size_t I = 0; I < Length; ++I) {
            if (Random() % 4 == 0)
                Text += Tags[Random() % Tags.size()];
            else
                Text += Alphabet[Random() % Alphabet.size()];
        }
        return Text;
    };
    for (int Round = 0; Round < 3000; ++Round) {
        // With up to 20 pairs from 13 tags, a tag can come twice with different values. The later
        // pair then meets only what values or seams have brought in since the earlier one.
        std::vector<TPair> Pairs(1 + Random() % 20);
        for (TPair& Pair : Pairs) {
            Pair.Tag = Tags[Random() % Tags.size()];
            Pair.Value = RandomText(6);
        }
        TLineList Lines(1 + Random() % 4);
        for (std::string& Entry : Lines)
            Entry = RandomText(12);

        // The pairs in a list of their own, as a page passes them.
        TLineList Filled = Lines;
        std::vector<TTagValue> Views;
        for (const TPair& Pair : Pairs)
            Views.push_back({Pair.Tag, Pair.Value});
        ReplaceTags(Views.data(), Views.data() + Views.size(), Filled);
        const TLineList Expected = PlainReplace(Pairs, Lines);
        ASSERT_EQ(Filled, Expected) << "round " << Round;
        ASSERT_EQ(OneTagAtATime(Pairs, Lines), Expected) << "round " << Round;
    }
}

// A plan is worked out from the first fill and used by the later ones; the result must
// always be that of the plain fill, whatever the values and however the templates change.
TEST(HoldersTemplates, TagFillPlanGivesThePlainResult)
{
    std::mt19937 Random(1222);
    const std::vector<std::string> Tags = {"##A##", "##a##", "##B##", "##AB##", "##", "#A", "##UnitName##", "####"};
    const std::string Alphabet = "##AaBb x{\\";
    // Without Hashes a drawn # is dropped, so the text holds no part of a tag and may be shorter
    // than Length.
    auto RandomText = [&](size_t MaxLength, bool Hashes) {
        std::string Text;
        const size_t Length = Random() % (MaxLength + 1);
        for (size_t I = 0; I < Length; ++I) {
            const char C = Alphabet[Random() % Alphabet.size()];
            if (Hashes && Random() % 4 == 0)
                Text += Tags[Random() % Tags.size()];
            else if (Hashes || C != '#')
                Text += C;
        }
        return Text;
    };
    for (int Round = 0; Round < 2000; ++Round) {
        // One plan serves both templates of the round, so it has to notice when lines or tags are
        // no longer those it was worked out for.
        TTagFillPlan Plan;
        // Two templates in turn, each filled several times with new values.
        TLineList Templates[2];
        std::vector<std::string> PairTags[2];
        for (int K = 0; K < 2; ++K) {
            Templates[K].resize(1 + Random() % 3);
            for (std::string& Entry : Templates[K])
                Entry = RandomText(14, true);
            PairTags[K].resize(1 + Random() % 4);
            for (std::string& Tag : PairTags[K])
                Tag = Tags[Random() % Tags.size()];
        }
        for (int Fill = 0; Fill < 8; ++Fill) {
            // Fills 0 to 2 take the first template, 3 to 5 the second, 6 and 7 the first again:
            // the plan is reused, replaced, and then meets an earlier template once more.
            const int K = (Fill / 3) % 2;
            std::vector<TPair> Pairs;
            // The tags stay the same for a template while the values are new in each fill. About
            // one value in three may contain #, which can form tags the template did not have.
            for (const std::string& Tag : PairTags[K])
                Pairs.push_back({Tag, RandomText(5, Random() % 3 == 0)});
            std::vector<TTagValue> Views;
            for (const TPair& Pair : Pairs)
                Views.push_back({Pair.Tag, Pair.Value});
            TLineList Lines = Templates[K];
            Plan.Fill(Views.data(), Views.data() + Views.size(), Lines);
            std::string Info;
            for (const TPair& Pair : Pairs)
                Info += "[" + Pair.Tag + "=" + Pair.Value + "]";
            for (const std::string& Entry : Templates[K])
                Info += " <" + Entry + ">";
            ASSERT_EQ(Lines, PlainReplace(Pairs, Templates[K])) << "round " << Round << ", fill " << Fill << Info;
        }
    }
}

TEST(HoldersTemplates, TagFillPlanCases)
{
    struct TCase {
        const char* Name;
        TLineList Lines;
        std::string Value;
        TLineList Expected;
    };
    // The second tag is "##NameX##": a value "Name" between "##" and "X##" forms it.
    const TCase Cases[] = {
        {"values land where the tags stood", {"#{##A## and ##NameX##}", "plain"}, "v", {"#{v and w}", "plain"}},
        {"a value that forms a later tag at a seam", {"####A##X##"}, "Name", {"w"}},
        {"a value with a # is filled the plain way", {"[##A##]"}, "#x", {"[#x]"}},
        {"a value that holds a later tag", {"[##A##]"}, "##NameX##", {"[w]"}},
    };
    for (const TCase& Case : Cases) {
        TTagFillPlan Plan;
        // The first fill works the plan out and the second uses it; both must give the same lines.
        for (int Fill = 0; Fill < 2; ++Fill) {
            TLineList Lines = Case.Lines;
            Plan.Fill({{"##A##", Case.Value}, {"##NameX##", "w"}}, Lines);
            EXPECT_EQ(Lines, Case.Expected) << Case.Name << ", fill " << Fill;
        }
    }
    // Two values side by side that together with the text around them form a later tag.
    TTagFillPlan Plan;
    for (int Fill = 0; Fill < 2; ++Fill) {
        // Reads as "##Q", "##A##", "##B##", "#R##". With x and y filled in it is "##Qxy#R##", the
        // third tag, though neither value touches both ends of it.
        TLineList Lines = {"##Q##A####B###R##"};
        Plan.Fill({{"##A##", "x"}, {"##B##", "y"}, {"##Qxy#R##", "w"}}, Lines);
        EXPECT_EQ(Lines, TLineList{"w"}) << "fill " << Fill;
    }
}

} // namespace

namespace {

TEST(HoldersTemplates, ALineOfVeryManyPlaceholdersFillsInTimeWithItsLength)
{
    // Replacing in place and searching again from the start of the line would cost the
    // square of the line's length here: minutes, where the fill takes milliseconds.
    constexpr int Count = 100000;
    std::string Line;
    std::string Expected;
    // Even steps add 15 bytes and odd ones 14, so the single entry grows to 1,450,000 bytes with
    // 50,000 of each tag.
    for (int I = 0; I < Count; ++I) {
        Line += I % 2 ? "##ItemName##, " : "[##UnitName##] ";
        Expected += I % 2 ? "Draw, " : "[GEOM] ";
    }
    TLineList Plain = {Line};
    ReplaceTags({{"##UnitName##", "GEOM"}, {"##ItemName##", "Draw"}}, Plain);
    EXPECT_EQ(Plain, TLineList{Expected});
    TTagFillPlan Plan;
    for (int Fill = 0; Fill < 2; ++Fill) {
        TLineList Lines = {Line};
        Plan.Fill({{"##UnitName##", "GEOM"}, {"##ItemName##", "Draw"}}, Lines);
        EXPECT_EQ(Lines, TLineList{Expected}) << "fill " << Fill;
    }
}

} // namespace
