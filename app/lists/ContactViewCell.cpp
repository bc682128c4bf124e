/*
 * Builds a contact row in code and keeps its look in step with its state. The nib lays out a
 * fixed-height main view inside the content view, and awakeFromNib styles it through the outlets,
 * so those must be filled before. Afterwards the selection drives the checkmark, and the padding
 * flag drives the top constraint, whose constant sizeThatFits reads back for the row height.
 */
#include "app/lists/ContactViewCell.h"

#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ContactViewCell);
TALLYVANE_REGISTER_NIB(ContactViewCell);

namespace {
constexpr double kRowHeight = 60;
constexpr double kAvatarSide = 40;
constexpr double kCheckmarkSide = 20;
constexpr double kSide = 15;
constexpr double kExtraTopPadding = 15;
}  // namespace

UINib::Objects ContactViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<ContactViewCell>();
    cell->setFrame(CGRect(0, 0, 390, kRowHeight));
    auto content = cell->contentView();
    content->setFrame(cell->bounds());
    auto main = std::make_shared<UIView>(CGRect(0, 0, 390, kRowHeight));
    auto avatar = std::make_shared<UIImageView>(
        CGRect(kSide, (kRowHeight - kAvatarSide) / 2, kAvatarSide, kAvatarSide));
    // The name starts at 15 + 40 + 12 = 67, the same gap that the constraints set below.
    auto name = std::make_shared<UILabel>(CGRect(kSide + kAvatarSide + 12, 20, 260, 20));
    // The checkmark starts at 390 - 15 - 20 = 355, with its y at (60 - 20) / 2 = 20.
    auto checkmark = std::make_shared<UIImageView>(CGRect(
        390 - kSide - kCheckmarkSide, (kRowHeight - kCheckmarkSide) / 2, kCheckmarkSide, kCheckmarkSide));
    auto line = std::make_shared<UIView>(CGRect(kSide, kRowHeight - 1, 390 - kSide, 1));
    // Views need a common ancestor before constraints between them are activated, so both
    // addSubviews calls come first.
    UIViewTallyvane::addSubviewsForAutoLayout(content, {main});
    UIViewTallyvane::addSubviewsForAutoLayout(main, {avatar, name, checkmark, line});
    // Kept in a variable of its own so that it can go into the outlets; updateTopSpace later
    // changes its constant.
    auto topSpace = main->topAnchor().constraintEqualToAnchor(content->topAnchor());
    // The main view has no bottom constraint, so more top space moves it down whole instead of
    // squeezing it. The name has no fixed width, but must end at least 8 before the checkmark.
    NSLayoutConstraint::activateConstraints({
        topSpace,
        main->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor()),
        main->trailingAnchor().constraintEqualToAnchor(content->trailingAnchor()),
        main->heightAnchor().constraintEqualToConstant(kRowHeight),
        avatar->leadingAnchor().constraintEqualToAnchor(main->leadingAnchor(), kSide),
        avatar->centerYAnchor().constraintEqualToAnchor(main->centerYAnchor()),
        avatar->widthAnchor().constraintEqualToConstant(kAvatarSide),
        avatar->heightAnchor().constraintEqualToConstant(kAvatarSide),
        name->leadingAnchor().constraintEqualToAnchor(avatar->trailingAnchor(), 12),
        name->centerYAnchor().constraintEqualToAnchor(main->centerYAnchor()),
        checkmark->leadingAnchor().constraintGreaterThanOrEqualToAnchor(name->trailingAnchor(), 8),
        main->trailingAnchor().constraintEqualToAnchor(checkmark->trailingAnchor(), kSide),
        checkmark->centerYAnchor().constraintEqualToAnchor(main->centerYAnchor()),
        checkmark->widthAnchor().constraintEqualToConstant(kCheckmarkSide),
        checkmark->heightAnchor().constraintEqualToConstant(kCheckmarkSide),
        line->leadingAnchor().constraintEqualToAnchor(main->leadingAnchor(), kSide),
        line->trailingAnchor().constraintEqualToAnchor(main->trailingAnchor()),
        line->bottomAnchor().constraintEqualToAnchor(main->bottomAnchor()),
        line->heightAnchor().constraintEqualToConstant(1),
    });
    // The outlets are weak, so once the local pointers go the views live on through the view tree.
    cell->outlets_ = {.gravatarImageView = avatar,
                      .displayNameLabel = name,
                      .selectedIconImageView = checkmark,
                      .lineView = line,
                      .mainView = main,
                      .topSpaceConstraint = topSpace};
    return {cell};
}

void ContactViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    ListPagesStyler::styleContactCell(sharedFromThis<ContactViewCell>());
    ListPagesStyler::styleContactNameLabel(displayNameLabel());
    ListPagesStyler::styleSeparatorView(lineView());
    if (auto checkmark = selectedIconImageView())
        checkmark->setImage(UIImage::imageNamed("selected_checkmark"));
}

void ContactViewCell::setSelected(bool selected) {
    // The base class goes first because updateSelectedIcon reads isSelected().
    UITableViewCell::setSelected(selected);
    updateSelectedIcon();
}

void ContactViewCell::updateSelectedIcon() {
    if (auto checkmark = selectedIconImageView()) checkmark->setHidden(!isSelected());
}

void ContactViewCell::setHasExtraTopPadding(bool hasExtraTopPadding) {
    hasExtraTopPadding_ = hasExtraTopPadding;
    updateTopSpace();
}

void ContactViewCell::updateTopSpace() {
    if (auto topSpace = topSpaceConstraint())
        topSpace->setConstant(hasExtraTopPadding_ ? kExtraTopPadding : 0);
}

void ContactViewCell::setAvatar(const std::string& path) {
    auto avatar = gravatarImageView();
    UIImageViewLoading::loadImage(avatar, path, std::string("avatar_default"), false, false);
    ListPagesStyler::styleCircularView(avatar);
}

// Gives 60 without padding and 60 + 15 = 75 with it; the width is passed through unchanged. It
// reads the constraint and not the flag, so it follows the spacing in force.
CGSize ContactViewCell::sizeThatFits(CGSize size) const {
    auto topSpace = topSpaceConstraint();
    return {size.width, kRowHeight + (topSpace ? topSpace->constant() : 0)};
}
