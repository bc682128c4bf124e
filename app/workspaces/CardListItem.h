#pragma once

#include <string>
#include <string_view>

#include "app/lists/BaseListItem.h"

// One company card of the card list ("CardViewCell"). Every getter reads "data" and its key
// afresh; a key that is absent or of another type reads as "" or false, and a callback that is
// not a script function as null. Nothing is converted.
class CardListItem : public BaseListItem {
public:
    explicit CardListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::string cardNumber() const;
    std::string cardNameTitle() const;
    std::string cardType() const;
    std::string cardImage() const;
    bool isTallyvaneCard() const;
    // Takes effect only on the service's own cards.
    bool isDeactivated() const;
    std::string deactivatedTitle() const;
    std::string deactivatedExplanation() const;
    std::string remainingLimitTitle() const;
    std::string availableSpend() const;
    std::string limitTypeTitle() const;
    std::string limitType() const;
    std::string limitDescription() const;
    std::string adminIssuedNameTitle() const;
    std::string adminIssuedNameValue() const;
    std::string virtualCardDescription() const;
    bool shouldShowDescription() const;
    std::string buttonTitle() const;
    bool shouldTerminateCard() const;
    Value onActionButtonTapped() const;
    bool shouldShowDetailsButton() const;
    std::string showDetailsText() const;
    Value onShowDetailsTapped() const;
    bool shouldShowAddToWalletButton() const;
    std::string panReferenceId() const;
    std::string walletButtonText() const;
    std::string walletAddedButtonText() const;
    Value onAddToWalletRequested() const;

private:
    std::string text(std::string_view key) const;
    bool flag(std::string_view key) const;
    Value function(std::string_view key) const;

    Value model_;
};
