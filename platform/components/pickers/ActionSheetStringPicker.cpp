#include "platform/components/pickers/ActionSheetStringPicker.h"

#include "platform/uikit/UIKitThread.h"

namespace {
// The string sheets among the shown pickers, oldest first.
std::vector<std::shared_ptr<ActionSheetStringPicker>> shownSheets() {
    std::vector<std::shared_ptr<ActionSheetStringPicker>> sheets;
    for (const auto& picker : ViewlessPicker::shown()) {
        if (auto sheet = std::dynamic_pointer_cast<ActionSheetStringPicker>(picker)) sheets.push_back(sheet);
    }
    return sheets;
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
    ViewlessPicker::didShow(shared_from_this());
}

std::vector<std::shared_ptr<ActionSheetStringPicker>> ActionSheetStringPicker::shownPickers() {
    return shownSheets();
}

std::shared_ptr<ActionSheetStringPicker> ActionSheetStringPicker::shownPicker() {
    auto sheets = shownSheets();
    return sheets.empty() ? nullptr : sheets.back();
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
    ViewlessPicker::didHide(*this);
}

void ActionSheetStringPicker::reset() {
    for (const auto& sheet : shownSheets()) {
        sheet->shown_ = false;
        ViewlessPicker::didHide(*sheet);
    }
}
