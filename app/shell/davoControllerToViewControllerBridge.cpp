/*
 * Delivers a command from the scripts to one page, found by the numeric ID in the command's
 * header. The header also decides how the parcel is used: as the arguments of a named view method,
 * or as the page's new view model. Failures to find the page or apply the model are logged and
 * answered with false.
 */
#include "app/shell/davoControllerToViewControllerBridge.h"

#include <cmath>
#include <cstdint>

#include "app/pagecore/BaseViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoControllerToViewControllerBridge);

namespace {
// Identities are whole numbers below 2^53, the largest the scripts' numbers hold exactly.
std::optional<std::uint64_t> identity(const Value* value) {
    if (!value || !value->isNumber()) return std::nullopt;
    double number = value->asDouble();
    // The negated test also rejects NaN, which fails every comparison. Infinity fails the upper
    // bound and 3.5 the floor test, so the cast below is always defined.
    if (!(number >= 0) || number >= 9007199254740992.0 || std::floor(number) != number) return std::nullopt;
    return static_cast<std::uint64_t>(number);
}
}  // namespace

ScriptValue davoControllerToViewControllerBridge::handle(const Value& header, const Value& parcel) {
    auto viewHostID = identity(header.find("viewHostID"));
    if (!viewHostID) {
        DAVOLogManager::logInfo("Unable to read `viewHostID` from the command header");
        return VAVIVE::jsFalse();
    }
    auto page = ViewManager::sharedInstance().viewControllerWithId(*viewHostID);
    if (!page) {
        DAVOLogManager::logInfo("Unable to find a `BaseViewController` with ID = " +
                                std::to_string(*viewHostID));
        return VAVIVE::jsFalse();
    }

    const Value* isInvokeMethod = header.find("isInvokeMethod");
    const Value* methodName = header.find("methodName");
    // The types are checked before asBool is read. A false flag or a missing name falls through to
    // the view model.
    if (isInvokeMethod && isInvokeMethod->isBool() && methodName && methodName->isString() &&
        isInvokeMethod->asBool()) {
        return page->invokeViewMethod(methodName->asString(), parcel);
    }
    if (page->setViewModel(parcel)) return VAVIVE::jsTrue();
    DAVOLogManager::logInfo("Model not handled: " + parcel.description());
    return VAVIVE::jsFalse();
}
