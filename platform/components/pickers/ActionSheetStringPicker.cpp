#include "platform/components/pickers/ActionSheetStringPicker.h"

#include <algorithm>

#include "platform/uikit/UIKitThread.h"

namespace {
std::vector<std::shared_ptr<ActionSheetStringPicker>>& shownList() {
    static std::vector<std::shared_ptr<ActionSheetStringPicker>> shown;
    return shown;
}
}  // namespace

ActionSheetStringPicker::ActionSheetStringPicker(std::string title, std::vector<std::string> rows,
                                                 long initialSelection, DoneBlock doneBlock,
                                                 CancelBlock cancelBlock,
                                                 const std::shared_ptr<UIView>& origin)
    : title_(std::move(title)),
      rows_(std::move(rows)),
      initialSelection_(initialSelection),
      doneBlock_(std::move(doneBlock)),
      cancelBlock_(std::move(cancelBlock)),
      origin_(origin),
      hadOrigin_(origin != nullptr) {
    if (initialSelection_ >= 0 && static_cast<std::size_t>(initialSelection_) < rows_.size())
        wheelRow_ = static_cast<std::size_t>(initialSelection_);
}

std::shared_ptr<ActionSheetStringPicker> ActionSheetStringPicker::showPickerWithTitle(
    std::string title, std::vector<std::string> rows, long initialSelection, DoneBlock doneBlock,
    CancelBlock cancelBlock, const std::shared_ptr<UIView>& origin) {
    auto picker =
        std::make_shared<ActionSheetStringPicker>(std::move(title), std::move(rows), initialSelection,
                                                  std::move(doneBlock), std::move(cancelBlock), origin);
    picker->showActionSheetPicker();
    return picker;
}

std::optional<std::size_t> ActionSheetStringPicker::selectedIndex() const {
    if (rows_.empty()) return std::nullopt;
    return wheelRow_;
}

void ActionSheetStringPicker::showActionSheetPicker() {
    UIKIT_ASSERT_MAIN_THREAD();
    if (shown_) return;
    shown_ = true;
    shownList().push_back(shared_from_this());
}

std::vector<std::shared_ptr<ActionSheetStringPicker>> ActionSheetStringPicker::shownPickers() {
    return shownList();
}

std::shared_ptr<ActionSheetStringPicker> ActionSheetStringPicker::shownPicker() {
    return shownList().empty() ? nullptr : shownList().back();
}

bool ActionSheetStringPicker::selectRow(std::size_t row) {
    if (!shown_ || row >= rows_.size()) return false;
    wheelRow_ = row;
    return true;
}

bool ActionSheetStringPicker::tapDone() {
    if (!shown_) return false;
    auto self = shared_from_this();
    dismiss();
    if (rows_.empty()) {
        if (cancelBlock_) cancelBlock_(self);
    } else if (doneBlock_) {
        doneBlock_(self, wheelRow_, rows_[wheelRow_]);
    }
    return true;
}

bool ActionSheetStringPicker::tapCancel() {
    if (!shown_) return false;
    auto self = shared_from_this();
    dismiss();
    if (cancelBlock_) cancelBlock_(self);
    return true;
}

void ActionSheetStringPicker::dismiss() {
    shown_ = false;
    auto& shown = shownList();
    shown.erase(std::remove(shown.begin(), shown.end(), shared_from_this()), shown.end());
}

void ActionSheetStringPicker::reset() {
    auto shown = std::move(shownList());
    shownList().clear();
    for (const auto& picker : shown) picker->shown_ = false;
}
