/*
 * Assembles an option card in code and hands it out under a nib name. buildNib creates the parts,
 * stacks them with constraints and connects them to the card; loadFromNib asks for the finished
 * card by name. Two of the constraints stay reachable through the card, because the slider strip
 * changes them after loading.
 */
#include "app/inbox/HorizontalSliderOptionView.h"

#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(HorizontalSliderOptionView);
TALLYVANE_REGISTER_NIB(HorizontalSliderOptionView);

namespace {
const std::string kNibName = "HorizontalSliderOptionView";

// The same numbers as the strip's option width and minimum height. From the top a card takes 15 +
// 40 + 10, the title, then 4 + 32, which leaves 43 of the 144 points for the title.
constexpr double kCardWidth = 139;
constexpr double kCardHeight = 144;
constexpr double kInset = 10;
constexpr double kIconSize = 40;
constexpr double kCheckmarkSize = 20;
constexpr double kSubLabelHeight = 32;
}  // namespace

std::shared_ptr<HorizontalSliderOptionView> HorizontalSliderOptionView::loadFromNib() {
    return loadFromNibNamed<HorizontalSliderOptionView>(kNibName);
}

UINib::Objects HorizontalSliderOptionView::buildNib(const std::shared_ptr<NSObject>&) {
    auto card = std::make_shared<HorizontalSliderOptionView>(CGRect(0, 0, kCardWidth, kCardHeight));
    Parts parts = makeParts();
    for (const auto& view :
         {std::static_pointer_cast<UIView>(parts.imageView), std::static_pointer_cast<UIView>(parts.label),
          std::static_pointer_cast<UIView>(parts.subLabel),
          std::static_pointer_cast<UIView>(parts.checkmark)}) {
        card->addSubview(view);
    }
    // Kept in variables, unlike the constraints written inline below, because they also become
    // outlets: the strip sets both to 0 for a choice without a description.
    auto subLabelHeight = parts.subLabel->heightAnchor().constraintEqualToConstant(kSubLabelHeight);
    auto labelToSubLabel =
        parts.subLabel->topAnchor().constraintEqualToAnchor(parts.label->bottomAnchor(), 4);
    // The views are already in the card here, which constraints between them and the card need to
    // be activated.
    NSLayoutConstraint::activateConstraints({
        subLabelHeight,
        labelToSubLabel,
        parts.imageView->topAnchor().constraintEqualToAnchor(card->topAnchor(), 15),
        parts.imageView->centerXAnchor().constraintEqualToAnchor(card->centerXAnchor()),
        parts.imageView->widthAnchor().constraintEqualToConstant(kIconSize),
        parts.imageView->heightAnchor().constraintEqualToConstant(kIconSize),
        parts.label->topAnchor().constraintEqualToAnchor(parts.imageView->bottomAnchor(), kInset),
        parts.label->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kInset),
        parts.label->trailingAnchor().constraintEqualToAnchor(card->trailingAnchor(), -kInset),
        parts.subLabel->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kInset),
        parts.subLabel->trailingAnchor().constraintEqualToAnchor(card->trailingAnchor(), -kInset),
        parts.checkmark->topAnchor().constraintEqualToAnchor(card->topAnchor(), kInset),
        parts.checkmark->trailingAnchor().constraintEqualToAnchor(card->trailingAnchor(), -kInset),
        parts.checkmark->widthAnchor().constraintEqualToConstant(kCheckmarkSize),
        parts.checkmark->heightAnchor().constraintEqualToConstant(kCheckmarkSize),
    });
    card->connectOutlets(parts);
    // The outlets are weak. Once the local pointers go out of scope, the accessors find a
    // constraint just as long as the active layout holds it, so read what is needed before
    // deactivating one.
    card->outlets_ = {.subLabelHeightConstraint = subLabelHeight,
                      .labelToSubLabelConstraint = labelToSubLabel};
    return {card};
}
