/*
 * Builds the footer band in code and keeps its height adjustable through a single constraint.
 * buildNib makes the views, pins them and stores outlets to them; awakeFromNib applies the styles,
 * and later calls change only the constraint's constant and the hidden flags. The outlets are
 * weak, since the view tree owns the views, so the setters here test each one before using it.
 */
#include "app/report/tabs/TripsFooterViewCell.h"

#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(TripsFooterViewCell);
TALLYVANE_REGISTER_NIB(TripsFooterViewCell);

namespace {
// Only a starting height, equal to the footer's 400 in the trips list's row kinds; setHeight
// replaces it once the reservation counts are known.
constexpr double kBandHeight = 400;
constexpr double kIconSide = 48;
constexpr double kTopSpace = 40;
constexpr double kSideSpace = 20;
}  // namespace

UINib::Objects TripsFooterViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<TripsFooterViewCell>();
    cell->setFrame(CGRect(0, 0, 390, kBandHeight));
    auto content = cell->contentView();
    auto band = std::make_shared<UIView>(CGRect(0, 0, 390, kBandHeight));
    // On the 390-point starting frame the left edge is (390 - 48) / 2 = 171, which centres the
    // icon; the centerX constraint keeps it centred at other widths.
    auto icon = std::make_shared<UIImageView>(CGRect((390 - kIconSide) / 2, kTopSpace, kIconSide, kIconSide));
    icon->setImage(UIImage::imageNamed("icon-trips-footer"));
    icon->setContentMode(UIViewContentMode::Center);
    auto title = std::make_shared<UILabel>(CGRect(kSideSpace, kTopSpace + kIconSide + 16, 350, 22));
    title->setTextAlignment(NSTextAlignment::Center);
    // The title runs from 40 + 48 + 16 = 104 to 126, so a top of 132 leaves the same 6 points as
    // the constraint below.
    auto subtitle = std::make_shared<UILabel>(CGRect(kSideSpace, kTopSpace + kIconSide + 44, 350, 40));
    subtitle->setTextAlignment(NSTextAlignment::Center);
    // Zero lifts the line limit, so a long subtitle wraps.
    subtitle->setNumberOfLines(0);
    // Both calls must come before the constraints are activated: a constraint between two views
    // needs them in one view tree.
    UIViewTallyvane::addSubviewsForAutoLayout(content, {band});
    UIViewTallyvane::addSubviewsForAutoLayout(band, {icon, title, subtitle});
    // Held in a variable because the outlet needs this very constraint: setHeight later changes
    // its constant.
    auto height = band->heightAnchor().constraintEqualToConstant(kBandHeight);
    NSLayoutConstraint::activateConstraints({
        band->topAnchor().constraintEqualToAnchor(content->topAnchor()),
        band->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor()),
        band->trailingAnchor().constraintEqualToAnchor(content->trailingAnchor()),
        height,
        icon->topAnchor().constraintEqualToAnchor(band->topAnchor(), kTopSpace),
        icon->centerXAnchor().constraintEqualToAnchor(band->centerXAnchor()),
        icon->widthAnchor().constraintEqualToConstant(kIconSide),
        icon->heightAnchor().constraintEqualToConstant(kIconSide),
        title->topAnchor().constraintEqualToAnchor(icon->bottomAnchor(), 16),
        title->leadingAnchor().constraintEqualToAnchor(band->leadingAnchor(), kSideSpace),
        band->trailingAnchor().constraintEqualToAnchor(title->trailingAnchor(), kSideSpace),
        subtitle->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 6),
        subtitle->leadingAnchor().constraintEqualToAnchor(band->leadingAnchor(), kSideSpace),
        band->trailingAnchor().constraintEqualToAnchor(subtitle->trailingAnchor(), kSideSpace),
    });
    cell->outlets_ = {
        .heightConstraint = height, .iconImageView = icon, .titleLabel = title, .subtitleLabel = subtitle};
    return {cell};
}

// Passing the cell on by shared pointer works only when one already owns it, as the make_shared in
// buildNib ensures.
void TripsFooterViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    ListPagesStyler::styleTripsFooterCell(sharedFromThis<TripsFooterViewCell>());
}

// The flag is stored first because updateContentVisibility reads it from the field. Skipping
// unchanged values would break a first call with false: the field starts as false while buildNib
// leaves the views showing.
void TripsFooterViewCell::setContentVisibility(bool visible) {
    contentVisibility_ = visible;
    updateContentVisibility();
}

void TripsFooterViewCell::setHeight(double height) {
    if (auto constraint = heightConstraint()) constraint->setConstant(height);
}

void TripsFooterViewCell::updateContentVisibility() {
    bool hidden = !contentVisibility_;
    if (auto icon = iconImageView()) icon->setHidden(hidden);
    if (auto title = titleLabel()) title->setHidden(hidden);
    if (auto subtitle = subtitleLabel()) subtitle->setHidden(hidden);
}

// The proposed height is ignored and the width passed through: after setHeight(180), a proposal of
// 390 by 700 gives 390 by 180. Without the constraint the cell's present height stands in.
CGSize TripsFooterViewCell::sizeThatFits(CGSize size) const {
    auto constraint = heightConstraint();
    return {size.width, constraint ? constraint->constant() : bounds().height()};
}
