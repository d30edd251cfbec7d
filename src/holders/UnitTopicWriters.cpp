#include "holders/UnitTopicWriters.h"

#include "holders/BuildContext.h"
#include "holders/HelpConst.h"
#include "holders/HelpMethod.h"
#include "holders/HelpProject.h"
#include "holders/HelpProperty.h"
#include "holders/HelpType.h"
#include "holders/HelpUnit.h"
#include "holders/HelpVar.h"
#include "holders/MessageLog.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

/// A text file that collects what is written in a string.
class TBufferFile : public TTextFile {
public:
    explicit TBufferFile(std::string& Out) : FOut(Out) {}
    void Write(const char* Data, size_t Size) override { FOut.append(Data, Size); }
    void Close() override {}
    void Discard() override {}

private:
    std::string& FOut;
};

void CompactNames(THelpItem& Item)
{
    Item.FCompilerAdd.Compact();
    Item.FCompilerRemove.Compact();
}

template <class List>
void CompactItems(const List& Items)
{
    for (int I = 0; I < Items.Count(); ++I)
        if (auto* Item = Items.Object(I))
            CompactNames(*Item);
}

// The name lists sort themselves when first read by position; done here, before several
// threads read them, nothing changes while they do.
void PrepareForReaders(THelpProject& Project)
{
    Project.FUnits.Compact();
    for (int I = 0; I < Project.UnitCount(); ++I) {
        THelpUnit* Unit = Project.GetUnit(I);
        Unit->CompactLists();
        CompactNames(*Unit);
        CompactItems(Unit->FConsts);
        CompactItems(Unit->FVars);
        CompactItems(Unit->FMethods);
        CompactItems(Unit->FTypes);
        for (int T = 0; T < Unit->FTypes.Count(); ++T)
            if (THelpType* Type = Unit->FTypes.Object(T)) {
                CompactItems(Type->FMethods);
                CompactItems(Type->FProperties);
            }
    }
}

/// What one unit's topics came to: the text, the messages with where they fell in it, and
/// the error that ended them, if one did.
struct TUnitOutput {
    std::string Text;
    TMessageLog Log;
    std::exception_ptr Error;
    bool Done = false;
};

/// Hands Output to F and the project: the text, with each message sent where it fell.
void HandOver(THelpProject& Project, TUnitOutput& Output, TTextFile& F)
{
    size_t Written = 0;
    for (const TMessageLog::TMessage& M : Output.Log.Messages()) {
        if (M.Offset > Written) {
            F.Write(Output.Text.data() + Written, M.Offset - Written);
            Written = M.Offset;
        }
        Project.Notify(M.Level, M.Text);
    }
    if (Output.Text.size() > Written)
        F.Write(Output.Text.data() + Written, Output.Text.size() - Written);
}

/// Units are taken in registry order by the workers, which run at most a window ahead of
/// the unit being written, so that the buffers held stay few.
class TParallelWriter {
public:
    TParallelWriter(THelpProject& Project, const TBuildNameIndex* Index, int Workers)
        : FProject(Project), FIndex(Index), FOutputs(static_cast<size_t>(Project.UnitCount())),
          FWindow(static_cast<size_t>(Workers) * 4)
    {
        for (auto& Output : FOutputs)
            Output = std::make_unique<TUnitOutput>();
        try {
            for (int W = 0; W < Workers; ++W)
                FThreads.emplace_back([this] { Work(); });
        } catch (...) {
            Stop();
            throw;
        }
    }
    ~TParallelWriter() { Stop(); }

    void Run(TTextFile& F)
    {
        for (size_t I = 0; I < FOutputs.size(); ++I) {
            std::unique_ptr<TUnitOutput> Output;
            {
                std::unique_lock<std::mutex> Lock(FMutex);
                FDone.wait(Lock, [&] { return FOutputs[I]->Done; });
                Output = std::move(FOutputs[I]);
                FWritten = I + 1;
            }
            FRoom.notify_all();
            HandOver(FProject, *Output, F);
            if (Output->Error)
                std::rethrow_exception(Output->Error);
        }
    }

private:
    void Work()
    {
        TBuildContext Context(&FProject, FIndex);
        for (;;) {
            size_t I;
            {
                std::unique_lock<std::mutex> Lock(FMutex);
                FRoom.wait(Lock, [&] { return FStop || FNext >= FOutputs.size() || FNext < FWritten + FWindow; });
                if (FStop || FNext >= FOutputs.size())
                    return;
                I = FNext++;
            }
            TUnitOutput& Output = *FOutputs[I];
            try {
                TBufferFile Buffer(Output.Text);
                Output.Log = TMessageLog(FProject.NotifyLevel());
                Context.Capture(&Output.Log, &Output.Text);
                FProject.GetUnit(static_cast<int>(I))->WriteTopic(Context, Buffer);
            } catch (...) {
                Output.Error = std::current_exception();
            }
            Context.Capture(nullptr, nullptr);
            {
                std::lock_guard<std::mutex> Lock(FMutex);
                Output.Done = true;
                // A failed unit ends the run: nothing after it is needed.
                if (Output.Error)
                    FStop = true;
            }
            FDone.notify_all();
            FRoom.notify_all();
        }
    }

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

    THelpProject& FProject;
    const TBuildNameIndex* FIndex;
    std::vector<std::unique_ptr<TUnitOutput>> FOutputs;
    size_t FWindow;
    std::mutex FMutex;
    std::condition_variable FDone;
    std::condition_variable FRoom;
    size_t FNext = 0;
    size_t FWritten = 0;
    bool FStop = false;
    std::vector<std::thread> FThreads;
};

} // namespace

void WriteUnitTopics(THelpProject& Project, TBuildContext& Context, const TBuildNameIndex* Index, TTextFile& F)
{
    const int Workers = std::min(Project.Workers(), Project.UnitCount());
    if (Workers <= 1) {
        for (int I = 0; I < Project.UnitCount(); ++I)
            Project.GetUnit(I)->WriteTopic(Context, F);
        return;
    }
    PrepareForReaders(Project);
    TParallelWriter Writer(Project, Index, Workers);
    Writer.Run(F);
}
