#include "support/CodeBase.h"
#include "support/RtfCheck.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

size_t Count(const std::string& Text, const std::string& Part)
{
    size_t N = 0;
    for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1))
        ++N;
    return N;
}

/// Builds the code base in Dir with the shipped templates (and the shipped reading, or the
/// specified one) and returns the RTF and HPJ bytes; Folder is where the output goes.
std::string BuildCodeBase(const TempDir& Dir, int Units, bool UseNameIndex, const std::string& Folder,
                          bool Extended = true)
{
    TRecordingProject Project;
    Project.ReadConfiguration(std::string(TOLMAR_SOURCE_DIR) + "/config/tolmar");
    Project.FUseNameIndex = UseNameIndex;
    Project.FOptions.Extended = Extended;
    // Added last first: the registry orders the units by name, not by arrival.
    for (int I = Units - 1; I >= 0; --I)
        EXPECT_NE(nullptr, Project.AddUnit(Dir.Path() + "Gen" + Num(I) + ".pas"));
    Dir.Write(Folder + "/.keep", "");
    Project.Build(Dir.Path() + Folder + "/HELP");
    return Dir.Read(Folder + "/HELP.RTF") + Dir.Read(Folder + "/HELP.HPJ");
}

TEST(OutputIdentity, NameIndexChangesNoByteOfAGeneratedCodeBase)
{
    TempDir Dir;
    TRandom Random(7);
    const int Units = 24;
    for (int I = 0; I < Units; ++I)
        Dir.Write("Gen" + Num(I) + ".pas", UnitText(I, Random));

    const std::string Indexed = BuildCodeBase(Dir, Units, true, "INDEXED");
    const std::string Scanned = BuildCodeBase(Dir, Units, false, "SCANNED");
    ASSERT_GT(Indexed.size(), 100000u);
    // A plain comparison would print megabytes; the first difference says enough.
    size_t First = 0;
    while (First < Indexed.size() && First < Scanned.size() && Indexed[First] == Scanned[First])
        ++First;
    EXPECT_EQ(Indexed.size(), Scanned.size());
    EXPECT_EQ(Indexed.size(), First) << "first difference at byte " << First << ": "
                                     << Indexed.substr(First > 80 ? First - 80 : 0, 200) << "\n----\n"
                                     << Scanned.substr(First > 80 ? First - 80 : 0, 200);
    const TRtfReport Report = CheckRtf(Dir.Read("INDEXED/HELP.RTF"));
    EXPECT_TRUE(Report.Problems.empty()) << Report.Problems.front();

    // The clashing names resolve to the nearest declaration: the topic's own unit, then the
    // units its uses clause names (GenN: Gen<N-1>, then Gen000), then the first unit in
    // registry order. Every unit declares Common and SharedName; TGen000Kind is a type of
    // Gen000 and a variable of Gen003, which Gen004 uses before Gen000.
    const std::regex TopicId("#\\{\\\\footnote [A-Za-z]+_(Gen[0-9]{3})");
    const std::regex Link("\\{\\\\uldb (Common|SharedName|TGen000Kind)\\}\\{\\\\v ([A-Za-z]+)_(Gen[0-9]{3})_");
    const std::string Rtf = Dir.Read("INDEXED/HELP.RTF");
    int Checked[3] = {0, 0, 0};
    for (size_t At = 0; At < Rtf.size();) {
        const size_t End = std::min(Rtf.find("\\page", At + 1), Rtf.size());
        const std::string Topic = Rtf.substr(At, End - At);
        At = End;
        std::smatch Id;
        if (!std::regex_search(Topic, Id, TopicId))
            continue;
        const std::string Unit = Id[1];
        for (auto It = std::sregex_iterator(Topic.begin(), Topic.end(), Link); It != std::sregex_iterator(); ++It) {
            const std::string Name = (*It)[1], Kind = (*It)[2], Target = (*It)[3];
            if (Name == "TGen000Kind") {
                const bool Near3 = Unit == "Gen003" || Unit == "Gen004";
                EXPECT_EQ(Near3 ? "Variable_Gen003" : "Type_Gen000", Kind + "_" + Target) << "in a topic of " << Unit;
                ++Checked[2];
            } else {
                EXPECT_EQ(Unit, Target) << Name << " in a topic of " << Unit;
                ++Checked[Name == "Common" ? 0 : 1];
            }
        }
    }
    EXPECT_GE(Checked[0], 5 * Units);
    EXPECT_GE(Checked[1], Units);
    EXPECT_GE(Checked[2], Units);
    EXPECT_NE(std::string::npos, Indexed.find("({\\uldb TGen000Item"));
}

