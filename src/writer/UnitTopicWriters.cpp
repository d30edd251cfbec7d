#include "writer/UnitTopicWriters.h"

#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "model/MessageLog.h"
#include "writer/BuildContext.h"
#include "writer/TopicWriters.h"
#include "writer/UnitTopicWriter.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

/// Blocks of output of one size, handed out and taken back by the threads of a build:
/// output held in blocks is never copied to grow, and blocks that come back serve the
/// next units instead of going back to the system, which costs every thread.
class TBlockPool {
public:
    static constexpr size_t BlockSize = 64 * 1024;
    using TBlock = std::unique_ptr<char[]>;

    TBlock Take()
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        if (!FFree.empty()) {
            TBlock Block = std::move(FFree.back());
            FFree.pop_back();
            return Block;
        }
        TBlock Block = std::make_unique<char[]>(BlockSize);
        ++FCreated;
        return Block;
    }
    void Give(std::vector<TBlock>& Blocks)
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        for (TBlock& Block : Blocks)
            FFree.push_back(std::move(Block));
        Blocks.clear();
    }
    /// The blocks made so far, which is the most that were held at once.
    size_t Created()
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        return FCreated;
    }

private:
    std::mutex FMutex;
    std::vector<TBlock> FFree;
    size_t FCreated = 0;
};

/// A text file that collects what is written in blocks of a pool.
class TBlockFile : public TTextFile {
public:
    TBlockFile(TBlockPool& Pool, std::vector<TBlockPool::TBlock>& Blocks, size_t& Size)
        : FPool(Pool), FBlocks(Blocks), FSize(Size)
    {
    }
    void Write(const char* Data, size_t Size) override
    {
        while (Size > 0) {
            const size_t Used = FSize % TBlockPool::BlockSize;
            if (Used == 0 && FSize / TBlockPool::BlockSize == FBlocks.size())
                FBlocks.push_back(FPool.Take());
            const size_t Part = std::min(Size, TBlockPool::BlockSize - Used);
            std::memcpy(FBlocks.back().get() + Used, Data, Part);
            FSize += Part;
            Data += Part;
            Size -= Part;
        }
    }
    void Close() override {}
    void Discard() override {}

private:
    TBlockPool& FPool;
    std::vector<TBlockPool::TBlock>& FBlocks;
    size_t& FSize;
};

/// What one piece of the topics came to: the text in blocks, the messages with where they
/// fell in it, the error that ended them, if one did, and for a run of a unit's declarations
/// its jump lines (and the unit's page, filled by its first run).
struct TUnitOutput {
    std::vector<TBlockPool::TBlock> Blocks;
    size_t Size = 0;
    TMessageLog Log;
    std::exception_ptr Error;
    TUnitPage Page;
    bool Done = false;
};

/// A piece of the topics, in the order of the output: a whole unit's output, or a run of
/// the declarations First to Last of a large unit, whose runs workers write side by side.
struct TPiece {
    int Unit = 0;
    bool Whole = true;
    int First = 0;
    int Last = 0;
    /// Whether the piece opens its unit's file, and whether the unit is complete after it.
    bool Begins = true;
    bool Ends = true;
};

/// About how many topics a run of a large unit holds: a unit that writes more than twice as
/// many is cut into runs, so that it holds no worker up for long while the others wait for
/// it to be written, and one run is still well worth a worker's turn.
constexpr size_t RunWeight = 200;

std::vector<TPiece> CutIntoPieces(const TBuildConfig& Config)
{
    std::vector<TPiece> Pieces;
    for (int U = 0; U < Config.UnitCount(); ++U) {
        THelpUnit& Unit = *Config.GetUnit(U);
        const int Count = TUnitTopicWriter::DeclarationCount(Unit);
        size_t Total = 0;
        for (int I = 0; I < Count && Total <= 2 * RunWeight; ++I)
            Total += TUnitTopicWriter::DeclarationWeight(Unit, I);
        TPiece Piece;
        Piece.Unit = U;
        if (Total <= 2 * RunWeight) {
            Pieces.push_back(Piece);
            continue;
        }
        Piece.Whole = false;
        size_t Weight = 0;
        for (int I = 0; I < Count; ++I) {
            Weight += TUnitTopicWriter::DeclarationWeight(Unit, I);
            if (Weight < RunWeight && I + 1 < Count)
                continue;
            Piece.Last = I + 1;
            Piece.Ends = Piece.Last == Count;
            Pieces.push_back(Piece);
            Piece.First = Piece.Last;
            Piece.Begins = false;
            Weight = 0;
        }
    }
    return Pieces;
}

