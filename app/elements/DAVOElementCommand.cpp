/*
 * Gives element commands their common steps: check the argument count, find the element, convert
 * the remaining items, and log a refusal when the element cannot do what was asked. The count
 * check has to come first, because the lookup and the colour helpers index the argument list
 * without testing its length. Script numbers pass through the two conversions here, so the
 * commands agree on rounding and limits.
 */
#include "app/elements/DAVOElementCommand.h"

#include <cmath>
#include <limits>

#include "app/elements/DAVOElement.h"
#include "app/elements/DAVOElementManager.h"
#include "app/elements/SinglePrecision.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/NSStringFromClass.h"

std::string DAVOElementCommand::commandName() const {
    return NSStringFromClassOf(*this);
}

bool DAVOElementCommand::hasEnoughArguments(const ScriptArguments& arguments, int required) const {
    // The class name is only worked out for the log line.
    if (arguments.size() >= static_cast<std::size_t>(required)) return true;
    return DAVOCommandHandler::hasEnoughArguments(arguments, required, commandName().c_str());
}

std::shared_ptr<DAVOElement> DAVOElementCommand::elementFromArguments(
    const ScriptArguments& arguments) const {
    // The caller must have made sure of at least two arguments.
    const ScriptValue& identifier = arguments[1];
    if (!VAVIVE::jsValueIsNumber(identifier)) {
        DAVOLogManager::logInfo(
            DAVOLogManager::logMessage("[%@] Provided element ID '%@' is not a number",
                                       {commandName(), VAVIVE::NSStringWithJSValue(identifier)}));
        return nullptr;
    }
    // The identifier is converted only once it is known to be a number. Callers must be ready for
    // a null result, as the refusal above returns one.
    return DAVOElementManager::instance().elementWithId(VAVIVE::unsignedIntegerWithJSValue(identifier));
}

std::string DAVOElementCommand::classNameOf(const std::shared_ptr<DAVOElement>& element) {
    // The class lookup takes a reference, so a null element has to be answered before it is
    // dereferenced.
    return element ? NSStringFromClassOf(*element) : "(null)";
}

void DAVOElementCommand::refuseAlert(const char* format, const std::shared_ptr<DAVOElement>& element) {
    DAVOLogManager::logAlert(DAVOLogManager::logMessage(format, {classNameOf(element)}));
}

void DAVOElementCommand::refuseInfo(const char* format, const std::shared_ptr<DAVOElement>& element) {
    DAVOLogManager::logInfo(DAVOLogManager::logMessage(format, {classNameOf(element)}));
}

std::int32_t DAVOElementCommand::integerWithJSValue(const ScriptValue& value) {
    double number = VAVIVE::doubleWithJSValue(value);
    // NaN fails both range comparisons below and would reach the cast, whose result is undefined
    // for it.
    if (std::isnan(number)) return 0;
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    // Both limits are exact as doubles, so the comparisons are too, and infinities end here as
    // well. 3000000000 gives 2147483647, while -7.9 passes both tests and is cut to -7.
    if (number <= kLowest) return std::numeric_limits<std::int32_t>::min();
    if (number >= kHighest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(number);  // truncates toward zero
}

float DAVOElementCommand::floatWithJSValue(const ScriptValue& value) {
    return toSinglePrecision(VAVIVE::doubleWithJSValue(value));
}

std::shared_ptr<UIColor> DAVOElementCommand::colorWithArguments(const ScriptArguments& arguments,
                                                                std::size_t colorIndex) {
    // The colour goes through the clamping conversion: 0xFF8000 is 16744448 and passes unchanged,
    // while anything above 2147483647 becomes that limit.
    return DAVOUtils::UIColorWithRGBValue(integerWithJSValue(arguments[colorIndex]));
}

std::shared_ptr<UIColor> DAVOElementCommand::colorWithArguments(const ScriptArguments& arguments,
                                                                std::size_t colorIndex,
                                                                std::size_t alphaIndex) {
    // The count check must cover the larger of the two indices. The alpha is passed on as given,
    // with no limit applied here.
    return DAVOUtils::UIColorWithRGBValue(integerWithJSValue(arguments[colorIndex]),
                                          floatWithJSValue(arguments[alphaIndex]));
}
