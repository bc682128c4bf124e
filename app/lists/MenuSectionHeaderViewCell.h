#pragma once

#include <memory>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class UIButton;
class UILabel;

// The header of a group of menu rows (nib "MenuSectionHeaderViewCell"): a title with an action
// button at its side and a line under it. A tap on the header, its title or its button calls the
// callback the cell holds at that moment, so a reused cell calls its current row's.
class MenuSectionHeaderViewCell : public ListBaseViewCell {
public:
    static constexpr double kCardHeight = 52;

    std::shared_ptr<UILabel> title() const { return title_.lock(); }
    void setTitle(const std::shared_ptr<UILabel>& outlet) { title_ = outlet; }
    std::shared_ptr<UIButton> actionButton() const { return actionButton_.lock(); }
    void setActionButton(const std::shared_ptr<UIButton>& outlet) { actionButton_ = outlet; }
    std::shared_ptr<UIView> separatorView() const { return separatorView_.lock(); }
    void setSeparatorView(const std::shared_ptr<UIView>& outlet) { separatorView_ = outlet; }
    const ScriptValue& onActionButtonTappedCallback() const { return onActionButtonTappedCallback_; }
    void setOnActionButtonTappedCallback(ScriptValue callback) {
        onActionButtonTappedCallback_ = std::move(callback);
    }

    // The base step, the title's style, then one tap action each on the cell, the button and
    // the title.
    void awakeFromNib() override;

    CGSize sizeThatFits(CGSize size) const override { return cardRowSize(size, kCardHeight); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    void actionButtonTapped();

    std::weak_ptr<UILabel> title_;
    std::weak_ptr<UIButton> actionButton_;
    std::weak_ptr<UIView> separatorView_;
    ScriptValue onActionButtonTappedCallback_;
};
