#pragma once

#include "platform/jshost/Dynamic.h"

// The properties every host component has: the raw properties it was given and its padding
// ("padding", then "paddingTop", "paddingLeft", "paddingBottom", "paddingRight").
class ViewProps {
public:
    ViewProps() = default;
    // The properties given in rawProps over those of source; a padding that is not a number is
    // ignored.
    ViewProps(const ViewProps& source, const Dynamic& rawProps);
    virtual ~ViewProps() = default;

    Value rawProps;
    double paddingTop = 0;
    double paddingLeft = 0;
    double paddingBottom = 0;
    double paddingRight = 0;
};
