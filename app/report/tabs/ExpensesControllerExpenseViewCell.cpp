/*
 * Builds and updates the table cell that shows one expense as a card. buildNib creates the views
 * and stores them as outlets, awakeFromNib gives them their fixed styling, and the other methods
 * then change what a row shows. Because a cell can be reused for another expense, the update
 * methods also undo what the earlier row left behind. Receipt pictures load asynchronously and
 * report back through handleThumbnailLoad, which chooses between filling the thumbnail area and
 * centring a picture.
 */
#include "app/report/tabs/ExpensesControllerExpenseViewCell.h"

#include "app/uikit/AvatarBubblesView.h"
#include "app/uikit/CapturelyningAnimatedLabel.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/TallyvaneLoadingSpinner.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIShadowView.h"
#include "platform/components/alignedimageview/AlignedImageView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ExpensesControllerExpenseViewCell);
TALLYVANE_REGISTER_NIB(ExpensesControllerExpenseViewCell);

namespace {
constexpr double kCardHeight = 109;
constexpr double kThumbnailWidth = 80;
constexpr double kSide = 12;
constexpr double kPendingWidth = 50;
constexpr double kUploadingAlpha = 0.8;
const char* const kMissingReceipt = "thumbnail-missing-receipt";
// Pictures among the classic application's own files are icons, shown at their own size.
const char* const kAppImagePrefix = "app/img/";

// The parent keeps the new view alive through its subviews. Each view lies above those added
// before it, so the order of calls in buildNib is also the stacking order.
template <class View>
std::shared_ptr<View> add(const std::shared_ptr<UIView>& parent, const CGRect& frame) {
    auto view = std::make_shared<View>(frame);
    parent->addSubview(view);
    return view;
}
}  // namespace

UINib::Objects ExpensesControllerExpenseViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    // The row is 3 points taller than the card to make room for the top inset: 3 + 109 = 112.
    auto [cell, card] = makeCardCell<ExpensesControllerExpenseViewCell>(kCardHeight + 3, {3, 10, 0, 10});
    double width = card->bounds().width();
    // Text starts at 80 + 12 = 92. On a card 355 wide that leaves 355 - 92 - 12 = 251 for
    // textWidth.
    double textX = kThumbnailWidth + kSide;
    double textWidth = width - textX - kSide;

    auto thumbnail = add<AlignedImageView>(card, CGRect(0, 0, kThumbnailWidth, kCardHeight));
    thumbnail->setClipsToBounds(true);
    auto separator = add<UIView>(card, CGRect(kThumbnailWidth, 0, 1, kCardHeight));
    auto reportName = add<UILabel>(card, CGRect(textX, 8, textWidth - 110, 14));
    auto status = add<UILabel>(card, CGRect(width - kSide - 90, 6, 90, 18));
    status->setTextAlignment(NSTextAlignment::Center);
    // Sits to the left of the status pill: the icon ends at width - 108 and the pill starts at
    // width - 102, a gap of 6 points.
    auto unsynced = add<UIImageView>(card, CGRect(width - kSide - 112, 7, 16, 16));
    unsynced->setImage(UIImage::imageNamed("icon-unsynced"));

    // The details and the scan state take the same place; one of them shows.
    auto details = add<UIView>(card, CGRect(textX, 28, textWidth, 50));
    auto merchant = add<UILabel>(details, CGRect(0, 0, textWidth - 120, 20));
    auto amount = add<UILabel>(details, CGRect(textWidth - 120, 0, 120, 22));
    amount->setTextAlignment(NSTextAlignment::Right);
    auto typeIcon = add<UIImageView>(details, CGRect(0, 28, 16, 16));
    auto typeDetails = add<UILabel>(details, CGRect(20, 28, textWidth - 20 - kPendingWidth, 16));
    auto pending = add<UILabel>(details, CGRect(textWidth - kPendingWidth, 28, kPendingWidth, 16));
    pending->setText("Pending");
    pending->setTextAlignment(NSTextAlignment::Right);
    // Keeps the text from spilling out when the width constraint is made smaller than the word
    // needs.
    pending->setClipsToBounds(true);
    // Without this the frame would be turned into constraints of its own, which would conflict
    // with those activated below.
    pending->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Kept as an outlet so that the label's width can be changed later. The label is pinned at its
    // trailing edge, so it shrinks towards the right.
    auto pendingWidth = pending->widthAnchor().constraintEqualToConstant(kPendingWidth);
    NSLayoutConstraint::activateConstraints({
        pending->trailingAnchor().constraintEqualToAnchor(details->trailingAnchor()),
        pending->topAnchor().constraintEqualToAnchor(details->topAnchor(), 28),
        pending->heightAnchor().constraintEqualToConstant(16),
        pendingWidth,
    });
    auto scan = CapturelyningAnimatedLabel::make(CGRect(textX, 28, textWidth, 50));
    card->addSubview(scan);

    auto bubbles =
        std::make_shared<AvatarBubblesView>(CGRect(width - kSide - 100, kCardHeight - 30, 100, 24));
    card->addSubview(bubbles);

    // Added after the card's contents so that it covers them, and before the uploading label and
    // the spinner so that those stay readable above it. It starts fully transparent;
    // showUploadingState makes it visible.
    auto overlay = add<UIView>(card, CGRect(0, 0, width, kCardHeight));
    overlay->setBackgroundColor(UIColor::whiteColor());
    overlay->setAlpha(0);
    auto uploading = add<UILabel>(card, CGRect(textX, kCardHeight / 2 - 12, textWidth - 40, 24));
    uploading->setText("Uploading...");
    uploading->setHidden(true);
    auto spinner =
        std::make_shared<TallyvaneLoadingSpinner>(CGRect(width - kSide - 28, kCardHeight / 2 - 14, 28, 28));
    card->addSubview(spinner);

    // Designated initialisers have to follow the order in which the fields are declared, so a new
    // outlet goes at the matching place.
    cell->outlets_ = {.receiptThumbnailImageView = thumbnail,
                      .receiptSeparatorView = separator,
                      .reportNameLabel = reportName,
                      .statusLabel = status,
                      .unsyncedIconImageView = unsynced,
                      .capturelyningAnimatedLabel = scan,
                      .expenseDetailsContainer = details,
                      .merchantLabel = merchant,
                      .pendingLabelWidth = pendingWidth,
                      .amountLabel = amount,
                      .expenseTypeIconImageView = typeIcon,
                      .expenseTypeDetailsLabel = typeDetails,
                      .avatarStackView = bubbles,
                      .spinner = spinner,
                      .overlay = overlay,
                      .uploading = uploading};
    return {cell};
}

