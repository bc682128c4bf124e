/*
 * Builds the card cell in code, styles it and reports its button taps to the scripts. buildNib
 * makes the views with fixed frames, stacks them as blocks and records them in the cell's outlets,
 * which awakeFromNib then needs for the styling and sizeThatFits for the height. The three buttons
 * end in callWithOwnRow, which looks up the row at the moment of the tap. The height is summed
 * from the same blocks and spacing that buildNib sets up, so a change to the column has to keep
 * both in step.
 */
#include "app/workspaces/CardViewCell.h"

#include <initializer_list>

#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIStackView.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(CardViewCell);
TALLYVANE_REGISTER_NIB(CardViewCell);

namespace {
constexpr double kCellWidth = 390;
constexpr double kInset = 15;
constexpr double kBlockSpacing = 10;
// The width of the column inside the card: 390 - 20 - 2 * 15 = 340. Frames in buildNib are worked
// out from it.
constexpr double kWidth = kCellWidth - 20 - 2 * kInset;
constexpr double kCaptionHeight = 16;
constexpr double kValueHeight = 22;
// 16 for the caption, a gap of 2 and 22 for the value make 40.
constexpr double kPairHeight = kCaptionHeight + 2 + kValueHeight;
constexpr double kIconSide = 20;
constexpr double kDescriptionHeight = 40;

// Wraps views in a plain container of the full column width. Their frames count from the
// container's own corner, and sizeThatFits later reads the height given here, so it must cover the
// content.
std::shared_ptr<UIView> block(double height, std::initializer_list<std::shared_ptr<UIView>> views) {
    auto made = std::make_shared<UIView>(CGRect(0, 0, kWidth, height));
    for (const auto& view : views) made->addSubview(view);
    return made;
}

std::shared_ptr<UILabel> label(double y, double height, double x = 0, double width = kWidth) {
    return std::make_shared<UILabel>(CGRect(x, y, width, height));
}

// A caption over its value.
std::shared_ptr<UIView> pair(const std::shared_ptr<UILabel>& caption, const std::shared_ptr<UILabel>& value) {
    // Both frames are overwritten here, which is why buildNib can create the labels of a pair with
    // a height of 0.
    caption->setFrame(CGRect(0, 0, kWidth, kCaptionHeight));
    value->setFrame(CGRect(0, kCaptionHeight + 2, kWidth, kValueHeight));
    return block(kPairHeight, {caption, value});
}

// The null check matters because the outlets are weak and can come back empty.
void rounded(const std::shared_ptr<UIView>& view, double radius) {
    if (view) view->layer()->setCornerRadius(radius);
}
}  // namespace

