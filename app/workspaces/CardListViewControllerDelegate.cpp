/*
 * Fills the rows of the company card list. rowKinds() ties each row type to its cell, its
 * estimated height and the configure method that fills it; that method then copies the item's
 * texts, flags and callbacks into the cell. What a card row shows follows mainly from whether the
 * card is the service's own, whether it is deactivated and what the wallet answers. The delegate
 * keeps no state per row, so each configuration has to set both outcomes of every choice.
 */
#include "app/workspaces/CardListViewControllerDelegate.h"

#include "app/lists/GenericSingleTextFieldListItem.h"
#include "app/lists/GenericSingleTextFieldViewCell.h"
#include "app/lists/ListRowKinds.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIImageTallyvane.h"
#include "app/workspaces/CardListItem.h"
#include "app/workspaces/CardViewCell.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/passkit/PKAddPaymentPassViewController.h"
#include "platform/passkit/PKPassLibrary.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(CardListViewControllerDelegate);

namespace {
constexpr int kSectionSpacing = 7;
constexpr int kEstimatedRowHeight = 100;

// Anything but a script function becomes an empty ScriptValue. Passing that on still overwrites
// the callback a reused cell holds from its previous card.
ScriptValue scriptFunction(const Value& function) {
    return function.isScript() ? ScriptValue::fromWrappedValue(function) : ScriptValue();
}

// This and the two helpers below skip a view the cell does not have, so one missing view does not
// stop the rest of the row from being filled.
void setText(const std::shared_ptr<UILabel>& label, const std::string& text) {
    if (label) label->setText(text);
}

void setHidden(const std::shared_ptr<UIView>& view, bool hidden) {
    if (view) view->setHidden(hidden);
}

void setImage(const std::shared_ptr<UIImageView>& view, std::shared_ptr<UIImage> image) {
    if (view) view->setImage(std::move(image));
}

// Template rendering makes UIKit draw the image's shape in the view's tint color and ignore its
// own colors. An unknown name gives null, which setImage passes on, leaving the image view empty.
std::shared_ptr<UIImage> templateImageNamed(const std::string& name) {
    auto image = UIImage::imageNamed(name);
    return image ? image->imageWithRenderingMode(UIImageRenderingMode::AlwaysTemplate) : nullptr;
}
}  // namespace

// The string is built on first use and lives until the program ends, so the returned reference
// stays valid. The text has to match the type the scripts put in a row.
const std::string& CardListViewControllerDelegate::ITEMS::genericSingleTextField() {
    static const std::string type = "generic.single.text.field";
    return type;
}

const std::string& CardListViewControllerDelegate::ITEMS::cardViewCell() {
    static const std::string type = "CardViewCell";
    return type;
}

const ListRowKinds& CardListViewControllerDelegate::rowKinds() const {
    using Self = CardListViewControllerDelegate;
    // Built once and shared by all instances. That works because the table holds pointers to
    // member functions, not a particular delegate.
    static const ListRowKinds kinds =
        ListRowKinds({
                         ListRowKinds::row(ITEMS::genericSingleTextField(), "GenericSingleTextFieldViewCell",
                                           kEstimatedRowHeight, &Self::configureSingleTextFieldCell),
                         ListRowKinds::row(ITEMS::cardViewCell(), "CardViewCell", kEstimatedRowHeight,
                                           &Self::configureCardCell),
                     })
            .setOtherTypesHeight(kEstimatedRowHeight)
            .setUnmadeLine("Unable to find proper handled for cell of type")
            .setUnfilledLine("Unable to find proper handled for cell of type");
    return kinds;
}
int CardListViewControllerDelegate::sectionSpacing() {
    return kSectionSpacing;
}

void CardListViewControllerDelegate::configureSingleTextFieldCell(
    const std::shared_ptr<GenericSingleTextFieldViewCell>& cell,
    const std::shared_ptr<GenericSingleTextFieldListItem>& item) {
    if (!cell) return;
    setText(cell->label(), item ? item->title() : "");
    cell->setSeparatorLineVisibility(item && item->shouldShowSeparator());
}

