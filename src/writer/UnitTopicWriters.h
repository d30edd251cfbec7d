#pragma once

#include "platform/FileSystem.h"

#include <cstddef>

class TBuildContext;
class TBuildShared;
class THelpUnit;
struct TBuildConfig;

/// Where each unit's output goes and what it is: one file for all units (WinHelp's topic
/// file) or a file of each unit's own (HTML Help).
class TUnitFiles {
public:
    virtual ~TUnitFiles() = default;
    /// Writes everything of Unit that its file receives: BeginUnit, the unit's topics and
    /// EndUnit. With several workers on worker threads, into buffers of the unit's own; the
    /// topics of a large unit may be written in runs side by side (TUnitTopicWriter),
    /// the unit's EndTopic and EndUnit then on the build's thread.
    void WriteUnit(TBuildContext& Build, THelpUnit& Unit, TTextFile& F);
    /// What the unit's file receives before and after its topics; the base writes nothing.
    virtual void BeginUnit(TBuildContext& Build, THelpUnit& Unit, TTextFile& F);
    virtual void EndUnit(TBuildContext& Build, THelpUnit& Unit, TTextFile& F);
    /// The file that receives Unit's output; asked on the build's thread, in registry order.
    virtual TTextFile& Open(THelpUnit& Unit) = 0;
    /// Unit's output is complete in the file Open gave; not called when it failed.
    virtual void Complete(THelpUnit& Unit);
    /// The file that Open gives for every unit, or null when units have files of their
    /// own; only one file for all can be written at places by the workers.
    virtual TTextFile* OneFile();
};

/// What a build on workers held and how often its threads were woken, for the tests that
/// bound them: the blocks of output made (the most held at once), the times a waiting
/// thread was woken, and the pieces the output was cut into.
struct TTopicWriteStats {
    size_t Blocks = 0;
    size_t WakeUps = 0;
    size_t Pieces = 0;
};

/// Writes every registered unit's output (TUnitFiles::WriteUnit) to its file in registry
/// order, with the messages in the same order. With more than one worker (the config's
/// Workers) each unit is written into a buffer of its own on a worker
/// thread, with a context of the worker's own that shares Shared, and the buffers go to
/// their files in registry order, each unit's messages where they fell in its output;
/// otherwise Context writes them all on this thread. A unit whose output fails ends the
/// run where the sequential run would: what it wrote and told before the error is handed
/// on, nothing of a later unit, and no worker is left running. Stats, when given, receives
/// what a build on workers cost (nothing for one worker). Shared is made from Context's
/// config: making it readied the name lists for the workers.
void WriteUnitTopics(TBuildContext& Context, const TBuildShared& Shared, TUnitFiles& Files,
                     TTopicWriteStats* Stats = nullptr);
/// The same with every unit's topics going to F.
void WriteUnitTopics(TBuildContext& Context, const TBuildShared& Shared, TTextFile& F,
                     TTopicWriteStats* Stats = nullptr);
