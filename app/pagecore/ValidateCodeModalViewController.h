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
    std::shared_ptr<TallyvaneSubmitButton> confirmButton() const { return confirmButton_.lock(); }
    std::shared_ptr<UIView> separatorLineView() const { return separatorLineView_.lock(); }
    std::shared_ptr<UIImageView> iconImageView() const { return iconImageView_.lock(); }
    std::shared_ptr<TallyvaneSubmitButton> ignoreButton() const { return ignoreButton_.lock(); }
    const std::optional<ScriptValue>& confirmButtonCallback() const { return confirmButtonCallback_; }
    const std::optional<ScriptValue>& ignoreButtonCallback() const { return ignoreButtonCallback_; }

    std::string name() const override { return "ValidateCodeModalView"; }
    bool setViewModel(const Value& model) override;
    void postViewDidLoad() override;

    void configure(const Value& data) override;
    void applyStyle();
    bool submitCode();
    bool callIgnoreCallback();

    // The nib "ValidateCodeModalView": builds the views and connects the owner's outlets.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

protected:
    std::vector<std::shared_ptr<UIView>> choiceControls() const override;

private:
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<UILabel> messageLabel_;
    std::weak_ptr<UITextField> validateCodeTextField_;
    std::weak_ptr<TallyvaneSubmitButton> confirmButton_;
    std::weak_ptr<UIView> separatorLineView_;
    std::weak_ptr<UIImageView> iconImageView_;
    std::weak_ptr<TallyvaneSubmitButton> ignoreButton_;
    std::optional<ScriptValue> confirmButtonCallback_;
    std::optional<ScriptValue> ignoreButtonCallback_;
    // A model given before the view loaded, applied once the outlets exist.
};
