#pragma once

#include <memory>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/XibView.h"
#include "platform/uikit/UINib.h"

class GPSControllerFooterListItem;
class NSLayoutConstraint;
class TallyvaneSubmitButton;
class UIButton;

// The GPS page's footer (nib "GPSControllerFooterViewCell"): the action button (Start, Stop or
// Cancel) on its panel, a separator line, and the Use / Discard choice, a nib-backed panel
// (nib "GPSControllerFooterChoicePanel": Discard tagged 1, Use tagged 2). Each tap calls the
// function the latest fill gave it, with no arguments; a disabled button calls nothing.
//
// The buttons are set up once, as soon as both the cell's link to the panel and the panel's
// content exist, whichever of the two wakes first. The panel owns what it tells, so it holds
// the cell only through a weak forwarder.
class GPSControllerFooterViewCell : public ListBaseViewCell, public XibViewDelegate {
public:
    static constexpr double kHeightWithActionButton = 125;
    static constexpr double kHeightWithoutActionButton = 60;

    std::shared_ptr<XibView> twoChoicePanel() const { return twoChoicePanel_.lock(); }
    void setTwoChoicePanel(const std::shared_ptr<XibView>& outlet) { twoChoicePanel_ = outlet; }
    std::shared_ptr<UIView> actionButtonPanel() const { return actionButtonPanel_.lock(); }
    void setActionButtonPanel(const std::shared_ptr<UIView>& outlet) { actionButtonPanel_ = outlet; }
    std::shared_ptr<TallyvaneSubmitButton> actionButton() const { return actionButton_.lock(); }
    void setActionButton(const std::shared_ptr<TallyvaneSubmitButton>& outlet) { actionButton_ = outlet; }
    std::shared_ptr<NSLayoutConstraint> mainViewHeightConstraint() const {
        return mainViewHeightConstraint_.lock();
    }
    void setMainViewHeightConstraint(const std::shared_ptr<NSLayoutConstraint>& outlet) {
        mainViewHeightConstraint_ = outlet;
    }
    std::shared_ptr<UIView> buttonSeparatorLineView() const { return buttonSeparatorLineView_.lock(); }
    void setButtonSeparatorLineView(const std::shared_ptr<UIView>& outlet) {
        buttonSeparatorLineView_ = outlet;
    }
    std::shared_ptr<NSLayoutConstraint> buttonSeparatorLineViewConstraint() const {
        return buttonSeparatorLineViewConstraint_.lock();
    }
    void setButtonSeparatorLineViewConstraint(const std::shared_ptr<NSLayoutConstraint>& outlet) {
        buttonSeparatorLineViewConstraint_ = outlet;
    }
    std::shared_ptr<UIButton> useButton() const { return useButton_.lock(); }
    std::shared_ptr<UIButton> discardButton() const { return discardButton_.lock(); }

    // Read at the moment of each tap.
    const ScriptValue& onActionButtonTapCallback() const { return onActionButtonTapCallback_; }
    const ScriptValue& onUseButtonTapCallback() const { return onUseButtonTapCallback_; }
    const ScriptValue& onDiscardButtonTapCallback() const { return onDiscardButtonTapCallback_; }

    // Fills the footer anew: panel, height, separator, the Use and Discard functions and, when
    // a button flag is true, the action button's title, function and enabled state.
    void configure(const GPSControllerFooterListItem& item);

    void awakeFromNib() override;
    // The panel has loaded its content.
    void xibViewDidLoad(XibView& view, const std::string& nibName) override;
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);
    // The Use / Discard panel's content.
    static UINib::Objects buildChoicePanelNib(const std::shared_ptr<NSObject>& owner);

private:
    // The tap actions, titles and looks of the buttons; runs once per cell.
    void setUpButtons();

    std::weak_ptr<XibView> twoChoicePanel_;
    std::weak_ptr<UIView> actionButtonPanel_;
    std::weak_ptr<TallyvaneSubmitButton> actionButton_;
    std::weak_ptr<NSLayoutConstraint> mainViewHeightConstraint_;
    std::weak_ptr<UIView> buttonSeparatorLineView_;
    std::weak_ptr<NSLayoutConstraint> buttonSeparatorLineViewConstraint_;
    std::weak_ptr<UIButton> useButton_;
    std::weak_ptr<UIButton> discardButton_;
    ScriptValue onActionButtonTapCallback_;
    ScriptValue onUseButtonTapCallback_;
    ScriptValue onDiscardButtonTapCallback_;
    bool areButtonsSetUp_ = false;
};
