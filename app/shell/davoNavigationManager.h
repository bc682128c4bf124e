#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "app/runtime/DAVOCommandHandler.h"
#include "platform/foundation/Value.h"

// davoCall("davoNavigationManager", type, ...): the scripts' one door to navigation. The type
// names the request ("pushView", "pushViewModally", "dismissModal", ...); page requests carry
// the page properties as JSON text, a JSON list of callback names and one function per name.
// An unknown type is written to the system log and handled as "pushView". Answers true.
class davoNavigationManager : public DAVOCommandHandler {
public:
    enum class NavigationType {
        pushView,
        pushSlidingMenuPage,
        popLastPage,
        popAllPages,
        popToPage,
        pushViewModally,
        dismissModal,
        pushPageForSlidingMenu,
        replaceDetailWithEmptyPage,
        presentDropDownMenu,
        setActivePageFromSlidingMenu,
        pushTabBarController,
    };

    static std::optional<NavigationType> navigationTypeFromString(const std::string& text);

    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;

private:
    // Reads arguments from a position onward: JSON objects, name lists with their functions.
    struct Reader {
        const ScriptArguments& arguments;
        std::size_t position;

        std::optional<Value> dictionary();
        Value callbacks();
    };
};
