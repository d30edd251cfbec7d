// Topics written on many workers: the output held while it waits to be written, and the
// times a thread is woken, stay bounded by the number of workers and the pieces written,
// however small the units.

#include "support/TestSupport.h"
#include "writer/BuildContext.h"
#include "writer/UnitTopicWriters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TStringFile : public TTextFile {
public:
    void Write(const char* Data, size_t Size) override { Text.append(Data, Size); }
    void Close() override {}
    void Discard() override {}
    std::string Text;
};

struct TBoundedRun {
    std::string Text;
    TTopicWriteStats Stats;
};

TBoundedRun WriteTinyUnits(int Units, int Workers)
{
    testsupport::TRecordingProject P;
    testsupport::SetDefaultOptions(P);
    testsupport::AddProbeTemplates(P);
    for (int I = 0; I < Units; ++I)
        testsupport::AddBareConst(testsupport::AddEmptyUnit(P, "U" + std::to_string(I)), "C" + std::to_string(I));
    P.SetWorkers(Workers);
    const TBuildConfig Config = P.BuildConfig();
    TBuildShared Shared(Config);
    TBuildContext Context(Config, &Shared);
    TBoundedRun Run;
    TStringFile F;
    WriteUnitTopics(Context, Shared, F, &Run.Stats);
    Run.Text = F.Text;
    return Run;
}

TEST(TopicWriteBoundsTest, ManySmallUnitsHoldAFewBlocksPerWorkerAndWakeOneThreadAPiece)
{
    constexpr int Units = 3000;
    const TBoundedRun One = WriteTinyUnits(Units, 1);
    ASSERT_GT(One.Text.size(), static_cast<size_t>(Units) * 40);
    for (int Workers : {2, 8, 48}) {
        SCOPED_TRACE(Workers);
        const TBoundedRun Many = WriteTinyUnits(Units, Workers);
        EXPECT_TRUE(Many.Text == One.Text);
        EXPECT_EQ(Many.Stats.Pieces, static_cast<size_t>(Units));
        // Each unit fills a fraction of a block: what waits is bounded by the blocks it
        // holds (64 of them, 4 MB), not by its bytes, and each worker holds its own piece.
        EXPECT_LE(Many.Stats.Blocks, 64u + 2u * Workers + 2u);
        // A broadcast per piece written would wake every idle worker each time.
        EXPECT_LE(Many.Stats.WakeUps, 3u * Units + Workers);
    }
}

} // namespace
