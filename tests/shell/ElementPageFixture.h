/*
 * Puts a scrolling page made by the scripts in front of the test and keeps its root container's id
 * in the script variable C. Tests make elements under C with make, let recorders append to the
 * script array calls, and read both back in C++ through element and calls(). The element manager
 * is shared state, so it is reset both before and after a test.
 */
#pragma once

#include <memory>
#include <string>

#include "app/elements/DAVOContainer.h"
#include "app/elements/DAVOElementManager.h"
#include "app/runtime/PageControllerLookup.h"
#include "platform/foundation/NSLocale.h"
#include "platform/foundation/NSTimeZone.h"
#include "platform/uikit/UIViewController.h"
#include "tests/shell/PageFixture.h"

// Element kinds on a scrolling full page the scripts made; C is its root container.
class ElementPageFixture : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        DAVOElementManager::instance().reset();
        // The main menu first, so that the page is pushed onto the main navigation, not presented.
        eval("nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuView'}, {})");
        settle();
        // A recorder called without an argument adds its bare name, otherwise name and value:
        // record('tap') run plain and then with 5 reads back as "tap tap:5".
        eval(R"(
            var C = 0, calls = [];
            nav('pushView', {isJavascriptUI: true, name: 'Elements', shouldScroll: true},
                {onCreate: function (container) { C = container; }});
            var record = function (name) { return function (v) { calls.push(v === undefined ? name : name + ':' + v); }; };
            var make = function (type) { return davoCall('davoCreateElement', C, type); };
        )");
        settle();
        ASSERT_NE(evalString("C"), "0");
    }
    void TearDown() override {
        DAVOElementManager::instance().reset();
        NSLocale::setCurrentLocale("en_US");
        NSTimeZone::setLocalTimeZone("UTC");
        PageFixture::TearDown();
    }

    template <class T>
    std::shared_ptr<T> element(const std::string& variable) {
        // The script's number is the element's id. An element of a kind other than T gives null.
        return std::dynamic_pointer_cast<T>(DAVOElementManager::instance().elementWithId(
            static_cast<std::uint64_t>(eval(variable).toDouble())));
    }
    std::shared_ptr<DAVOContainer> root() { return element<DAVOContainer>("C"); }
    std::string calls() { return evalString("calls.join(' ')"); }
    static std::shared_ptr<UIView> activeView() { return PageControllerLookup::active()->view(); }
};