/// Adds the jump lines of a later run of the same unit to Joined.
void JoinRun(TUnitPage& Run, TUnitPage& Joined)
{
    for (int Kind = 0; Kind < TUnitPage::Kinds; ++Kind) {
        TLineList& To = Joined.Entries[Kind];
        To.insert(To.end(), std::make_move_iterator(Run.Entries[Kind].begin()),
                  std::make_move_iterator(Run.Entries[Kind].end()));
    }
}

/// Writes bytes From to To of the output to F.
void WriteRange(const TUnitOutput& Output, size_t From, size_t To, TTextFile& F)
{
    while (From < To) {
        const size_t Block = From / TBlockPool::BlockSize;
        const size_t Offset = From % TBlockPool::BlockSize;
        const size_t Part = std::min(To - From, TBlockPool::BlockSize - Offset);
        F.Write(Output.Blocks[Block].get() + Offset, Part);
        From += Part;
    }
}

/// Hands Output to F and the project: the text, with each message sent where it fell.
void HandOver(const TBuildConfig& Config, const TUnitOutput& Output, TTextFile& F)
{
    size_t Written = 0;
    for (const TMessageLog::TMessage& M : Output.Log.Messages()) {
        WriteRange(Output, Written, M.Offset, F);
        Written = std::max(Written, M.Offset);
        if (Config.Notify)
            Config.Notify(M.Level, M.Text);
    }
    WriteRange(Output, Written, Output.Size, F);
}

/// The memory a piece's output holds: its blocks, however little of the last is used.
size_t Held(const TUnitOutput& Output) { return Output.Blocks.size() * TBlockPool::BlockSize; }

/// Pieces are taken in the order of the output by the workers, which may run ahead of the
/// piece being written while the memory that waits to be written stays below a bound: far
/// enough that a piece that takes long holds up no other, near enough that the output held
/// stays small. A thread is woken only when it can go on: the build's thread when the piece
/// it waits for is done, and one worker at a time when there is room, which passes the
/// room on to the next if some is left, so that writing a piece costs the same whatever
/// the number of workers.
///
/// Where all output goes to one file that takes writes at given places, the build's thread
/// only gives each piece its place, once the sizes before it are known, and a worker writes
/// it there (the one that made it when its place is known by then, else the next that is
/// free), so that no one thread hands every byte to the system. The messages are sent in
/// order once what comes before them is on the file. A write that fails ends the writing at
/// places: the file is cut after the last piece written in full, and everything from there
/// is written in order by the build's thread, so that a full device fails where the
/// sequential run fails, with the same messages.
class TParallelWriter {
public:
    /// Context: the build thread's own, which ends the units written in runs.
    TParallelWriter(const TBuildConfig& Config, TBuildContext& Context, const TBuildShared& Shared, TUnitFiles& Files,
                    int Workers)
        : FConfig(Config), FContext(Context), FShared(Shared), FFiles(Files), FPieces(CutIntoPieces(Config)),
          FOutputs(FPieces.size())
    {
        TTextFile* One = Files.OneFile();
        uint64_t Start = 0;
        if (One && One->BeginPlaced(Start)) {
            FPlaced = One;
            FCursor = Start;
        }
        FPlacing = FPlaced != nullptr;
        try {
            for (int W = 0; W < Workers; ++W)
                FThreads.emplace_back([this] { Work(); });
        } catch (...) {
            Stop();
            throw;
        }
    }
    ~TParallelWriter() { Stop(); }

