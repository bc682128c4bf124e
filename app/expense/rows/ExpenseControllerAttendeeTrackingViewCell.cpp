/*
 * Lays out an attendee row with plain frames and folds the attendee chips that do not fit into a
 * "+N" chip. A new list enters through setAttendees, which rebuilds the chips only if the names
 * differ; the rebuild measures the chips, folds the overflow, sets the arrow, moves the cost label
 * and finally calls the script. It reads the stored read-only flag and callback, so both have to
 * be set before the list. The height from sizeThatFits repeats the vertical distances used in the
 * layout, so the two must change together.
 */
#include "app/expense/rows/ExpenseControllerAttendeeTrackingViewCell.h"

#include "app/expense/ExpensePagesStyler.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIButtonImageLoading.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/tagchips/TagChipView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(ExpenseControllerAttendeeTrackingViewCell);
TALLYVANE_REGISTER_NIB(ExpenseControllerAttendeeTrackingViewCell);

namespace {
constexpr double kInset = 15;
constexpr double kTitleHeight = 18;
constexpr double kArrowWidth = 30;
constexpr double kCostHeight = 16;
constexpr const char* kAvatarPlaceholder = "avatar_default";

}  // namespace

// The outlets are weak, so the views live on only because the card holds them as subviews. The
// chip view starts with height 0 and gets its real height in placeCostLabel.
UINib::Objects ExpenseControllerAttendeeTrackingViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<ExpenseControllerAttendeeTrackingViewCell>(58);
    double cardWidth = card->bounds().size.width;
    // Title and chips leave 30 free on the right for the arrow. On a card 300 wide they run from
    // 15 to 255, and the arrow starts at 265.
    auto title =
        std::make_shared<UILabel>(CGRect(kInset, 10, cardWidth - 2 * kInset - kArrowWidth, kTitleHeight));
    auto chips = std::make_shared<TagChipView>(
        CGRect(kInset, 10 + kTitleHeight + 5, cardWidth - 2 * kInset - kArrowWidth, 0));
    auto cost = std::make_shared<UILabel>(
        CGRect(kInset, 10 + kTitleHeight + 10, chips->bounds().width(), kCostHeight));
    auto arrow = std::make_shared<UIImageView>(CGRect(cardWidth - kInset - 20, 19, 20, 20));
    arrow->setImage(UIImage::imageNamed("arrow-right"));
    arrow->setContentMode(UIViewContentMode::Center);
    for (const std::shared_ptr<UIView>& view :
         {std::static_pointer_cast<UIView>(title), std::static_pointer_cast<UIView>(chips),
          std::static_pointer_cast<UIView>(cost), std::static_pointer_cast<UIView>(arrow)})
        card->addSubview(view);
    cell->buildSeparator();
    cell->outlets_ = {.titleLabel = title,
                      .arrowImageView = arrow,
                      .tagContainerView = chips,
                      .costPerAttendeeLabel = cost};
    return {cell};
}

void ExpenseControllerAttendeeTrackingViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    auto self = sharedFromThis<ExpenseControllerAttendeeTrackingViewCell>();
    ExpensePagesStyler::styleMiddleCard(self);
    ListPagesStyler::styleFieldTitleLabel(titleLabel());
    auto chips = tagContainerView();
    chips->setTextFont(UIFontTallyvane::appFontRegularOfSize(16));
    chips->setTextColor(UIColorTallyvane::brandGreen());
}

// Sets the arrow from the flag alone; the next rebuild decides again and takes the overflow into
// account.
void ExpenseControllerAttendeeTrackingViewCell::setIsReadonly(bool readonly) {
    isReadonly_ = readonly;
    if (auto arrow = arrowImageView()) arrow->setHidden(readonly);
}

// Compares position by position, so the same names in another order count as different, while a
// changed "avatarURL" alone does not. The size check comes first because the loop indexes both
// lists by the length of the first.
bool ExpenseControllerAttendeeTrackingViewCell::attendeeNamesDiffer(const Value::Array& previous,
                                                                    const Value::Array& next) {
    if (previous.size() != next.size()) return true;
    for (std::size_t i = 0; i < previous.size(); ++i) {
        if (ScriptDataReader::requiredString(previous[i], "name") !=
            ScriptDataReader::requiredString(next[i], "name"))
            return true;
    }
    return false;
}

void ExpenseControllerAttendeeTrackingViewCell::setAttendees(Value::Array attendees) {
    // The new list is stored before the comparison, since rebuildPills and removePills read
    // attendees_. It is kept even when the names are equal and the chips stay as they are.
    Value::Array previous = std::exchange(attendees_, std::move(attendees));
    if (!attendeeNamesDiffer(previous, attendees_)) return;
    auto self = sharedFromThis<UIView>();
    // The chips can change the row's height, and the begin/end pair makes the table ask for its
    // row heights again. The script callback at the end of rebuildPills therefore runs while this
    // update is still open.
    if (auto table = UIViewTallyvane::enclosingTableView(self)) table->beginUpdates();
    rebuildPills();
    // Looked up again: the rebuild may have moved the cell.
    if (auto table = UIViewTallyvane::enclosingTableView(self)) table->endUpdates();
}

