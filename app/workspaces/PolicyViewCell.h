#pragma once

#include <memory>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class NSLayoutConstraint;
class UIButton;
class UIImageView;
class UILabel;

// A workspace row (nib "PolicyViewCell"): icon, name, an optional action button followed by an
// optional arrow, and a line under the row. The workspace lists and the account settings page
// fill it. Every setter applies its effect on each assignment, also with an unchanged value;
// the tap actions read the callbacks at the moment of the tap, so a reused cell calls its
// current row's.
class PolicyViewCell : public ListBaseViewCell {
public:
    static constexpr double kCardHeight = 64;
    // The gap between the action button and the arrow while the arrow shows.
    static constexpr double actionArrowSpacingAmount = 10.0;

    struct Outlets {
        std::weak_ptr<UILabel> policyNameLabel;
        std::weak_ptr<UIImageView> policyIconImageView;
        std::weak_ptr<UIButton> policyActionButton;
        std::weak_ptr<UIView> separatorView;
        std::weak_ptr<UIImageView> arrowIconImageView;
        std::weak_ptr<NSLayoutConstraint> actionArrowSpacingConstraint;
    };
    std::shared_ptr<UILabel> policyNameLabel() const { return outlets_.policyNameLabel.lock(); }
    std::shared_ptr<UIImageView> policyIconImageView() const { return outlets_.policyIconImageView.lock(); }
    std::shared_ptr<UIButton> policyActionButton() const { return outlets_.policyActionButton.lock(); }
    std::shared_ptr<UIView> separatorView() const { return outlets_.separatorView.lock(); }
    std::shared_ptr<UIImageView> arrowIconImageView() const { return outlets_.arrowIconImageView.lock(); }
    std::shared_ptr<NSLayoutConstraint> actionArrowSpacingConstraint() const {
        return outlets_.actionArrowSpacingConstraint.lock();
    }

    bool isActivePolicy() const { return isActivePolicy_; }
    // Bold 17 when active, regular 17 otherwise.
    virtual void setIsActivePolicy(bool active);
    bool shouldShowArrowIcon() const { return shouldShowArrowIcon_; }
    // Shows or hides the arrow, opens or closes the gap before it, recolours the action title
    // and lays the cell out at once.
    virtual void setShouldShowArrowIcon(bool shows);
    const ScriptValue& onIconSelectedCallback() const { return onIconSelectedCallback_; }
    // The icon and the name take touches only while a callback is set.
    virtual void setOnIconSelectedCallback(ScriptValue callback);
    const ScriptValue& onActionSelectedCallback() const { return onActionSelectedCallback_; }
    // The action button takes touches only while a callback is set.
    virtual void setOnActionSelectedCallback(ScriptValue callback);

    // `brandBlue` while the arrow is hidden, `textSupporting` while it shows.
    virtual void updateActionButtonTitleColor();
    virtual void setActionButtonTitle(const std::string& title);
    // A name without an image empties the icon.
    virtual void setIcon(const std::string& name);

    // The base step, the name's style, a touchable icon, the tinted arrow, the action title's
    // colour, then tap actions on the icon, the name and the action button.
    void awakeFromNib() override;

    CGSize sizeThatFits(CGSize size) const override { return cardRowSize(size, kCardHeight); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
    bool isActivePolicy_ = false;
    bool shouldShowArrowIcon_ = false;
    ScriptValue onIconSelectedCallback_;
    ScriptValue onActionSelectedCallback_;
};
