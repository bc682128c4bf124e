#pragma once

#include <memory>

#include "platform/foundation/SharedImplementation.h"
#include "platform/jshost/JSRuntime.h"

// What makes the host's script runtimes: the runtime layer, which owns the engine, sets its
// factory when it loads, so the host never sees the engine itself.
class JSRuntimeFactory : public SharedImplementation<JSRuntimeFactory> {
public:
    virtual ~JSRuntimeFactory() = default;
    virtual std::unique_ptr<JSRuntime> makeRuntime(JSRuntime::Threading threading) = 0;
};