void CardListViewControllerDelegate::configureCardCell(const std::shared_ptr<CardViewCell>& cell,
                                                       const std::shared_ptr<CardListItem>& item) {
    // Every step below reads the item and calls the cell without further checks, so both must
    // exist.
    if (!cell || !item) return;
    // The card number is the value that goes with the cardNameTitle caption, which is why it lands
    // in the label named for the card name's value.
    setText(cell->cardNameValueLabel(), item->cardNumber());
    setText(cell->virtualCardDescriptionLabel(), item->virtualCardDescription());
    setText(cell->cardTypeLabel(), item->cardType());
    setText(cell->remainingLimitValueLabel(), item->availableSpend());
    setText(cell->cardNameLabel(), item->cardNameTitle());
    setText(cell->remainingLimitLabel(), item->remainingLimitTitle());
    setText(cell->limitTypeTitleLabel(), item->limitTypeTitle());
    setText(cell->limitTypeValueLabel(), item->limitType());
    setText(cell->limitTypeDescriptionLabel(), item->limitDescription());
    setText(cell->adminIssuedTitle(), item->adminIssuedNameTitle());
    setText(cell->adminIssuedValue(), item->adminIssuedNameValue());
    setText(cell->deactivatedLabel(), item->deactivatedTitle());
    setText(cell->deactivatedExplanationLabel(), item->deactivatedExplanation());
    if (auto button = cell->requestCardButton()) button->setTitle(item->buttonTitle(), UIControlStateNormal);
    if (auto button = cell->showDetailsButton())
        button->setTitle(item->showDetailsText(), UIControlStateNormal);

    // The wallet is asked afresh on every configuration: a card added meanwhile must show it.
    bool canAddToWallet =
        PKPassLibrary().canAddSecureElementPassWithPrimaryAccountIdentifier(item->panReferenceId());
    // A refusal by the wallet does not hide this area: the label changes to the already-added text
    // and the button is disabled. Whether the area shows at all is decided separately below.
    setText(cell->addToWalletLabel(),
            canAddToWallet ? item->walletButtonText() : item->walletAddedButtonText());
    if (auto button = cell->addToWalletButton()) button->setEnabled(canAddToWallet);

    bool isOwnCard = item->isTallyvaneCard();
    // The deactivated flag counts only together with the own-card flag. With isOwnCard false and
    // isDeactivated true the result is false, so the picture keeps its colors and both deactivated
    // views stay hidden.
    bool isDeactivatedOwnCard = isOwnCard && item->isDeactivated();
    auto picture = UIImage::imageNamed(item->cardImage());
    setImage(cell->cardImageView(), isDeactivatedOwnCard ? UIImageTallyvane::grayedOut(picture) : picture);
    setImage(cell->cardIconImageView(),
             templateImageNamed(isOwnCard ? "icon-corporate-card" : "icon-credit-card"));
    setImage(cell->warningIconImageView(), UIImage::imageNamed("policy-warning"));

    // One test drives two views: without a limit type the admin-issued view is hidden too, even if
    // its own texts are filled.
    bool limitTypeEmpty = item->limitType().empty();
    // Only an active card of the service keeps its action button: own and active gives false ||
    // false, so it is shown. Own and deactivated gives true, and the deactivated views appear
    // instead. Any other card has neither.
    setHidden(cell->buttonContainerView(), !isOwnCard || item->isDeactivated());
    setHidden(cell->remainingLimitView(), !isOwnCard);
    setHidden(cell->deactivatedView(), !isDeactivatedOwnCard);
    setHidden(cell->deactivatedExplanationView(), !isDeactivatedOwnCard);
    // Two conditions must both hold: the scripts want the button for this card, and the device can
    // add payment passes at all. The earlier wallet query concerns this one card only.
    setHidden(cell->addToWalletView(),
              !item->shouldShowAddToWalletButton() || !PKAddPaymentPassViewController::canAddPaymentPass());
    setHidden(cell->showDetailsView(), !item->shouldShowDetailsButton());
    setHidden(cell->virtualCardDescriptionLabel(), !item->shouldShowDescription());
    setHidden(cell->limitTypeValueLabel(), limitTypeEmpty);
    setHidden(cell->adminIssuedView(), limitTypeEmpty);
    setHidden(cell->visaLabel(), !isOwnCard);

    // The cell's replace callback receives the action button's function, whatever title the
    // scripts gave that button.
    cell->setReplaceCallback(scriptFunction(item->onActionButtonTapped()));
    cell->setAddToWalletCallback(scriptFunction(item->onAddToWalletRequested()));
    cell->setShowDetailsCallback(scriptFunction(item->onShowDetailsTapped()));

    // Both branches set a style, because a reused cell may still carry the other one from its
    // previous card.
    if (item->shouldTerminateCard()) {
        ListPagesStyler::styleCardDestructiveButton(cell->requestCardButton());
    } else {
        ListPagesStyler::styleCardActionButton(cell->requestCardButton());
    }
}
