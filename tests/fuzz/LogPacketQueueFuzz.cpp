// The log-packet queue as restored from its file at start-up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/LogSyncerManager.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/RunLoop.h"
#include "tests/fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static initialiser does this setup for the first input only. The home folder is
    // configured first, so that the log manager starts with it in place.
    static bool ready = [] {
        (void)FuzzHome::path();
        RunLoop::main().useVirtualClock();
        DAVOLogManager::setEchoToStandardOutput(false);
        DAVOLogManager::init();
        return true;
    }();
    (void)ready;
    auto& syncer = LogSyncerManager::shared();
    // The input has to be on disk before the restore, which takes no bytes itself and reads the
    // queue from this file.
    FileSystem::writeAtomically(syncer.logPacketsQueueFilename(),
                                std::string(reinterpret_cast<const char*>(data), size));
    syncer.restoreLogPacketsQueue();
    (void)syncer.logPacketsQueue();
    (void)syncer.makeLogPacket();
    return 0;
}
