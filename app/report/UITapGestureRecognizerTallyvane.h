#pragma once

#include <memory>

#include "platform/foundation/NSRange.h"

class UILabel;
class UITapGestureRecognizer;

// The app's additions to tap recognisers.
class UITapGestureRecognizerTallyvane {
public:
    // Whether the character under the tap, laid out as the label lays out its attributed text
    // (its bounds, line limit and line break mode, no line padding), lies inside the range
    // (UTF-16 units). A range of length 0 never does; nor does a label without text.
    static bool didTapAttributedText(const UITapGestureRecognizer& recognizer,
                                     const std::shared_ptr<UILabel>& label, NSRange range);
};
