// The INI reader on any bytes: every key it lists can be read back, and values are cut.

#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "platform/MemoryFileSystem.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    TMemoryFileSystem FS;
    FS.AddFile("T.INI", std::string(reinterpret_cast<const char*>(Data), Size));
    TFileSystemOverride Guard(FS);
    const TIniFile Ini("T.INI");
    for (const char* Section : {"Templates", "FirstLine", "", "A"}) {
        size_t Sum = 0;
        for (const std::string& Key : Ini.ReadSection(Section)) {
            Sum += Key.size() + 1;
            if (Ini.ReadString(Section, Key, "\x01missing").size() > 1023)
                std::abort();
            (void)Ini.ReadInteger(Section, Key, 7);
        }
        if (Sum > 8191)
            std::abort();
    }
    return 0;
}
