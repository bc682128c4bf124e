/*
 * Builds the expense row of the report page and fills it through setters, each of which owns one
 * part of the card. buildNib creates the views at fixed places and keeps the constraints that
 * change later; the setters then hide views, swap texts and images, and set widths or heights to
 * 0. Since a cell serves one row after another, the setters undo what the earlier row left as well
 * as show the new state. The order of calls matters in two places: the original amount's text
 * comes before setScanState, and the violation and approved marks share one icon.
 */
#include "app/report/ReportControllerExpenseViewCell.h"

#include "app/uikit/AvatarBubblesView.h"
#include "app/uikit/CapturelyningAnimatedLabel.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIShadowView.h"
#include "platform/components/alignedimageview/AlignedImageView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSStringUppercased.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ReportControllerExpenseViewCell);
TALLYVANE_REGISTER_NIB(ReportControllerExpenseViewCell);

namespace {
// Tall enough for the lowest content: the attendee bubbles end at 15 + 60 + 24 = 99, above the
// separator at 109.
constexpr double kCardHeight = 110;
constexpr double kThumbnailSide = 60;
constexpr double kSide = 15;
// This height and kViolationWidth serve twice, as the first constant of a constraint and as the
// value a setter restores after setting it to 0.
constexpr double kRewardHeight = 20;
constexpr double kPendingWidth = 50;
constexpr double kViolationWidth = 15;
// Shown when a download does not succeed and when an expense type has no placeholder of its own.
const char* const kMissingReceipt = "thumbnail-missing-receipt";

// Creates a view and puts it on the card in one step. View has to derive from UIView and be
// constructible from a frame alone. Later calls land on top of earlier ones.
template <class View>
std::shared_ptr<View> add(const std::shared_ptr<UIView>& card, const CGRect& frame) {
    auto view = std::make_shared<View>(frame);
    card->addSubview(view);
    return view;
}
}  // namespace

