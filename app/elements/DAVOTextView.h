#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableBorder.h"
#include "app/elements/EditableFont.h"
#include "app/elements/EditableFormCallbacks.h"
#include "app/elements/EditablePlaceholder.h"
#include "app/elements/EditableState.h"
#include "app/elements/EditableTextAlignment.h"
#include "app/elements/EventSimulationCapable.h"
#include "platform/uikit/UITextViewDelegate.h"

class UIBarButtonItem;
class UITextView;

// The multi-line text element (type "textview"). Its placeholder is shown inside the text
// itself, in the placeholder colour, while there is no real content; starting to edit clears
// it and ending empty puts it back. Editing reports to the scripts through the click and blur
// functions; the keyboard's "Next" button moves along the page's focus chain or, on the last
// field, ends editing and calls the done function. The text view is the element's view.
//
// Main thread only.
class DAVOTextView : public DAVOElement,
                     public UITextViewDelegate,
                     public EditableBorder,
                     public EditablePlaceholder,
                     public EditableFont,
                     public EditableState,
                     public EventSimulationCapable,
                     public EditableFormCallbacks,
                     public EditableTextAlignment {
public:
    bool init() override;

    const std::shared_ptr<UITextView>& textView() const { return textView_; }
    const std::shared_ptr<UIColor>& placeholderColor() const { return placeholderColor_; }
    const std::string& placeholderText() const { return placeholderText_; }
    const std::shared_ptr<UIColor>& textColor() const { return textColor_; }
    const std::optional<std::string>& text() const { return text_; }
    const ScriptValue& onDonePressCallback() const { return onDonePressCallback_; }

    bool answers(DAVOElementOperation operation) const override;
    void setText(const std::string& text) override;
    // Text as it is; numbers and Booleans in their decimal form; anything else empties it.
    bool setValue(const Value& value) override;
    // "" while the placeholder shows.
    Value getValue() override;
    void setPlaceholderText(const std::string& text) override;
    void setPlaceholderColor(std::shared_ptr<UIColor> color) override;
    void setFontColor(std::shared_ptr<UIColor> color) override;
    // The bold app font at the current size, whatever the style.
    void setFontStyle(int style) override;
    void setFontSize(double size) override;
    void setBackgroundColor(std::shared_ptr<UIColor> color) override;
    void setDisabledBackgroundColor(std::shared_ptr<UIColor> color) override {
        DAVOElement::setDisabledBackgroundColor(std::move(color));
    }
    // Read-only while disabled; a read-only text view leaves the focus chain.
    void setEnabled(bool enabled) override;
    void setBorderWidth(float width, std::shared_ptr<UIColor> color) override;
    void setBorderRadius(float radius) override;
    void setTextAlignment(int alignment) override;
    void setAutocorrectionType(int type) override;
    void setOnDonePressCallback(const ScriptValue& callback) override { onDonePressCallback_ = callback; }
    bool simulateClick() override;
    bool canSetAsFirstResponder() override;
    void setAsFirstResponder() override;

    // Text view delegate.
    void textViewDidBeginEditing(UITextView& textView) override;
    void textViewDidEndEditing(UITextView& textView) override;

    // The toolbar's "Next" button.
    void nextPressed();

private:
    // Shows the placeholder when there is no real content, else recolours the content.
    void refresh();
    void showPlaceholder();

    std::shared_ptr<UITextView> textView_;
    std::shared_ptr<UIColor> placeholderColor_;
    std::string placeholderText_;
    std::shared_ptr<UIColor> textColor_;
    std::optional<std::string> text_;
    ScriptValue onDonePressCallback_;
    // The view shows the placeholder, not real content: a changed placeholder must not be
    // taken for text.
    bool placeholderShown_ = false;
};
