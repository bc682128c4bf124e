#pragma once

#include <memory>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class NSLayoutConstraint;
class UIButton;
class UIControl;
class UIImageView;
class UILabel;
class UIStackView;

// One company card of the card list (nib "CardViewCell"): picture and kind icon, number, type,
// the remaining limit and limit type of the service's own cards, who issued it, a deactivated
// tag with its explanation, a virtual-card description, and three actions (the card's action
// button, adding it to the wallet, showing its details). The page sets everything on every
// configuration; the cell styles itself once and, on a tap, calls the tapped button's script
// function with its own row number in the table.
class CardViewCell : public ListBaseViewCell {
public:
    struct Outlets {
        std::weak_ptr<UIView> remainingLimitView;
        std::weak_ptr<UIView> buttonContainerView;
        std::weak_ptr<UIView> adminIssuedView;
        std::weak_ptr<UIView> deactivatedView;
        std::weak_ptr<UIView> deactivatedExplanationView;
        std::weak_ptr<UIView> showDetailsView;
        std::weak_ptr<UIView> addToWalletView;
        std::weak_ptr<UIImageView> cardIconImageView;
        std::weak_ptr<UIImageView> cardImageView;
        std::weak_ptr<UIImageView> warningIconImageView;
        std::weak_ptr<UILabel> addToWalletLabel;
        std::weak_ptr<UILabel> cardTypeLabel;
        std::weak_ptr<UILabel> cardNameLabel;
        std::weak_ptr<UILabel> cardNameValueLabel;
        std::weak_ptr<UILabel> virtualCardDescriptionLabel;
        std::weak_ptr<UILabel> remainingLimitLabel;
        std::weak_ptr<UILabel> remainingLimitValueLabel;
        std::weak_ptr<UILabel> limitTypeTitleLabel;
        std::weak_ptr<UILabel> limitTypeValueLabel;
        std::weak_ptr<UILabel> limitTypeDescriptionLabel;
        std::weak_ptr<UILabel> deactivatedExplanationLabel;
        std::weak_ptr<UILabel> deactivatedLabel;
        std::weak_ptr<UILabel> adminIssuedTitle;
        std::weak_ptr<UILabel> adminIssuedValue;
        std::weak_ptr<UILabel> visaLabel;
        std::weak_ptr<UIButton> addToWalletButton;
        std::weak_ptr<UIButton> requestCardButton;
        std::weak_ptr<UIButton> showDetailsButton;
        std::weak_ptr<NSLayoutConstraint> virtualCardDescriptionHeight;
        std::weak_ptr<UIStackView> blocks;
    };
    std::shared_ptr<UIView> remainingLimitView() const { return outlets_.remainingLimitView.lock(); }
    std::shared_ptr<UIView> buttonContainerView() const { return outlets_.buttonContainerView.lock(); }
    std::shared_ptr<UIView> adminIssuedView() const { return outlets_.adminIssuedView.lock(); }
    std::shared_ptr<UIView> deactivatedView() const { return outlets_.deactivatedView.lock(); }
    std::shared_ptr<UIView> deactivatedExplanationView() const {
        return outlets_.deactivatedExplanationView.lock();
    }
    std::shared_ptr<UIView> showDetailsView() const { return outlets_.showDetailsView.lock(); }
    std::shared_ptr<UIView> addToWalletView() const { return outlets_.addToWalletView.lock(); }
    std::shared_ptr<UIImageView> cardIconImageView() const { return outlets_.cardIconImageView.lock(); }
    std::shared_ptr<UIImageView> cardImageView() const { return outlets_.cardImageView.lock(); }
    std::shared_ptr<UIImageView> warningIconImageView() const { return outlets_.warningIconImageView.lock(); }
    std::shared_ptr<UILabel> addToWalletLabel() const { return outlets_.addToWalletLabel.lock(); }
    std::shared_ptr<UILabel> cardTypeLabel() const { return outlets_.cardTypeLabel.lock(); }
    std::shared_ptr<UILabel> cardNameLabel() const { return outlets_.cardNameLabel.lock(); }
    std::shared_ptr<UILabel> cardNameValueLabel() const { return outlets_.cardNameValueLabel.lock(); }
    std::shared_ptr<UILabel> virtualCardDescriptionLabel() const {
        return outlets_.virtualCardDescriptionLabel.lock();
    }
    std::shared_ptr<UILabel> remainingLimitLabel() const { return outlets_.remainingLimitLabel.lock(); }
    std::shared_ptr<UILabel> remainingLimitValueLabel() const {
        return outlets_.remainingLimitValueLabel.lock();
    }
    std::shared_ptr<UILabel> limitTypeTitleLabel() const { return outlets_.limitTypeTitleLabel.lock(); }
    std::shared_ptr<UILabel> limitTypeValueLabel() const { return outlets_.limitTypeValueLabel.lock(); }
    std::shared_ptr<UILabel> limitTypeDescriptionLabel() const {
        return outlets_.limitTypeDescriptionLabel.lock();
    }
    std::shared_ptr<UILabel> deactivatedExplanationLabel() const {
        return outlets_.deactivatedExplanationLabel.lock();
    }
    std::shared_ptr<UILabel> deactivatedLabel() const { return outlets_.deactivatedLabel.lock(); }
    std::shared_ptr<UILabel> adminIssuedTitle() const { return outlets_.adminIssuedTitle.lock(); }
    std::shared_ptr<UILabel> adminIssuedValue() const { return outlets_.adminIssuedValue.lock(); }
    std::shared_ptr<UILabel> visaLabel() const { return outlets_.visaLabel.lock(); }
    std::shared_ptr<UIButton> addToWalletButton() const { return outlets_.addToWalletButton.lock(); }
    std::shared_ptr<UIButton> requestCardButton() const { return outlets_.requestCardButton.lock(); }
    std::shared_ptr<UIButton> showDetailsButton() const { return outlets_.showDetailsButton.lock(); }
    std::shared_ptr<NSLayoutConstraint> virtualCardDescriptionHeight() const {
        return outlets_.virtualCardDescriptionHeight.lock();
    }

    const ScriptValue& replaceCallback() const { return replaceCallback_; }
    const ScriptValue& showDetailsCallback() const { return showDetailsCallback_; }
    const ScriptValue& addToWalletCallback() const { return addToWalletCallback_; }
    // Each replaces the previous function; an absent one clears it.
    void setReplaceCallback(ScriptValue callback) { replaceCallback_ = std::move(callback); }
    void setShowDetailsCallback(ScriptValue callback) { showDetailsCallback_ = std::move(callback); }
    void setAddToWalletCallback(ScriptValue callback) { addToWalletCallback_ = std::move(callback); }

    // The buttons' actions: each calls its function with [row] while the cell is a row of its
    // table, and nothing otherwise (a cell being removed has no row).
    void requestReplacementPressed(const std::shared_ptr<UIControl>& sender);
    void addToWalletPressed(const std::shared_ptr<UIControl>& sender);
    void showDetailsPressed(const std::shared_ptr<UIControl>& sender);

    // The card-row look with a bottom margin of 10, the icon's grey tint, the labels', tag's,
    // picture's and buttons' styles. No text, image or visibility.
    void awakeFromNib() override;

    // The card's height follows the blocks that show.
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    void callWithOwnRow(const ScriptValue& callback);

    Outlets outlets_;
    ScriptValue replaceCallback_;
    ScriptValue showDetailsCallback_;
    ScriptValue addToWalletCallback_;
};
