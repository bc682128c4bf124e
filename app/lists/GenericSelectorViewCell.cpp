/*
 * Lays out the selector row in code and turns the state a page assigns into text, colours,
 * visibility and heights. buildNib creates the views and constraints and leaves them in the cell
 * as weak outlets, and awakeFromNib gives them the looks that do not depend on state. The setters
 * store a value and apply it at once. The violation state and the bonus message share the row
 * height constraint: the first resets it, the second may raise it, and sizeThatFits reports it
 * with the card's margins added.
 */
#include "app/lists/GenericSelectorViewCell.h"

#include "app/lists/GenericRowStyler.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(GenericSelectorViewCell);
TALLYVANE_REGISTER_NIB(GenericSelectorViewCell);

namespace {
constexpr double kSide = 15;
constexpr double kArrowSide = 12;
constexpr double kMarkSide = 6;
// Both priorities stay below 1000 because UIKit does not let an installed constraint change
// between required and optional. 999 beats the 750 of the arrow constraint, and the low 250 loses
// to it.
constexpr UILayoutPriority kFullWidth = 999;
constexpr UILayoutPriority kBesideArrow = UILayoutPriorityDefaultLow;
}  // namespace

UINib::Objects GenericSelectorViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<GenericSelectorViewCell>(kRowHeight);
    auto title = std::make_shared<UILabel>(CGRect(kSide, 10, 300, 15));
    auto mark = std::make_shared<UIView>(CGRect(kSide + 304, 14, kMarkSide, kMarkSide));
    auto content = std::make_shared<UILabel>(CGRect(kSide, 28, 320, 20));
    auto arrow = std::make_shared<UIImageView>(CGRect(370 - kSide - kArrowSide, 32, kArrowSide, kArrowSide));
    arrow->setImage(UIImage::imageNamed("row-arrow"));
    auto violation = std::make_shared<UILabel>(CGRect(kSide, 50, 340, 0));
    auto bonus = std::make_shared<UILabel>(CGRect(kSide, 50, 340, 0));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {title, mark, content, arrow, violation, bonus});
    auto rowHeight = card->heightAnchor().constraintEqualToConstant(kRowHeight);
    // Two constraints compete for the value's right edge. On a card 370 wide this one asks for
    // 355, while the arrow starts at 343 and the next one keeps the value at 338 or less. At the
    // low priority the arrow wins, until setIsReadonly raises this one.
    auto fullWidth = card->trailingAnchor().constraintEqualToAnchor(content->trailingAnchor(), kSide);
    fullWidth->setPriority(kBesideArrow);
    auto besideArrow =
        arrow->leadingAnchor().constraintGreaterThanOrEqualToAnchor(content->trailingAnchor(), 5);
    besideArrow->setPriority(UILayoutPriorityDefaultHigh);
    // Both message labels start at height 0 and are chained under the value, so an unused one
    // takes no room and the bonus message moves up to where the violation message would be.
    auto violationHeight = violation->heightAnchor().constraintEqualToConstant(0);
    auto bonusHeight = bonus->heightAnchor().constraintEqualToConstant(0);
    NSLayoutConstraint::activateConstraints({
        rowHeight,
        title->topAnchor().constraintEqualToAnchor(card->topAnchor(), 10),
        title->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        mark->leadingAnchor().constraintEqualToAnchor(title->trailingAnchor(), 4),
        mark->centerYAnchor().constraintEqualToAnchor(title->centerYAnchor()),
        mark->widthAnchor().constraintEqualToConstant(kMarkSide),
        mark->heightAnchor().constraintEqualToConstant(kMarkSide),
        content->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 3),
        content->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        fullWidth,
        besideArrow,
        card->trailingAnchor().constraintEqualToAnchor(arrow->trailingAnchor(), kSide),
        arrow->centerYAnchor().constraintEqualToAnchor(content->centerYAnchor()),
        arrow->widthAnchor().constraintEqualToConstant(kArrowSide),
        arrow->heightAnchor().constraintEqualToConstant(kArrowSide),
        violation->topAnchor().constraintEqualToAnchor(content->bottomAnchor(), 2),
        violation->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(violation->trailingAnchor(), kSide),
        violationHeight,
        bonus->topAnchor().constraintEqualToAnchor(violation->bottomAnchor()),
        bonus->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(bonus->trailingAnchor(), kSide),
        bonusHeight,
    });
    cell->buildSeparator();
    cell->outlets_ = {.titleLabel = title,
                      .requiredFieldView = mark,
                      .contentLabel = content,
                      .contentLabelFullWidthConstraint = fullWidth,
                      .arrowImageView = arrow,
                      .violationMessageLabel = violation,
                      .violationMessageLabelHeightConstraint = violationHeight,
                      .rowHeightConstraint = rowHeight,
                      .bonusMessageLabel = bonus,
                      .bonusMessageLabelHeightConstraint = bonusHeight};
    return {cell};
}

