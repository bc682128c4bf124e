#pragma once

#include <memory>
#include <optional>
#include <string>

class UIPickerView;
class UIView;

// What a picker view shows in each row, and the user's choice. A row shows the delegate's view
// when it gives one, else its title.
class UIPickerViewDelegate {
public:
    virtual ~UIPickerViewDelegate() = default;
    // The row's title; nothing when the delegate shows the row otherwise.
    virtual std::optional<std::string> titleForRow(UIPickerView& pickerView, long row, long component) {
        return std::nullopt;
    }
    // The view of the row; `reusingView` is one this delegate gave earlier, or nothing. Nothing:
    // the row shows its title.
    virtual std::shared_ptr<UIView> viewForRow(UIPickerView& pickerView, long row, long component,
                                               const std::shared_ptr<UIView>& reusingView) {
        return nullptr;
    }
    virtual void didSelectRow(UIPickerView& pickerView, long row, long component) {}
};