    void Run()
    {
        TTextFile* File = FFiles.OneFile();
        // The page and jump lines of the unit whose runs are being written.
        TUnitPage Joined;
        for (size_t I = 0; I < FOutputs.size(); ++I) {
            std::unique_ptr<TUnitOutput> Output = Take(I);
            const TPiece& Piece = FPieces[I];
            THelpUnit& Unit = *FConfig.GetUnit(Piece.Unit);
            if (Piece.Begins && !FPlaced)
                File = &FFiles.Open(Unit);
            // A failed piece ends the run as in order: what comes before it first.
            if (Output->Error && FPlaced)
                WriteInOrder();
            TUnitPage Page = std::move(Output->Page);
            Emit(std::move(Output), true, *File);
            if (!Piece.Whole) {
                if (Piece.Begins)
                    Joined = std::move(Page);
                else
                    JoinRun(Page, Joined);
                if (Piece.Ends) {
                    Emit(EndOfUnit(Unit, Joined), false, *File);
                    Joined = TUnitPage();
                }
            }
            if (Piece.Ends)
                FFiles.Complete(Unit);
        }
        if (!FPlaced)
            return;
        {
            std::lock_guard<std::mutex> Lock(FMutex);
            FAllEmitted = true;
        }
        FRoom.notify_all();
        {
            std::unique_lock<std::mutex> Lock(FMutex);
            while (FSent < FSegments.size() && !FWriteFailed) {
                if (FSegments[FSent].Written) {
                    Lock.unlock();
                    SendWritten();
                    Lock.lock();
                    continue;
                }
                FDone.wait(Lock);
                ++FWakeUps;
            }
        }
        if (FWriteFailed) {
            WriteInOrder();
            return;
        }
        SendWritten();
        FPlaced->EndPlaced(FCursor);
        StopPlacing();
    }

    void Report(TTopicWriteStats& Stats)
    {
        Stats.Blocks = FBlocks.Created();
        std::lock_guard<std::mutex> Lock(FMutex);
        Stats.WakeUps = FWakeUps;
        Stats.Pieces = FPieces.size();
    }

private:
    /// A piece's output, or the end of a unit written in runs, with its place in the file.
    struct TSegment {
        std::unique_ptr<TUnitOutput> Output;
        uint64_t Offset = 0;
        /// Whether the output's memory counts in FWaiting (a piece's; not a unit's end).
        bool Counted = false;
        bool Written = false;
    };

    /// The memory that the outputs waiting to be written may hold while workers take
    /// further pieces: so many blocks, whatever the number of workers.
    static constexpr size_t MaxWaiting = 1 << 20;

    /// Whether a worker can take a further piece (or end); called under the lock.
    bool CanTake() const
    {
        // The unit to be written next is always taken, unless segments still to be written
        // at their places will make room: the build's thread hands pieces on as soon as
        // they are done, ahead of their writing. Once a write has failed, none is written
        // at its place any more.
        return FStop || FNext >= FOutputs.size() || (FNext == FWritten && (FSent == FSegments.size() || !FPlacing)) ||
               FWaiting < MaxWaiting;
    }

    /// Whether a worker has something to do, or should end; called under the lock.
    bool CanGoOn() const { return CanPlace() || CanTake(); }
    /// One worker writes at a time: the system writes one file one write at a time anyway,
    /// and the others are better off making pieces than waiting for it.
    bool CanPlace() const { return FPlacing && FQueued < FSegments.size() && FPlacingNow == 0; }

    /// Waits for piece I and takes its output.
    std::unique_ptr<TUnitOutput> Take(size_t I)
    {
        std::unique_ptr<TUnitOutput> Output;
        bool Wake;
        {
            std::unique_lock<std::mutex> Lock(FMutex);
            while (!FOutputs[I] || !FOutputs[I]->Done) {
                // Segments written meanwhile give their memory back, which lets the
                // workers go on.
                if (FSent < FSegments.size() && FSegments[FSent].Written) {
                    Lock.unlock();
                    SendWritten();
                    Lock.lock();
                    continue;
                }
                FDone.wait(Lock);
                ++FWakeUps;
            }
            Output = std::move(FOutputs[I]);
            FWritten = I + 1;
            // Written at its place, the output counts until a worker has written it.
            if (!FPlaced)
                FWaiting -= Held(*Output);
            Wake = FIdle > 0 && CanTake();
        }
        if (Wake)
            FRoom.notify_one();
        return Output;
    }

