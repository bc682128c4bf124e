#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/workspaces/AddressItem.h"
#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/uikit/UIView.h"

class FloatingPlaceholderTextField;
class InboxOptionPickerButton;
class UIStackView;
class UITextField;
class UnderlineInputController;

// The postal address form: street, city and zip fields with floating placeholders over a
// country and a state picker. It reports each single change to the model's temporary-data
// function as the user makes it, asks the scripts whether a chosen country needs a state, and
// sends street, city and zip together when the embedding page saves. It checks nothing: texts
// go as typed, codes as the model gave them. Made in code only, through make(); picker sheets
// hold the form weakly. Main thread only.
class AddressValidationView : public UIView, public UITextFieldDelegate {
public:
    static std::shared_ptr<AddressValidationView> make();
    AddressValidationView();

    const std::shared_ptr<FloatingPlaceholderTextField>& streetTextField() const { return streetTextField_; }
    const std::shared_ptr<FloatingPlaceholderTextField>& cityTextField() const { return cityTextField_; }
    const std::shared_ptr<FloatingPlaceholderTextField>& zipCodeTextField() const {
        return zipCodeTextField_;
    }
    const std::shared_ptr<InboxOptionPickerButton>& countryPicker() const { return countryPicker_; }
    const std::shared_ptr<InboxOptionPickerButton>& statePicker() const { return statePicker_; }
    const std::shared_ptr<UnderlineInputController>& streetControllerFloating() const {
        return streetControllerFloating_;
    }
    const std::shared_ptr<UnderlineInputController>& cityControllerFloating() const {
        return cityControllerFloating_;
    }
    const std::shared_ptr<UnderlineInputController>& zipCodeControllerFloating() const {
        return zipCodeControllerFloating_;
    }
    const AddressItem& addressModel() const { return addressModel_; }
    const std::vector<std::shared_ptr<UnderlineInputController>>& textInputUnderlineControllers() const {
        return textInputUnderlineControllers_;
    }
    const std::vector<std::shared_ptr<FloatingPlaceholderTextField>>& textFields() const {
        return textFields_;
    }

    // Each assignment shows itself: the pickers' titles, the state picker's visibility, and a
    // non-empty text in its field (an empty one leaves the field as it is).
    const std::string& stateName() const { return stateName_; }
    void setStateName(std::string name);
    bool isStateVisible() const { return isStateVisible_; }
    void setIsStateVisible(bool visible);
    const std::string& countryName() const { return countryName_; }
    void setCountryName(std::string name);
    const std::string& addressStreet() const { return addressStreet_; }
    void setAddressStreet(std::string street);
    const std::string& addressCity() const { return addressCity_; }
    void setAddressCity(std::string city);
    const std::string& addressZip() const { return addressZip_; }
    void setAddressZip(std::string zip);
    long countryIndex() const { return countryIndex_; }
    long stateIndex() const { return stateIndex_; }

    virtual void configure(const AddressItem& model);
    // Sends street, city and zip to the model's save-address function.
    virtual void saveAddress();

    bool textFieldShouldReturn(UITextField& textField) override;
    void textFieldDidEndEditing(UITextField& textField) override;

    // Its stack's fitted height: the form is as high as its shown rows.
    CGSize intrinsicContentSize() const override;

protected:
    virtual void styleTextFields();
    virtual void applyModel();
    virtual void configureTextFields();
    virtual void configureCountryPicker();
    virtual void configureStatePicker();
    virtual void setUpLayout();
    virtual void saveTempData(const Value& data);

private:
    // A sheet whose pick reaches the form only while it exists.
    void showSheet(std::string title, std::vector<std::string> rows, long index,
                   const std::shared_ptr<UIView>& origin, void (AddressValidationView::*selected)(long));
    void showCountryPicker();
    void countrySelected(long index);
    void showStatePicker();
    void stateSelected(long index);
    std::optional<std::string> key(const UITextField& textField) const;
    static void fill(const std::shared_ptr<FloatingPlaceholderTextField>& field, const std::string& text);

    std::shared_ptr<FloatingPlaceholderTextField> streetTextField_;
    std::shared_ptr<FloatingPlaceholderTextField> cityTextField_;
    std::shared_ptr<FloatingPlaceholderTextField> zipCodeTextField_;
    std::shared_ptr<InboxOptionPickerButton> countryPicker_;
    std::shared_ptr<InboxOptionPickerButton> statePicker_;
    std::shared_ptr<UnderlineInputController> streetControllerFloating_;
    std::shared_ptr<UnderlineInputController> cityControllerFloating_;
    std::shared_ptr<UnderlineInputController> zipCodeControllerFloating_;
    AddressItem addressModel_;
    std::string stateName_;
    bool isStateVisible_ = false;
    std::string countryName_;
    std::string addressStreet_;
    std::string addressCity_;
    std::string addressZip_;
    long countryIndex_ = 0;
    long stateIndex_ = 0;
    std::vector<std::shared_ptr<UnderlineInputController>> textInputUnderlineControllers_;
    std::vector<std::shared_ptr<FloatingPlaceholderTextField>> textFields_;
    std::shared_ptr<UIStackView> stackView_;
};
