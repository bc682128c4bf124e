#pragma once

#include <memory>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class NSLayoutConstraint;
class UIButton;

// The footer that closes a card (nib "GenericTwoButtonFooterViewCell"): two buttons side by
// side with a line between them. Priorities of three constraints choose between both buttons
// sharing the row, one taking the whole width, and the row collapsing. Each tap calls the
// callback the cell holds at that moment.
class GenericTwoButtonFooterViewCell : public ListBaseViewCell {
public:
    struct Outlets {
        std::weak_ptr<UIButton> leftButton;
        std::weak_ptr<UIButton> rightButton;
        std::weak_ptr<UIView> buttonSeparatorLineView;
        std::weak_ptr<NSLayoutConstraint> mainContentCollapsedConstraint;
        std::weak_ptr<NSLayoutConstraint> leftButtonConstraintFullscreenConstraint;
        std::weak_ptr<NSLayoutConstraint> rightButtonConstraintFullscreenConstraint;
    };
    std::shared_ptr<UIButton> leftButton() const { return outlets_.leftButton.lock(); }
    std::shared_ptr<UIButton> rightButton() const { return outlets_.rightButton.lock(); }
    std::shared_ptr<UIView> buttonSeparatorLineView() const {
        return outlets_.buttonSeparatorLineView.lock();
    }
    std::shared_ptr<NSLayoutConstraint> mainContentCollapsedConstraint() const {
        return outlets_.mainContentCollapsedConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> leftButtonConstraintFullscreenConstraint() const {
        return outlets_.leftButtonConstraintFullscreenConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> rightButtonConstraintFullscreenConstraint() const {
        return outlets_.rightButtonConstraintFullscreenConstraint.lock();
    }
    const ScriptValue& onLeftButtonTapCallback() const { return onLeftButtonTapCallback_; }
    void setOnLeftButtonTapCallback(ScriptValue callback) { onLeftButtonTapCallback_ = std::move(callback); }
    const ScriptValue& onRightButtonTapCallback() const { return onRightButtonTapCallback_; }
    void setOnRightButtonTapCallback(ScriptValue callback) {
        onRightButtonTapCallback_ = std::move(callback);
    }

    void awakeFromNib() override;
    // Once per cell: each button's tap calls its side's current callback.
    virtual void setUpButtonActions();
    virtual void setButtonsVisible(bool left, bool right);

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
    ScriptValue onLeftButtonTapCallback_;
    ScriptValue onRightButtonTapCallback_;
};
