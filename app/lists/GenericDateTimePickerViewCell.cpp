/*
 * Builds the date and time row and turns a tap on its card into a date-and-time sheet. The nib
 * step lays out the card and hands the cell its four labels, then the wake-up step adds the tap
 * and the styles. A tap parses the stored moment for the sheet's start, and a selection travels
 * back through the same formatter to the script callback. Nothing here writes the new moment into
 * the cell, so a second tap opens at the old one until new row data is set.
 */
#include "app/lists/GenericDateTimePickerViewCell.h"

#include "app/lists/BaseReportListItem.h"
#include "app/lists/DateSelectionViewControllerTallyvane.h"
#include "app/lists/GenericRowStyler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/pickers/DateSelectionViewController.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSDateFormatter.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITapGestureRecognizer.h"

TALLYVANE_REGISTER_CLASS(GenericDateTimePickerViewCell);
TALLYVANE_REGISTER_NIB(GenericDateTimePickerViewCell);

namespace {
constexpr double kSide = 15;
}  // namespace

// Two columns, date on the left and time on the right, each a caption over its value.
UINib::Objects GenericDateTimePickerViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<GenericDateTimePickerViewCell>(70);
    // Three side gaps frame two equal columns. On a card 375 wide, each column is (375 - 45) / 2 =
    // 165 wide and the time column starts at 30 + 165 = 195, which ends it at 360, 15 short of the
    // edge.
    double column = (card->bounds().size.width - 3 * kSide) / 2;
    auto dateLabel = std::make_shared<UILabel>(CGRect(kSide, 10, column, 18));
    auto dateDisplay = std::make_shared<UILabel>(CGRect(kSide, 32, column, 24));
    auto timeLabel = std::make_shared<UILabel>(CGRect(2 * kSide + column, 10, column, 18));
    auto timeDisplay = std::make_shared<UILabel>(CGRect(2 * kSide + column, 32, column, 24));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {dateLabel, dateDisplay, timeLabel, timeDisplay});
    // The constraints repeat the frames above for other card widths. No column has a fixed width:
    // the equal widths and the three 15-point gaps settle both. Each value hangs 4 points under
    // its caption, so an 18-point caption at 10 puts the value at 32.
    NSLayoutConstraint::activateConstraints({
        dateLabel->topAnchor().constraintEqualToAnchor(card->topAnchor(), 10),
        dateLabel->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        dateDisplay->topAnchor().constraintEqualToAnchor(dateLabel->bottomAnchor(), 4),
        dateDisplay->leadingAnchor().constraintEqualToAnchor(dateLabel->leadingAnchor()),
        dateDisplay->trailingAnchor().constraintEqualToAnchor(dateLabel->trailingAnchor()),
        timeLabel->topAnchor().constraintEqualToAnchor(dateLabel->topAnchor()),
        timeLabel->leadingAnchor().constraintEqualToAnchor(dateLabel->trailingAnchor(), kSide),
        timeLabel->widthAnchor().constraintEqualToAnchor(dateLabel->widthAnchor()),
        card->trailingAnchor().constraintEqualToAnchor(timeLabel->trailingAnchor(), kSide),
        timeDisplay->topAnchor().constraintEqualToAnchor(timeLabel->bottomAnchor(), 4),
        timeDisplay->leadingAnchor().constraintEqualToAnchor(timeLabel->leadingAnchor()),
        timeDisplay->trailingAnchor().constraintEqualToAnchor(timeLabel->trailingAnchor()),
    });
    // The outlets are weak, so the labels stay alive only through the card that took them as
    // subviews.
    cell->outlets_ = {.dateLabel = dateLabel,
                      .timeLabel = timeLabel,
                      .dateDisplay = dateDisplay,
                      .timeDisplay = timeDisplay};
    return {cell};
}

void GenericDateTimePickerViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    setUpViews();
    GenericRowStyler::styleMiddleCard(sharedFromThis<GenericDateTimePickerViewCell>());
}

void GenericDateTimePickerViewCell::setUpViews() {
    // The tap sits on the whole card, so the captions and the gaps open the sheet as well as the
    // values.
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(sharedFromThis<GenericDateTimePickerViewCell>(),
                   &GenericDateTimePickerViewCell::openDatePicker);
    mainView()->addGestureRecognizer(tap);
    ListPagesStyler::styleFieldTitleLabel(dateLabel());
    ListPagesStyler::styleFieldTitleLabel(timeLabel());
    GenericRowStyler::styleLargeValueLabel(dateDisplay());
    GenericRowStyler::styleLargeValueLabel(timeDisplay());
}

void GenericDateTimePickerViewCell::openDatePicker(const std::shared_ptr<UIGestureRecognizer>&) {
    // The sheet's closure may outlive a cell that has left the list; a weak pointer lets the cell
    // go and makes a late selection do nothing.
    std::weak_ptr<GenericDateTimePickerViewCell> weak = sharedFromThis<GenericDateTimePickerViewCell>();
    // An empty or malformed moment fails to parse, and the sheet then starts at the current time
    // instead.
    NSDate start =
        BaseReportListItem::isoDateTimeFormatter()->dateFromString(dateTime_).value_or(NSDate::date());
    DateSelectionViewControllerTallyvane::showSelectOrCancelSheet(
        [weak](const std::shared_ptr<DateSelectionViewController>& sheet) {
            if (auto cell = weak.lock()) cell->dateSelected(sheet);
        },
        start, UIDatePickerMode::DateAndTime);
}

// The labels and dateTime stay: the scripts answer with new row data.
void GenericDateTimePickerViewCell::dateSelected(const std::shared_ptr<DateSelectionViewController>& sheet) {
    // The sheet exposes its content as a general view; if that is not a date picker, there is no
    // date to read and nothing is reported.
    auto picker = std::dynamic_pointer_cast<UIDatePicker>(sheet->contentView());
    if (!picker) return;
    VAVIVE::callFunction(onDateChangedCallback_,
                         {Value(BaseReportListItem::isoDateTimeFormatter()->stringFromDate(picker->date()))});
}
