/*
 * Builds the reservation card in code, styles its fixed parts and keeps its pictures in step with
 * the reservation type. buildNib creates the views and records them as outlets, and awakeFromNib
 * styles them. After that, setting the type refreshes the icon and then the thumbnail. The texts
 * and the status pill are left to whoever fills the row.
 */
#include "app/report/tabs/ReservationViewCell.h"

#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ReservationViewCell);
TALLYVANE_REGISTER_NIB(ReservationViewCell);

namespace {
constexpr double kThumbnailWidth = 80;
// 80 + 12 = 92, so the text column starts 12 to the right of the thumbnail.
constexpr double kTextLeft = kThumbnailWidth + 12;
}  // namespace

UINib::Objects ReservationViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<ReservationViewCell>(kCardHeight + 3, {3, 10, 0, 10});
    auto thumbnail = std::make_shared<UIImageView>(CGRect(0, 0, kThumbnailWidth, kCardHeight));
    auto separator = std::make_shared<UIView>(CGRect(kThumbnailWidth, 0, 1, kCardHeight));
    auto date = std::make_shared<UILabel>(CGRect(kTextLeft, 10, 170, 16));
    auto status = std::make_shared<UILabel>(CGRect(270, 8, 88, 20));
    status->setTextAlignment(NSTextAlignment::Center);
    auto title = std::make_shared<UILabel>(CGRect(kTextLeft, 32, 240, 20));
    // The title ends at 92 + 240 = 332, 8 short of the icon. The icon's right edge, 340 + 18 =
    // 358, lines up with the pill (270 + 88) and the details (92 + 266).
    auto typeIcon = std::make_shared<UIImageView>(CGRect(340, 33, 18, 18));
    auto time = std::make_shared<UILabel>(CGRect(kTextLeft, 54, 240, 20));
    auto details = std::make_shared<UILabel>(CGRect(kTextLeft, 76, 266, 16));
    for (const std::shared_ptr<UIView>& view : std::initializer_list<std::shared_ptr<UIView>>{
             thumbnail, separator, date, status, title, typeIcon, time, details}) {
        // Adding the views to the card gives them an owner; the weak outlets alone would read null
        // after the return.
        card->addSubview(view);
    }
    cell->outlets_ = {.receiptThumbnailImageView = thumbnail,
                      .receiptSeparatorView = separator,
                      .dateLabel = date,
                      .statusLabel = status,
                      .titleLabel = title,
                      .typeIconImageView = typeIcon,
                      .timeLabel = time,
                      .detailsLabel = details};
    return {cell};
}

// The status label gets no style here because its colours depend on the row's status.
void ReservationViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    ListPagesStyler::styleCardRowCell(sharedFromThis<ReservationViewCell>());
    ListPagesStyler::styleRoundedWhiteView(receiptThumbnailImageView());
    ListPagesStyler::styleSeparatorView(receiptSeparatorView());
    ListPagesStyler::styleLabelRegular12Supporting(dateLabel());
    ListPagesStyler::styleReservationTitleLabel(titleLabel());
    ListPagesStyler::styleLabelBold16Supporting(timeLabel());
    ListPagesStyler::styleLabelRegular12Supporting(detailsLabel());
}

// The type is stored first because both updates read it from the field rather than from an
// argument.
void ReservationViewCell::setReservationType(std::optional<std::string> type) {
    reservationType_ = std::move(type);
    updateTypeIcon();
}

// The thumbnail is refreshed from here, not from the setter, so an override that does not call
// this version must refresh it itself. It happens even when the icon view is gone.
void ReservationViewCell::updateTypeIcon() {
    // The image is assigned even when the kind has no icon, so a reused cell drops its earlier
    // one.
    if (auto icon = typeIconImageView()) icon->setImage(ListPagesStyler::expenseTypeIcon(reservationType_));
    updateReceiptThumbnail();
}

void ReservationViewCell::updateReceiptThumbnail() {
    auto thumbnail = receiptThumbnailImageView();
    if (!thumbnail) return;
    // Centred content is drawn at its own size instead of being stretched over the 80 by 100 view.
    thumbnail->setContentMode(UIViewContentMode::Center);
    auto image = ListPagesStyler::expenseTypeThumbnail(reservationType_);
    thumbnail->setImage(image ? image : UIImage::imageNamed("thumbnail-missing-receipt"));
}
