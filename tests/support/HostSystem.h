#pragma once

// What the tests need to know of the system they run on, and the one way a test that
// cannot hold on Windows says so.

#include <gtest/gtest.h>

#include <string>

#ifdef _WIN32
constexpr bool OnWindows = true;
#else
constexpr bool OnWindows = false;
#endif

namespace testsupport {

/// The file name of a program called Base on this system ("tolmar.exe" on Windows).
inline std::string ExecutableName(const std::string& Base) { return OnWindows ? Base + ".exe" : Base; }

/// Makes a named pipe at the host path Path; false where the system has none (Windows).
bool MakePipe(const std::string& Path);

} // namespace testsupport

/// Ends the running test as skipped on Windows, saying what it needs that Windows lacks.
#define SKIP_ON_WINDOWS(Why)                                                                                           \
    do {                                                                                                               \
        if (OnWindows)                                                                                                 \
            GTEST_SKIP() << "cannot hold on Windows: " << Why;                                                         \
    } while (0)
