/*
 * Builds a component's padding by copying another set of properties, then overwriting only the
 * edges that the raw properties give as numbers.
 */
#include "platform/jshost/ViewProps.h"

#include <cmath>

ViewProps::ViewProps(const ViewProps& source, const Dynamic& rawProps) : ViewProps(source) {
    this->rawProps = rawProps.value();
    if (!rawProps.isObject()) return;
    auto number = [&](const char* key, double& field) {
        auto found = rawProps.find(Dynamic(Value(key)));
        if (found && found->isNumber()) field = found->asDouble();
    };
    double padding = NAN;
    number("padding", padding);
    // Applied before the single edges, so padding 8 with paddingTop 2 gives 2, 8, 8, 8.
    if (!std::isnan(padding)) paddingTop = paddingLeft = paddingBottom = paddingRight = padding;
    number("paddingTop", paddingTop);
    number("paddingLeft", paddingLeft);
    number("paddingBottom", paddingBottom);
    number("paddingRight", paddingRight);
}
