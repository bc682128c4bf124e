/*
 * Builds serializables for worklets and for other values, and gets one back from a script value
 * through its native state. Each construction takes the next number from one atomic counter, so
 * two made from the same source still have different identifiers.
 */
#include "platform/jshost/Serializable.h"

#include <atomic>

#include "platform/jshost/JSError.h"

namespace {
std::atomic<std::uint64_t> nextIdentifier{1};
}  // namespace

Serializable::Serializable(bool worklet, std::string source)
    : worklet_(worklet), source_(std::move(source)), identifier_(nextIdentifier.fetch_add(1)) {}

std::shared_ptr<Serializable> Serializable::worklet(std::string source) {
    return std::make_shared<Serializable>(true, std::move(source));
}

std::shared_ptr<Serializable> Serializable::other() {
    return std::make_shared<Serializable>(false, std::string());
}

std::shared_ptr<Serializable> Serializable::extract(JSRuntime& runtime, const Value& value) {
    // The cast also gives null for native state of another class, which then ends in the same
    // error.
    auto serializable = std::dynamic_pointer_cast<Serializable>(runtime.nativeState(value));
    if (!serializable) throw JSError("[Worklets] Expecting the object to be of type Serializable.");
    return serializable;
}