// Runs after buildNib has filled the outlets, which the styling calls read through their getters.
// Only looks that do not depend on the row belong here; the status pill, for one, is not styled
// here. shared_from_this needs the cell to be owned by a shared pointer already.
void ExpensesControllerExpenseViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    ListPagesStyler::styleCardRowCell(std::static_pointer_cast<ListBaseViewCell>(shared_from_this()));
    ListPagesStyler::styleRoundedWhiteView(receiptThumbnailImageView());
    ListPagesStyler::styleSeparatorView(receiptSeparatorView());
    ListPagesStyler::styleLabelRegular10Supporting(reportNameLabel());
    ListPagesStyler::styleLabelRegular14Body(merchantLabel());
    ListPagesStyler::styleLabelBold17Heading(amountLabel());
    ListPagesStyler::styleLabelRegular10Supporting(expenseTypeDetailsLabel());
    ListPagesStyler::styleRoundedCorners(overlay());
    ListPagesStyler::styleSubtleGrayOutline(spinner());
    ListPagesStyler::styleLabelRegular17Body(uploading());
    ListPagesStyler::styleScanningLabel(capturelyningAnimatedLabel(), true, true);
}

CGSize ExpensesControllerExpenseViewCell::sizeThatFits(CGSize size) const {
    return cardRowSize(size, kCardHeight);
}

void ExpensesControllerExpenseViewCell::setExpenseType(std::optional<std::string> type) {
    // Stored first, because updateExpenseTypeIcon reads the member.
    expenseType_ = std::move(type);
    updateExpenseTypeIcon();
}

void ExpensesControllerExpenseViewCell::setReceiptThumbnailShouldFillSpace(bool fill) {
    receiptThumbnailShouldFillSpace_ = fill;
    updateThumbnailFill();
}

void ExpensesControllerExpenseViewCell::updateExpenseTypeIcon() {
    // The image is set even when the lookup finds none, so a reused cell does not keep the icon of
    // its earlier type.
    if (auto icon = expenseTypeIconImageView())
        icon->setImage(ListPagesStyler::expenseTypeIcon(expenseType_));
}

void ExpensesControllerExpenseViewCell::updateThumbnailFill() {
    auto thumbnail = receiptThumbnailImageView();
    if (!thumbnail) return;
    // Filling scales the picture until it covers the area and cuts off the rest. A receipt of 400
    // by 1200 in the 80 by 109 thumbnail becomes 80 by 240, and aligning it to the top keeps the
    // head of the receipt in view. Otherwise the picture is centred at its own size.
    thumbnail->setContentMode(receiptThumbnailShouldFillSpace_ ? UIViewContentMode::ScaleAspectFill
                                                               : UIViewContentMode::Center);
    thumbnail->setAlignTop(receiptThumbnailShouldFillSpace_);
}