// sharedFromThis needs a cell that a shared_ptr already owns, so this styling cannot move into a
// constructor. It also needs the outlets that buildNib fills in.
void GenericSelectorViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    GenericRowStyler::styleMiddleCard(sharedFromThis<GenericSelectorViewCell>());
    ListPagesStyler::styleFieldTitleLabel(titleLabel());
    GenericRowStyler::stylePill(requiredFieldView());
}

// Adds the outer margins to the card's height: a row at 78 with a top margin of 15 and a bottom
// margin of 0 gives 93. A missing margin counts as 0, and without a row height constraint the base
// class decides.
CGSize GenericSelectorViewCell::sizeThatFits(CGSize size) const {
    auto rowHeight = rowHeightConstraint();
    if (!rowHeight) return ListBaseViewCell::sizeThatFits(size);
    double height = rowHeight->constant();
    if (auto top = topMarginConstraint()) height += top->constant();
    if (auto bottom = bottomMarginConstraint()) height += bottom->constant();
    return {size.width, height};
}

// Has to run before setBonusMessage: it ends in updateViolationMessage, which sets the row to 58
// or 78 outright, so a later call with false would take back the room made for a bonus message.
void GenericSelectorViewCell::setHasViolation(bool hasViolation) {
    hasViolation_ = hasViolation;
    if (auto separator = separatorLineView()) GenericRowStyler::styleSeparator(separator, hasViolation);
    GenericRowStyler::styleIconTint(arrowImageView(), hasViolation);
    GenericRowStyler::styleHighlightedText(violationMessageLabel());
    updateViolationMessage();
}

// Changes the text alone. Visibility and height follow the violation flag, so a violation with an
// empty message still makes the row 78 high.
void GenericSelectorViewCell::setViolationMessage(std::string message) {
    violationMessage_ = std::move(message);
    if (auto label = violationMessageLabel()) label->setText(violationMessage_);
}

void GenericSelectorViewCell::setBonusMessage(std::string message) {
    bonusMessage_ = std::move(message);
    if (auto label = bonusMessageLabel()) label->setText(bonusMessage_);
    updateBonusMessage();
}

void GenericSelectorViewCell::setIsReadonly(bool readonly) {
    isReadonly_ = readonly;
    if (auto arrow = arrowImageView()) arrow->setHidden(readonly);
    // A hidden view still takes part in Auto Layout, so hiding the arrow frees no room by itself.
    // The raised priority is what lets the value run under it.
    if (auto fullWidth = contentLabelFullWidthConstraint())
        fullWidth->setPriority(readonly ? kFullWidth : kBesideArrow);
    GenericRowStyler::styleBodyLabel(contentLabel());
}

void GenericSelectorViewCell::setIsRequired(bool required) {
    isRequired_ = required;
    updateRequiredFieldView();
}

// The mark shows when the field is required, editable and empty. The text is read at this moment,
// so a later change of the value needs another call. A missing value label counts as empty.
void GenericSelectorViewCell::updateRequiredFieldView() {
    auto content = contentLabel();
    bool empty = !content || content->text().empty();
    if (auto mark = requiredFieldView()) mark->setHidden(!(isRequired_ && !isReadonly_ && empty));
}

void GenericSelectorViewCell::updateViolationMessage() {
    if (auto label = violationMessageLabel()) label->setHidden(!hasViolation_);
    if (auto height = violationMessageLabelHeightConstraint())
        height->setConstant(hasViolation_ ? kMessageHeight : 0);
    // Written in both cases, so a reused cell that had a message shrinks back to 58.
    if (auto row = rowHeightConstraint())
        row->setConstant(hasViolation_ ? kRowHeightWithMessage : kRowHeight);
}

// A violation takes precedence: with one set, even a non-empty bonus text is hidden and its height
// is 0.
void GenericSelectorViewCell::updateBonusMessage() {
    bool shown = !hasViolation_ && !bonusMessage_.empty();
    if (auto label = bonusMessageLabel()) label->setHidden(!shown);
    if (auto height = bonusMessageLabelHeightConstraint()) height->setConstant(shown ? kMessageHeight : 0);
    // The row is raised here but not lowered. Writing 58 in the other case would cut off a
    // violation message, for which updateViolationMessage has already set 78.
    if (shown) {
        if (auto row = rowHeightConstraint()) row->setConstant(kRowHeightWithMessage);
    }
}
