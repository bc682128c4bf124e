/*
 * Builds a card with a line, a caption and a wrapping paragraph, and styles it through the shared
 * stylers. buildNib creates the views and fills the weak outlets; awakeFromNib then reads them
 * back to style each view. Afterwards a page supplies the text fragments and the violation flag
 * through the setters.
 */
#include "app/lists/NextStepsViewCell.h"

#include "app/lists/GenericRowStyler.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(NextStepsViewCell);
TALLYVANE_REGISTER_NIB(NextStepsViewCell);

namespace {
constexpr double kSide = 15;
}  // namespace

UINib::Objects NextStepsViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    // The row is 65 points high, the card's 50 plus a margin of 15.
    auto [cell, card] = makeCardCell<NextStepsViewCell>(15 + kCardHeight, {15, 10, 0, 10});
    auto separator = std::make_shared<UIView>(CGRect(0, 0, 370, 1));
    auto title = std::make_shared<UILabel>(CGRect(kSide, 10, 340, 13));
    auto subtitle = std::make_shared<UILabel>(CGRect(kSide, 26, 340, 15));
    // Zero lines means no limit, so a long paragraph wraps instead of being cut to one line.
    subtitle->setNumberOfLines(0);
    UIViewTallyvane::addSubviewsForAutoLayout(card, {separator, title, subtitle});
    // The views hang in a chain from the card's top: line, 10 points, title, 3 points, subtitle.
    // The title's height therefore decides where the subtitle starts, as in the frames above,
    // where 10 + 13 + 3 = 26.
    NSLayoutConstraint::activateConstraints({
        separator->topAnchor().constraintEqualToAnchor(card->topAnchor()),
        separator->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor()),
        separator->trailingAnchor().constraintEqualToAnchor(card->trailingAnchor()),
        separator->heightAnchor().constraintEqualToConstant(1),
        title->topAnchor().constraintEqualToAnchor(separator->bottomAnchor(), 10),
        title->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(title->trailingAnchor(), kSide),
        subtitle->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 3),
        subtitle->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(subtitle->trailingAnchor(), kSide),
        card->bottomAnchor().constraintGreaterThanOrEqualToAnchor(subtitle->bottomAnchor(), 10),
    });
    cell->outlets_ = {.separatorView = separator, .titleLabel = title, .subtitleLabel = subtitle};
    return {cell};
}

void NextStepsViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    styleCaption();
    // Gives the subtitle its font before fragments arrive, since setSubtitleFragments shows them
    // at the label's own point size.
    ListPagesStyler::styleLabelRegular12Supporting(subtitleLabel());
    ListPagesStyler::styleSeparatorView(separatorView());
    GenericRowStyler::styleNextStepsCard(sharedFromThis<NextStepsViewCell>());
}

// The flag is stored for isDisplayingViolation(); styleCaption does not read it, so true and false
// lead to the same styling call.
void NextStepsViewCell::setIsDisplayingViolation(bool displayingViolation) {
    isDisplayingViolation_ = displayingViolation;
    styleCaption();
}

void NextStepsViewCell::setSubtitleFragments(const Value::Array& fragments) {
    GenericRowStyler::setStyledText(subtitleLabel(), fragments);
}

// Shared by awakeFromNib and the flag's setter, so that the caption's style is chosen in one
// place.
void NextStepsViewCell::styleCaption() {
    GenericRowStyler::styleBoldCaption(titleLabel());
}
