#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/pagecore/BaseModalViewController.h"

class TallyvaneSubmitButton;
class UIImageView;
class UILabel;
class UITextField;

// The dialog that asks for a numeric code ("ValidateCodeModalView"): title, message, icon, one
// field, confirm and ignore. Confirm hands the field's text, as typed, to the scripts; the
// scripts judge the code. Main thread only.
class ValidateCodeModalViewController : public BaseModalViewController {
public:
    ValidateCodeModalViewController();
    explicit ValidateCodeModalViewController(std::string nibName);

    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    std::shared_ptr<UILabel> messageLabel() const { return messageLabel_.lock(); }
    std::shared_ptr<UITextField> validateCodeTextField() const { return validateCodeTextField_.lock(); }
    std::shared_ptr<UIImageView> iconImageView() const { return iconImageView_.lock(); }

    std::string name() const override { return "ValidateCodeModalView"; }
    bool setViewModel(const Value& model) override;
    void postViewDidLoad() override;

    void configure(const Value& data) override;
    void applyStyle();
    // Hands the field's text, as typed, to the confirm function.
    bool callConfirmCallback() override;

    // The nib "ValidateCodeModalView": builds the views and connects the owner's outlets.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<UILabel> messageLabel_;
    std::weak_ptr<UITextField> validateCodeTextField_;
    std::weak_ptr<UIImageView> iconImageView_;
    // A model given before the view loaded, applied once the outlets exist.
};
