#include "app/lists/GenericSingleTextFieldViewCell.h"

#include "app/lists/GenericRowStyler.h"
#include "app/uikit/UIShadowView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(GenericSingleTextFieldViewCell);

namespace {
[[maybe_unused]] const bool kNibRegistered =
    (UINib::registerNib("GenericSingleTextFieldViewCell", &GenericSingleTextFieldViewCell::buildNib), true);

constexpr double kLabelLeft = 15;
}  // namespace

UINib::Objects GenericSingleTextFieldViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<GenericSingleTextFieldViewCell>();
    cell->setFrame(CGRect(0, 0, 390, 58));
    auto card = cell->buildCard(0, 10, 10, 15);
    auto label = std::make_shared<UILabel>(CGRect(kLabelLeft, 12, 340, 18));
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    card->addSubview(label);
    auto left = label->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kLabelLeft);
    NSLayoutConstraint::activateConstraints({
        left,
        label->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        card->trailingAnchor().constraintGreaterThanOrEqualToAnchor(label->trailingAnchor(), kLabelLeft),
    });
    cell->buildSeparator();
    cell->setLabel(label);
    cell->setLabelLeftMarginConstraint(left);
    return {cell};
}

void GenericSingleTextFieldViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    GenericRowStyler::styleLastCard(sharedFromThis<GenericSingleTextFieldViewCell>());
    GenericRowStyler::styleSmallValueLabel(label());
}
