/*
 * Builds the row in code when its nib is loaded: a label above a button inside the content view,
 * with the cell keeping weak references to both.
 */
#include "app/inbox/tasks/ValidateLoginTableViewCell.h"

#include "app/uikit/TallyvaneSubmitButton.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ValidateLoginTableViewCell);
TALLYVANE_REGISTER_NIB(ValidateLoginTableViewCell);

namespace {
constexpr double kWidth = 350;
constexpr double kSide = 20;
}  // namespace

UINib::Objects ValidateLoginTableViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<ValidateLoginTableViewCell>();
    cell->setFrame(CGRect(0, 0, kWidth, 75));
    // In the 350-point row both views are 350 - 2 * 20 = 310 wide; the label covers y 6 to 28 and
    // the button y 32 to 68 of the 75.
    auto label = std::make_shared<UILabel>(CGRect(kSide, 6, kWidth - 2 * kSide, 22));
    auto button = std::make_shared<TallyvaneSubmitButton>(CGRect(kSide, 32, kWidth - 2 * kSide, 36));
    button->setTitle("Resend", UIControlStateNormal);
    for (const std::shared_ptr<UIView>& view :
         std::initializer_list<std::shared_ptr<UIView>>{label, button}) {
        view->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
        cell->contentView()->addSubview(view);
    }
    cell->outlets_ = {.emailLabel = label, .resendButton = button};
    return {cell};
}