    /// The end of Unit's page after its runs, made on this thread.
    std::unique_ptr<TUnitOutput> EndOfUnit(THelpUnit& Unit, TUnitPage& Joined)
    {
        auto Output = std::make_unique<TUnitOutput>();
        Output->Log = TMessageLog(FConfig.NotifyLevel);
        TBlockFile Buffer(FBlocks, Output->Blocks, Output->Size);
        FContext.Capture(&Output->Log, &Output->Size);
        try {
            TUnitTopicWriter(FContext).EndTopic(Unit, Joined, Buffer);
            FFiles.EndUnit(FContext, Unit, Buffer);
        } catch (...) {
            Output->Error = std::current_exception();
        }
        FContext.Capture(nullptr, nullptr);
        if (Output->Error && FPlaced)
            WriteInOrder();
        return Output;
    }

    /// Hands Output on: to its place in the file, for a worker to write, or in order to F
    /// with its messages. Counted: a piece's output, whose memory counts in FWaiting.
    void Emit(std::unique_ptr<TUnitOutput> Output, bool Counted, TTextFile& F)
    {
        if (!FPlaced) {
            HandOver(FConfig, *Output, F);
            if (Output->Error)
                std::rethrow_exception(Output->Error);
            FBlocks.Give(Output->Blocks);
            return;
        }
        TSegment Segment;
        Segment.Offset = FCursor;
        Segment.Counted = Counted;
        FCursor += Output->Size;
        Segment.Output = std::move(Output);
        {
            std::lock_guard<std::mutex> Lock(FMutex);
            FSegments.push_back(std::move(Segment));
        }
        FRoom.notify_one();
        SendWritten();
    }

    /// Sends the messages of the segments written in full, in order, as far as they are.
    /// A segment's memory is given back only then: a segment written beyond one that failed
    /// is written again in order.
    void SendWritten()
    {
        for (;;) {
            TUnitOutput* Output;
            bool Wake;
            {
                std::lock_guard<std::mutex> Lock(FMutex);
                if (FSent >= FSegments.size() || !FSegments[FSent].Written)
                    return;
                Output = FSegments[FSent].Output.get();
                if (FSegments[FSent].Counted)
                    FWaiting -= Held(*Output);
                ++FSent;
                Wake = FIdle > 0 && CanGoOn();
            }
            if (Wake)
                FRoom.notify_one();
            for (const TMessageLog::TMessage& M : Output->Log.Messages())
                if (FConfig.Notify)
                    FConfig.Notify(M.Level, M.Text);
            FBlocks.Give(Output->Blocks);
        }
    }

    /// Ends the writing at places: no worker writes a segment any more.
    void StopPlacing()
    {
        {
            std::unique_lock<std::mutex> Lock(FMutex);
            FPlacing = false;
            while (FPlacingNow > 0) {
                FDone.wait(Lock);
                ++FWakeUps;
            }
        }
        // Those waiting for a segment to write go on with pieces, or end.
        FRoom.notify_all();
    }

    /// Goes over to writing in order: cuts the file after the segments written in full
    /// (their messages sent), then writes every later segment in order with its messages;
    /// a segment's error goes on to the caller.
    void WriteInOrder()
    {
        TTextFile& F = *FPlaced;
        StopPlacing();
        SendWritten();
        // No thread touches the segments now.
        size_t First = FSent;
        F.EndPlaced(First < FSegments.size() ? FSegments[First].Offset : FCursor);
        FPlaced = nullptr;
        for (size_t S = First; S < FSegments.size(); ++S) {
            TSegment& Segment = FSegments[S];
            if (Segment.Counted) {
                std::lock_guard<std::mutex> Lock(FMutex);
                FWaiting -= Held(*Segment.Output);
            }
            HandOver(FConfig, *Segment.Output, F);
            if (Segment.Output->Error)
                std::rethrow_exception(Segment.Output->Error);
            FBlocks.Give(Segment.Output->Blocks);
        }
        std::lock_guard<std::mutex> Lock(FMutex);
        FSegments.clear();
        FSent = FQueued = 0;
    }

