#pragma once

#include <memory>

#include "platform/jshost/RCTViewComponentView.h"

class UILabel;

// The host's text component ("Paragraph"): its text in its attributes, wrapped across the
// component, in a label that fills it inside its padding.
class RCTParagraphComponentView : public RCTViewComponentView {
public:
    RCTParagraphComponentView();
    // Makes the label.
    void finishInitialization() override;

    const std::shared_ptr<UILabel>& label() const { return label_; }

    // Reads "text" and the text attributes.
    void updateProps(const SharedProps& props, const SharedProps& oldProps) override;
    SharedProps defaultProps() const override;
    void layoutSubviews() override;

private:
    std::shared_ptr<UILabel> label_;
};
