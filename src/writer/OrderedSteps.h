#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TMessageLog;
class TTextFile;

/// The files a build has written and finished, in the order written, to be put in place
/// together when the whole build is done.
using TFinishedFiles = std::vector<std::unique_ptr<TTextFile>>;

/// Work of a build cut into steps that each write files of their own: a step's files and
/// messages depend on nothing but the step, so that steps run side by side give what
/// they give one after the other.
class TOrderedSteps {
public:
    /// What one thread runs steps with; made on the thread that uses it.
    class TRunner {
    public:
        virtual ~TRunner() = default;
        /// Runs Step: its messages go to Log, or to the build's Notify at once when Log is
        /// null; each file it finishes is appended to Files. An error ends the step and
        /// goes to the caller; what the step had finished stays in Files.
        virtual void Run(size_t Step, TMessageLog* Log, TFinishedFiles& Files) = 0;
    };
    virtual ~TOrderedSteps() = default;
    virtual std::unique_ptr<TRunner> MakeRunner() = 0;
};

/// Runs the steps 0 to TakeOrder.size() - 1 and appends their files to Files in step
/// order, with the messages sent to Notify in step order, as if each step ran after the
/// one before on the calling thread. With more than one worker the steps run on worker
/// threads, taken in TakeOrder (so that a worker keeps what belongs together), their
/// messages kept (up to NotifyLevel) until the steps before are handed on. A step that
/// fails there, for whatever reason (a full device may fail a step that one after the
/// other would not), ends the workers: its files and those of every later step are given
/// up, and the steps from it on run again one by one on the calling thread, so that the
/// error and everything before it is what the sequential run gives.
void RunOrderedSteps(TOrderedSteps& Steps, const std::vector<size_t>& TakeOrder, int Workers,
                     const std::function<void(int32_t, const std::string&)>& Notify, int32_t NotifyLevel,
                     TFinishedFiles& Files);
