#pragma once

/// Gives the memory that the process has freed but still holds back to the system, where
/// the host's allocator can. Worker threads each keep room of their own; once their work
/// is done, what they freed would otherwise stay counted against the process.
void ReleaseFreeMemory();
