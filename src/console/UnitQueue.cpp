#include "console/UnitQueue.h"

#include "console/HelpProject.h"
#include "model/HelpUnit.h"
#include "model/MessageLog.h"
#include "platform/FileSystem.h"
#include "platform/Memory.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

/// A queued unit (with Unit set) or a step of the caller's.
struct TUnitQueue::TEntry {
    std::function<void()> Step;
    THelpUnit* Unit = nullptr;
    std::string FileName;
    TMessageLog Log;
    std::exception_ptr Error;
    bool Done = false;
};

/// The worker threads: each takes the next unit in queue order and reads it. After a unit
/// that failed none is taken that comes later.
class TUnitQueue::TReaders {
public:
    TReaders(THelpProject& Project, std::vector<std::unique_ptr<TEntry>>& Entries, int Workers)
        : FProject(Project), FEntries(Entries)
    {
        for (size_t I = 0; I < FEntries.size(); ++I)
            if (FEntries[I]->Unit)
                FUnits.push_back(I);
        const size_t Count = std::min(static_cast<size_t>(Workers), FUnits.size());
        try {
            for (size_t W = 0; W < Count; ++W)
                FThreads.emplace_back([this] { Work(); });
        } catch (...) {
            Stop();
            throw;
        }
    }
    ~TReaders() { Stop(); }

    /// Waits until the entry is read (a step is at once).
    void Await(const TEntry& Entry)
    {
        if (!Entry.Unit)
            return;
        std::unique_lock<std::mutex> Lock(FMutex);
        FRead.wait(Lock, [&] { return Entry.Done; });
    }

private:
    void Work()
    {
        for (;;) {
            TEntry* Entry;
            {
                std::lock_guard<std::mutex> Lock(FMutex);
                if (FStop || FNext >= FUnits.size())
                    return;
                Entry = FEntries[FUnits[FNext++]].get();
            }
            try {
                FProject.ReadUnit(*Entry->Unit, Entry->FileName, &Entry->Log);
            } catch (...) {
                Entry->Error = std::current_exception();
            }
            {
                std::lock_guard<std::mutex> Lock(FMutex);
                Entry->Done = true;
                if (Entry->Error)
                    FStop = true;
            }
            FRead.notify_all();
        }
    }

    void Stop()
    {
        {
            std::lock_guard<std::mutex> Lock(FMutex);
            FStop = true;
        }
        for (std::thread& T : FThreads)
            if (T.joinable())
                T.join();
        FThreads.clear();
    }

    THelpProject& FProject;
    std::vector<std::unique_ptr<TEntry>>& FEntries;
    /// Positions of the units among the entries, in queue order.
    std::vector<size_t> FUnits;
    std::mutex FMutex;
    std::condition_variable FRead;
    size_t FNext = 0;
    bool FStop = false;
    std::vector<std::thread> FThreads;
};

TUnitQueue::TUnitQueue(THelpProject& Project) : FProject(Project), FParallel(Project.Workers() > 1) {}

TUnitQueue::~TUnitQueue() = default;

bool TUnitQueue::Add(const std::string& FileName)
{
    if (!FParallel)
        return FProject.AddUnit(FileName) != nullptr;
    // As AddUnit tells them apart: a folder is no unit file; a pipe or a file that cannot be
    // looked at is one that cannot be read, which its reading reports.
    const TFileState State = FileSystem().ProbeFile(FileName);
    if (State == TFileState::Missing || State == TFileState::Directory)
        return false;
    auto Entry = std::make_unique<TEntry>();
    // Created here, on the thread that owns the project's tree, in the order of the run.
    Entry->Unit = FProject.NewUnit(FileName);
    Entry->FileName = FileName;
    Entry->Log = TMessageLog(FProject.NotifyLevel());
    FEntries.push_back(std::move(Entry));
    return true;
}

void TUnitQueue::Then(std::function<void()> Step)
{
    if (!FParallel) {
        Step();
        return;
    }
    auto Entry = std::make_unique<TEntry>();
    Entry->Step = std::move(Step);
    FEntries.push_back(std::move(Entry));
}

void TUnitQueue::Finish()
{
    if (FEntries.empty())
        return;
    std::vector<std::unique_ptr<TEntry>> Entries;
    Entries.swap(FEntries);
    {
        TReaders Readers(FProject, Entries, FProject.Workers());
        HandOver(Readers, Entries);
    }
    // What the workers freed (the unit texts, above all) goes back before the build.
    ReleaseFreeMemory();
}

void TUnitQueue::HandOver(TReaders& Readers, const std::vector<std::unique_ptr<TEntry>>& Entries)
{
    for (const std::unique_ptr<TEntry>& Entry : Entries) {
        if (!Entry->Unit) {
            Entry->Step();
            continue;
        }
        FProject.Notify(0, "Adding unit: " + Entry->FileName);
        // Registered once read: the reading may give the unit its declared name, and no
        // reading looks at the registry.
        Readers.Await(*Entry);
        FProject.RegisterUnit(Entry->Unit);
        for (const TMessageLog::TMessage& M : Entry->Log.Messages())
            FProject.Notify(M.Level, M.Text);
        Entry->Log.Clear();
        if (Entry->Error)
            std::rethrow_exception(Entry->Error);
    }
}
