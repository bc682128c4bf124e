#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/elements/DAVOPickerBase.h"
#include "platform/uikit/UIPickerViewDataSource.h"
#include "platform/uikit/UIPickerViewDelegate.h"

class UIPickerView;

// The option element (type "select"): a button titled with the chosen option and a one-wheel
// picker of the options in its panel. Values match options exactly, else by prefix.
//
// Main thread only.
class DAVOSelect : public DAVOPickerBase, public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    ~DAVOSelect() override;

    std::uint64_t selectedIndex() const { return selectedIndex_; }
    const std::vector<std::string>& options() const { return options_; }
    const std::shared_ptr<UIPickerView>& pickerView() const { return pickerView_; }

    bool answers(DAVOElementOperation operation) const override;
    // The first option becomes the choice and enables the button.
    void addOption(const std::string& option) override;
    // Every piece between vertical bars, empty ones included.
    void addDelimiterSeparatedOptions(const std::string& options) override;
    // Ignored past the options.
    void setSelectedIndex(std::uint64_t index);
    // The chosen option; null without one.
    Value getValue() override;
    // Text only: the option equal to it, else the first longer option that starts with it.
    bool setValue(const Value& value) override;
    // Enabled only with at least one option.
    void setEnabled(bool enabled) override;

    std::shared_ptr<UIView> createPickerIn(const std::shared_ptr<UIView>& panel, int heightOffset) override;
    void updateValueFromPicker() override;
    void clearPicker() override;

    long numberOfComponentsInPickerView(UIPickerView& pickerView) override { return 1; }
    long numberOfRowsInComponent(UIPickerView& pickerView, long component) override;
    std::shared_ptr<UIView> viewForRow(UIPickerView& pickerView, long row, long component,
                                       const std::shared_ptr<UIView>& reusingView) override;

private:
    std::uint64_t selectedIndex_ = 0;
    std::vector<std::string> options_ = [] {
        std::vector<std::string> reserved;
        reserved.reserve(10);
        return reserved;
    }();
    std::shared_ptr<UIPickerView> pickerView_;
};
