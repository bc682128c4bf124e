#include "app/runtime/davoSetTimeout.h"

#include <cmath>
#include <cstdint>

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/RunLoop.h"

TALLYVANE_REGISTER_CLASS(davoSetTimeout);

namespace {
constexpr double kNanosecondsPerMillisecond = 1e6;
constexpr double kNanosecondsPerSecond = 1e9;
// 2^63: the first nanosecond count past the signed 64-bit range, exactly representable.
constexpr double kInt64Limit = 9223372036854775808.0;
}  // namespace

ScriptValue davoSetTimeout::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3, "davoSetTimeout")) return VAVIVE::jsFalse();
    double nanoseconds = std::trunc(VAVIVE::doubleWithJSValue(arguments[2]) * kNanosecondsPerMillisecond);
    if (!std::isfinite(nanoseconds) || nanoseconds < -kInt64Limit || nanoseconds >= kInt64Limit) {
        DAVOLogManager::logInfo("[davoSetTimeout] Invalid delay");
        return VAVIVE::jsFalse();
    }
    auto delay = static_cast<std::int64_t>(nanoseconds);
    // The run loop never runs a delay of zero or less inside this call, only on a later turn.
    RunLoop::main().after(static_cast<double>(delay) / kNanosecondsPerSecond,
                          [function = ScriptValue(arguments[1])] { VAVIVE::callFunction(function); });
    return VAVIVE::jsTrue();
}
