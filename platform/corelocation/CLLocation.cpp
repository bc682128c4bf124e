/*
 * Builds fixes and measures their age on the main run loop's clock, so a timestamp has to come
 * from that same clock.
 */
#include "platform/corelocation/CLLocation.h"

#include "platform/foundation/RunLoop.h"

CLLocation::CLLocation(double latitude, double longitude)
    : CLLocation({latitude, longitude}, -1, RunLoop::main().now()) {}

CLLocation::CLLocation(CLLocationCoordinate2D coordinate, double horizontalAccuracy, double timestamp)
    : coordinate_(coordinate), horizontalAccuracy_(horizontalAccuracy), timestamp_(timestamp) {}

double CLLocation::age() const {
    return RunLoop::main().now() - timestamp_;
}
