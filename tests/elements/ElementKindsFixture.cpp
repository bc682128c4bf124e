/*
 * Builds the surroundings in layers, from the base fixture up to the script helpers, and takes
 * them down with the views first and the base last.
 */
#include "tests/elements/ElementKindsFixture.h"

#include "app/elements/DAVOTextInput.h"
#include "app/elements/DAVOTextView.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/UIWindow.h"

void ElementKindsFixture::SetUp() {
    ElementsFixture::SetUp();
    // Registered before the first element is made and held until TearDown has dropped the window
    // and root.
    textView_ = ScopedClassRegistration::of<DAVOTextView>("DAVOTextView");
    textInput_ = ScopedClassRegistration::of<DAVOTextInput>("DAVOTextInput");
    root = container(true, 320, 480);
    window = std::make_shared<UIWindow>(CGRect(0, 0, 320, 480));
    window->addSubview(root->view());
    window->makeKeyAndVisible();
    // The arguments object is not an array, so map is borrowed from Array.prototype.
    eval("var root = " + std::to_string(root->elementID()) + R"(;
        var calls = [];
        var make = function (type, subtype) { return davoCall('davoCreateElement', root, type, subtype); };
        var record = function (name) {
            return function () { calls.push(name + '(' + Array.prototype.map.call(arguments, show).join(',') + ')'); };
        };
    )");
}

void ElementKindsFixture::TearDown() {
    window.reset();
    root.reset();
    AppDriver::reset();
    textView_.reset();
    textInput_.reset();
    ElementsFixture::TearDown();
}