UINib::Objects ReportControllerExpenseViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<ReportControllerExpenseViewCell>(kCardHeight);
    double width = card->bounds().width();
    double textX = kSide + kThumbnailSide + 10;
    // The text column starts at 15 + 60 + 10 = 85 and stops where the amount begins. On a card 360
    // wide it is 360 - 85 - 15 - 100 = 160 wide and ends at 245, which is also the amount's left
    // edge.
    double textWidth = width - textX - kSide - 100;

    auto thumbnail = add<AlignedImageView>(card, CGRect(kSide, kSide, kThumbnailSide, kThumbnailSide));
    // Covers the thumbnail exactly and lies above it, so hiding this view is what uncovers a
    // loaded receipt.
    auto empty = add<UIImageView>(card, CGRect(kSide, kSide, kThumbnailSide, kThumbnailSide));
    auto merchant = add<UILabel>(card, CGRect(textX, kSide, textWidth, 20));
    // Views placed by constraints turn this off, or constraints made from their frames would
    // compete with the ones activated below. The other views keep their frames.
    merchant->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Takes the same frame as the merchant label, because setScanState shows one of the two in
    // place of the other.
    auto state = CapturelyningAnimatedLabel::make(CGRect(textX, kSide, textWidth, 20));
    card->addSubview(state);
    auto date = add<UILabel>(card, CGRect(textX, kSide + 22, textWidth, 16));
    auto typeIcon = add<UIImageView>(card, CGRect(textX, kSide + 40, 16, 16));
    auto typeLabel = add<UILabel>(card, CGRect(textX + 20, kSide + 40, textWidth - 20, 16));
    auto amount = add<UILabel>(card, CGRect(width - kSide - 100, kSide, 100, 20));
    amount->setTextAlignment(NSTextAlignment::Right);
    auto original = add<UILabel>(card, CGRect(width - kSide - 160, kSide + 22, 160, 16));
    original->setTextAlignment(NSTextAlignment::Right);
    auto pending = add<UILabel>(card, CGRect(width - kSide - kPendingWidth, kSide + 40, kPendingWidth, 16));
    pending->setText("Pending");
    pending->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto violation = add<UIImageView>(card, CGRect(width - kSide - 80, kSide + 40, kViolationWidth, 15));
    violation->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto rewardIcon = add<UIImageView>(card, CGRect(textX, kSide + 60, 16, 16));
    auto reward = add<UILabel>(card, CGRect(textX + 20, kSide + 60, textWidth - 20, kRewardHeight));
    reward->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto bubbles = std::make_shared<AvatarBubblesView>(CGRect(width - kSide - 100, kSide + 60, 100, 24));
    card->addSubview(bubbles);
    auto separator = add<UIView>(card, CGRect(kSide, kCardHeight - 1, width - kSide, 1));
    separator->setBackgroundColor(UIColorTallyvane::border());

    // Left out of the activation below: setScanState turns it on while a scan runs and off
    // otherwise, and reaches it through the outlet.
    auto merchantCentering = merchant->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor());
    auto rewardHeight = reward->heightAnchor().constraintEqualToConstant(kRewardHeight);
    auto pendingWidth = pending->widthAnchor().constraintEqualToConstant(kPendingWidth);
    auto violationWidth = violation->widthAnchor().constraintEqualToConstant(kViolationWidth);
    // The violation icon hangs from the leading edge of the pending label, so the pending width
    // moves it. With the width at 50 the icon ends 15 + 50 + 5 = 70 from the card's right edge; at
    // 0 it would end 20 from it.
    NSLayoutConstraint::activateConstraints({
        merchant->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), textX),
        merchant->topAnchor().constraintEqualToAnchor(card->topAnchor(), kSide),
        merchant->widthAnchor().constraintEqualToConstant(textWidth),
        pending->trailingAnchor().constraintEqualToAnchor(card->trailingAnchor(), -kSide),
        pending->topAnchor().constraintEqualToAnchor(card->topAnchor(), kSide + 40),
        violation->trailingAnchor().constraintEqualToAnchor(pending->leadingAnchor(), -5),
        violation->topAnchor().constraintEqualToAnchor(card->topAnchor(), kSide + 40),
        violation->heightAnchor().constraintEqualToConstant(15),
        reward->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), textX + 20),
        reward->topAnchor().constraintEqualToAnchor(card->topAnchor(), kSide + 60),
        reward->widthAnchor().constraintEqualToConstant(textWidth - 20),
        rewardHeight,
        pendingWidth,
        violationWidth,
    });

    cell->outlets_ = {.merchantLabel = merchant,
                      .capturelyningAnimatedLabel = state,
                      .merchantLabelVerticalCenteringConstraint = merchantCentering,
                      .amountLabel = amount,
                      .originalAmountLabel = original,
                      .dateLabel = date,
                      .separatorView = separator,
                      .expenseTypeIconImageView = typeIcon,
                      .expenseTypeIconLabel = typeLabel,
                      .receiptThumbnailImageView = thumbnail,
                      .emptyReceiptThumbnailImageView = empty,
                      .rewardStatusLabel = reward,
                      .rewardStatusIconImageView = rewardIcon,
                      .rewardStatusLabelHeightConstraint = rewardHeight,
                      .pendingLabelWidth = pendingWidth,
                      .violationIconImageView = violation,
                      .violationIconImageViewWidthConstraint = violationWidth,
                      .avatarStackView = bubbles};
    return {cell};
}

void ReportControllerExpenseViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    ListPagesStyler::styleRowTitleLabel(amountLabel());
    ListPagesStyler::styleThumbnailImage(emptyReceiptThumbnailImageView());
}

// The height is fixed, so a hidden reward line or scan state leaves the row as tall as before.
CGSize ReportControllerExpenseViewCell::sizeThatFits(CGSize size) const {
    return cardRowSize(size, kCardHeight);
}

