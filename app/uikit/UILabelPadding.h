#pragma once

#include "platform/uikit/UIEdgeInsets.h"
#include "platform/uikit/UILabel.h"

// A label with a fixed inner margin around its text, both where it draws the text and in its
// natural size.
class UILabelPadding : public UILabel {
public:
    using UILabel::UILabel;

    const UIEdgeInsets& padding() const { return padding_; }

    void drawTextInRect(const CGRect& rect) override;
    CGSize intrinsicContentSize() const override;

private:
    const UIEdgeInsets padding_{2, 8, 2, 8};
};
