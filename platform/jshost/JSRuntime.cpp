#include "platform/jshost/JSRuntime.h"

#include <mutex>

#include "platform/foundation/SystemLog.h"

namespace {
std::mutex factoryMutex;
JSRuntime::Factory& factory() {
    static auto* made = new JSRuntime::Factory();
    return *made;
}
}  // namespace

void JSRuntime::setFactory(Factory made) {
    std::lock_guard lock(factoryMutex);
    factory() = std::move(made);
}

std::unique_ptr<JSRuntime> JSRuntime::make(Threading threading) {
    Factory make;
    {
        std::lock_guard lock(factoryMutex);
        make = factory();
    }
    if (!make) {
        SystemLog::write(
            "Nothing implements JSRuntime: no script engine was handed over at start-up, so no "
            "runtime is made");
        return nullptr;
    }
    return make(threading);
}