// With a path the receipt is loaded and expenseType is not used. Without one, the type's
// placeholder is shown at once.
void ExpensesControllerExpenseViewCell::setReceiptThumbnail(const std::optional<std::string>& filePath,
                                                            const std::optional<std::string>& expenseType) {
    auto thumbnail = receiptThumbnailImageView();
    if (filePath) {
        // The handler may run after the cell is gone, so it holds the cell weakly and does nothing
        // then. The path is copied into it because the filePath reference need not outlive this
        // call.
        std::weak_ptr<ExpensesControllerExpenseViewCell> weak =
            std::static_pointer_cast<ExpensesControllerExpenseViewCell>(shared_from_this());
        UIImageViewLoading::loadImage(thumbnail, filePath, false, false,
                                      [weak, path = *filePath](UIImageViewLoadImageEvent event) {
                                          if (auto self = weak.lock()) self->handleThumbnailLoad(event, path);
                                      });
        return;
    }
    // A load without a path makes the view forget the download of the cell's earlier row, which
    // must not put that expense's receipt on this one when it ends.
    UIImageViewLoading::loadImage(thumbnail, std::nullopt, false, false, nullptr);
    // The earlier row may have left the view filling its space, which would enlarge and crop the
    // placeholder.
    setReceiptThumbnailShouldFillSpace(false);
    auto placeholder = ListPagesStyler::expenseTypeThumbnail(expenseType);
    // A type without a thumbnail of its own, such as "cash", gets the missing receipt picture.
    if (thumbnail) thumbnail->setImage(placeholder ? placeholder : UIImage::imageNamed(kMissingReceipt));
}

void ExpensesControllerExpenseViewCell::handleThumbnailLoad(UIImageViewLoadImageEvent event,
                                                            const std::string& filePath) {
    if (event == UIImageViewLoadImageEvent::success) {
        // The scaling is chosen only once the picture has arrived. A path such as
        // "app/img/car.png" is an icon and gets centred, while a path without that prefix at its
        // very start is treated as a receipt and fills the area.
        setReceiptThumbnailShouldFillSpace(!filePath.starts_with(kAppImagePrefix));
        return;
    }
    // Any event other than success ends here, so the row shows the centred missing receipt
    // picture.
    setReceiptThumbnailShouldFillSpace(false);
    if (auto thumbnail = receiptThumbnailImageView())
        thumbnail->setImage(UIImage::imageNamed(kMissingReceipt));
}

// Shows either the expense details or the scan label. When several flags are set, checking wins
// over running and running over failed: with isChecking and isRunning both true the text is
// "Checking" and nothing animates.
void ExpensesControllerExpenseViewCell::updateScanState(bool isRunning, bool hasFailed, bool isChecking) {
    auto label = capturelyningAnimatedLabel();
    auto details = expenseDetailsContainer();
    // No scan state applies, so the animation is stopped as well as hidden, and the details a
    // former row may have hidden come back.
    if (!isRunning && !hasFailed && !isChecking) {
        if (label) {
            label->stopAnimation();
            label->setHidden(true);
        }
        if (details) details->setHidden(false);
        return;
    }
    if (details) details->setHidden(true);
    if (!label) return;
    label->setHidden(false);
    // Everything optional is switched off first, and only the running state turns the icon and
    // subtitle on again. Otherwise a label going from running to failed would keep both.
    label->setIsScanningIconVisible(false);
    label->setIsCapturelySubtitleVisible(false);
    label->setAreDotsVisible(false);
    if (isChecking) {
        label->setText("Checking");
        label->stopAnimation();
    } else if (isRunning) {
        label->setText("Capturelyning");
        label->setSubtitle("This takes a short while.");
        label->setIsScanningIconVisible(true);
        label->setIsCapturelySubtitleVisible(true);
        label->startAnimation();
    } else {
        label->setText("Capturely Failed");
        label->stopAnimation();
    }
    ListPagesStyler::styleScanStatusLabel(label, hasFailed);
}

void ExpensesControllerExpenseViewCell::showUploadingState() {
    if (auto cover = overlay()) cover->setAlpha(kUploadingAlpha);
    if (auto label = uploading()) label->setHidden(false);
    // The merchant would shine through the partly transparent overlay right where the uploading
    // label sits: on the card it spans 28 to 48, and the label starts at 42.5.
    if (auto merchant = merchantLabel()) merchant->setHidden(true);
    // Calling this again while the upload goes on leaves a turning spinner alone instead of
    // starting it anew.
    if (auto wheel = spinner(); wheel && !wheel->isAnimating()) wheel->startAnimating();
}

// Reverses each step of showUploadingState. A reused cell needs this call when its new row is not
// uploading, or the overlay and spinner stay.
void ExpensesControllerExpenseViewCell::hideUploadingState() {
    if (auto cover = overlay()) cover->setAlpha(0);
    if (auto label = uploading()) label->setHidden(true);
    if (auto merchant = merchantLabel()) merchant->setHidden(false);
    if (auto wheel = spinner()) wheel->stopAnimating();
}

void ExpensesControllerExpenseViewCell::updateAttendeeBubbles(
    bool isHidden, const std::vector<std::optional<std::string>>& imageURLs, std::int64_t extraCount) {
    auto bubbles = avatarStackView();
    if (!bubbles) return;
    // Hiding affects visibility only. The avatars and the overflow count are replaced either way,
    // so bubbles shown again later do not belong to an earlier row.
    bubbles->setHidden(isHidden);
    bubbles->reset();
    bubbles->setAvatars(imageURLs);
    bubbles->setOverflowCount(static_cast<long>(extraCount));
}
