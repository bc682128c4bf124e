#pragma once

#include <memory>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class NSLayoutConstraint;
class UIButton;
class UILabel;

// One violation of the expense (nib "ExpenseControllerViolationsViewCell"): a title and a
// subtitle beside a small rounded button that calls the row's function.
class ExpenseControllerViolationsViewCell : public ListBaseViewCell {
public:
    // The card keeps this height; the row adds the card's margins.
    static constexpr double kCardHeight = 56;

    std::shared_ptr<UILabel> mainLabel() const { return mainLabel_.lock(); }
    void setMainLabel(const std::shared_ptr<UILabel>& outlet) { mainLabel_ = outlet; }
    std::shared_ptr<UILabel> subtitleLabel() const { return subtitleLabel_.lock(); }
    void setSubtitleLabel(const std::shared_ptr<UILabel>& outlet) { subtitleLabel_ = outlet; }
    std::shared_ptr<UIButton> resolveButton() const { return resolveButton_.lock(); }
    void setResolveButton(const std::shared_ptr<UIButton>& outlet) { resolveButton_ = outlet; }
    std::shared_ptr<NSLayoutConstraint> buttonWidthConstraint() const {
        return buttonWidthConstraint_.lock();
    }
    void setButtonWidthConstraint(const std::shared_ptr<NSLayoutConstraint>& outlet) {
        buttonWidthConstraint_ = outlet;
    }

    // The texts, the button's title and width (82 for exactly "Resolve", else 102) and the
    // function a tap on the button calls with no arguments, replacing the earlier row's.
    void configure(const std::string& title, const std::string& subtitle, const std::string& buttonTitle,
                   ScriptValue onButtonTappedCallback);

    CGSize sizeThatFits(CGSize size) const override { return cardRowSize(size, kCardHeight); }
    // Also installs the button's one tap action, which calls the function stored at that moment.
    void awakeFromNib() override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UILabel> mainLabel_;
    std::weak_ptr<UILabel> subtitleLabel_;
    std::weak_ptr<UIButton> resolveButton_;
    std::weak_ptr<NSLayoutConstraint> buttonWidthConstraint_;
    ScriptValue onButtonTappedCallback_;
};
