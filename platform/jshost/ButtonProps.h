#pragma once

#include <string>

#include "platform/jshost/ViewProps.h"

// The properties of the host's button: its "title". A value of the wrong kind is ignored.
class ButtonProps : public ViewProps {
public:
    ButtonProps() = default;
    ButtonProps(const ButtonProps& source, const Dynamic& rawProps);

    std::string title;
};
