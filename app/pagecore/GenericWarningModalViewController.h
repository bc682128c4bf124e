#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/pagecore/BaseModalViewController.h"

class TallyvaneSubmitButton;
class UILabel;

// The dialog that warns before an action ("GenericWarningModalView"): title, message, an
// optional bulleted list, an optional warning ending in bold, confirm and an optional ignore
// button. A tap outside the card counts as the ignore choice. Main thread only.
class GenericWarningModalViewController : public BaseModalViewController {
public:
    GenericWarningModalViewController();
    explicit GenericWarningModalViewController(std::string nibName);

    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    std::shared_ptr<UILabel> messageLabel() const { return messageLabel_.lock(); }
    std::shared_ptr<UILabel> warningLabel() const { return warningLabel_.lock(); }
    std::shared_ptr<UILabel> listLabel() const { return listLabel_.lock(); }

    std::string name() const override { return "GenericWarningModalView"; }
    bool setViewModel(const Value& model) override;
    void postViewDidLoad() override;
    void onOutsideTouch() override;

    void configure(const Value& data) override;
    void applyStyle();
    void setBulletPoints(const std::vector<std::string>& points);
    void setMessage(const std::optional<std::string>& message);
    void setWarning(const Value& data);

    // The nib "GenericWarningModalView": builds the views and connects the owner's outlets.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<UILabel> messageLabel_;
    std::weak_ptr<UILabel> warningLabel_;
    std::weak_ptr<UILabel> listLabel_;
    // A model given before the view loaded, applied once the outlets exist.
};
