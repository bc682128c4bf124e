#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableBorder.h"
#include "app/elements/EditableCapitalization.h"
#include "app/elements/EditableFont.h"
#include "app/elements/EditableFormCallbacks.h"
#include "app/elements/EditableOnChange.h"
#include "app/elements/EditablePadding.h"
#include "app/elements/EditablePlaceholder.h"
#include "app/elements/EditableState.h"
#include "app/elements/EditableTextAlignment.h"
#include "app/elements/EventSimulationCapable.h"
#include "app/elements/KeyboardUtils.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UITextFieldDelegate.h"

class UIButton;
class UIScrollView;
class UITextField;

// The one-line text input (type "input", subtypes "text", "email", "password", "number").
// Editing reports to the scripts: click when it begins, blur when it ends, change at every edit,
// done when the user finishes on a field from which no next field takes the focus. Number inputs
// filter what is typed (digits, a leading "-", one decimal separator of the device's locale) and
// get a toolbar ("Flip sign" on phones, "Next") and, on phones, "-" and separator keys on the
// keyboard's own view. The text field is the element's view.
//
// Main thread only.
class DAVOTextInput : public DAVOElement,
                      public UITextFieldDelegate,
                      public EditableBorder,
                      public EditablePadding,
                      public EditablePlaceholder,
                      public EditableFont,
                      public EditableFormCallbacks,
                      public EditableState,
                      public EventSimulationCapable,
                      public EditableTextAlignment,
                      public EditableOnChange,
                      public EditableCapitalization,
                      public KeyboardUtils {
public:
    enum InputType : std::int32_t { Text = 0, Email = 1, Password = 2, Number = 3 };

    ~DAVOTextInput() override;
    bool init() override { return initWithType(Text); }
    bool initWithType(int type) override;

    std::int32_t inputType() const { return inputType_; }
    const std::shared_ptr<UITextField>& textField() const { return textField_; }
    const ScriptValue& onDonePressCallback() const { return onDonePressCallback_; }
    const std::shared_ptr<UIButton>& negativeButton() const { return negativeButton_; }
    const std::shared_ptr<UIButton>& decimalButton() const { return decimalButton_; }

    bool answers(DAVOElementOperation operation) const override;
    // The placeholder, not the content.
    void setText(const std::string& text) override;
    void setPlaceholderText(const std::string& text) override;
    // Until a new placeholder text is set.
    void setPlaceholderColor(std::shared_ptr<UIColor> color) override;
    // Text as it is, numbers (and Booleans) in decimal form, anything else empties the field.
    bool setValue(const Value& value) override;
    // Number inputs read with "." whatever the locale's separator.
    Value getValue() override;
    void setFontSize(double size) override;
    // The bold app font at the current size, whatever the style.
    void setFontStyle(int style) override;
    void setFontColor(std::shared_ptr<UIColor> color) override;
    void setBackgroundColor(std::shared_ptr<UIColor> color) override;
    void setDisabledBackgroundColor(std::shared_ptr<UIColor> color) override {
        DAVOElement::setDisabledBackgroundColor(std::move(color));
    }
    void setEnabled(bool enabled) override;
    void setBorderWidth(float width, std::shared_ptr<UIColor> color) override;
    void setBorderRadius(float radius) override;
    // Left and right become empty side views; top and bottom are not used.
    void setPaddingTop(float top, float right, float bottom, float left) override;
    void setTextAlignment(int alignment) override;
    void setTextCapitalization(int capitalization) override;
    void setAutocorrectionType(int type) override;
    // Then the regular app font of 0.37 × the height.
    void setLayoutWithX(double x, double y, double width, double height) override;
    void setOnDonePressCallback(const ScriptValue& callback) override { onDonePressCallback_ = callback; }
    bool simulateClick() override;
    bool canSetAsFirstResponder() override;
    void setAsFirstResponder() override;
    // Another kind of element taking the focus ends this field's editing.
    void pageHasNewFirstResponder(const std::shared_ptr<DAVOElement>& element) override;
    void destroy() override;

    // KeyboardUtils.
    void setElementToResizeOnKeyboardOpen(std::shared_ptr<UIScrollView> scrollView) override {
        elementToResizeOnKeyboardOpen_ = scrollView;
    }
    std::shared_ptr<UIScrollView> elementToResizeOnKeyboardOpen() const override {
        return elementToResizeOnKeyboardOpen_.lock();
    }
    void setMarginFromKeyboard(std::int64_t margin) override { marginFromKeyboard_ = margin; }
    std::int64_t marginFromKeyboard() const override { return marginFromKeyboard_; }

    // Calls the click function, with the value as its one argument when there is one. Unlike the
    // base's, it tells the registry nothing: beginning to edit already did.
    void callOnClickHandler(const std::optional<Value>& value = std::nullopt);

    // Text field delegate.
    bool textFieldShouldBeginEditing(UITextField& textField) override;
    void textFieldDidBeginEditing(UITextField& textField) override;
    bool textFieldShouldEndEditing(UITextField& textField) override;
    bool textFieldShouldChangeCharactersInRange(UITextField& textField, NSRange range,
                                                const std::string& string) override;
    bool textFieldShouldReturn(UITextField& textField) override;

    // The toolbar's buttons.
    void nextPressed();
    void flipSign();

    // The number filter: whether replacing at `location` with `replacement` keeps a number,
    // given the content and the locale's decimal separator.
    static bool numberChangeIsAllowed(const std::string& content, std::size_t location,
                                      const std::string& replacement, const std::string& separator);

private:
    void keyboardDidShow();
    void addExtraKeys(const std::shared_ptr<UIView>& keyboardView);
    void removeExtraKeys();
    void extraKeyPressed(const std::string& key);
    std::shared_ptr<UIButton> makeExtraKey(const std::string& title, const CGRect& frame);

    std::int32_t inputType_ = Text;
    ScriptValue onDonePressCallback_;
    std::shared_ptr<UITextField> textField_;
    std::shared_ptr<UIButton> negativeButton_;
    std::shared_ptr<UIButton> decimalButton_;
    std::weak_ptr<UIScrollView> elementToResizeOnKeyboardOpen_;
    std::int64_t marginFromKeyboard_ = 0;
    std::optional<NSNotificationCenter::Token> keyboardObserver_;
    // Owns the blur and change target-actions, which end with it at destroy.
    std::shared_ptr<int> editingActionsOwner_ = std::make_shared<int>(0);
};
