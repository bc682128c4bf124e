#include "app/uikit/SectionHeaderViewCell.h"

#include "app/uikit/UIShadowView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(SectionHeaderViewCell);

namespace {
[[maybe_unused]] const bool kNibRegistered =
    (UINib::registerNib("SectionHeaderViewCell", &SectionHeaderViewCell::buildNib), true);

constexpr double kTitleTop = 15;
constexpr double kTitleBottom = 10;
constexpr double kTitleSide = 10;
}  // namespace

UINib::Objects SectionHeaderViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<SectionHeaderViewCell>();
    cell->setFrame(CGRect(0, 0, 390, 45));
    auto card = cell->buildCard(0, 0, 0, 0);
    auto title = std::make_shared<UILabel>(CGRect(kTitleSide, kTitleTop, 370, 20));
    title->setTranslatesAutoresizingMaskIntoConstraints(false);
    card->addSubview(title);
    auto top = title->topAnchor().constraintEqualToAnchor(card->topAnchor(), kTitleTop);
    auto bottom = card->bottomAnchor().constraintEqualToAnchor(title->bottomAnchor(), kTitleBottom);
    NSLayoutConstraint::activateConstraints({
        top,
        bottom,
        title->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kTitleSide),
        card->trailingAnchor().constraintEqualToAnchor(title->trailingAnchor(), kTitleSide),
    });
    cell->setTitleLabel(title);
    cell->setTitleLabelTopMarginConstraint(top);
    cell->setTitleLabelBottomMarginConstraint(bottom);
    return {cell};
}
