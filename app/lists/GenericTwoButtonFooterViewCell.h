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
    std::shared_ptr<UIButton> leftButton() const { return leftButton_.lock(); }
    void setLeftButton(const std::shared_ptr<UIButton>& outlet) { leftButton_ = outlet; }
    std::shared_ptr<UIButton> rightButton() const { return rightButton_.lock(); }
    void setRightButton(const std::shared_ptr<UIButton>& outlet) { rightButton_ = outlet; }
    std::shared_ptr<UIView> buttonSeparatorLineView() const { return buttonSeparatorLineView_.lock(); }
    void setButtonSeparatorLineView(const std::shared_ptr<UIView>& outlet) {
        buttonSeparatorLineView_ = outlet;
    }
    std::shared_ptr<NSLayoutConstraint> mainContentCollapsedConstraint() const {
        return mainContentCollapsedConstraint_.lock();
    }
    void setMainContentCollapsedConstraint(const std::shared_ptr<NSLayoutConstraint>& outlet) {
        mainContentCollapsedConstraint_ = outlet;
    }
    std::shared_ptr<NSLayoutConstraint> leftButtonConstraintFullscreenConstraint() const {
        return leftButtonConstraintFullscreenConstraint_.lock();
    }
    void setLeftButtonConstraintFullscreenConstraint(const std::shared_ptr<NSLayoutConstraint>& outlet) {
        leftButtonConstraintFullscreenConstraint_ = outlet;
    }
    std::shared_ptr<NSLayoutConstraint> rightButtonConstraintFullscreenConstraint() const {
        return rightButtonConstraintFullscreenConstraint_.lock();
    }
    void setRightButtonConstraintFullscreenConstraint(const std::shared_ptr<NSLayoutConstraint>& outlet) {
        rightButtonConstraintFullscreenConstraint_ = outlet;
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
    std::weak_ptr<UIButton> leftButton_;
    std::weak_ptr<UIButton> rightButton_;
    std::weak_ptr<UIView> buttonSeparatorLineView_;
    std::weak_ptr<NSLayoutConstraint> mainContentCollapsedConstraint_;
    std::weak_ptr<NSLayoutConstraint> leftButtonConstraintFullscreenConstraint_;
    std::weak_ptr<NSLayoutConstraint> rightButtonConstraintFullscreenConstraint_;
    ScriptValue onLeftButtonTapCallback_;
    ScriptValue onRightButtonTapCallback_;
};
