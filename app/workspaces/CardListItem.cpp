/*
 * Gives a card row typed access to its script model. Each public getter names one key and hands it
 * to one of three private readers, which look it up through ScriptDataReader in the dictionary
 * that data() returns. No getter stores what it read, so calls may come in any order and repeated
 * calls read again. The key strings are the contract with the scripts: a key changed on one side
 * alone reads as absent.
 */
#include "app/workspaces/CardListItem.h"

#include "app/runtime/ScriptDataReader.h"

// `data()` shares the row's dictionary rather than copying it, so reading a key per access
// stays cheap while the page configures rows on every scroll.
std::string CardListItem::text(std::string_view key) const {
    return ScriptDataReader::requiredString(data(), key);
}

// The caller cannot tell an absent key from a stored false, so false has to be an acceptable
// default. Without "isTallyvaneCard", for example, the row is shown as a card that is not the
// service's own.
bool CardListItem::flag(std::string_view key) const {
    return ScriptDataReader::requiredBool(data(), key);
}

// Returns the raw Value, not something callable; configureCardCell checks isScript() before
// wrapping it.
Value CardListItem::function(std::string_view key) const {
    return ScriptDataReader::function(data(), key);
}

std::string CardListItem::cardNumber() const {
    return text("cardNumber");
}

std::string CardListItem::cardNameTitle() const {
    return text("cardNameTitle");
}

std::string CardListItem::cardType() const {
    return text("cardType");
}

std::string CardListItem::cardImage() const {
    return text("cardImage");
}

bool CardListItem::isTallyvaneCard() const {
    return flag("isTallyvaneCard");
}

bool CardListItem::isDeactivated() const {
    return flag("isDeactivated");
}

std::string CardListItem::deactivatedTitle() const {
    return text("deactivatedTitle");
}

std::string CardListItem::deactivatedExplanation() const {
    return text("deactivatedExplanation");
}

std::string CardListItem::remainingLimitTitle() const {
    return text("remainingLimitTitle");
}

std::string CardListItem::availableSpend() const {
    return text("availableSpend");
}

std::string CardListItem::limitTypeTitle() const {
    return text("limitTypeTitle");
}

// Emptiness carries meaning here: configureCardCell then hides both the limit type value and the
// whole admin-issued view.
std::string CardListItem::limitType() const {
    return text("limitType");
}

std::string CardListItem::limitDescription() const {
    return text("limitDescription");
}

std::string CardListItem::adminIssuedNameTitle() const {
    return text("adminIssuedNameTitle");
}

std::string CardListItem::adminIssuedNameValue() const {
    return text("adminIssuedNameValue");
}

std::string CardListItem::virtualCardDescription() const {
    return text("virtualCardDescription");
}

bool CardListItem::shouldShowDescription() const {
    return flag("shouldShowDescription");
}

std::string CardListItem::buttonTitle() const {
    return text("buttonTitle");
}

bool CardListItem::shouldTerminateCard() const {
    return flag("shouldTerminateCard");
}

Value CardListItem::onActionButtonTapped() const {
    return function("onActionButtonTapped");
}

bool CardListItem::shouldShowDetailsButton() const {
    return flag("shouldShowDetailsButton");
}

std::string CardListItem::showDetailsText() const {
    return text("showDetailsText");
}

Value CardListItem::onShowDetailsTapped() const {
    return function("onShowDetailsTapped");
}

bool CardListItem::shouldShowAddToWalletButton() const {
    return flag("shouldShowAddToWalletButton");
}

// The identifier the wallet is queried with; the answer picks between walletButtonText and
// walletAddedButtonText.
std::string CardListItem::panReferenceId() const {
    return text("panReferenceId");
}

std::string CardListItem::walletButtonText() const {
    return text("walletButtonText");
}

std::string CardListItem::walletAddedButtonText() const {
    return text("walletAddedButtonText");
}

Value CardListItem::onAddToWalletRequested() const {
    return function("onAddToWalletRequested");
}
