#pragma once

class UIPickerView;

// How many wheels a picker view shows and how many rows each has.
class UIPickerViewDataSource {
public:
    virtual ~UIPickerViewDataSource() = default;
    virtual long numberOfComponentsInPickerView(UIPickerView& pickerView) = 0;
    virtual long numberOfRowsInComponent(UIPickerView& pickerView, long component) = 0;
};
