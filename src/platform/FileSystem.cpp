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

// Only a file whose BeginPlaced said yes is written at places.
void TTextFile::WriteAt(uint64_t, const char*, size_t) { throw std::logic_error("file not written at places"); }

void TTextFile::EndPlaced(uint64_t) { throw std::logic_error("file not written at places"); }
