#include "writer/OrderedSteps.h"

#include "model/MessageLog.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace {

/// What a step came to on a worker.
struct TStepResult {
    explicit TStepResult(int32_t Hears) : Log(Hears) {}
    TMessageLog Log;
    TFinishedFiles Files;
    std::exception_ptr Error;
};

/// Workers that take the steps in their order of taking until all are taken or one fails.
class TStepWorkers {
public:
    TStepWorkers(TOrderedSteps& Steps, const std::vector<size_t>& TakeOrder, int32_t Hears, int Workers)
        : FSteps(Steps), FTakeOrder(TakeOrder), FHears(Hears), FResults(TakeOrder.size())
    {
        try {
            for (int W = 0; W < Workers; ++W)
                FThreads.emplace_back([this] { Work(); });
        } catch (...) {
            // Fewer workers than asked for still do the work; none at all leaves it to
            // the calling thread.
            if (FThreads.empty())
                Stop();
        }
    }
    ~TStepWorkers() { Join(); }

    /// Hands on the steps in order while they succeed; returns the first step not handed
    /// on (all: none failed). Every later step's result is given up, its files discarded.
    size_t HandOn(const std::function<void(int32_t, const std::string&)>& Notify, TFinishedFiles& Files)
    {
        size_t Step = 0;
        for (; Step < FResults.size(); ++Step) {
            std::unique_ptr<TStepResult> Result;
            {
                std::unique_lock<std::mutex> Lock(FMutex);
                FDone.wait(Lock, [&] { return FResults[Step] || FStop; });
                Result = std::move(FResults[Step]);
            }
            if (!Result) {
                // A later step failed (or no worker started): what was done stays usable.
                Join();
                Result = std::move(FResults[Step]);
            }
            if (!Result || Result->Error)
                break;
            for (const TMessageLog::TMessage& M : Result->Log.Messages())
                if (Notify)
                    Notify(M.Level, M.Text);
            for (std::unique_ptr<TTextFile>& F : Result->Files)
                Files.push_back(std::move(F));
        }
        Join();
        // Given up before the steps run again, so that their room on the device is free.
        FResults.clear();
        return Step;
    }

private:
    void Work()
    {
        std::unique_ptr<TOrderedSteps::TRunner> Runner;
        try {
            Runner = FSteps.MakeRunner();
        } catch (...) {
            Stop();
            return;
        }
        for (;;) {
            size_t Step;
            {
                std::lock_guard<std::mutex> Lock(FMutex);
                if (FStop || FNext >= FTakeOrder.size())
                    return;
                Step = FTakeOrder[FNext++];
            }
            auto Result = std::make_unique<TStepResult>(FHears);
            try {
                Runner->Run(Step, &Result->Log, Result->Files);
            } catch (...) {
                Result->Error = std::current_exception();
                Result->Files.clear();
            }
            const bool Failed = Result->Error != nullptr;
            {
                std::lock_guard<std::mutex> Lock(FMutex);
                FResults[Step] = std::move(Result);
                if (Failed)
                    FStop = true;
            }
            FDone.notify_all();
        }
    }

    void Stop()
    {
        {
            std::lock_guard<std::mutex> Lock(FMutex);
            FStop = true;
        }
        FDone.notify_all();
    }

    void Join()
    {
        Stop();
        for (std::thread& T : FThreads)
            if (T.joinable())
                T.join();
        FThreads.clear();
    }

    TOrderedSteps& FSteps;
    const std::vector<size_t>& FTakeOrder;
    const int32_t FHears;
    std::vector<std::unique_ptr<TStepResult>> FResults;
    std::mutex FMutex;
    std::condition_variable FDone;
    size_t FNext = 0;
    bool FStop = false;
    std::vector<std::thread> FThreads;
};

} // namespace

void RunOrderedSteps(TOrderedSteps& Steps, const std::vector<size_t>& TakeOrder, int Workers,
                     const std::function<void(int32_t, const std::string&)>& Notify, int32_t NotifyLevel,
                     TFinishedFiles& Files)
{
    const size_t Count = TakeOrder.size();
    size_t From = 0;
    Workers = static_cast<int>(std::min<size_t>(std::max(Workers, 1), Count));
    if (Workers > 1) {
        TStepWorkers Run(Steps, TakeOrder, NotifyLevel, Workers);
        From = Run.HandOn(Notify, Files);
    }
    if (From >= Count)
        return;
    std::unique_ptr<TOrderedSteps::TRunner> Runner = Steps.MakeRunner();
    for (size_t Step = From; Step < Count; ++Step)
        Runner->Run(Step, nullptr, Files);
}