TEST(OutputIdentity, ChainsKeptPerTypeChangeNoByte)
{
    // With the index a type's total over its ancestor chain, and the ancestors that give
    // its lists entries, are worked out once and kept for its descendants; without it
    // every chain is walked. In these chains a name is looked up
    // otherwise from one type than from another (a member or nested type named like an
    // ancestor, a namesake in the type's own unit), a type comes twice, or a namesake cannot
    // be an ancestor: the banners and the list topics must be the walk's in both readings.
    const char* const Units[] = {
        "unit Gen000;\r\ninterface\r\ntype\r\n"
        "  { B. }\r\n  TBase = class\r\n    { R. }\r\n    procedure Run;\r\n    { S. }\r\n"
        "    property Size: Integer read F;\r\n  end;\r\n"
        "  { M. }\r\n  TMid = class(TBase)\r\n  end;\r\n"
        "  { L. }\r\n  TLeaf = class(TMid)\r\n  end;\r\n"
        "  { Names a method like an ancestor. }\r\n  TShadow = class(TLeaf)\r\n    { M. }\r\n    procedure TMid;\r\n  "
        "end;\r\n"
        "  { Itself. }\r\n  TSelf = class(TSelf)\r\n    { P. }\r\n    procedure P;\r\n  end;\r\n"
        "  { A. }\r\n  TA = class(TB)\r\n  end;\r\n  { B. }\r\n  TB = class(TA)\r\n    { Q. }\r\n    procedure Q;\r\n  "
        "end;\r\n"
        "  { O. }\r\n  TOuter = class\r\n  public type\r\n    { I. }\r\n    TInner = class(TBase)\r\n    end;\r\n"
        "    { Nested base. }\r\n    TBase = class\r\n      { N. }\r\n      procedure Nested;\r\n    end;\r\n  end;\r\n"
        "  { From a record. }\r\n  TFromRec = class(TRec2)\r\n  end;\r\n"
        "  { Names a method like its own ancestor. }\r\n  TOwn = class(TBase)\r\n    { T. }\r\n    procedure "
        "TBase;\r\n  end;\r\n"
        "implementation\r\nend.\r\n",
        "unit Gen001;\r\ninterface\r\ntype\r\n"
        "  { Record. }\r\n  TRec2 = record\r\n    { R. }\r\n    procedure R;\r\n  end;\r\n"
        "  { Namesake. }\r\n  TBase = class\r\n    { O. }\r\n    procedure Other;\r\n  end;\r\n"
        "  { D. }\r\n  TDeep = class(TLeaf)\r\n  end;\r\n"
        "  { Below the shadow. }\r\n  TBelow = class(TShadow)\r\n  end;\r\n"
        "  { Into the circle. }\r\n  TLoop = class(TA)\r\n  end;\r\n"
        "  { Below the nested one. }\r\n  TUnder = class(TInner)\r\n  end;\r\n"
        "  { Below the own one. }\r\n  TBelowOwn = class(TOwn)\r\n  end;\r\n"
        "implementation\r\nend.\r\n",
    };
    for (const bool Extended : {true, false}) {
        SCOPED_TRACE(Extended ? "extended" : "specified");
        TempDir Dir;
        for (size_t I = 0; I < std::size(Units); ++I)
            Dir.Write("Gen" + Num(static_cast<int>(I)) + ".pas", Units[I]);
        auto Build = [&](bool UseNameIndex, const std::string& Folder) {
            TRecordingProject Project;
            Project.ReadConfiguration(std::string(TOLMAR_SOURCE_DIR) + "/config/tolmar");
            Project.FOptions.Extended = Extended;
            Project.FUseNameIndex = UseNameIndex;
            for (size_t I = 0; I < std::size(Units); ++I)
                EXPECT_NE(nullptr, Project.AddUnit(Dir.Path() + "Gen" + Num(static_cast<int>(I)) + ".pas"));
            Dir.Write(Folder + "/.keep", "");
            Project.Build(Dir.Path() + Folder + "/HELP");
            return Dir.Read(Folder + "/HELP.RTF");
        };
        const std::string Indexed = Build(true, "INDEXED");
        EXPECT_EQ(Indexed, Build(false, "SCANNED"));
        // The chains reach members: some banners jump to lists.
        EXPECT_GE(Count(Indexed, "#{\\footnote Methods_"), 8u);
    }
}

// The specified reading knows no uses clauses: every name resolves to the first unit in
// registry order (Gen000, although it was added last), and within it to the constant
// before the variable or routine of that name; the losers appear only in their own unit
// page's list.
TEST(OutputIdentity, SpecifiedReadingResolvesNamesInRegistryOrder)
{
    TempDir Dir;
    TRandom Random(7);
    const int Units = 24;
    for (int I = 0; I < Units; ++I)
        Dir.Write("Gen" + Num(I) + ".pas", UnitText(I, Random));
    const std::string Indexed = BuildCodeBase(Dir, Units, true, "INDEXED", false);
    EXPECT_EQ(Indexed, BuildCodeBase(Dir, Units, false, "SCANNED", false));
    EXPECT_GE(Count(Indexed, "{\\uldb Common}{\\v Constant_Gen000_Common}"), 24u);
    EXPECT_EQ(1u, Count(Indexed, "{\\uldb Common}{\\v Variable_Gen000_Common}"));
    EXPECT_EQ(1u, Count(Indexed, "{\\uldb Common}{\\v Constant_Gen002_Common}"));
    EXPECT_EQ(1u, Count(Indexed, "{\\uldb TGen000Kind}{\\v Variable_Gen003_TGen000Kind}"));
}

} // namespace
