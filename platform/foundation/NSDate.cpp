/*
 * Reads the current moment from the main run loop's wall clock.
 */
#include "platform/foundation/NSDate.h"

#include "platform/foundation/RunLoop.h"

NSDate NSDate::date() {
    return NSDate(RunLoop::main().wallDate());
}
