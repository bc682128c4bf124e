#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/pagecore/BaseModalViewController.h"

class TallyvaneSubmitButton;
class UIImageView;
class UILabel;
class UITextView;

// The dialog that offers two choices about one subject ("GenericTwoChoiceModalView"): icon,
// title, centred message, optional subtext, confirm and ignore. A tap outside the card closes
// it without calling the scripts. Main thread only.
class GenericTwoChoiceModalViewController : public BaseModalViewController {
public:
    GenericTwoChoiceModalViewController();
    explicit GenericTwoChoiceModalViewController(std::string nibName);

    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    std::shared_ptr<UIImageView> iconImageView() const { return iconImageView_.lock(); }
    std::shared_ptr<UILabel> messageLabel() const { return messageLabel_.lock(); }
    std::shared_ptr<UITextView> subtextTextView() const { return subtextTextView_.lock(); }

    std::string name() const override { return "GenericTwoChoiceView"; }
    bool setViewModel(const Value& model) override;
    void postViewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void configure(const Value& data) override;
    void applyStyle();
    void setSubtext(const std::string& text);

    // The nib "GenericTwoChoiceModalView": builds the views and connects the owner's outlets.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<UIImageView> iconImageView_;
    std::weak_ptr<UILabel> messageLabel_;
    std::weak_ptr<UITextView> subtextTextView_;
    // A model given before the view loaded, applied once the outlets exist.
};
