/*
 * Makes a throwaway app home and starts the script runtime on it at the first shared() call. The
 * scripts are written and the resource path is set before DAVO loads, and context() then reads the
 * engine context from the DAVO instance, so this object owns nothing but the folder.
 */
#include "bench/BenchRuntime.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/runtime/DAVO.h"
#include "app/runtime/DAVOLogManager.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/FolderHandle.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/RunLoop.h"

namespace fs = std::filesystem;

BenchRuntime& BenchRuntime::shared() {
    // Built on the first call; if the constructor throws, the next call tries again.
    static BenchRuntime runtime;
    return runtime;
}

BenchRuntime::BenchRuntime() {
    auto made = FolderHandle::makeUniqueFolderIn(fs::temp_directory_path().string(), "tallyvane-bench.");
    if (!made) throw std::runtime_error("cannot make a temporary app home");
    root_ = *made;
    std::string bundle = root_ + "/bundle";
    fs::create_directories(bundle + "/app/davo");
    FileSystem::writeAtomically(
        bundle + "/app/davo/Davo.js",
        "var davo = { init: function (main) { if (typeof main === 'function') main(); } };");
    FileSystem::writeAtomically(bundle + "/app/main.js", "var main = function () {};");

    RunLoop::main().adoptCurrentThread();
    AppContainer::configure(root_ + "/home");
    NSBundle::mainBundle().setResourcePath(bundle);
    DAVOLogManager::init();
    DAVO::instance().load();
}

BenchRuntime::~BenchRuntime() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

ScriptContext* BenchRuntime::context() const {
    return DAVO::instance().ctx();
}
