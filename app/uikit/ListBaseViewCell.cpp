/*
 * Gives list rows their common skeleton and the switches that alter it. buildCard comes first: it
 * creates the card and stores it and its margin constraints in the outlets, and the separator and
 * titled-value builders then place their views inside that card. Pages later change the same
 * constraints through the outlets, and cardRowSize reads them back to work out the row's height.
 */
#include "app/uikit/ListBaseViewCell.h"

#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"

namespace {
constexpr double kSeparatorLeftInset = 10;
}  // namespace

// The flag is stored even with no separator connected, but a separator connected later does not
// pick it up until the next call.
void ListBaseViewCell::setSeparatorLineVisibility(bool visible) {
    separatorLineVisibility_ = visible;
    if (auto separator = separatorLineView()) separator->setHidden(!visible);
}

void ListBaseViewCell::setSeparatorLineHasLeftInset(bool hasInset) {
    separatorLineHasLeftInset_ = hasInset;
    if (auto inset = separatorLineViewLeftInset()) inset->setConstant(hasInset ? kSeparatorLeftInset : 0);
}

void ListBaseViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    if (auto separator = separatorLineView()) ListPagesStyler::styleSeparatorView(separator);
}

// Frames are set along with the constraints, so that later builders can read the card's size
// before any layout pass. With the default margins, a row 390 wide gets a card 370 wide.
std::shared_ptr<UIShadowView> ListBaseViewCell::buildCard(double rowHeight, const UIEdgeInsets& margins) {
    setFrame(CGRect(0, 0, kRowWidth, rowHeight));
    auto content = contentView();
    content->setFrame(bounds());
    auto card = std::make_shared<UIShadowView>(margins.inset(bounds()));
    // The card has to be in the content view before the constraints are activated, since they need
    // a common ancestor.
    UIViewTallyvane::addSubviewsForAutoLayout(content, {card});
    auto topMargin = card->topAnchor().constraintEqualToAnchor(content->topAnchor(), margins.top);
    auto leftMargin = card->leftAnchor().constraintEqualToAnchor(content->leftAnchor(), margins.left);
    // Right and bottom run from the content view to the card, so a positive constant is an inset
    // on these sides too.
    auto rightMargin = content->rightAnchor().constraintEqualToAnchor(card->rightAnchor(), margins.right);
    auto bottomMargin = content->bottomAnchor().constraintEqualToAnchor(card->bottomAnchor(), margins.bottom);
    NSLayoutConstraint::activateConstraints({topMargin, leftMargin, rightMargin, bottomMargin});
    setMainView(card);
    setTopMarginConstraint(topMargin);
    setLeftMarginConstraint(leftMargin);
    setRightMarginConstraint(rightMargin);
    setBottomMarginConstraint(bottomMargin);
    return card;
}

std::shared_ptr<UIView> ListBaseViewCell::buildSeparator(std::shared_ptr<NSLayoutConstraint>* trailing,
                                                         std::shared_ptr<NSLayoutConstraint>* bottom) {
    auto card = mainView();
    // Without a card nothing is built, and the caller's out pointers are left untouched.
    if (!card) return nullptr;
    CGSize size = card->bounds().size;
    // On a card of 370 by 80 the line starts at x 10, y 79 and is 360 wide.
    auto line = std::make_shared<UIView>(
        CGRect(kSeparatorLeftInset, size.height - 1, size.width - kSeparatorLeftInset, 1));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {line});
    auto inset = line->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSeparatorLeftInset);
    auto trailingSpace = card->trailingAnchor().constraintEqualToAnchor(line->trailingAnchor());
    auto bottomSpace = card->bottomAnchor().constraintEqualToAnchor(line->bottomAnchor());
    NSLayoutConstraint::activateConstraints(
        {inset, trailingSpace, bottomSpace, line->heightAnchor().constraintEqualToConstant(1)});
    if (trailing) *trailing = trailingSpace;
    if (bottom) *bottom = bottomSpace;
    setSeparatorLineView(line);
    setSeparatorLineViewLeftInset(inset);
    return line;
}

std::shared_ptr<NSLayoutConstraint> ListBaseViewCell::buildTitledValue(const std::shared_ptr<UILabel>& title,
                                                                       const std::shared_ptr<UIView>& value,
                                                                       double trailingSpace) {
    constexpr double kSide = 15;
    constexpr double kTitleTop = 10;
    constexpr double kTitleHeight = 15;
    constexpr double kValueTop = 4;
    constexpr double kValueHeight = 24;
    auto card = mainView();
    if (!card) return nullptr;
    // For a card 370 wide and a trailing space of 15, this gives 340. The value view's top is 10 +
    // 15 + 4 = 29, so it ends at 53.
    double width = card->bounds().width() - kSide - trailingSpace;
    title->setFrame(CGRect(kSide, kTitleTop, width, kTitleHeight));
    value->setFrame(CGRect(kSide, kTitleTop + kTitleHeight + kValueTop, width, kValueHeight));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {title, value});
    auto titleTop = title->topAnchor().constraintEqualToAnchor(card->topAnchor(), kTitleTop);
    NSLayoutConstraint::activateConstraints({
        titleTop,
        title->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(title->trailingAnchor(), trailingSpace),
        title->heightAnchor().constraintEqualToConstant(kTitleHeight),
        value->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), kValueTop),
        value->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(value->trailingAnchor(), trailingSpace),
        value->heightAnchor().constraintEqualToConstant(kValueHeight),
    });
    return titleTop;
}

// Takes the width from size but ignores its height. A card 80 high with a top margin of 15 and a
// bottom margin of 0 makes a row of 95; a margin that is not connected adds nothing.
CGSize ListBaseViewCell::cardRowSize(CGSize size, double cardHeight) const {
    double height = cardHeight;
    if (auto top = topMarginConstraint()) height += top->constant();
    if (auto bottom = bottomMarginConstraint()) height += bottom->constant();
    return {size.width, height};
}
