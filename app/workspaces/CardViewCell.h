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
    std::shared_ptr<UIView> remainingLimitView() const { return remainingLimitView_.lock(); }
    void setRemainingLimitView(const std::shared_ptr<UIView>& outlet) { remainingLimitView_ = outlet; }
    std::shared_ptr<UIView> buttonContainerView() const { return buttonContainerView_.lock(); }
    void setButtonContainerView(const std::shared_ptr<UIView>& outlet) { buttonContainerView_ = outlet; }
    std::shared_ptr<UIView> adminIssuedView() const { return adminIssuedView_.lock(); }
    void setAdminIssuedView(const std::shared_ptr<UIView>& outlet) { adminIssuedView_ = outlet; }
    std::shared_ptr<UIView> deactivatedView() const { return deactivatedView_.lock(); }
    void setDeactivatedView(const std::shared_ptr<UIView>& outlet) { deactivatedView_ = outlet; }
    std::shared_ptr<UIView> deactivatedExplanationView() const { return deactivatedExplanationView_.lock(); }
    void setDeactivatedExplanationView(const std::shared_ptr<UIView>& outlet) {
        deactivatedExplanationView_ = outlet;
    }
    std::shared_ptr<UIView> showDetailsView() const { return showDetailsView_.lock(); }
    void setShowDetailsView(const std::shared_ptr<UIView>& outlet) { showDetailsView_ = outlet; }
    std::shared_ptr<UIView> addToWalletView() const { return addToWalletView_.lock(); }
    void setAddToWalletView(const std::shared_ptr<UIView>& outlet) { addToWalletView_ = outlet; }
    std::shared_ptr<UIImageView> cardIconImageView() const { return cardIconImageView_.lock(); }
    void setCardIconImageView(const std::shared_ptr<UIImageView>& outlet) { cardIconImageView_ = outlet; }
    std::shared_ptr<UIImageView> cardImageView() const { return cardImageView_.lock(); }
    void setCardImageView(const std::shared_ptr<UIImageView>& outlet) { cardImageView_ = outlet; }
    std::shared_ptr<UIImageView> warningIconImageView() const { return warningIconImageView_.lock(); }
    void setWarningIconImageView(const std::shared_ptr<UIImageView>& outlet) {
        warningIconImageView_ = outlet;
    }
    std::shared_ptr<UILabel> addToWalletLabel() const { return addToWalletLabel_.lock(); }
    void setAddToWalletLabel(const std::shared_ptr<UILabel>& outlet) { addToWalletLabel_ = outlet; }
    std::shared_ptr<UILabel> cardTypeLabel() const { return cardTypeLabel_.lock(); }
    void setCardTypeLabel(const std::shared_ptr<UILabel>& outlet) { cardTypeLabel_ = outlet; }
    std::shared_ptr<UILabel> cardNameLabel() const { return cardNameLabel_.lock(); }
    void setCardNameLabel(const std::shared_ptr<UILabel>& outlet) { cardNameLabel_ = outlet; }
    std::shared_ptr<UILabel> cardNameValueLabel() const { return cardNameValueLabel_.lock(); }
    void setCardNameValueLabel(const std::shared_ptr<UILabel>& outlet) { cardNameValueLabel_ = outlet; }
    std::shared_ptr<UILabel> virtualCardDescriptionLabel() const {
        return virtualCardDescriptionLabel_.lock();
    }
    void setVirtualCardDescriptionLabel(const std::shared_ptr<UILabel>& outlet) {
        virtualCardDescriptionLabel_ = outlet;
    }
    std::shared_ptr<UILabel> remainingLimitLabel() const { return remainingLimitLabel_.lock(); }
    void setRemainingLimitLabel(const std::shared_ptr<UILabel>& outlet) { remainingLimitLabel_ = outlet; }
    std::shared_ptr<UILabel> remainingLimitValueLabel() const { return remainingLimitValueLabel_.lock(); }
    void setRemainingLimitValueLabel(const std::shared_ptr<UILabel>& outlet) {
        remainingLimitValueLabel_ = outlet;
    }
    std::shared_ptr<UILabel> limitTypeTitleLabel() const { return limitTypeTitleLabel_.lock(); }
    void setLimitTypeTitleLabel(const std::shared_ptr<UILabel>& outlet) { limitTypeTitleLabel_ = outlet; }
    std::shared_ptr<UILabel> limitTypeValueLabel() const { return limitTypeValueLabel_.lock(); }
    void setLimitTypeValueLabel(const std::shared_ptr<UILabel>& outlet) { limitTypeValueLabel_ = outlet; }
    std::shared_ptr<UILabel> limitTypeDescriptionLabel() const { return limitTypeDescriptionLabel_.lock(); }
    void setLimitTypeDescriptionLabel(const std::shared_ptr<UILabel>& outlet) {
        limitTypeDescriptionLabel_ = outlet;
    }
    std::shared_ptr<UILabel> deactivatedExplanationLabel() const {
        return deactivatedExplanationLabel_.lock();
    }
    void setDeactivatedExplanationLabel(const std::shared_ptr<UILabel>& outlet) {
        deactivatedExplanationLabel_ = outlet;
    }
    std::shared_ptr<UILabel> deactivatedLabel() const { return deactivatedLabel_.lock(); }
    void setDeactivatedLabel(const std::shared_ptr<UILabel>& outlet) { deactivatedLabel_ = outlet; }
    std::shared_ptr<UILabel> adminIssuedTitle() const { return adminIssuedTitle_.lock(); }
    void setAdminIssuedTitle(const std::shared_ptr<UILabel>& outlet) { adminIssuedTitle_ = outlet; }
    std::shared_ptr<UILabel> adminIssuedValue() const { return adminIssuedValue_.lock(); }
    void setAdminIssuedValue(const std::shared_ptr<UILabel>& outlet) { adminIssuedValue_ = outlet; }
    std::shared_ptr<UILabel> visaLabel() const { return visaLabel_.lock(); }
    void setVisaLabel(const std::shared_ptr<UILabel>& outlet) { visaLabel_ = outlet; }
    std::shared_ptr<UIButton> addToWalletButton() const { return addToWalletButton_.lock(); }
    void setAddToWalletButton(const std::shared_ptr<UIButton>& outlet) { addToWalletButton_ = outlet; }
    std::shared_ptr<UIButton> requestCardButton() const { return requestCardButton_.lock(); }
    void setRequestCardButton(const std::shared_ptr<UIButton>& outlet) { requestCardButton_ = outlet; }
    std::shared_ptr<UIButton> showDetailsButton() const { return showDetailsButton_.lock(); }
    void setShowDetailsButton(const std::shared_ptr<UIButton>& outlet) { showDetailsButton_ = outlet; }
    std::shared_ptr<NSLayoutConstraint> virtualCardDescriptionHeight() const {
        return virtualCardDescriptionHeight_.lock();
    }
    void setVirtualCardDescriptionHeight(const std::shared_ptr<NSLayoutConstraint>& outlet) {
        virtualCardDescriptionHeight_ = outlet;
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

    std::weak_ptr<UIView> remainingLimitView_;
    std::weak_ptr<UIView> buttonContainerView_;
    std::weak_ptr<UIView> adminIssuedView_;
    std::weak_ptr<UIView> deactivatedView_;
    std::weak_ptr<UIView> deactivatedExplanationView_;
    std::weak_ptr<UIView> showDetailsView_;
    std::weak_ptr<UIView> addToWalletView_;
    std::weak_ptr<UIImageView> cardIconImageView_;
    std::weak_ptr<UIImageView> cardImageView_;
    std::weak_ptr<UIImageView> warningIconImageView_;
    std::weak_ptr<UILabel> addToWalletLabel_;
    std::weak_ptr<UILabel> cardTypeLabel_;
    std::weak_ptr<UILabel> cardNameLabel_;
    std::weak_ptr<UILabel> cardNameValueLabel_;
    std::weak_ptr<UILabel> virtualCardDescriptionLabel_;
    std::weak_ptr<UILabel> remainingLimitLabel_;
    std::weak_ptr<UILabel> remainingLimitValueLabel_;
    std::weak_ptr<UILabel> limitTypeTitleLabel_;
    std::weak_ptr<UILabel> limitTypeValueLabel_;
    std::weak_ptr<UILabel> limitTypeDescriptionLabel_;
    std::weak_ptr<UILabel> deactivatedExplanationLabel_;
    std::weak_ptr<UILabel> deactivatedLabel_;
    std::weak_ptr<UILabel> adminIssuedTitle_;
    std::weak_ptr<UILabel> adminIssuedValue_;
    std::weak_ptr<UILabel> visaLabel_;
    std::weak_ptr<UIButton> addToWalletButton_;
    std::weak_ptr<UIButton> requestCardButton_;
    std::weak_ptr<UIButton> showDetailsButton_;
    std::weak_ptr<NSLayoutConstraint> virtualCardDescriptionHeight_;
    ScriptValue replaceCallback_;
    ScriptValue showDetailsCallback_;
    ScriptValue addToWalletCallback_;
    std::weak_ptr<UIStackView> blocks_;
};
