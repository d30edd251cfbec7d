#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class THelpProject;

/// The unit files of a run, read and parsed on worker threads (THelpProject::Workers) and
/// handed to the project in the order they were queued, as if each had been added on its
/// own at its place: its "Adding unit" message, its registration and the messages of its
/// reading come out then, and so do the caller's steps queued between the units. A unit
/// that cannot be read ends the run there: the error goes on from Finish after everything
/// queued before it, nothing queued after it is handed over, and no worker is left running.
/// With one worker every unit is added when it is queued, and every step run at once.
class TUnitQueue {
public:
    explicit TUnitQueue(THelpProject& Project);
    ~TUnitQueue();
    TUnitQueue(const TUnitQueue&) = delete;
    TUnitQueue& operator=(const TUnitQueue&) = delete;

    /// Queues a unit file; false, and nothing queued, when no such file exists (AddUnit's
    /// null). The unit is created here, with the compiler options defined now.
    bool Add(const std::string& FileName);
    /// Runs Step where it stands among the units queued.
    void Then(std::function<void()> Step);
    /// Reads what is queued and hands it over in order.
    void Finish();

private:
    struct TEntry;
    class TReaders;
    void HandOver(TReaders& Readers, const std::vector<std::unique_ptr<TEntry>>& Entries);

    THelpProject& FProject;
    bool FParallel;
    std::vector<std::unique_ptr<TEntry>> FEntries;
};
