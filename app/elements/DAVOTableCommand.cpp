/*
 * Turns script arguments into what the table commands need: the named table, or null when the
 * element is missing or of another kind, and clamped unsigned numbers.
 */
#include "app/elements/DAVOTableCommand.h"

#include <cmath>
#include <limits>

#include "app/elements/DAVOTable.h"
#include "app/runtime/VAVIVE.h"

std::shared_ptr<DAVOTable> DAVOTableCommand::tableFromArguments(const ScriptArguments& arguments) const {
    return std::dynamic_pointer_cast<DAVOTable>(elementFromArguments(arguments));
}

std::uint32_t DAVOTableCommand::unsignedWithJSValue(const ScriptValue& value) {
    double number = VAVIVE::doubleWithJSValue(value);
    if (!(number > 0)) return 0;
    // Clamping precedes the cast, which is undefined for a double out of range: 3.7 gives 3 and
    // 5000000000 gives 4294967295.
    constexpr double kHighest = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(std::min(std::trunc(number), kHighest));
}
