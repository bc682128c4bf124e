/*
 * Runs a multi-line text field whose hint text lives in the same text view as the real content. A
 * flag, placeholderShown_, tells the two apart, and text and colour changes go through refresh(),
 * which either puts the hint back or recolours the content. Editing events from the view clear or
 * restore the hint and then call the scripts. init() must come first, since the other methods use
 * the text view without checking it.
 */
#include "app/elements/DAVOTextView.h"

#include "app/elements/DAVOElementManager.h"
#include "app/elements/ElementStyle.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIToolbar.h"

TALLYVANE_REGISTER_CLASS(DAVOTextView);

namespace {
// The platform text view's font size when none was set.
constexpr double kDefaultFontSize = 12;
}  // namespace

// The text view must exist before the placeholder setters run, because they refresh it at once.
// The element must already be owned by a shared_ptr, or shared_from_this() fails.
bool DAVOTextView::init() {
    textView_ = std::make_shared<UITextView>();
    setView(textView_);
    setPlaceholderColor(UIColor::lightGrayColor());
    setPlaceholderText("");
    showPlaceholder();
    textView_->setContentInset(UIEdgeInsets{-4, -4, 0, 0});
    auto self = std::static_pointer_cast<DAVOTextView>(shared_from_this());
    textView_->setDelegate(std::shared_ptr<UITextViewDelegate>(self, static_cast<UITextViewDelegate*>(this)));

    auto toolbar = std::make_shared<UIToolbar>();
    toolbar->setBarStyle(UIBarStyle::BlackTranslucent);
    toolbar->sizeToFit();
    auto next = std::make_shared<UIBarButtonItem>("Next", UIBarButtonItemStyle::Plain);
    // The button's action holds the element weakly, so the toolbar inside the element's own view
    // does not keep the element alive.
    std::weak_ptr<DAVOTextView> weak = self;
    next->setTarget(std::weak_ptr<void>(self), [weak](const std::shared_ptr<UIBarButtonItem>&) {
        if (auto element = weak.lock()) element->nextPressed();
    });
    toolbar->setItems({std::make_shared<UIBarButtonItem>(UIBarButtonSystemItem::FlexibleSpace), next}, false);
    textView_->setInputAccessoryView(toolbar);
    return true;
}

bool DAVOTextView::answers(DAVOElementOperation operation) const {
    return isTextEntryOperation(operation) || DAVOElement::answers(operation);
}

// The flag is cleared before refresh(), which would otherwise count the new text as empty and
// cover it with the placeholder. Setting "" still ends with the placeholder on show.
void DAVOTextView::setText(const std::string& text) {
    text_ = text;
    textView_->setText(text);
    placeholderShown_ = false;
    refresh();
}

bool DAVOTextView::setValue(const Value& value) {
    if (value.isString()) {
        setText(value.asString());
    } else if (value.isNumber() || value.isBool()) {
        setText(value.description());
    } else {
        setText("");
    }
    return true;
}

Value DAVOTextView::getValue() {
    std::string shown = textView_->text();
    return Value(shown == placeholderText_ ? std::string() : shown);
}

// While the placeholder shows, changing it from "Name" to "Full name" leaves "Name" in the view
// for a moment; the flag makes refresh() treat that as empty and show "Full name".
void DAVOTextView::setPlaceholderText(const std::string& text) {
    placeholderText_ = text;
    refresh();
}

void DAVOTextView::setPlaceholderColor(std::shared_ptr<UIColor> color) {
    placeholderColor_ = std::move(color);
    refresh();
}

void DAVOTextView::setFontColor(std::shared_ptr<UIColor> color) {
    textColor_ = std::move(color);
    refresh();
}

void DAVOTextView::setFontStyle(int) {
    auto font = textView_->font();
    double size = font ? font->pointSize() : kDefaultFontSize;
    if (auto bold = ElementStyle::callShared(&ElementStyle::appFontBoldOfSize, size))
        textView_->setFont(bold);
}

// Installs the regular font, so it replaces a bold one from setFontStyle(), which in turn keeps
// the size set here.
void DAVOTextView::setFontSize(double size) {
    if (auto regular = ElementStyle::callShared(&ElementStyle::appFontRegularOfSize, size))
        textView_->setFont(regular);
}

void DAVOTextView::setBackgroundColor(std::shared_ptr<UIColor> color) {
    // The view gets its copy first, because the next line moves the pointer away.
    textView_->setBackgroundColor(color);
    setEnabledBackgroundColor(std::move(color));
}

void DAVOTextView::setEnabled(bool enabled) {
    textView_->setEditable(enabled);
    setControlEnabledColor(textView_, enabled);
}

void DAVOTextView::setBorderWidth(float width, std::shared_ptr<UIColor> color) {
    textView_->layer()->setBorderWidth(width);
    textView_->layer()->setBorderColor(std::move(color));
}

void DAVOTextView::setBorderRadius(float radius) {
    textView_->layer()->setCornerRadius(radius);
}

void DAVOTextView::setTextAlignment(int alignment) {
    if (!DAVOUtils::alignmentIsHorizontal(alignment)) return;
    textView_->setTextAlignment(DAVOUtils::NSTextAlignmentFromDAVOTextAlignment(alignment));
}

void DAVOTextView::setAutocorrectionType(int type) {
    textView_->setAutocorrectionType(static_cast<UITextAutocorrectionType>(type));
}

// Taking the focus starts editing, and textViewDidBeginEditing() then calls the click function, so
// it is not called here.
bool DAVOTextView::simulateClick() {
    return textView_->becomeFirstResponder();
}

bool DAVOTextView::canSetAsFirstResponder() {
    return textView_->isEditable();
}

void DAVOTextView::setAsFirstResponder() {
    textView_->becomeFirstResponder();
}

void DAVOTextView::textViewDidBeginEditing(UITextView& textView) {
    if (textView.text() == placeholderText_) {
        textView.setText("");
        textView.setTextColor(textColor_);
    }
    placeholderShown_ = false;
    callOnClickHandler();
}

void DAVOTextView::textViewDidEndEditing(UITextView& textView) {
    // The placeholder returns before the blur function runs; getValue() still gives "" there
    // because it compares the text with the placeholder.
    if (textView.text().empty()) showPlaceholder();
    callOnBlurHandler();
}

// Resigning ends editing, so blur is reported before done. The local shared_ptr keeps the element
// alive while those scripts run.
void DAVOTextView::nextPressed() {
    auto self = shared_from_this();
    if (DAVOElementManager::instance().moveFocusToNextResponder(self)) return;
    textView_->resignFirstResponder();
    if (!VAVIVE::jsValueIsNull(onDonePressCallback_)) VAVIVE::callFunction(onDonePressCallback_);
}

void DAVOTextView::refresh() {
    std::string content = placeholderShown_ ? std::string() : textView_->text();
    if (content.empty() || content == placeholderText_) {
        showPlaceholder();
        return;
    }
    // The content on show is kept: after setText it is the scripts' text, otherwise what the
    // user typed, which a new colour or placeholder must not replace.
    textView_->setTextColor(textColor_);
}

// Writes to the view directly, leaving text_, the scripts' last text, unchanged.
void DAVOTextView::showPlaceholder() {
    textView_->setText(placeholderText_);
    textView_->setTextColor(placeholderColor_);
    placeholderShown_ = true;
}
