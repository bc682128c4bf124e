#pragma once

#include <any>
#include <cstddef>
#include <memory>

#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"

// What a test reads of styled text: the font at a character, and colours and fonts compared
// by value (nothing is never the same as anything).

inline std::shared_ptr<UIFont> fontAt(const NSMutableAttributedString& text, std::size_t index) {
    std::any value = text.attributeAtIndex(NSFontAttributeName, index);
    auto* font = std::any_cast<std::shared_ptr<UIFont>>(&value);
    return font ? *font : nullptr;
}

// Nothing for a label without attributed text.
inline std::shared_ptr<UIFont> fontAt(const UILabel& label, std::size_t index) {
    return label.attributedText() ? fontAt(*label.attributedText(), index) : nullptr;
}

inline bool sameColor(const std::shared_ptr<UIColor>& a, const std::shared_ptr<UIColor>& b) {
    return a && b && a->isEqual(*b);
}

inline bool sameFont(const std::shared_ptr<UIFont>& a, const std::shared_ptr<UIFont>& b) {
    return a && b && a->isEqual(*b);
}
