// Topics written on many workers: the output held while it waits to be written, and the
// times a thread is woken, stay bounded by the number of workers and the pieces written,
// however small the units.

#include "support/TestSupport.h"
#include "writer/BuildContext.h"
#include "writer/UnitTopicWriters.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>

namespace {

class TStringFile : public TTextFile {
public:
    explicit TStringFile(bool Placed) : FPlaced(Placed) {}
    void Write(const char* Data, size_t Size) override { Text.append(Data, Size); }
    void Close() override {}
    void Discard() override {}
    // With Placed, written at places as a plain file is, from several threads at once.
    bool BeginPlaced(uint64_t& Offset) override
    {
        Offset = Text.size();
        return FPlaced;
    }
    void WriteAt(uint64_t Offset, const char* Data, size_t Size) override
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        const size_t At = static_cast<size_t>(Offset);
        if (Text.size() < At + Size)
            Text.resize(At + Size, '\0');
        Text.replace(At, Size, Data, Size);
    }
    void EndPlaced(uint64_t End) override
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        Text.resize(static_cast<size_t>(End), '\0');
    }
    std::string Text;

private:
    const bool FPlaced;
    std::mutex FMutex;
};

struct TBoundedRun {
    std::string Text;
    TTopicWriteStats Stats;
};

TBoundedRun WriteTinyUnits(int Units, int Workers, bool Placed)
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
    TStringFile F(Placed);
    WriteUnitTopics(Context, Shared, F, &Run.Stats);
    Run.Text = F.Text;
    return Run;
}

TEST(TopicWriteBoundsTest, ManySmallUnitsHoldAFewBlocksPerWorkerAndWakeOneThreadAPiece)
{
    constexpr int Units = 3000;
    const TBoundedRun One = WriteTinyUnits(Units, 1, false);
    ASSERT_GT(One.Text.size(), static_cast<size_t>(Units) * 40);
    // In order the build's thread writes each piece; at places the workers write them, and
    // a piece written keeps its blocks until those before it are written too.
    for (bool Placed : {false, true})
        for (int Workers : {2, 8, 48}) {
            SCOPED_TRACE(std::to_string(Workers) + (Placed ? " workers, at places" : " workers, in order"));
            const TBoundedRun Many = WriteTinyUnits(Units, Workers, Placed);
            EXPECT_TRUE(Many.Text == One.Text);
            EXPECT_EQ(Many.Stats.Pieces, static_cast<size_t>(Units));
            // Each unit fills a fraction of a block: what waits, written or not, is bounded
            // by the blocks it holds (16 of them, 1 MB), not by its bytes, and each worker
            // holds its own piece.
            EXPECT_LE(Many.Stats.Blocks, 16u + 2u * Workers + 2u);
            // A broadcast per piece written would wake every idle worker each time; at
            // places a worker is woken to write each piece too.
            EXPECT_LE(Many.Stats.WakeUps, (Placed ? 4u : 3u) * Units + Workers);
        }
}

} // namespace