// A column of blocks inside the card: a block that hides takes no room. The deactivated tag
// sits on the card picture.
UINib::Objects CardViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<CardViewCell>(600);

    auto icon = std::make_shared<UIImageView>(CGRect(0, 0, kIconSide, kIconSide));
    // The type label fills what the icon and the VISA mark leave: it starts at 28 and is 340 - 20
    // - 8 - 52 = 260 wide, so it ends at 288. The mark starts at 296, which leaves a gap of 8.
    auto cardType = label(0, kIconSide, kIconSide + 8, kWidth - kIconSide - 8 - 52);
    auto visa = label(0, kIconSide, kWidth - 44, 44);
    visa->setText("VISA");
    auto header = block(kIconSide, {icon, cardType, visa});

    auto picture = std::make_shared<UIImageView>(CGRect(0, 0, 190, 120));
    auto deactivatedLabel = label(0, 18, 4, 72);
    auto deactivated = block(18, {deactivatedLabel});
    // block gave the tag the full column width, so it is cut down to 80 by 18 here; its label, 72
    // wide from 4, then has 4 free on each side. The tag is added after the picture below and so
    // is drawn over it.
    deactivated->setFrame(CGRect(8, 8, 80, 18));
    auto pictureRow = block(120, {picture, deactivated});

    // A top of 6 centres the icon, 20 high, in the row of 32.
    auto warning = std::make_shared<UIImageView>(CGRect(0, 6, kIconSide, kIconSide));
    auto explanation = label(0, 32, kIconSide + 8, kWidth - kIconSide - 8);
    explanation->setNumberOfLines(0);
    auto explanationView = block(32, {warning, explanation});

    auto cardName = label(0, 0);
    auto cardNameValue = label(0, 0);
    auto description = label(0, kDescriptionHeight);
    description->setNumberOfLines(0);
    // The constraint is kept as an outlet so that the description's height can be changed later;
    // sizeThatFits reads its constant.
    auto descriptionHeight = description->heightAnchor().constraintEqualToConstant(kDescriptionHeight);

    auto remainingLimit = label(0, 0);
    auto remainingLimitValue = label(0, 0);
    // The three labels stand at 0 to 16, 18 to 40 and 42 to 62, which is why their block below is
    // kPairHeight + 22 = 62 high.
    auto limitTypeTitle = label(0, kCaptionHeight);
    auto limitTypeValue = label(kCaptionHeight + 2, kValueHeight);
    auto limitDescription = label(kPairHeight + 2, 20);
    auto adminTitle = label(0, 0);
    auto adminValue = label(0, 0);

    // The label and the button share one frame. The button is added second, so it lies on top and
    // takes the taps while the label shows the text.
    auto walletLabel = label(0, 30);
    auto walletButton = std::make_shared<UIButton>(CGRect(0, 0, kWidth, 30));
    auto detailsButton = std::make_shared<UIButton>(CGRect(0, 0, 120, 30));
    auto requestButton = std::make_shared<UIButton>(CGRect(0, 0, kWidth, 40));

    auto remainingLimitView = pair(remainingLimit, remainingLimitValue);
    auto adminIssuedView = pair(adminTitle, adminValue);
    auto blocks = std::make_shared<UIStackView>(CGRect(kInset, kInset, kWidth, 500));
    blocks->setAxis(UILayoutConstraintAxis::Vertical);
    blocks->setSpacing(kBlockSpacing);
    auto walletView = block(30, {walletLabel, walletButton});
    auto detailsView = block(30, {detailsButton});
    auto buttonContainer = block(40, {requestButton});
    // The order of this list is the order on the card from top to bottom. The description goes in
    // without a container, because sizeThatFits recognises it among the arranged views by its
    // pointer. The views that are hidden as a whole are kept in variables for the outlets.
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{
             header, pictureRow, explanationView, pair(cardName, cardNameValue), description,
             remainingLimitView, block(kPairHeight + 22, {limitTypeTitle, limitTypeValue, limitDescription}),
             adminIssuedView, walletView, detailsView, buttonContainer}) {
        blocks->addArrangedSubview(view);
    }
    UIViewTallyvane::addSubviewsForAutoLayout(card, {blocks});
    // The last two edges are written from the card to the column, so the inset stays positive: the
    // card ends 15 beyond the blocks. The card's height therefore follows the column.
    NSLayoutConstraint::activateConstraints({
        blocks->topAnchor().constraintEqualToAnchor(card->topAnchor(), kInset),
        blocks->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kInset),
        card->trailingAnchor().constraintEqualToAnchor(blocks->trailingAnchor(), kInset),
        card->bottomAnchor().constraintEqualToAnchor(blocks->bottomAnchor(), kInset),
        descriptionHeight,
    });
    // The cell owns its buttons through the view tree and the buttons own these handlers, so a
    // strong cell in a handler would keep the cell alive for good. The same holds for a button
    // captured by its own handler, hence the weak sender.
    std::weak_ptr<CardViewCell> weak = cell;
    requestButton->addTarget(
        cell,
        [weak, sender = std::weak_ptr<UIButton>(requestButton)] {
            if (auto self = weak.lock()) self->requestReplacementPressed(sender.lock());
        },
        UIControlEventTouchUpInside);
    walletButton->addTarget(
        cell,
        [weak, sender = std::weak_ptr<UIButton>(walletButton)] {
            if (auto self = weak.lock()) self->addToWalletPressed(sender.lock());
        },
        UIControlEventTouchUpInside);
    detailsButton->addTarget(
        cell,
        [weak, sender = std::weak_ptr<UIButton>(detailsButton)] {
            if (auto self = weak.lock()) self->showDetailsPressed(sender.lock());
        },
        UIControlEventTouchUpInside);

    // The outlets are weak: the view tree keeps the views alive once the local pointers are gone.
    // Designated initialisers must follow the order in which Outlets declares its members, so a
    // new outlet goes to the same place in both.
    cell->outlets_ = {.remainingLimitView = remainingLimitView,
                      .buttonContainerView = buttonContainer,
                      .adminIssuedView = adminIssuedView,
                      .deactivatedView = deactivated,
                      .deactivatedExplanationView = explanationView,
                      .showDetailsView = detailsView,
                      .addToWalletView = walletView,
                      .cardIconImageView = icon,
                      .cardImageView = picture,
                      .warningIconImageView = warning,
                      .addToWalletLabel = walletLabel,
                      .cardTypeLabel = cardType,
                      .cardNameLabel = cardName,
                      .cardNameValueLabel = cardNameValue,
                      .virtualCardDescriptionLabel = description,
                      .remainingLimitLabel = remainingLimit,
                      .remainingLimitValueLabel = remainingLimitValue,
                      .limitTypeTitleLabel = limitTypeTitle,
                      .limitTypeValueLabel = limitTypeValue,
                      .limitTypeDescriptionLabel = limitDescription,
                      .deactivatedExplanationLabel = explanation,
                      .deactivatedLabel = deactivatedLabel,
                      .adminIssuedTitle = adminTitle,
                      .adminIssuedValue = adminValue,
                      .visaLabel = visa,
                      .addToWalletButton = walletButton,
                      .requestCardButton = requestButton,
                      .showDetailsButton = detailsButton,
                      .virtualCardDescriptionHeight = descriptionHeight,
                      .blocks = blocks};
    return {cell};
}

