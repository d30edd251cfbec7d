// Units read and written on worker threads: the project hears the messages, fills the
// registry and writes the files as the sequential run does, also when a unit fails while
// other workers run.

#include "console/Holders.h"
#include "console/UnitQueue.h"
#include "platform/MemoryFileSystem.h"
#include "support/TestSupport.h"
#include "writer/BuildContext.h"
#include "writer/TopicWriters.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

using testsupport::TRecordingProject;

namespace {

// UnitSource(3) gives unit U3 with the constant Limit3 = 3 and the class TC3 = class(TC2), so each
// unit after the first refers to a class of the unit before it. Unit 0 has no predecessor and
// names TC0 as its own ancestor.
std::string UnitSource(int I)
{
    const std::string N = std::to_string(I);
    return "unit U" + N + ";\ninterface\n{$I INC" + N + ".INC}\nconst\n  { Limit " + N + ". }\n  Limit" + N + " = " +
           N + ";\ntype\n  { A class. }\n  TC" + N + " = class(TC" + std::to_string(I > 0 ? I - 1 : 0) +
           ")\n  public\n    { Its value. }\n    property Value: Integer read F;\n  end;\nimplementation\nend.\n";
}

/// A unit that writes thousands of topics: a build on several workers cuts it into runs.
std::string LargeUnitSource()
{
    // Numbers start at 10000 so that all have five digits and name order equals numeric order: the
    // constants run from C10000 to C11499. With 50 classes of one property and one method each,
    // 400 variables and 400 procedures, the unit declares 2450 items.
    std::string S = "unit UBIG;\ninterface\nconst\n";
    for (int I = 0; I < 1500; ++I)
        S += "  { Limit " + std::to_string(I) + ", below TBig" + std::to_string(I % 50) + ". }\n  C" +
             std::to_string(10000 + I) + " = " + std::to_string(I) + ";\n";
    S += "type\n";
    for (int I = 0; I < 50; ++I)
        S += "  { A class with C" + std::to_string(10000 + I) + ". }\n  TBig" + std::to_string(I) +
             " = class\n  public\n    { Its value. }\n    property Value: Integer read F;\n"
             "    { Runs it. }\n    procedure Run;\n  end;\n";
    S += "var\n";
    for (int I = 0; I < 400; ++I)
        S += "  { Count " + std::to_string(I) + ". }\n  V" + std::to_string(10000 + I) + ": Integer;\n";
    for (int I = 0; I < 400; ++I)
        S += "{ Does " + std::to_string(I) + " with TBig1. }\nprocedure Do" + std::to_string(10000 + I) + ";\n";
    return S + "implementation\nend.\n";
}

/// A memory file system with units U0.PAS to U<Count-1>.PAS, each naming an include file
/// that exists only for even units.
void AddUnits(TMemoryFileSystem& Files, int Count)
{
    // With a Count of 3 there are INC0.INC and INC2.INC, while U1 asks for an INC1.INC that is
    // missing. So both outcomes of an include take part in the comparison of messages.
    for (int I = 0; I < Count; ++I) {
        Files.AddFile("U" + std::to_string(I) + ".PAS", UnitSource(I));
        if (I % 2 == 0)
            Files.AddFile("INC" + std::to_string(I) + ".INC", "{ included }\n");
    }
}

/// What a run of the queue over units 0 to Count-1 told, with Step lines between them, and
/// how it ended.
struct TQueueRun {
    std::vector<std::pair<int32_t, std::string>> Messages;
    std::vector<std::string> Registered;
    // Stays empty when the queue finished without an exception.
    std::string Error;
};

// Runs the same queue for a given number of workers and returns all that can be observed, so that
// two runs can be compared field by field. A Count above the number of files in Files makes the
// last names missing ones.
TQueueRun ReadUnits(TMemoryFileSystem& Files, int Count, int Workers)
{
    TFileSystemOverride Guard(Files);
    TRecordingProject P;
    testsupport::SetDefaultOptions(P);
    P.SetWorkers(Workers);
    TQueueRun Run;
    try {
        // The queue lives inside the try block, so it is destroyed before the messages and the
        // registry are read below, also when an exception leaves the block.
        TUnitQueue Queue(P);
        for (int I = 0; I < Count; ++I) {
            const std::string Name = "U" + std::to_string(I) + ".PAS";
            // Add returns false for a file that does not exist. The report is queued and not sent
            // at once, or it would overtake messages of units still being read. Name is captured
            // by value because the loop's variable may be gone when the step runs.
            if (!Queue.Add(Name))
                Queue.Then([&P, Name] { P.Notify(0, "missing " + Name); });
            // Steps between units (after 0, 3, 6 and so on) show whether queued actions keep their
            // place among the units' own messages.
            if (I % 3 == 0)
                Queue.Then([&P, I] { P.Notify(0, "step " + std::to_string(I)); });
        }
        Queue.Finish();
    } catch (const std::exception& E) {
        Run.Error = E.what();
    }
    // Filled after a failure too: what was heard and registered before the error must also be the
    // same for every worker count.
    Run.Messages = P.Messages;
    for (int I = 0; I < P.UnitCount(); ++I)
        Run.Registered.push_back(P.GetUnit(I)->FUnitName);
    return Run;
}

TEST(ParallelWorkTest, QueuedUnitsAreHandedOverInQueueOrder)
{
    TMemoryFileSystem Files;
    AddUnits(Files, 24);
    // One more than the files added: U24.PAS is missing, so the queue also handles a name that Add
    // refuses, and 24 units are registered.
    const TQueueRun One = ReadUnits(Files, 25, 1);
    EXPECT_EQ(One.Error, "");
    EXPECT_EQ(One.Registered.size(), 24u);
    // Guards the comparisons below, which would prove little if the run had said next to nothing.
    ASSERT_GT(One.Messages.size(), 24u * 5);
    for (int Workers : {2, 5, 16}) {
        SCOPED_TRACE(Workers);
        const TQueueRun Many = ReadUnits(Files, 25, Workers);
        EXPECT_EQ(Many.Error, One.Error);
        EXPECT_EQ(Many.Messages, One.Messages);
        EXPECT_EQ(Many.Registered, One.Registered);
    }
}

TEST(ParallelWorkTest, UnitsTakeTheNameTheirClauseDeclaresOnEveryWorkerCount)
{
    // The extended reading names a unit as its unit clause does, while the queue registers it.
    TMemoryFileSystem Files;
    for (int I = 0; I < 12; ++I)
        Files.AddFile("MONEY" + std::to_string(I) + ".PAS",
                      "unit Money" + std::to_string(I) + ";\ninterface\nconst\n  C = 1;\nimplementation\nend.\n");
    TFileSystemOverride Guard(Files);
    for (int Workers : {1, 4}) {
        TRecordingProject P;
        testsupport::SetDefaultOptions(P);
        // Set before the queue is made, so that no unit can be read under the default reading.
        P.FOptions.Extended = true;
        P.SetWorkers(Workers);
        TUnitQueue Queue(P);
        for (int I = 0; I < 12; ++I)
            ASSERT_TRUE(Queue.Add("MONEY" + std::to_string(I) + ".PAS"));
        Queue.Finish();
        ASSERT_EQ(P.UnitCount(), 12) << Workers;
        // The registry is asked for the upper-case name, such as MONEY3, while the unit itself
        // must carry the spelling of its clause, Money3.
        for (int I = 0; I < 12; ++I)
            EXPECT_EQ(P.FUnits.Find("MONEY" + std::to_string(I))->FUnitName, "Money" + std::to_string(I)) << Workers;
    }
}

TEST(ParallelWorkTest, AUnitThatCannotBeReadEndsTheQueueThere)
{
    TMemoryFileSystem Files;
    AddUnits(Files, 24);
    // Comes after AddUnits, so that it replaces the readable U9.PAS put there.
    Files.AddUnreadableFile("U9.PAS");
    const TQueueRun One = ReadUnits(Files, 24, 1);
    EXPECT_EQ(One.Error, "Cannot open file \"U9.PAS\": Permission denied");
    ASSERT_FALSE(One.Messages.empty());
    // The unit is announced before it is opened, so this is the last message. "step 9", queued
    // right after the unit, must not be heard.
    EXPECT_EQ(One.Messages.back().second, "Adding unit: U9.PAS");
    for (int Workers : {3, 8}) {
        SCOPED_TRACE(Workers);
        // Other workers may have read U10 and later units by the time U9 fails; nothing of these
        // may reach the messages or the registry.
        const TQueueRun Many = ReadUnits(Files, 24, Workers);
        EXPECT_EQ(Many.Error, One.Error);
        EXPECT_EQ(Many.Messages, One.Messages);
        EXPECT_EQ(Many.Registered, One.Registered);
    }
}

TEST(ParallelWorkTest, EachUnitIsReadWithTheOptionsDefinedBeforeIt)
{
    TMemoryFileSystem Files;
    AddUnits(Files, 3);
    TFileSystemOverride Guard(Files);
    TRecordingProject P;
    testsupport::SetDefaultOptions(P);
    P.SetWorkers(3);
    TUnitQueue Queue(P);
    Queue.Add("U0.PAS");
    // The options change while U0 may still be waiting or being read, so Add has to fix the
    // options as they stand at the call. If a worker looked them up later, U0 could see DEBUG.
    P.CompOptions().Add("DEBUG");
    Queue.Add("U1.PAS");
    P.CompOptions().Add("WIN32");
    Queue.Add("U2.PAS");
    Queue.Finish();
    ASSERT_EQ(P.UnitCount(), 3);
    // One list for each unit: U0 was queued before any option, U1 after DEBUG, U2 after both.
    const std::vector<std::vector<std::string>> Expected = {{}, {"DEBUG"}, {"DEBUG", "WIN32"}};
    for (int I = 0; I < 3; ++I) {
        const TNameSet& Options = P.FUnits.Find("U" + std::to_string(I))->FParseOptions;
        std::vector<std::string> Names;
        for (int K = 0; K < Options.Count(); ++K)
            Names.emplace_back(Options.Key(K));
        EXPECT_EQ(Names, Expected[static_cast<size_t>(I)]) << I;
    }
}

/// Topic writers under which the unit U17A's topics, or the constant C10900X's topic, end
/// in an error after some output and a message of their own.
class TFailingWriters : public TTopicWriters {
public:
    // Chooses which error U17A ends in: std::bad_alloc when true, else a runtime_error. It is set
    // before the build starts and only read by the writers, which may run on several threads;
    // WriteConst does not look at it.
    bool FOutOfMemory = false;

