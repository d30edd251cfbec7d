#pragma once

#include "platform/FileSystem.h"

class TBuildContext;
class TBuildShared;
class THelpProject;

/// Writes every registered unit's topics to F in registry order, with their messages in the
/// same order. With more than one worker (THelpProject::Workers) each unit is written into
/// a buffer of its own on a worker thread, with a context of the worker's own that shares
/// Shared, and the buffers go to F in registry order, each unit's messages where they fell
/// in its output; otherwise Context writes them all on this thread. A unit whose topics
/// fail ends the run where the sequential run would: what it wrote and told before the
/// error is handed on, nothing of a later unit, and no worker is left running.
void WriteUnitTopics(THelpProject& Project, TBuildContext& Context, const TBuildShared& Shared, TTextFile& F);
