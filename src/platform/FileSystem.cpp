#include "platform/FileSystem.h"

namespace {

// A function-local instance, so that FileSystem() works during static initialisation.
THostFileSystem& HostFileSystem()
{
    static THostFileSystem Host;
    return Host;
}

TFileSystem* CurrentFileSystem = nullptr;

} // namespace

TFileSystem& FileSystem() { return CurrentFileSystem ? *CurrentFileSystem : HostFileSystem(); }

void SetFileSystem(TFileSystem* FS) { CurrentFileSystem = FS; }