// Replays the row breaks from the chip widths alone, without waiting for a layout pass. With width
// 300, spacing 10 and chips 140 wide, two chips fill a row exactly (150 + 150 is not above 300);
// chip 2 opens row 1 and chip 4 would open row 2, which reaches the limit of 2, so the result is
// 4.
std::optional<std::size_t> ExpenseControllerAttendeeTrackingViewCell::firstOverflowingPillIndex() const {
    auto container = tagContainerView();
    if (!container) return std::nullopt;
    double spacing = container->marginX();
    double width = container->frame().width();
    double x = 0;
    int row = 0;
    const auto& chips = container->chips();
    for (std::size_t i = 0; i < chips.size(); ++i) {
        double chipWidth = chips[i]->frame().width();
        // The spacing after the chip counts: a chip that exactly fills the rest of the row
        // already starts the next one.
        if (x + chipWidth + spacing > width) {
            ++row;
            if (row >= pillContainerMaxRowCount_) return i;
            x = 0;
        }
        x += chipWidth + spacing;
    }
    return std::nullopt;
}

// Both ends are inclusive, and a last index past the end is cut off by the size check. Chips are
// found by title, so this cannot remove the "+N" chip, whose title is no attendee's position in
// the list.
void ExpenseControllerAttendeeTrackingViewCell::removePills(std::size_t first, std::size_t last) {
    auto container = tagContainerView();
    if (!container) return;
    for (std::size_t i = first; i <= last && i < attendees_.size(); ++i)
        container->removeChip(ScriptDataReader::requiredString(attendees_[i], "name"));
}

void ExpenseControllerAttendeeTrackingViewCell::addOverflowPill(std::size_t folded) {
    tagContainerView()->addChip("+" + std::to_string(folded));
}

void ExpenseControllerAttendeeTrackingViewCell::rebuildPills() {
    auto container = tagContainerView();
    if (!container) return;
    container->removeAllChips();
    const std::size_t count = attendees_.size();
    for (const Value& attendee : attendees_) {
        auto chip = container->addChip(ScriptDataReader::requiredString(attendee, "name"),
                                       UIImage::imageNamed(kAvatarPlaceholder));
        auto imageView = chip->imageView();
        // Half the height as radius turns a square image view into a circle. The rounding sits on
        // the layer, so it also applies to an avatar that arrives later, and the mask cuts off the
        // image's corners.
        imageView->layer()->setCornerRadius(imageView->frame().height() / 2);
        imageView->layer()->setMasksToBounds(true);
        std::string avatar = ScriptDataReader::requiredString(attendee, "avatarURL");
        // An avatar that is no URL keeps the placeholder.
        std::optional<std::string> url;
        if (NSURL::URLWithString(avatar)) url = avatar;
        UIButtonImageLoading::setImage(chip, url, UIControlStateNormal,
                                       UIImage::imageNamed(kAvatarPlaceholder));
    }

    bool overflow = false;
    // With 8 attendees and the first overflow at index 5, chips 5 to 7 go and "+3" takes their
    // place. An index is only found when there is a chip, so count - 1 cannot wrap around here.
    if (auto first = firstOverflowingPillIndex()) {
        removePills(*first, count - 1);
        addOverflowPill(count - *first);
        overflow = true;
    }
    // The "+N" chip itself may not fit: it takes the last attendee chip's place too, once.
    if (auto again = firstOverflowingPillIndex()) {
        // The last chip is the "+N" just added, and it has to go by its view before a new one is
        // appended. Continuing the example, if "+3" itself overflows at index 5, attendee 4 is
        // removed as well and the new chip reads "+4" (8 - 5 + 1).
        container->removeChipView(container->chips().back());
        removePills(*again - 1, count - 1);
        addOverflowPill(count - *again + 1);
    }

    // An overflow shows the arrow even on a read-only row; otherwise the read-only flag decides.
    if (auto arrow = arrowImageView()) arrow->setHidden(overflow ? false : isReadonly_);
    // Needs the final set of chips, because the label's position follows from the height they take
    // up.
    placeCostLabel();
    // Reported after each rebuild with either value, so the script also learns when an earlier
    // overflow is gone.
    VAVIVE::callFunction(hasPillOverflowCallback_, {Value(overflow)});
}

void ExpenseControllerAttendeeTrackingViewCell::setCostPerAttendee(const std::optional<std::string>& text) {
    // An absent cost clears the label, so a reused cell does not keep the text of the row it
    // showed before.
    if (auto label = costPerAttendeeLabel()) label->setText(text.value_or(""));
}

void ExpenseControllerAttendeeTrackingViewCell::placeCostLabel() {
    auto container = tagContainerView();
    auto label = costPerAttendeeLabel();
    if (!container || !label) return;
    CGRect chips = container->frame();
    chips.size.height = container->intrinsicContentSize().height;
    container->setFrame(chips);
    CGRect frame = label->frame();
    frame.origin.y = chips.maxY() + 5;
    label->setFrame(frame);
}

// Adds up the same distances that buildNib and placeCostLabel use. Chips 32 high give 10 + 18 + 5
// + 32 + 5 + 16 + 10 = 96; without chips, their height and the gap of 5 above them drop out.
CGSize ExpenseControllerAttendeeTrackingViewCell::sizeThatFits(CGSize size) const {
    auto container = tagContainerView();
    double chips = container ? container->intrinsicContentSize().height : 0;
    double height = 10 + kTitleHeight + (chips > 0 ? 5 + chips : 0) + 5 + kCostHeight + 10;
    return cardRowSize(size, std::max(58.0, height));
}
