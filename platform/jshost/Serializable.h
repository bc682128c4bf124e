#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/jshost/JSNativeState.h"
#include "platform/jshost/JSRuntime.h"

// The portable form of a value that a worklet runtime can take in: a function's keeps its
// source text and is a worklet; any other value's is not. The bundle makes one with the global
// function "__workletsMakeSerializable" (WorkletRuntime::installHostFunctions).
class Serializable : public JSNativeState {
public:
    static std::shared_ptr<Serializable> worklet(std::string source);
    static std::shared_ptr<Serializable> other();

    bool isWorklet() const { return worklet_; }
    const std::string& source() const { return source_; }
    // Unique in the process: what a worklet runtime keys its materialised functions by.
    std::uint64_t identifier() const { return identifier_; }

    // The serializable a script value of the runtime carries; throws JSError for any other value.
    static std::shared_ptr<Serializable> extract(JSRuntime& runtime, const Value& value);

    Serializable(bool worklet, std::string source);

private:
    bool worklet_;
    std::string source_;
    std::uint64_t identifier_;
};
