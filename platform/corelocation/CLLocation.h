#pragma once

#include "platform/corelocation/CLLocationCoordinate2D.h"
#include "platform/foundation/NSObject.h"

// One fix: where, how sure (the radius in metres, negative when unknown) and when, in seconds on
// the main run loop's clock, so that a virtual clock ages fixes. Plain value.
class CLLocation : public NSObject {
public:
    // A point with no accuracy, taken now.
    CLLocation(double latitude, double longitude);
    CLLocation(CLLocationCoordinate2D coordinate, double horizontalAccuracy, double timestamp);

    const CLLocationCoordinate2D& coordinate() const { return coordinate_; }
    double horizontalAccuracy() const { return horizontalAccuracy_; }
    double timestamp() const { return timestamp_; }
    // Seconds since the fix was taken.
    double age() const;

private:
    CLLocationCoordinate2D coordinate_;
    double horizontalAccuracy_;
    double timestamp_;
};
