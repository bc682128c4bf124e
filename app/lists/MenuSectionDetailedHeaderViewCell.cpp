#include "app/lists/MenuSectionDetailedHeaderViewCell.h"

#include "app/uikit/AccountSettingsStyler.h"
#include "app/uikit/UIShadowView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(MenuSectionDetailedHeaderViewCell);

namespace {
[[maybe_unused]] const bool kNibRegistered =
    (UINib::registerNib("MenuSectionDetailedHeaderViewCell", &MenuSectionDetailedHeaderViewCell::buildNib),
     true);

constexpr double kSide = 15;
}  // namespace

UINib::Objects MenuSectionDetailedHeaderViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<MenuSectionDetailedHeaderViewCell>();
    cell->setFrame(CGRect(0, 0, 390, kCardHeight));
    auto card = cell->buildCard(0, 10, 10, 0);
    auto title = std::make_shared<UILabel>(CGRect(kSide, 12, 340, 20));
    auto detail = std::make_shared<UILabel>(CGRect(kSide, 35, 340, 18));
    for (const auto& label : {title, detail}) {
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        card->addSubview(label);
    }
    NSLayoutConstraint::activateConstraints({
        card->heightAnchor().constraintEqualToConstant(kCardHeight),
        title->topAnchor().constraintEqualToAnchor(card->topAnchor(), 12),
        title->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(title->trailingAnchor(), kSide),
        detail->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 3),
        detail->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(detail->trailingAnchor(), kSide),
    });
    cell->buildSeparator();
    cell->setTitleLabel(title);
    cell->setDescriptionLabel(detail);
    return {cell};
}

void MenuSectionDetailedHeaderViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    AccountSettingsStyler::styleDetailedHeader(titleLabel(), descriptionLabel());
}
