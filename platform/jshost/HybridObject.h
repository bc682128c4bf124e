#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/jshost/JSNativeState.h"

class HybridPrototype;

// A native object that the new app's scripts hold by name (HybridObjectRegistry). The script
// object owns it by shared ownership as its native state; its methods come from a prototype
// built once per kind (loadHybridMethods). Every one answers "name", "toString", "equals"
// and "dispose".
class HybridObject : public JSNativeState, public std::enable_shared_from_this<HybridObject> {
public:
    explicit HybridObject(std::string name) : name_(std::move(name)) {}
    ~HybridObject() override = default;

    const std::string& name() const { return name_; }
    virtual std::string toString() const { return "[HybridObject " + name_ + "]"; }
    virtual bool equals(const std::shared_ptr<HybridObject>& other) const { return other.get() == this; }
    // Lets go of native resources early, before the collector takes the object.
    virtual void dispose() {}
    // Native memory that hangs from the object, reported to the engine when it is made.
    virtual std::size_t getExternalMemorySize() { return 0; }

    // Registers the kind's members; a derived kind calls its base first, then adds its own.
    virtual void loadHybridMethods(HybridPrototype& prototype);

    // What was reported to the engine for this object (tests read it back).
    std::size_t reportedExternalMemory() const { return reportedExternalMemory_; }
    void setReportedExternalMemory(std::size_t bytes) { reportedExternalMemory_ = bytes; }

private:
    std::string name_;
    std::atomic<std::size_t> reportedExternalMemory_{0};
};
