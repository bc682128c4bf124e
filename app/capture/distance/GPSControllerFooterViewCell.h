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

    struct Outlets {
        std::weak_ptr<XibView> twoChoicePanel;
        std::weak_ptr<UIView> actionButtonPanel;
        std::weak_ptr<TallyvaneSubmitButton> actionButton;
        std::weak_ptr<NSLayoutConstraint> mainViewHeightConstraint;
        std::weak_ptr<UIView> buttonSeparatorLineView;
        std::weak_ptr<NSLayoutConstraint> buttonSeparatorLineViewConstraint;
    };
    std::shared_ptr<XibView> twoChoicePanel() const { return outlets_.twoChoicePanel.lock(); }
    std::shared_ptr<UIView> actionButtonPanel() const { return outlets_.actionButtonPanel.lock(); }
    std::shared_ptr<TallyvaneSubmitButton> actionButton() const { return outlets_.actionButton.lock(); }
    std::shared_ptr<NSLayoutConstraint> mainViewHeightConstraint() const {
        return outlets_.mainViewHeightConstraint.lock();
    }
    std::shared_ptr<UIView> buttonSeparatorLineView() const {
        return outlets_.buttonSeparatorLineView.lock();
    }
    std::shared_ptr<NSLayoutConstraint> buttonSeparatorLineViewConstraint() const {
        return outlets_.buttonSeparatorLineViewConstraint.lock();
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

    Outlets outlets_;
    std::weak_ptr<UIButton> useButton_;
    std::weak_ptr<UIButton> discardButton_;
    ScriptValue onActionButtonTapCallback_;
    ScriptValue onUseButtonTapCallback_;
    ScriptValue onDiscardButtonTapCallback_;
    bool areButtonsSetUp_ = false;
};
