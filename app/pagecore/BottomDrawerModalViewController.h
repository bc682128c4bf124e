#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/pagecore/BaseModalViewController.h"

class TallyvaneSubmitButton;
class UIImageView;
class UILabel;

// The drawer dialog ("BottomDrawerModalView"): on a phone its card slides up from the bottom
// with the top corners rounded; on a tablet it is the base's centred card. Title, message,
// optional icon, confirm and an optional cancel button. Main thread only.
class BottomDrawerModalViewController : public BaseModalViewController {
public:
    BottomDrawerModalViewController();
    explicit BottomDrawerModalViewController(std::string nibName);

    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    std::shared_ptr<UILabel> messageLabel() const { return messageLabel_.lock(); }
    std::shared_ptr<UIImageView> iconImage() const { return iconImage_.lock(); }
    std::shared_ptr<TallyvaneSubmitButton> cancelButton() const { return cancelButton_.lock(); }
    std::shared_ptr<NSLayoutConstraint> mainContainerBottomConstraint() const {
        return mainContainerBottomConstraint_.lock();
    }
    const std::optional<ScriptValue>& cancelButtonCallback() const { return cancelButtonCallback_; }

    std::string name() const override { return "BottomDrawerModalView"; }
    bool setViewModel(const Value& model) override;
    void postViewDidLoad() override;

    double animationDuration() const override { return 0.4; }
    double cornerRadius() const override { return 20; }
    unsigned roundedCorners() const override;
    void setUpTabletLayout() override;
    void animateIn() override;
    void animateOut(std::function<void()> completion) override;

    void configure(const Value& data) override;
    bool callCancelCallback();

    // The nib "BottomDrawerModalView": builds the views and connects the owner's outlets.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

protected:
    std::vector<std::shared_ptr<UIView>> choiceControls() const override;

private:
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<UILabel> messageLabel_;
    std::weak_ptr<UIImageView> iconImage_;
    std::weak_ptr<TallyvaneSubmitButton> cancelButton_;
    std::weak_ptr<NSLayoutConstraint> mainContainerBottomConstraint_;
    std::optional<ScriptValue> cancelButtonCallback_;
    // A model given before the view loaded, applied once the outlets exist.
};
