/*
 * Lets the user change one choice out of a list through a sheet. The row's tap opens the sheet on
 * the stored index, the sheet's done handler calls optionPicked, and that updates the label before
 * it tells the scripts. The label's text is looked up in the options at the moment the index is
 * set, so a page fills the options first.
 */
#include "app/lists/GenericPickerViewCell.h"

#include "app/lists/GenericLabelViewCell.h"
#include "app/lists/GenericRowStyler.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIShadowView.h"
#include "platform/components/pickers/ActionSheetStringPicker.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UIViewController.h"

TALLYVANE_REGISTER_CLASS(GenericPickerViewCell);
TALLYVANE_REGISTER_NIB(GenericPickerViewCell);

UINib::Objects GenericPickerViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<GenericPickerViewCell>(58);
    auto [title, content] = GenericLabelViewCell::buildTitleAndValue(card);
    cell->buildSeparator();
    cell->outlets_ = {.titleLabel = title, .contentLabel = content};
    return {cell};
}

void GenericPickerViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    auto self = sharedFromThis<GenericPickerViewCell>();
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(self, &GenericPickerViewCell::showOptionPicker);
    addGestureRecognizer(tap);
    GenericRowStyler::styleMiddleCard(self);
    ListPagesStyler::styleFieldTitleLabel(titleLabel());
    GenericRowStyler::styleMutedLabel(contentLabel());
}

void GenericPickerViewCell::setCurrentIndex(std::int64_t index) {
    currentIndex_ = index;
    // The sign is tested before the cast, because -1 as a size_t would be a huge number. With
    // three options, 0 to 2 show text, while -1 and 3 clear the label; the index is stored either
    // way.
    bool inRange = index >= 0 && static_cast<std::size_t>(index) < options_.size();
    if (auto label = contentLabel()) label->setText(inRange ? options_[static_cast<std::size_t>(index)] : "");
}

void GenericPickerViewCell::showOptionPicker(const std::shared_ptr<UIGestureRecognizer>&) {
    auto active = ViewManager::getActiveViewController();
    // The sheet's handler holds the cell weakly, so an open sheet does not keep a discarded row
    // alive.
    std::weak_ptr<GenericPickerViewCell> weak = sharedFromThis<GenericPickerViewCell>();
    ActionSheetStringPicker::showPickerWithTitle(
        "", options_, static_cast<long>(currentIndex_),
        [weak](const std::shared_ptr<ActionSheetStringPicker>&, std::size_t index, const std::string&) {
            if (auto cell = weak.lock()) cell->optionPicked(index);
        },
        [](const std::shared_ptr<ActionSheetStringPicker>&) {}, active ? active->view() : nullptr);
}

void GenericPickerViewCell::optionPicked(std::size_t index) {
    auto picked = static_cast<std::int64_t>(index);
    // Confirming the option already shown is not a change, so the scripts hear nothing.
    if (picked == currentIndex_) return;
    setCurrentIndex(picked);
    if (onOptionIndexChanged_.isCallable())
        VAVIVE::callFunction(onOptionIndexChanged_, {Value(static_cast<long>(picked))});
}
