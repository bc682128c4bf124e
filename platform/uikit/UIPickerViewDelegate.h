#pragma once

#include <memory>

class UIPickerView;
class UIView;

// What a picker view shows in each row, and the user's choice.
class UIPickerViewDelegate {
public:
    virtual ~UIPickerViewDelegate() = default;
    // The view of the row; `reusingView` is one this delegate gave earlier, or nothing.
    virtual std::shared_ptr<UIView> viewForRow(UIPickerView& pickerView, long row, long component,
                                               const std::shared_ptr<UIView>& reusingView) = 0;
    virtual void didSelectRow(UIPickerView& pickerView, long row, long component) {}
};