    /// Writes segment S at its place; called by a worker, which has marked it taken.
    void Place(size_t S)
    {
        TSegment* Segment;
        {
            std::lock_guard<std::mutex> Lock(FMutex);
            Segment = &FSegments[S];
        }
        bool Failed = false;
        try {
            const TUnitOutput& Output = *Segment->Output;
            for (size_t From = 0; From < Output.Size; From += TBlockPool::BlockSize)
                FPlaced->WriteAt(Segment->Offset + From, Output.Blocks[From / TBlockPool::BlockSize].get(),
                                 std::min(TBlockPool::BlockSize, Output.Size - From));
        } catch (...) {
            Failed = true;
        }
        bool Wake;
        {
            std::lock_guard<std::mutex> Lock(FMutex);
            --FPlacingNow;
            if (Failed) {
                FWriteFailed = true;
                FPlacing = false;
            } else {
                // Its blocks stay, and count as waiting, until the segments before it are
                // written too, so that it can be written again in order.
                Segment->Written = true;
            }
            Wake = FIdle > 0 && CanGoOn();
        }
        FDone.notify_one();
        if (Wake)
            FRoom.notify_one();
    }

    void Work()
    {
        TBuildContext Context(FConfig, &FShared);
        for (;;) {
            size_t I;
            bool More;
            {
                std::unique_lock<std::mutex> Lock(FMutex);
                while (!CanGoOn()) {
                    ++FIdle;
                    FRoom.wait(Lock);
                    --FIdle;
                    ++FWakeUps;
                }
                if (CanPlace() && !FStop) {
                    const size_t S = FQueued++;
                    ++FPlacingNow;
                    More = FIdle > 0 && CanGoOn();
                    Lock.unlock();
                    if (More)
                        FRoom.notify_one();
                    Place(S);
                    continue;
                }
                if (FStop || FNext >= FOutputs.size()) {
                    // The last pieces are taken; what is left is writing them at their places.
                    if (FStop || !FPlacing || FSegmentsDone())
                        return;
                    ++FIdle;
                    FRoom.wait(Lock);
                    --FIdle;
                    ++FWakeUps;
                    continue;
                }
                I = FNext++;
                More = FIdle > 0 && CanGoOn();
            }
            if (More)
                FRoom.notify_one();
            auto Output = std::make_unique<TUnitOutput>();
            try {
                TBlockFile Buffer(FBlocks, Output->Blocks, Output->Size);
                Output->Log = TMessageLog(FConfig.NotifyLevel);
                Context.Capture(&Output->Log, &Output->Size);
                const TPiece& Piece = FPieces[I];
                THelpUnit& Unit = *FConfig.GetUnit(Piece.Unit);
                if (Piece.Whole) {
                    FFiles.WriteUnit(Context, Unit, Buffer);
                } else {
                    if (Piece.Begins) {
                        FFiles.BeginUnit(Context, Unit, Buffer);
                        TUnitTopicWriter(Context).BeginTopic(Unit, Output->Page);
                    }
                    TUnitTopicWriter(Context).WriteDeclarations(Unit, Piece.First, Piece.Last, Output->Page, Buffer);
                }
            } catch (...) {
                Output->Error = std::current_exception();
            }
            Context.Capture(nullptr, nullptr);
            const bool Failed = Output->Error != nullptr;
            bool Awaited;
            {
                std::lock_guard<std::mutex> Lock(FMutex);
                Output->Done = true;
                FWaiting += Held(*Output);
                FOutputs[I] = std::move(Output);
                // A failed unit ends the run: nothing after it is needed.
                if (Failed)
                    FStop = true;
                Awaited = I == FWritten;
            }
            if (Awaited)
                FDone.notify_one();
            if (Failed)
                FRoom.notify_all();
        }
    }