// Needs the outlets that buildNib fills. The direct calls on views check for null first, since a
// weak outlet can be empty.
void CardViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    if (auto icon = cardIconImageView()) icon->setTintColor(UIColorTallyvane::disabledGray());
    if (auto tag = deactivatedView()) tag->setBackgroundColor(UIColorTallyvane::disabledBackgroundGray());
    ListPagesStyler::styleCardRowCell(sharedFromThis<CardViewCell>());
    ListPagesStyler::styleLabelRegular14Heading(cardTypeLabel());
    for (const auto& caption :
         {remainingLimitLabel(), limitTypeTitleLabel(), cardNameLabel(), adminIssuedTitle()})
        ListPagesStyler::styleCaptionLabelBold12Heading(caption);
    for (const auto& value :
         {adminIssuedValue(), remainingLimitValueLabel(), cardNameValueLabel(), limitTypeValueLabel(),
          virtualCardDescriptionLabel(), limitTypeDescriptionLabel()})
        ListPagesStyler::styleLabelRegular16Heading(value);
    ListPagesStyler::styleLabelRegular12Body(deactivatedExplanationLabel());
    ListPagesStyler::styleLabelBold9Supporting(deactivatedLabel());
    rounded(cardImageView(), 8);
    rounded(deactivatedView(), 2);
    ListPagesStyler::styleCardActionButton(requestCardButton());
    ListPagesStyler::styleLinkLabelRegular15(addToWalletLabel());
    ListPagesStyler::styleCardSmallGreenButton(showDetailsButton());
    // This follows styleCardRowCell, so 10 is the margin that remains whatever the row styling has
    // set.
    if (auto bottom = bottomMarginConstraint()) bottom->setConstant(10);
}

// The sender is not used: the row comes from the cell itself, as with the other two actions.
void CardViewCell::requestReplacementPressed(const std::shared_ptr<UIControl>&) {
    callWithOwnRow(replaceCallback_);
}

void CardViewCell::addToWalletPressed(const std::shared_ptr<UIControl>&) {
    callWithOwnRow(addToWalletCallback_);
}

void CardViewCell::showDetailsPressed(const std::shared_ptr<UIControl>&) {
    callWithOwnRow(showDetailsCallback_);
}

// The row is looked up on each tap and not stored, so it stays right when rows are inserted above
// or the cell is reused. A cell in row 3 sends [3].
void CardViewCell::callWithOwnRow(const ScriptValue& callback) {
    auto self = sharedFromThis<CardViewCell>();
    auto table = UIViewTallyvane::enclosingTableView(self);
    // A cell outside a table has no row to report, so the tap ends here without a call.
    if (!table) return;
    auto indexPath = table->indexPathForCell(self);
    if (!indexPath) return;
    // Only the row is sent, not the section, so the scripts cannot tell equal rows of two sections
    // apart.
    VAVIVE::callFunction(callback, {Value(static_cast<long long>(indexPath->row))});
}

// Adds the top and bottom insets, the heights of the visible blocks and the gaps between them,
// then lets cardRowSize turn the card's height into the row's. With the header, the picture, the
// name pair and the action button showing, that is 30 + 20 + 120 + 40 + 40 = 250 and three gaps of
// 10, so 280.
CGSize CardViewCell::sizeThatFits(CGSize size) const {
    double height = 2 * kInset;
    int shown = 0;
    if (auto blocks = outlets_.blocks.lock()) {
        auto description = virtualCardDescriptionLabel();
        auto descriptionHeight = virtualCardDescriptionHeight();
        for (const auto& view : blocks->arrangedSubviews()) {
            if (view->isHidden()) continue;
            // The description's height comes from its constraint, because its frame can still hold
            // the former height until the next layout pass. The other blocks keep the height
            // buildNib gave them.
            height += view == description && descriptionHeight ? descriptionHeight->constant()
                                                               : view->frame().height();
            ++shown;
        }
    }
    // There is one gap fewer than there are blocks. The check keeps an empty column from taking 10
    // off the height, as 0 - 1 gaps would.
    if (shown > 1) height += kBlockSpacing * (shown - 1);
    return cardRowSize(size, height);
}
