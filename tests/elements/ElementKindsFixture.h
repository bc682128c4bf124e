#pragma once

#include <memory>
#include <string>

#include "tests/elements/ElementsFixture.h"

class UIWindow;

// The element fixture with the real text view and text input, and a scrolling root container shown in a key
// window, so that views can take the focus and be tapped. Script helpers:
//   make(type, subtype)   a new element in the root container, laid out as given later
//   calls                 what the recording functions from record(name) heard, as text
class ElementKindsFixture : public ElementsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Made through the script, in the root container.
    template <class T>
    std::shared_ptr<T> make(const std::string& type) {
        auto elementID = eval("make('" + type + "')").toDouble();
        return element<T>(static_cast<std::uint64_t>(elementID));
    }
    std::string calls() { return evalString("calls.join(' ')"); }

    std::shared_ptr<DAVOContainer> root;
    std::shared_ptr<UIWindow> window;

private:
    std::unique_ptr<ScopedClassRegistration> textView_;
    std::unique_ptr<ScopedClassRegistration> textInput_;
};
