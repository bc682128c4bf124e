#pragma once

#include "platform/jshost/AttributedStringBox.h"

// The layout state of a text input: the attributed text it shows and measures.
struct TextInputState {
    AttributedStringBox attributedStringBox;
};