    /// Whether every segment there will be is written or being written; under the lock.
    bool FSegmentsDone() const { return FAllEmitted && FQueued >= FSegments.size(); }

    void Stop()
    {
        {
            std::lock_guard<std::mutex> Lock(FMutex);
            FStop = true;
        }
        FRoom.notify_all();
        for (std::thread& T : FThreads)
            if (T.joinable())
                T.join();
        FThreads.clear();
    }

    const TBuildConfig& FConfig;
    TBuildContext& FContext;
    const TBuildShared& FShared;
    TUnitFiles& FFiles;
    TBlockPool FBlocks;
    const std::vector<TPiece> FPieces;
    /// Per piece, from when it is done until it is written.
    std::vector<std::unique_ptr<TUnitOutput>> FOutputs;
    std::mutex FMutex;
    std::condition_variable FDone;
    std::condition_variable FRoom;
    size_t FNext = 0;
    size_t FWritten = 0;
    /// The memory held by the outputs done and not yet written.
    size_t FWaiting = 0;
    /// The workers waiting for room.
    size_t FIdle = 0;
    size_t FWakeUps = 0;
    bool FStop = false;
    /// The file written at places, while it is; null: written in order.
    TTextFile* FPlaced = nullptr;
    /// Where the next segment goes.
    uint64_t FCursor = 0;
    /// The segments in file order (a deque: a worker holds its segment while others are added).
    std::deque<TSegment> FSegments;
    /// Segments taken by workers to write, messages sent, workers writing one now.
    size_t FQueued = 0;
    size_t FSent = 0;
    size_t FPlacingNow = 0;
    bool FPlacing = false;
    bool FWriteFailed = false;
    bool FAllEmitted = false;
    std::vector<std::thread> FThreads;
};

/// Every unit's topics to one file.
class TOneFile : public TUnitFiles {
public:
    explicit TOneFile(TTextFile& F) : FFile(F) {}
    TTextFile& Open(THelpUnit&) override { return FFile; }
    TTextFile* OneFile() override { return &FFile; }

private:
    TTextFile& FFile;
};

} // namespace

void TUnitFiles::WriteUnit(TBuildContext& Build, THelpUnit& Unit, TTextFile& F)
{
    BeginUnit(Build, Unit, F);
    Build.Writers().WriteUnit(Build, Unit, F);
    EndUnit(Build, Unit, F);
}

void TUnitFiles::BeginUnit(TBuildContext&, THelpUnit&, TTextFile&) {}

void TUnitFiles::EndUnit(TBuildContext&, THelpUnit&, TTextFile&) {}

void TUnitFiles::Complete(THelpUnit&) {}

TTextFile* TUnitFiles::OneFile() { return nullptr; }

void WriteUnitTopics(TBuildContext& Context, const TBuildShared& Shared, TUnitFiles& Files, TTopicWriteStats* Stats)
{
    const TBuildConfig& Config = Context.Config();
    // Each unit may have a file of its own in one folder: that folder is listed once, not
    // again for each new file.
    TListingHold Listings;
    const int Workers = std::min(Config.Workers, Config.UnitCount());
    if (Workers <= 1) {
        for (int I = 0; I < Config.UnitCount(); ++I) {
            THelpUnit& Unit = *Config.GetUnit(I);
            Files.WriteUnit(Context, Unit, Files.Open(Unit));
            Files.Complete(Unit);
        }
        return;
    }
    // The name lists were made ready for several readers with the shared part.
    TParallelWriter Writer(Config, Context, Shared, Files, Workers);
    Writer.Run();
    if (Stats)
        Writer.Report(*Stats);
}

void WriteUnitTopics(TBuildContext& Context, const TBuildShared& Shared, TTextFile& F, TTopicWriteStats* Stats)
{
    TOneFile Files(F);
    WriteUnitTopics(Context, Shared, Files, Stats);
}
