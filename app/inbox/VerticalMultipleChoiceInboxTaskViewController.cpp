/*
 * Shows the choices of a task as rows of which one can be selected. The base class's set-up asks
 * makeButton for each row and passes it with its choice to configureButton, which fills in the
 * texts and icon, adapts the layout to what is missing and records the row in optionViews_.
 * buttonTapped uses that list to move the selection before the base class handles the tap.
 * setUpTaskView therefore empties the list before the rows are built again.
 */
#include "app/inbox/VerticalMultipleChoiceInboxTaskViewController.h"

#include "app/elements/UIImageTools.h"
#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/VerticalMultipleChoiceOptionView.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(VerticalMultipleChoiceInboxTaskViewController);

namespace {
constexpr double kMinimumRowHeight = 56;
constexpr double kCheckmarkInset = 15;

// Built once, on first use; each controller copies it into its own optionImageMap_. Several values
// may share an icon, as "no" and "cancel" do.
const std::map<std::string, std::string>& iconTable() {
    static const std::map<std::string, std::string> table = {
        {"receiveExpenses", "inbox_collect"},
        {"controlExpenses", "inbox_control"},
        {"accountingYes", "inbox_accounting_sync"},
        {"accountingNo", "inbox_accounting_none"},
        {"reimburseYes", "inbox_expense_online"},
        {"reimburseManual", "inbox_expense_manual"},
        {"reimburseNo", "inbox_expense_none"},
        {"reviewNo", "inbox_review_none"},
        {"reviewSome", "inbox_review_some"},
        {"reviewAll", "inbox_review_all"},
        {"yes", "inbox_generic_yes"},
        {"no", "inbox_generic_no"},
        {"upgrade", "inbox_upgrade"},
        {"resend", "inbox_invite"},
        {"cancel", "inbox_generic_no"},
        {"allow", "inbox_generic_yes"},
        {"disableBillable", "inbox_billable_disable"},
        {"nonBillable", "inbox_billable_not_default"},
        {"billable", "inbox_billable_default"},
    };
    return table;
}

}  // namespace

VerticalMultipleChoiceInboxTaskViewController::VerticalMultipleChoiceInboxTaskViewController()
    : optionImageMap_(iconTable()) {}

VerticalMultipleChoiceInboxTaskViewController::VerticalMultipleChoiceInboxTaskViewController(
    std::string nibName)
    : MultiButtonInboxTaskViewController(std::move(nibName)), optionImageMap_(iconTable()) {}

std::optional<std::string> VerticalMultipleChoiceInboxTaskViewController::iconName(
    const std::string& optionValue) {
    auto found = optionImageMap_.find(optionValue);
    // "yes" gives "inbox_generic_yes"; a value that is not in the map, such as "later", gives
    // nullopt, and configureButton then lays the row out without an icon.
    if (found != optionImageMap_.end()) return found->second;
    DAVOLogManager::logAlert("Unable to find icon resource for option value '" + optionValue + "'");
    return std::nullopt;
}

std::shared_ptr<UIView> VerticalMultipleChoiceInboxTaskViewController::makeButton(
    const std::optional<std::string>&, const std::shared_ptr<UIView>&) {
    return VerticalMultipleChoiceOptionView::loadFromNib();
}

void VerticalMultipleChoiceInboxTaskViewController::configureButton(const std::shared_ptr<UIView>& view,
                                                                    const Value& choice) {
    auto row = std::dynamic_pointer_cast<VerticalMultipleChoiceOptionView>(view);
    if (!row) return;
    auto value = ScriptDataReader::optionalString(choice, "value");
    row->setIsAccessibilityElement(true);
    row->setAccessibilityLabel(value.value_or(""));
    row->label()->setText(ScriptDataReader::optionalString(choice, "text").value_or(""));

    if (auto description = ScriptDataReader::optionalString(choice, "description")) {
        row->subLabel()->setText(*description);
    } else {
        // The title alone fills the text container.
        row->subLabel()->setHidden(true);
        // A hidden view still takes part in Auto Layout, so hiding the description is not enough:
        // its margin to the title is switched off and the title's bottom is pinned to the
        // container instead.
        row->titleToSubtitleMarginConstraint()->setActive(false);
        row->label()
            ->bottomAnchor()
            .constraintEqualToAnchor(row->textContainerView()->bottomAnchor())
            ->setActive(true);
    }

    // A choice without a value skips the lookup, so it gets no icon and raises no alert.
    std::optional<std::string> icon = value ? iconName(*value) : std::nullopt;
    if (icon) {
        auto image = UIImage::imageNamed(*icon);
        row->setSelectedImage(image);
        row->setDeselectedImage(UIImageTools::grayscaleImage(image));
        row->imageView()->setImage(image);
    } else {
        row->imageView()->setHidden(true);
        // Both the icon's width and the margin beside it go to 0; otherwise the hidden icon would
        // leave a gap before the text.
        row->textContainerToImageViewMarginConstraint()->setConstant(0);
        row->imageViewWidthConstraint()->setConstant(0);
        // The checkmark leaves the row's layout and sits in the row's top right corner.
        auto checkmark = row->checkmarkImageView();
        // Taking the checkmark out of its superview also drops the constraints that tied it there,
        // so they cannot conflict with the corner constraints below. The local pointer keeps it
        // alive until it is added again.
        checkmark->removeFromSuperview();
        row->addSubview(checkmark);
        NSLayoutConstraint::activateConstraints({
            checkmark->topAnchor().constraintEqualToAnchor(row->topAnchor(), kCheckmarkInset),
            checkmark->trailingAnchor().constraintEqualToAnchor(row->trailingAnchor(), -kCheckmarkInset),
        });
    }

    // Has to come before the early return below, or rows of a task with no selected value would be
    // missing when buttonTapped deselects the others.
    optionViews_.push_back(row);

    const auto& selected = genericInboxTask()->selectedValue();
    if (!selected) return;
    // With "yes" selected, the "yes" row is selected and the "no" row deselected. A choice without
    // a value matches no selection. When the task has no selected value, neither call is made and
    // the row keeps its initial look.
    if (value == *selected) {
        row->select();
    } else {
        row->deselect();
    }
}

MultiButtonInboxTaskViewController::ButtonSizeLimits
VerticalMultipleChoiceInboxTaskViewController::buttonSizeLimits() {
    return {std::nullopt, kMinimumRowHeight};
}

double VerticalMultipleChoiceInboxTaskViewController::buttonHorizontalInset() {
    return 0;
}

void VerticalMultipleChoiceInboxTaskViewController::buttonTapped(const std::shared_ptr<UIView>& view) {
    if (auto row = std::dynamic_pointer_cast<MultipleChoiceOptionView>(view)) row->select();
    for (const auto& other : optionViews_) {
        // Compares the objects themselves, not their values, so two rows with the same value are
        // still told apart.
        if (other != view) other->deselect();
    }
    MultiButtonInboxTaskViewController::buttonTapped(view);
}

void VerticalMultipleChoiceInboxTaskViewController::setUpTaskView() {
    // configureButton appends to this list, so without the clear a second set-up would keep the
    // old rows beside the new ones.
    optionViews_.clear();
    MultiButtonInboxTaskViewController::setUpTaskView();
}