// The argument is moved into the member first, so the icon has to be chosen from expenseType_ and
// not from type.
void ReportControllerExpenseViewCell::setExpenseType(std::optional<std::string> type) {
    expenseType_ = std::move(type);
    if (auto icon = expenseTypeIconImageView())
        icon->setImage(ListPagesStyler::expenseTypeIcon(expenseType_));
}

// Shows either the expense's texts or one state label over them. When several flags are set,
// scanning wins over failed and failed over uploading: isScanning and hasScanFailed both true
// shows "Capturelyning". The merchant argument is used only when no flag is set.
void ReportControllerExpenseViewCell::setScanState(const std::optional<std::string>& merchant,
                                                   bool isScanning, bool hasScanFailed, bool isUploading) {
    if (outlets_.merchantLabelVerticalCenteringConstraint)
        outlets_.merchantLabelVerticalCenteringConstraint->setActive(isScanning);
    auto merchantView = merchantLabel();
    auto state = capturelyningAnimatedLabel();
    bool showsState = isScanning || hasScanFailed || isUploading;
    if (merchantView) merchantView->setHidden(showsState);
    for (const auto& view : {std::static_pointer_cast<UIView>(amountLabel()),
                             std::static_pointer_cast<UIView>(originalAmountLabel()),
                             std::static_pointer_cast<UIView>(expenseTypeIconImageView())}) {
        // Runs in both directions, so a cell that showed a state for an earlier row gets these
        // views back.
        if (view) view->setHidden(showsState);
    }
    if (!showsState) {
        if (state) state->setHidden(true);
        if (merchantView) {
            merchantView->setText(merchant.value_or(""));
            merchantView->setTextColor(UIColorTallyvane::textBody());
        }
        // The loop above has just made this label visible, so an empty one is hidden again. The
        // test reads the label's present text, which therefore has to be set before this method
        // runs.
        if (auto original = originalAmountLabel()) original->setHidden(original->text().empty());
        return;
    }
    if (!state) return;
    state->setHidden(false);
    // In each branch the styler goes first, so the text, dots and colour set after it have the
    // last word.
    if (isScanning) {
        ListPagesStyler::styleScanningLabel(state, false, true);
        state->setText("Capturelyning");
        state->startAnimation();
    } else if (hasScanFailed) {
        ListPagesStyler::styleScanningLabel(state, false, false);
        state->setText("Capturely Failed");
        state->setAreDotsVisible(false);
        state->setTextColor(UIColorTallyvane::brandRed());
        state->stopAnimation();
    } else {
        ListPagesStyler::styleScanningLabel(state, false, false);
        state->setText("Uploading");
        state->setTextColor(UIColorTallyvane::text());
        state->startAnimation();
    }
}

void ReportControllerExpenseViewCell::setViolationVisible(bool visible) {
    if (auto icon = violationIconImageView()) icon->setHidden(!visible);
    // A hidden view still takes up its room in the layout, so the width goes to 0 along with it
    // and back to 15 when it shows.
    if (auto width = violationIconImageViewWidthConstraint())
        width->setConstant(visible ? kViolationWidth : 0);
}

// Uses the violation icon's view, so the later of the two calls decides what is seen. To show a
// violation, call this with false first, which hides the icon and restores the violation image,
// and then setViolationVisible(true), which does not touch the image. To show the check, make this
// call last.
void ReportControllerExpenseViewCell::setApprovedCheckVisible(bool visible) {
    setViolationVisible(visible);
    if (auto icon = violationIconImageView())
        icon->setImage(UIImage::imageNamed(visible ? "approved_check" : "expense_row_violation_icon"));
}

void ReportControllerExpenseViewCell::setAttendees(bool hidden,
                                                   const std::vector<std::optional<std::string>>& imageURLs,
                                                   std::int64_t extraCount) {
    auto bubbles = avatarStackView();
    if (!bubbles) return;
    bubbles->setHidden(hidden);
    // The bubbles are reset and given the new row's addresses even when hidden, so hiding them
    // does not leave the earlier row's data in place.
    bubbles->reset();
    bubbles->setAvatars(imageURLs);
    bubbles->setOverflowCount(static_cast<long>(extraCount));
}

