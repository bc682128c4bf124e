#pragma once

#include "platform/jshost/BaseTextProps.h"

// The properties of the host's text input: the text it is given and its text attributes.
class TextInputProps : public BaseTextProps {
public:
    using BaseTextProps::BaseTextProps;
};
