#include "app/lists/NextStepsViewCell.h"

#include "app/lists/GenericRowStyler.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(NextStepsViewCell);

namespace {
[[maybe_unused]] const bool kNibRegistered =
    (UINib::registerNib("NextStepsViewCell", &NextStepsViewCell::buildNib), true);

constexpr double kSide = 15;
}  // namespace

UINib::Objects NextStepsViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<NextStepsViewCell>();
    cell->setFrame(CGRect(0, 0, 390, 15 + kCardHeight));
    auto card = cell->buildCard(15, 10, 10, 0);
    auto separator = std::make_shared<UIView>(CGRect(0, 0, 370, 1));
    auto title = std::make_shared<UILabel>(CGRect(kSide, 10, 340, 13));
    auto subtitle = std::make_shared<UILabel>(CGRect(kSide, 26, 340, 15));
    subtitle->setNumberOfLines(0);
    for (const std::shared_ptr<UIView>& view :
         std::initializer_list<std::shared_ptr<UIView>>{separator, title, subtitle}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        card->addSubview(view);
    }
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
    cell->setSeparatorView(separator);
    cell->setTitleLabel(title);
    cell->setSubtitleLabel(subtitle);
    return {cell};
}

void NextStepsViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    styleCaption();
    ListPagesStyler::styleLabelRegular12Supporting(subtitleLabel());
    ListPagesStyler::styleSeparatorView(separatorView());
    GenericRowStyler::styleNextStepsCard(sharedFromThis<NextStepsViewCell>());
}

void NextStepsViewCell::setIsDisplayingViolation(bool displayingViolation) {
    isDisplayingViolation_ = displayingViolation;
    styleCaption();
}

void NextStepsViewCell::setSubtitleFragments(const Value::Array& fragments) {
    GenericRowStyler::setStyledText(subtitleLabel(), fragments);
}

void NextStepsViewCell::styleCaption() {
    GenericRowStyler::styleBoldCaption(titleLabel());
}
