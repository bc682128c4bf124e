#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/inbox/HorizontalSliderDelegate.h"
#include "app/inbox/InboxTaskViewController.h"
#include "app/uikit/CustomOnPressViewDelegate.h"

class InboxHorizontalSliderView;
class InboxOptionPickerButton;
class NSLayoutConstraint;
class TallyvaneSubmitButton;
class UILabel;
class UIStackView;

// The scheduled submit card (types "PersonalHarvesting" and "SetScheduledSubmit"): a slider of
// submit frequencies and, while "monthly" is chosen, an "On the" picker of offsets in the month
// with a submit button. Any other frequency is sent as soon as it is tapped, as
// {"frequency": value}; monthly is sent by the button, as {"frequency": "monthly", "offset":
// value}, and only once an offset is chosen. Data not in the expected shape leaves the card
// without options and sends nothing. Main thread only.
class HarvestingTaskViewController : public InboxTaskViewController,
                                     public HorizontalSliderDelegate,
                                     public CustomOnPressViewDelegate {
public:
    static constexpr const char* FREQUENCY_IMMEDIATE = "immediate";
    static constexpr const char* FREQUENCY_WEEKLY = "weekly";
    static constexpr const char* FREQUENCY_SEMI_MONTHLY = "semimonthly";
    static constexpr const char* FREQUENCY_MONTHLY = "monthly";
    static constexpr const char* FREQUENCY_TRIP = "trip";

    // Index into the choices of the chosen frequency; -1 for none. Setting it shows or hides
    // the offset section.
    long frequencyIndex() const { return frequencyIndex_; }
    void setFrequencyIndex(long index);
    // Index into the offsets of the chosen offset; -1 for none. A valid one titles the picker.
    long offsetIndex() const { return offsetIndex_; }
    void setOffsetIndex(long index);

    // The data's lists; empty unless the data has the expected shape.
    Value::Array choices() const;
    Value::Array offsets() const;
    bool isMonthlySelected() const;

    const std::shared_ptr<UIView>& bottomView();
    const std::shared_ptr<UIView>& sliderContainer();
    const std::shared_ptr<InboxHorizontalSliderView>& horizontalSlider();
    const std::shared_ptr<UIStackView>& offsetContainerStackView();
    const std::shared_ptr<UIStackView>& offsetStackView();
    const std::shared_ptr<UILabel>& offsetLabel();
    const std::shared_ptr<InboxOptionPickerButton>& offsetPicker();
    const std::shared_ptr<TallyvaneSubmitButton>& submitButton() const { return submitButton_; }

    virtual void setUpSliderSection();
    virtual void setUpOffsetSection();
    virtual void setUpSubmitButton();
    // The icon of a frequency; an unknown one is logged and gets the empty name.
    virtual std::string iconName(const std::string& frequency);
    virtual void showOffsetPicker();
    virtual void submitFrequency();

    void didSelectSliderOption(long index) override;
    void customViewPressed(const std::shared_ptr<UIView>& view) override;

    void setUpBottomView() override;
    void setUpTaskView() override;
    void viewDidLoad() override;

private:
    bool hasRequiredData() const;
    void updateOffsetSectionVisibility();

    long frequencyIndex_ = -1;
    long offsetIndex_ = -1;
    std::shared_ptr<UIView> bottomView_;
    std::shared_ptr<UIView> sliderContainer_;
    std::shared_ptr<InboxHorizontalSliderView> horizontalSlider_;
    std::shared_ptr<UIStackView> offsetContainerStackView_;
    std::shared_ptr<UIStackView> offsetStackView_;
    std::shared_ptr<UILabel> offsetLabel_;
    std::shared_ptr<InboxOptionPickerButton> offsetPicker_;
    std::shared_ptr<TallyvaneSubmitButton> submitButton_;
    // The stack view takes no size from its arranged views: its height follows the section.
    std::shared_ptr<NSLayoutConstraint> offsetContainerHeightConstraint_;
};
