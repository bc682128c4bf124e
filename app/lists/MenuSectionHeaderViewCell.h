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

    struct Outlets {
        std::weak_ptr<UILabel> title;
        std::weak_ptr<UIButton> actionButton;
        std::weak_ptr<UIView> separatorView;
    };
    std::shared_ptr<UILabel> title() const { return outlets_.title.lock(); }
    std::shared_ptr<UIButton> actionButton() const { return outlets_.actionButton.lock(); }
    std::shared_ptr<UIView> separatorView() const { return outlets_.separatorView.lock(); }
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

    Outlets outlets_;
    ScriptValue onActionButtonTappedCallback_;
};
