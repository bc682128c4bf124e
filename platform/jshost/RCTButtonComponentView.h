#pragma once

#include <memory>

#include "platform/jshost/RCTViewComponentView.h"

class UIButton;

// The host's button component ("Button"): a button showing its title across the component. A
// tap on it sends the component's "press" event to the bundle.
class RCTButtonComponentView : public RCTViewComponentView {
public:
    RCTButtonComponentView();
    // Makes the button.
    void finishInitialization() override;

    const std::shared_ptr<UIButton>& button() const { return button_; }

    // Reads "title".
    void updateProps(const SharedProps& props, const SharedProps& oldProps) override;
    SharedProps defaultProps() const override;
    void layoutSubviews() override;

private:
    std::shared_ptr<UIButton> button_;
};