    void WriteUnit(TBuildContext& Build, THelpUnit& Unit, TTextFile& F) const override
    {
        if (Unit.FUnitName != "U17A") {
            TTopicWriters::WriteUnit(Build, Unit, F);
            return;
        }
        // A message stands between two lines of output, so a test can tell whether both the text
        // and the message from before the failure survive.
        F.WriteLine("part of " + Unit.FUnitName);
        Build.Notify(1, "about to fail: " + Unit.FUnitName);
        F.WriteLine("more of " + Unit.FUnitName);
        if (FOutOfMemory)
            throw std::bad_alloc();
        throw std::runtime_error("topic failed: " + Unit.FUnitName);
    }
    // Fails in the middle of a unit rather than for a whole unit, which matters when a large unit
    // is split among workers. Every other constant is written as usual.
    void WriteConst(TBuildContext& Build, THelpConst& Const, TTextFile& F) const override
    {
        if (Const.FConstName != "C10900X") {
            TTopicWriters::WriteConst(Build, Const, F);
            return;
        }
        F.WriteLine("part of " + Const.FConstName);
        Build.Notify(1, "about to fail: " + Const.FConstName);
        throw std::runtime_error("topic failed: " + Const.FConstName);
    }
};

/// A recording project whose builds use the failing writers.
class TFailingProject : public TRecordingProject {
public:
    // Keeps the configuration of the recording project and swaps only the writers. The pointer
    // refers to a member of this project, so it stays valid for as long as the project does.
    TBuildConfig BuildConfig() override
    {
        TBuildConfig Config = TRecordingProject::BuildConfig();
        Config.Writers = &FWriters;
        return Config;
    }
    TFailingWriters FWriters;
};

// Written holds what was sent to OUT.RTF, even by a build that failed; Kept is what the file
// contains afterwards. After a success the two are equal, after a failure Kept is still the
// earlier help.
struct TBuildRun {
    std::vector<std::pair<int32_t, std::string>> Messages;
    std::string Error;
    bool OutOfMemory = false;
    std::string Written;
    std::string Kept;
    bool HpjWritten = false;
};

// Reads the units one after another, then builds with the given number of workers. A Capacity of 0
// means no limit. Fail puts in a failing unit U17A or, together with Large, a failing constant
// inside UBIG; OutOfMemory has an effect only on U17A.
TBuildRun BuildWith(int Workers, bool Fail, size_t Capacity = 0, bool OutOfMemory = false, bool Large = false)
{
    TMemoryFileSystem Files;
    AddUnits(Files, 30);
    Files.AddFile("UBIG.PAS", LargeUnitSource());
    // An earlier result, there to show whether a failed build leaves it alone.
    Files.AddFile("OUT.RTF", "the help built before");
    if (Capacity > 0)
        Files.SetCapacity("OUT.RTF", Capacity);
    TFileSystemOverride Guard(Files);
    TFailingProject P;
    P.FWriters.FOutOfMemory = OutOfMemory;
    P.SetNotifyLevel(3);
    testsupport::SetDefaultOptions(P);
    testsupport::AddProbeTemplates(P);
    for (int I = 0; I < 30; ++I) {
        P.AddUnit("U" + std::to_string(I) + ".PAS");
        // UBIG is added between U14 and U15, so it has neighbours on both sides.
        if (Large && I == 14)
            P.AddUnit("UBIG.PAS");
    }
    if (Large && Fail) {
        // Among the constants, so that the runs before it are written and the ones after not.
        THelpUnit* Big = P.FUnits.Find("UBIG");
        auto* Bad = new THelpConst(Big);
        Bad->FConstName = "C10900X";
        // In name order the key falls between C10900 and C10901, with hundreds of constants on
        // either side.
        Big->FConsts.Add("C10900X", Bad);
    } else if (Fail) {
        // This unit has no source file; it is registered directly, and its name sorts between U17
        // and U18. So units before and after it may be in the hands of other workers when it
        // fails.
        auto* Bad = new THelpUnit(&P);
        Bad->FUnitName = "U17A";
        P.RegisterUnit(Bad);
    }
    // Drops the messages from reading the units, so only those of the build are compared. The
    // worker count is set after this point, so reading is the same for every run.
    P.Messages.clear();
    P.SetWorkers(Workers);
    TBuildRun Run;
    try {
        P.Build("OUT");
    } catch (const std::bad_alloc&) {
        Run.OutOfMemory = true;
    } catch (const std::exception& E) {
        Run.Error = E.what();
    }
    Run.Messages = P.Messages;
    Run.Written = Files.Written("OUT.RTF");
    Run.Kept = Files.Content("OUT.RTF");
    // The HPJ is missing after a build that failed in the RTF, so this shows whether the build
    // went on.
    Run.HpjWritten = Files.Contains("OUT.HPJ");
    return Run;
}

void ExpectSameBuild(const TBuildRun& One, const TBuildRun& Many)
{
    EXPECT_EQ(Many.Error, One.Error);
    EXPECT_EQ(Many.OutOfMemory, One.OutOfMemory);
    EXPECT_EQ(Many.Messages, One.Messages);
    // Compared with EXPECT_TRUE so that a failure prints two sizes instead of two whole RTF texts.
    EXPECT_TRUE(Many.Written == One.Written) << Many.Written.size() << " bytes against " << One.Written.size();
    EXPECT_EQ(Many.Kept, One.Kept);
    EXPECT_EQ(Many.HpjWritten, One.HpjWritten);
}

TEST(ParallelWorkTest, TopicsWrittenOnWorkersComeOutInRegistryOrder)
{
    const TBuildRun One = BuildWith(1, false);
    EXPECT_EQ(One.Error, "");
    EXPECT_TRUE(One.HpjWritten);
    EXPECT_EQ(One.Kept, One.Written);
    EXPECT_GT(One.Messages.size(), 30u * 3);
    // 31 is one worker more than there are units, so at least one has no unit of its own to write.
    for (int Workers : {2, 4, 31})
        ExpectSameBuild(One, BuildWith(Workers, false));
}

TEST(ParallelWorkTest, AUnitWhoseTopicsFailEndsTheBuildWhereTheSequentialBuildEnds)
{
    const TBuildRun One = BuildWith(1, true);
    EXPECT_EQ(One.Error, "topic failed: U17A");
    EXPECT_EQ(One.Kept, "the help built before");
    EXPECT_FALSE(One.HpjWritten);
    ASSERT_FALSE(One.Messages.empty());
    EXPECT_EQ(One.Messages.back().second, "about to fail: U17A");
    const std::string Tail = "part of U17A\r\nmore of U17A\r\n";
    // Without this check a shorter text would make the subtraction below wrap around, as sizes are
    // unsigned.
    ASSERT_GT(One.Written.size(), Tail.size());
    // The text the failing unit wrote before its error does reach the output, and nothing of the
    // next unit follows it.
    EXPECT_EQ(One.Written.substr(One.Written.size() - Tail.size()), Tail);
    for (int Workers : {2, 6})
        ExpectSameBuild(One, BuildWith(Workers, true));

    // Memory that runs out on a worker reaches the caller as the same error.
    const TBuildRun Short = BuildWith(1, true, 0, true);
    EXPECT_TRUE(Short.OutOfMemory);
    // U17A sends its message before it throws, so the kind of error makes no difference to what is
    // heard.
    EXPECT_EQ(Short.Messages, One.Messages);
    ExpectSameBuild(Short, BuildWith(4, true, 0, true));
}

TEST(ParallelWorkTest, ALargeUnitWrittenInRunsComesOutAsTheSequentialBuildWritesIt)
{
    const TBuildRun One = BuildWith(1, false, 0, false, true);
    EXPECT_EQ(One.Error, "");
    EXPECT_TRUE(One.HpjWritten);
    // UBIG alone declares 2450 items, against the few of each small unit.
    EXPECT_GT(One.Messages.size(), 2000u);
    // The large unit's page lists what its runs wrote, and the unit after it follows its credit.
    EXPECT_NE(One.Written.find("[TypeJump UBIG TBig49"), std::string::npos);
    // Do10399 is the last of the 400 procedures, as TBig49 is the last of the 50 classes: the page
    // must know of topics from the final runs too.
    EXPECT_NE(One.Written.find("[MethodJump UBIG Do10399"), std::string::npos);
    for (int Workers : {2, 7, 16})
        ExpectSameBuild(One, BuildWith(Workers, false, 0, false, true));

    // An error in one of its runs ends the build there.
    const TBuildRun Failed = BuildWith(1, true, 0, false, true);
    EXPECT_EQ(Failed.Error, "topic failed: C10900X");
    EXPECT_EQ(Failed.Kept, "the help built before");
    ASSERT_FALSE(Failed.Messages.empty());
    EXPECT_EQ(Failed.Messages.back().second, "about to fail: C10900X");
    // "part of C10900X" has 15 characters, and CR LF makes 17.
    EXPECT_EQ(Failed.Written.substr(Failed.Written.size() - 17), "part of C10900X\r\n");
    for (int Workers : {3, 16})
        ExpectSameBuild(Failed, BuildWith(Workers, true, 0, false, true));

    // A full device in the middle of the large unit, and in its last lines.
    const size_t Whole = One.Written.size();
    const size_t Start = One.Written.find("[UnitPage UBIG");
    ASSERT_NE(Start, std::string::npos);
    // U14 is the unit before UBIG. With its page in the first half of the text and UBIG's own page
    // in the second, the byte at Whole / 2 lies among UBIG's topics. A page that is not found
    // gives npos, the largest value, and fails here as well.
    ASSERT_LT(One.Written.find("[UnitPage U14]"), Whole / 2);
    ASSERT_GT(Start, Whole / 2);
    // "[UnitPage " has 10 characters, so Start + 10 cuts the line just before the name UBIG. Whole
    // - 1 lets everything through but the last byte.
    for (size_t Capacity : {Whole / 2, Start + 10, Whole - 1}) {
        SCOPED_TRACE(Capacity);
        const TBuildRun Cut = BuildWith(1, false, Capacity, false, true);
        // The device is filled to its last byte: a write that does not fit leaves the part that
        // does.
        EXPECT_EQ(Cut.Written.size(), Capacity);
        ExpectSameBuild(Cut, BuildWith(5, false, Capacity, false, true));
    }
}

TEST(ParallelWorkTest, AFullDeviceEndsTheBuildAtTheSameByte)
{
    // Points inside units, where some of a unit's messages come before the failure and
    // some after, and inside the frame.
    const size_t Whole = BuildWith(1, false).Written.size();
    // 100 bytes end near the start of the text, and Whole - 1 lacks only its final byte.
    std::vector<size_t> Capacities = {100, Whole - 1};
    // The growing shift moves the points off the even tenths: for 100000 bytes the third is 30000
    // + 111 = 30111. The text must be longer than 3330 bytes, or the ninth point would reach its
    // end and nothing would fail.
    for (size_t Tenth = 1; Tenth < 10; ++Tenth)
        Capacities.push_back(Whole * Tenth / 10 + Tenth * 37);
    for (size_t Capacity : Capacities) {
        SCOPED_TRACE(Capacity);
        const TBuildRun One = BuildWith(1, false, Capacity);
        // Only the file name is looked for here; that the whole error text is the same on several
        // workers is checked by ExpectSameBuild.
        EXPECT_NE(One.Error.find("OUT.RTF"), std::string::npos) << One.Error;
        EXPECT_EQ(One.Written.size(), Capacity);
        EXPECT_EQ(One.Kept, "the help built before");
        ExpectSameBuild(One, BuildWith(4, false, Capacity));
    }
}

} // namespace
