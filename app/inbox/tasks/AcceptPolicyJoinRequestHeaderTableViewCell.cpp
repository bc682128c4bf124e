/*
 * Builds in code a table cell with one bold label for a name, and registers it under its nib name.
 */
#include "app/inbox/tasks/AcceptPolicyJoinRequestHeaderTableViewCell.h"

#include "app/uikit/UIFontTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(AcceptPolicyJoinRequestHeaderTableViewCell);
TALLYVANE_REGISTER_NIB(AcceptPolicyJoinRequestHeaderTableViewCell);

namespace {
constexpr double kWidth = 350;
}  // namespace

UINib::Objects AcceptPolicyJoinRequestHeaderTableViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<AcceptPolicyJoinRequestHeaderTableViewCell>();
    cell->setFrame(CGRect(0, 0, kWidth, 48));
    // The label starts 310 points wide, with 20 on each side. The flexible width keeps both
    // margins: in a content view 400 points wide it grows to 360.
    auto name = std::make_shared<UILabel>(CGRect(20, 16, kWidth - 40, 24));
    name->setFont(UIFontTallyvane::appFontBoldOfSize(16));
    name->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    cell->contentView()->addSubview(name);
    cell->outlets_ = {.policyNameLabel = name};
    return {cell};
}
