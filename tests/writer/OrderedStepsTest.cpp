// Steps run on workers give what they give one after the other: the files in step order,
// the messages in step order, and after a failure the error, files and messages of the
// sequential run, also when the failure came only from running steps side by side.

#include "writer/OrderedSteps.h"
#include "model/MessageLog.h"
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

namespace {

/// A device that holds Capacity bytes: a step's file takes its size while it exists, so
/// which step finds the device full depends on the steps written before and beside it.
struct TDevice {
    std::mutex Mutex;
    size_t Capacity = 0;
    size_t Used = 0;
};

class TDeviceFile : public TTextFile {
public:
    TDeviceFile(TDevice& Device, int Step) : FDevice(Device), FStep(Step) {}
    ~TDeviceFile() override { Discard(); }
    void Write(const char*, size_t Size) override
    {
        std::lock_guard<std::mutex> Lock(FDevice.Mutex);
        if (FDevice.Used + Size > FDevice.Capacity)
            throw EFileError("Cannot write file \"F" + std::to_string(FStep) + "\": No space left on device");
        FDevice.Used += Size;
        FSize += Size;
    }
    void Close() override {}
    void Discard() override
    {
        std::lock_guard<std::mutex> Lock(FDevice.Mutex);
        FDevice.Used -= FSize;
        FSize = 0;
    }
    int Step() const { return FStep; }

private:
    TDevice& FDevice;
    int FStep;
    size_t FSize = 0;
};

/// Step I tells "step I", writes a file of Sizes[I] bytes in two halves and tells "wrote I";
/// a step listed in Fails raises an error of its own after its first half.
class TDeviceSteps : public TOrderedSteps {
public:
    TDeviceSteps(TDevice& Device, std::vector<size_t> Sizes, std::vector<size_t> Fails = {})
        : FDevice(Device), FSizes(std::move(Sizes)), FFails(std::move(Fails))
    {
    }

    class TDeviceRunner : public TRunner {
    public:
        explicit TDeviceRunner(TDeviceSteps& Steps) : FSteps(Steps) {}
        void Run(size_t Step, TMessageLog* Log, TFinishedFiles& Files) override
        {
            Tell(Log, "step " + std::to_string(Step));
            auto F = std::make_unique<TDeviceFile>(FSteps.FDevice, static_cast<int>(Step));
            const size_t Half = FSteps.FSizes[Step] / 2;
            F->Write("", Half);
            for (size_t Failing : FSteps.FFails)
                if (Failing == Step)
                    throw EFileError("step " + std::to_string(Step) + " failed");
            F->Write("", FSteps.FSizes[Step] - Half);
            Files.push_back(std::move(F));
            Tell(Log, "wrote " + std::to_string(Step));
        }

    private:
        void Tell(TMessageLog* Log, const std::string& Text)
        {
            if (Log)
                Log->Add(0, Text);
            else
                FSteps.Heard(Text);
        }
        TDeviceSteps& FSteps;
    };

    std::unique_ptr<TRunner> MakeRunner() override { return std::make_unique<TDeviceRunner>(*this); }

    void Heard(const std::string& Text)
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        FMessages += Text + "\n";
    }
    std::string Messages()
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        return FMessages;
    }

private:
    TDevice& FDevice;
    std::vector<size_t> FSizes;
    std::vector<size_t> FFails;
    std::mutex FMutex;
    std::string FMessages;
};

struct TStepRun {
    std::string Messages;
    std::string Error;
    /// The steps whose files were handed on, in the order they were.
    std::vector<int> Files;
    /// The device's bytes in use once the files handed on are all that is left.
    size_t Used = 0;

    bool operator==(const TStepRun& O) const
    {
        return Messages == O.Messages && Error == O.Error && Files == O.Files && Used == O.Used;
    }
};

std::ostream& operator<<(std::ostream& Out, const TStepRun& Run)
{
    Out << "error '" << Run.Error << "' used " << Run.Used << " files";
    for (int F : Run.Files)
        Out << ' ' << F;
    return Out << " messages:\n" << Run.Messages;
}

TStepRun RunSteps(size_t Capacity, const std::vector<size_t>& Sizes, int Workers, bool Reversed,
                  const std::vector<size_t>& Fails = {})
{
    TDevice Device;
    Device.Capacity = Capacity;
    TDeviceSteps Steps(Device, Sizes, Fails);
    std::vector<size_t> Order(Sizes.size());
    std::iota(Order.begin(), Order.end(), 0);
    // Taken from the last: the later steps fill the device first.
    if (Reversed)
        std::reverse(Order.begin(), Order.end());
    TFinishedFiles Files;
    TStepRun Run;
    try {
        RunOrderedSteps(
            Steps, Order, Workers, [&](int32_t, const std::string& Text) { Steps.Heard(Text); }, 0, Files);
    } catch (const std::exception& E) {
        Run.Error = E.what();
    }
    Run.Messages = Steps.Messages();
    for (const std::unique_ptr<TTextFile>& F : Files)
        Run.Files.push_back(static_cast<const TDeviceFile&>(*F).Step());
    Run.Used = Device.Used;
    return Run;
}

TEST(OrderedSteps, EveryWorkerCountGivesTheSequentialFilesMessagesAndError)
{
    const std::vector<size_t> Sizes = {40, 10, 30, 20, 50, 10, 60, 20, 30, 40, 10, 20};
    const size_t Total = std::accumulate(Sizes.begin(), Sizes.end(), size_t(0));
    const struct {
        const char* Name;
        size_t Capacity;
        std::vector<size_t> Fails;
    } Cases[] = {
        {"room for all", Total, {}},
        // Full in the middle of step 4 one after the other; side by side, taken from the
        // last, an earlier step finds it full first.
        {"full at step 4", 110, {}},
        {"full at the first step", 30, {}},
        {"full at the last step", Total - 1, {}},
        {"a step's own error", Total, {5}},
        {"two steps' errors", Total, {9, 3}},
        {"an error after the device is full", 110, {8}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const TStepRun One = RunSteps(Case.Capacity, Sizes, 1, false, Case.Fails);
        for (int Workers : {2, 3, 8, 16})
            for (bool Reversed : {false, true}) {
                SCOPED_TRACE(std::to_string(Workers) + (Reversed ? " reversed" : ""));
                // Several times: which step fails first on the workers is up to the threads.
                for (int Round = 0; Round < 5; ++Round)
                    EXPECT_EQ(RunSteps(Case.Capacity, Sizes, Workers, Reversed, Case.Fails), One);
            }
    }
}

TEST(OrderedSteps, TheSequentialRunStopsAtTheFirstFailure)
{
    // What the comparison above rests on.
    const TStepRun Run = RunSteps(110, {40, 10, 30, 20, 50}, 1, false);
    EXPECT_EQ(Run.Error, "Cannot write file \"F4\": No space left on device");
    EXPECT_EQ(Run.Files, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Run.Used, 100u);
    EXPECT_EQ(Run.Messages, "step 0\nwrote 0\nstep 1\nwrote 1\nstep 2\nwrote 2\nstep 3\nwrote 3\nstep 4\n");
}

} // namespace
