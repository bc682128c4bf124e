#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableAnchor.h"
#include "app/elements/EditableBorder.h"
#include "app/elements/EditableFont.h"
#include "app/elements/EditableSizeLimits.h"
#include "app/elements/EditableTextAlignment.h"
#include "app/elements/EditableTextBehaviour.h"

class UILabel;

// The label element (type "label"): text that keeps the layout rectangle the scripts gave it and
// sits at its top, middle or bottom (the label shrinks to its text's height at the top or the
// bottom, or takes the whole rectangle to be centred). A tap calls the click function.
//
// Main thread only. The element's view holds the label; `label` only points at it.
class DAVOLabel : public DAVOElement,
                  public EditableFont,
                  public EditableTextBehaviour,
                  public EditableTextAlignment,
                  public EditableBorder,
                  public EditableSizeLimits,
                  public EditableAnchor {
public:
    bool init() override;
    std::shared_ptr<UILabel> label() const { return label_.lock(); }

    int fontStyle() const { return fontStyle_; }
    std::int32_t fontSize() const { return fontSize_; }
    int fontWeight() const { return fontWeight_; }
    int horizontalTextAlignment() const { return horizontalTextAlignment_; }
    int verticalTextAlignment() const { return verticalTextAlignment_; }
    int horizontalAnchor() const { return horizontalAnchor_; }
    // The layout rectangle last given, exactly.
    const CGRect& frame() const { return frame_; }

    bool answers(DAVOElementOperation operation) const override;

    void setText(const std::string& text) override;
    Value getValue() override;
    // Text as it is, a number as its decimal text (a boolean as "1" or "0"), anything else as
    // no text. Always taken.
    bool setValue(const Value& value) override;
    void setLayoutWithX(double x, double y, double width, double height) override;
    void setBackgroundColor(std::shared_ptr<UIColor> color) override;

    // Stores the alignment in the field of its axis, then places the text.
    void setTextAlignment(int alignment) override;
    void handleAlignment();
    void alignTop();
    void alignCenterVertical();
    void alignBottom();

    void setTextOverflow(int overflow) override;
    void setTextMaxLines(int lines) override;
    void setFontColor(std::shared_ptr<UIColor> color) override;
    // Whole points: fractions are cut, a negative size gives 0.
    void setFontSize(double size) override;
    void setFontStyle(int style) override;
    void setFontWeight(int weight) override;
    void reloadFont();
    void setBorderRadius(float radius) override;
    void setBorderWidth(float width, std::shared_ptr<UIColor> color) override;
    void setAnchor(int anchor) override;
    // Stored only: a label's resizing does not apply them.
    void setMinWidth(double width) override { minWidth_ = width; }
    void setMaxWidth(double width) override { maxWidth_ = width; }
    // The text's own size (lines break only at its line breaks), keeping the left edge when
    // anchored left and the right edge otherwise.
    void resizeAccordingToText() override;

private:
    // The height of the text in the label's width, within its line limit.
    double textHeight() const;

    std::weak_ptr<UILabel> label_;
    int fontStyle_ = 1;
    std::int32_t fontSize_ = 0;
    int fontWeight_ = 1;
    int horizontalTextAlignment_ = 3;
    int verticalTextAlignment_ = 0;
    int horizontalAnchor_ = 0;
    double minWidth_ = -static_cast<double>(std::numeric_limits<float>::max());
    double maxWidth_ = static_cast<double>(std::numeric_limits<float>::max());
    CGRect frame_;
};
