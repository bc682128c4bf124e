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

    struct Outlets {
        std::weak_ptr<UILabel> mainLabel;
        std::weak_ptr<UILabel> subtitleLabel;
        std::weak_ptr<UIButton> resolveButton;
        std::weak_ptr<NSLayoutConstraint> buttonWidthConstraint;
    };
    std::shared_ptr<UILabel> mainLabel() const { return outlets_.mainLabel.lock(); }
    std::shared_ptr<UILabel> subtitleLabel() const { return outlets_.subtitleLabel.lock(); }
    std::shared_ptr<UIButton> resolveButton() const { return outlets_.resolveButton.lock(); }
    std::shared_ptr<NSLayoutConstraint> buttonWidthConstraint() const {
        return outlets_.buttonWidthConstraint.lock();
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
    Outlets outlets_;
    ScriptValue onButtonTappedCallback_;
};
