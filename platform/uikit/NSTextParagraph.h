#pragma once

#include "platform/uikit/NSAttributedString.h"

// One paragraph of a text layout manager's document: its own text (with the terminator that
// ends it) and where it lies in the document.
class NSTextParagraph {
public:
    NSTextParagraph(NSMutableAttributedString attributedString, NSRange elementRange)
        : attributedString_(std::move(attributedString)), elementRange_(elementRange) {}

    const NSMutableAttributedString& attributedString() const { return attributedString_; }
    NSRange elementRange() const { return elementRange_; }

private:
    NSMutableAttributedString attributedString_;
    NSRange elementRange_;
};
