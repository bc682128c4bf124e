#include "platform/jshost/JSRuntime.h"

#include <mutex>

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
    return make ? make(threading) : nullptr;
}
