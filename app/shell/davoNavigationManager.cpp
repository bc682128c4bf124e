/*
 * Turns a script's navigation call into a call on the shared NavigationManager. The type text
 * picks a NavigationType, and a Reader then walks the remaining arguments from index 2. Each read
 * moves the position on, so reads must follow the order in which the script passed the values.
 * Page properties that cannot be decoded are logged and the request is dropped, except for a
 * single tab, which gets empty properties instead. The script is answered true either way, so the
 * answer does not tell whether a page was shown.
 */
#include "app/shell/davoNavigationManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/JSONText.h"
#include "app/runtime/VAVIVE.h"
#include "app/shell/NavigationManager.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/SystemLog.h"

TALLYVANE_REGISTER_CLASS(davoNavigationManager);

namespace {
// The position in this list is the enum value, so the names must stay in the order of
// NavigationType. An entry inserted in only one of the two would send the later names to the wrong
// request.
constexpr std::array<const char*, 12> kTypeNames = {
    "pushView",
    "pushSlidingMenuPage",
    "popLastPage",
    "popAllPages",
    "popToPage",
    "pushViewModally",
    "dismissModal",
    "pushPageForSlidingMenu",
    "replaceDetailWithEmptyPage",
    "presentDropDownMenu",
    "setActivePageFromSlidingMenu",
    "pushTabBarController",
};
}  // namespace

std::optional<davoNavigationManager::NavigationType> davoNavigationManager::navigationTypeFromString(
    const std::string& text) {
    // The match is exact, including case. "popToPage" is found at index 4 and cast to the
    // enumerator with value 4.
    for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
        if (text == kTypeNames[i]) return static_cast<NavigationType>(i);
    }
    return std::nullopt;
}

std::optional<Value> davoNavigationManager::Reader::dictionary() {
    // The position moves on before the text is parsed, so a failed read still uses up its argument
    // and the next read starts in the right place.
    const ScriptValue& argument = arguments[position++];
    std::string error;
    auto parsed = Value::parseJSON(VAVIVE::NSStringWithJSValue(argument), &error);
    if (!parsed || !parsed->isDictionary()) {
        DAVOLogManager::logInfo("[davoNavigationManager] Unable to decode the page properties JSON " + error);
        return std::nullopt;
    }
    return parsed;
}

Value davoNavigationManager::Reader::callbacks() {
    Value::Dictionary callbacks;
    auto names = JSONText::kg_JSONObject(VAVIVE::NSStringWithJSValue(arguments[position++]));
    if (!names || !names->isArray()) return Value(std::move(callbacks));
    // Each name takes the next argument, so the list and the functions line up.
    for (const Value& name : names->asArray()) {
        const ScriptValue& function = arguments[position++];
        // A name that is not a string still uses up its function: with ["a", 5, "b"], "b" gets the
        // third function.
        if (name.isString()) callbacks.set(name.asString(), function.toWrappedValue());
    }
    return Value(std::move(callbacks));
}

ScriptValue davoNavigationManager::handleWithArguments(const ScriptArguments& arguments) {
    std::string typeText = VAVIVE::NSStringWithJSValue(arguments[1]);
    auto type = navigationTypeFromString(typeText);
    if (!type) {
        SystemLog::write("Invalid navigation string passed");
        type = NavigationType::pushView;
    }

    NavigationManager& manager = NavigationManager::instance();
    Reader reader{arguments, 2};
    switch (*type) {
        case NavigationType::pushView:
        case NavigationType::pushSlidingMenuPage:
        case NavigationType::pushViewModally:
        case NavigationType::pushPageForSlidingMenu:
        case NavigationType::presentDropDownMenu: {
            auto properties = reader.dictionary();
            Value callbacks = reader.callbacks();
            if (!properties) break;
            if (*type == NavigationType::pushView) manager.pushViewController(*properties, callbacks);
            if (*type == NavigationType::pushSlidingMenuPage)
                manager.pushSlidingMenuPage(*properties, callbacks);
            if (*type == NavigationType::pushViewModally) manager.showModally(*properties, callbacks);
            if (*type == NavigationType::pushPageForSlidingMenu)
                manager.pushPageForSlidingMenu(*properties, callbacks);
            if (*type == NavigationType::presentDropDownMenu)
                manager.presentDropDownMenu(*properties, callbacks);
            break;
        }
        case NavigationType::popLastPage:
            manager.popLastPage();
            break;
        case NavigationType::popAllPages:
            manager.popAllPages();
            break;
        case NavigationType::popToPage:
            // Undecodable properties cancel the pop, while a missing or non-string "pageToPopTo"
            // still calls popToPage() with an empty name.
            if (auto target = reader.dictionary()) {
                const Value* name = target->find("pageToPopTo");
                manager.popToPage(name && name->isString() ? name->asString() : std::string());
            }
            break;
        case NavigationType::dismissModal:
            manager.dismissModal();
            break;
        case NavigationType::replaceDetailWithEmptyPage:
            manager.replaceDetailWithEmptyPage();
            break;
        case NavigationType::setActivePageFromSlidingMenu:
            if (auto properties = reader.dictionary()) manager.setActivePageFromSlidingMenu(*properties);
            break;
        case NavigationType::pushTabBarController: {
            auto properties = reader.dictionary();
            Value callbacks = reader.callbacks();
            // The count follows the last page callback. With the callback names ["a", "b"], the
            // properties are at 2, the names at 3, the functions at 4 and 5, the count at 6 and
            // the first tab at 7.
            double count = VAVIVE::doubleWithJSValue(arguments[reader.position++]);
            // Tabs past the last argument would read nothing but undefined.
            std::size_t tabCount =
                count >= 1 ? static_cast<std::size_t>(std::min(count, double(arguments.size()))) : 0;
            std::vector<Value> tabs;
            // A count of 2.7 gives two tabs; NaN or anything below 1 gives none. The position
            // check ends the loop early when the arguments run out, since a tab uses at least two
            // of them.
            for (std::size_t i = 0; i < tabCount && reader.position < arguments.size(); ++i) {
                auto tabProperties = reader.dictionary();
                Value tabCallbacks = reader.callbacks();
                tabs.push_back(Value(Value::Dictionary{
                    {"properties", tabProperties ? *tabProperties : Value(Value::Dictionary())},
                    {"callbacks", tabCallbacks}}));
            }
            if (properties) manager.pushTabBarController(*properties, callbacks, tabs);
            break;
        }
    }
    return VAVIVE::jsTrue();
}