void ReportControllerExpenseViewCell::setRewardStatus(const std::optional<std::string>& text,
                                                      const std::optional<std::string>& iconType) {
    auto label = rewardStatusLabel();
    auto icon = rewardStatusIconImageView();
    // An absent text decides for the whole line: label and icon are hidden and the height becomes
    // 0, even if an icon type was given. The branch below reverses all three for a cell that was
    // collapsed before.
    if (!text) {
        if (label) label->setHidden(true);
        if (icon) icon->setHidden(true);
        if (auto height = rewardStatusLabelHeightConstraint()) height->setConstant(0);
        return;
    }
    if (label) {
        label->setHidden(false);
        // An absent icon type reaches the label's styler as an empty string, while ratingIcon gets
        // the optional itself. The text is shown in capitals, so "paid" becomes "PAID".
        ListPagesStyler::styleRatingLabel(label, iconType.value_or(""));
        label->setText(NSStringUppercased(*text));
    }
    if (icon) {
        icon->setHidden(false);
        icon->setImage(ListPagesStyler::ratingIcon(iconType));
    }
    if (auto height = rewardStatusLabelHeightConstraint()) height->setConstant(kRewardHeight);
}

void ReportControllerExpenseViewCell::showLoadedThumbnail() {
    if (auto empty = emptyReceiptThumbnailImageView()) empty->setHidden(true);
    ListPagesStyler::styleReceiptThumbnail(receiptThumbnailImageView(), false);
}

// Only uncovers the placeholder view and styles the thumbnail as empty; the caller sets the
// placeholder's image itself.
void ReportControllerExpenseViewCell::showEmptyThumbnail() {
    if (auto empty = emptyReceiptThumbnailImageView()) empty->setHidden(false);
    ListPagesStyler::styleReceiptThumbnail(receiptThumbnailImageView(), true);
}

// Ends in one of three pictures: the receipt when the path loads, the missing-receipt image when
// it does not, or without a path a placeholder for the expense type. The type plays no part once a
// path is given.
void ReportControllerExpenseViewCell::setReceiptThumbnail(const std::optional<std::string>& path,
                                                          const std::string& expenseType) {
    auto thumbnail = receiptThumbnailImageView();
    if (path) {
        // The load may end after the cell is gone. A weak pointer lets the callback notice that
        // and return, where a strong one would keep the cell alive until the load ended. The cell
        // has to be owned by a shared_ptr for shared_from_this to work.
        std::weak_ptr<ReportControllerExpenseViewCell> weak =
            std::static_pointer_cast<ReportControllerExpenseViewCell>(shared_from_this());
        UIImageViewLoading::loadImage(thumbnail, path, false, false, [weak](UIImageViewLoadImageEvent event) {
            auto self = weak.lock();
            if (!self) return;
            if (event == UIImageViewLoadImageEvent::success) {
                self->showLoadedThumbnail();
                return;
            }
            // Reached for every event other than success.
            self->showEmptyThumbnail();
            if (auto empty = self->emptyReceiptThumbnailImageView())
                empty->setImage(UIImage::imageNamed(kMissingReceipt));
        });
        return;
    }
    // Forget the download of the cell's earlier row: when it ends it must not show that
    // expense's receipt here.
    UIImageViewLoading::loadImage(thumbnail, std::nullopt, false, false, nullptr);
    showEmptyThumbnail();
    auto placeholder = ListPagesStyler::expenseTypeThumbnail(expenseType);
    // A type without a placeholder gives null here, and the missing-receipt image fills in so that
    // the view has a picture.
    if (auto empty = emptyReceiptThumbnailImageView())
        empty->setImage(placeholder ? placeholder : UIImage::imageNamed(kMissingReceipt));
}
