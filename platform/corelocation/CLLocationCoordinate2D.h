#pragma once

// A point on the earth in decimal degrees.
struct CLLocationCoordinate2D {
    double latitude = 0;
    double longitude = 0;
};
