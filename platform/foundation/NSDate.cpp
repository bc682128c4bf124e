#include "platform/foundation/NSDate.h"

#include <chrono>

NSDate NSDate::date() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return NSDate(std::chrono::duration<double>(sinceEpoch).count());
}
