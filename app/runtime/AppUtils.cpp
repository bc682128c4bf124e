/*
 * Wraps JSON conversion, nib loading and window lookup so that the failures they expect come back
 * as an empty or absent result. Unreadable JSON is logged as information, a nib without a usable
 * view as an alert.
 */
#include "app/runtime/AppUtils.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/JSONText.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"

Value::Dictionary AppUtils::convertJsonStringToDictionary(const std::string& text) {
    std::string error;
    std::optional<Value> parsed = JSONText::readContainer(text, &error);
    if (!parsed) {
        DAVOLogManager::logInfo(
            "`convertJsonStringToDictionary` unable to convert the JSON to NSDictionary: " + error);
        return {};
    }
    // An array such as [1,2] parses, so it gives an empty dictionary without a log entry; callers
    // cannot tell it from "{}".
    return parsed->isDictionary() ? parsed->asDictionary() : Value::Dictionary();
}

std::optional<std::string> AppUtils::convertDictionaryToJsonString(const Value::Dictionary& dictionary) {
    try {
        // Only JSONWriteError becomes an empty result; any other exception passes on to the
        // caller.
        return Value(dictionary).toJSON();
    } catch (const JSONWriteError&) {
        return std::nullopt;
    }
}

std::shared_ptr<UIView> AppUtils::loadViewFromNib(const std::string& name) {
    UINib::Objects objects = UINib::loadNibNamed(name, nullptr);
    // A nib without objects and a first object of another type both end as null, so one test
    // covers them.
    auto view = objects.empty() ? nullptr : std::dynamic_pointer_cast<UIView>(objects.front());
    if (!view) DAVOLogManager::logAlert("Unable to load a view from the nib named '" + name + "'");
    return view;
}

bool AppUtils::isLocalPath(const std::string& path) {
    return !DAVOUtils::pathIsURL(path);
}

std::shared_ptr<UIWindow> AppUtils::topWindow() {
    std::vector<std::shared_ptr<UIWindow>> windows;
    for (const auto& window : UIApplication::sharedApplication().windows()) {
        if (window->windowLevel() <= UIWindowLevelStatusBar + 1) windows.push_back(window);
    }
    // A stable sort keeps the application's order among windows of equal level; a plain sort could
    // return any of them.
    std::stable_sort(windows.begin(), windows.end(),
                     [](const auto& a, const auto& b) { return a->windowLevel() > b->windowLevel(); });
    return windows.empty() ? nullptr : windows.front();
}

// A macro defined as 0 counts as a release build, just like one left undefined.
bool AppUtils::isDebugBuild() {
#if defined(TALLYVANE_DEBUG) && TALLYVANE_DEBUG
    return true;
#else
    return false;
#endif
}
