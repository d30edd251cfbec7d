#pragma once

/// Sets the host's allocator up for workers that each read and write whole units: blocks of
/// a megabyte or more come from the system and go back to it when freed, rather than
/// staying in a worker's own room. Call before any thread starts.
void PrepareAllocatorForWorkers();

/// Gives the memory that the process has freed but still holds back to the system, where
/// the host's allocator can. Worker threads each keep room of their own; once their work
/// is done, what they freed would otherwise stay counted against the process.
void ReleaseFreeMemory();
