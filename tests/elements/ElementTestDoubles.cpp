/*
 * Gives element tests a text input that records focus events, and a scoped swap of a class
 * registry entry that is undone on destruction.
 */
#include "tests/elements/ElementTestDoubles.h"

#include "platform/uikit/UIView.h"

namespace doubles {

bool DAVOTextInput::init() {
    setView(std::make_shared<UIView>(CGRect(0, 0, 100, 30)));
    return true;
}

bool DAVOTextInput::answers(DAVOElementOperation operation) const {
    return operation == DAVOElementOperation::CanSetAsFirstResponder ||
           operation == DAVOElementOperation::SetAsFirstResponder ||
           operation == DAVOElementOperation::PageHasNewFirstResponder || DAVOElement::answers(operation);
}

void DAVOTextInput::pageHasNewFirstResponder(const std::shared_ptr<DAVOElement>& element) {
    heard.push_back(element ? element->elementID() : 0);
}

}  // namespace doubles

// name_ must be declared before previous_, because the lookup reads name_ after the argument was
// moved into it.
ScopedClassRegistration::ScopedClassRegistration(std::string name, ClassRegistry::Factory factory)
    : name_(std::move(name)), previous_(ClassRegistry::shared().factory(name_)) {
    ClassRegistry::shared().registerClass(name_, std::move(factory));
}

ScopedClassRegistration::~ScopedClassRegistration() {
    // An empty previous_ means the name had no factory before, so the entry is removed instead.
    if (previous_) {
        ClassRegistry::shared().registerClass(name_, previous_);
    } else {
        ClassRegistry::shared().unregisterClass(name_);
    }
}
