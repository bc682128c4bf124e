#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/elements/DAVOElement.h"
#include "platform/foundation/ClassRegistry.h"

// Element kinds of later work, as far as these tests need them. Each class prints as the kind it
// stands for, so class-name checks and refusal lines see the real names.
namespace doubles {

// An input as the focus chain sees it: it can take the focus and hears who has it.
class DAVOTextInput : public DAVOElement {
public:
    bool init() override;
    bool answers(DAVOElementOperation operation) const override;
    bool canSetAsFirstResponder() override { return focusable; }
    void setAsFirstResponder() override { ++focusCount; }
    void pageHasNewFirstResponder(const std::shared_ptr<DAVOElement>& element) override;

    bool focusable = true;
    int focusCount = 0;
    std::vector<std::uint64_t> heard;  // 0 for "nobody"
};

}  // namespace doubles

// Stands a class in under a name for the life of the object, then puts back what was there.
class ScopedClassRegistration {
public:
    ScopedClassRegistration(std::string name, ClassRegistry::Factory factory);
    ~ScopedClassRegistration();
    ScopedClassRegistration(const ScopedClassRegistration&) = delete;
    ScopedClassRegistration& operator=(const ScopedClassRegistration&) = delete;

    template <class T>
    static std::unique_ptr<ScopedClassRegistration> of(std::string name) {
        return std::make_unique<ScopedClassRegistration>(
            std::move(name), [] { return std::static_pointer_cast<NSObject>(std::make_shared<T>()); });
    }

private:
    std::string name_;
    ClassRegistry::Factory previous_;
};
