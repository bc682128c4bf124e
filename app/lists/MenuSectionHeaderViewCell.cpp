#include "app/lists/MenuSectionHeaderViewCell.h"

#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(MenuSectionHeaderViewCell);

namespace {
[[maybe_unused]] const bool kNibRegistered =
    (UINib::registerNib("MenuSectionHeaderViewCell", &MenuSectionHeaderViewCell::buildNib), true);

constexpr double kSide = 15;
constexpr double kButtonSide = 28;
}  // namespace

UINib::Objects MenuSectionHeaderViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<MenuSectionHeaderViewCell>();
    cell->setFrame(CGRect(0, 0, 390, kCardHeight));
    auto card = cell->buildCard(0, 10, 10, 0);
    auto title = std::make_shared<UILabel>(CGRect(kSide, 16, 290, 20));
    auto button = std::make_shared<UIButton>(
        CGRect(370 - kSide - kButtonSide, (kCardHeight - kButtonSide) / 2, kButtonSide, kButtonSide));
    auto line = std::make_shared<UIView>(CGRect(0, kCardHeight - 1, 370, 1));
    for (const std::shared_ptr<UIView>& view :
         std::initializer_list<std::shared_ptr<UIView>>{title, button, line}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        card->addSubview(view);
    }
    NSLayoutConstraint::activateConstraints({
        card->heightAnchor().constraintEqualToConstant(kCardHeight),
        title->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        title->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        button->leadingAnchor().constraintGreaterThanOrEqualToAnchor(title->trailingAnchor(), 8),
        card->trailingAnchor().constraintEqualToAnchor(button->trailingAnchor(), kSide),
        button->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        button->widthAnchor().constraintEqualToConstant(kButtonSide),
        button->heightAnchor().constraintEqualToConstant(kButtonSide),
        line->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor()),
        line->trailingAnchor().constraintEqualToAnchor(card->trailingAnchor()),
        line->bottomAnchor().constraintEqualToAnchor(card->bottomAnchor()),
        line->heightAnchor().constraintEqualToConstant(1),
    });
    ListPagesStyler::styleSeparatorView(line);
    cell->setTitle(title);
    cell->setActionButton(button);
    cell->setSeparatorView(line);
    return {cell};
}

void MenuSectionHeaderViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    ListPagesStyler::styleMenuSectionHeaderTitle(title());
    std::weak_ptr<MenuSectionHeaderViewCell> weakSelf = sharedFromThis<MenuSectionHeaderViewCell>();
    auto tapped = [weakSelf] {
        if (auto self = weakSelf.lock()) self->actionButtonTapped();
    };
    UIViewTallyvane::addTouchUpInsideAction(sharedFromThis<MenuSectionHeaderViewCell>(), tapped);
    if (auto button = actionButton()) UIViewTallyvane::addTouchUpInsideAction(button, tapped);
    if (auto label = title()) UIViewTallyvane::addTouchUpInsideAction(label, tapped);
}

void MenuSectionHeaderViewCell::actionButtonTapped() {
    VAVIVE::callFunction(onActionButtonTappedCallback_);
}
