/*
 * Keeps a text-input component in step with the native input inside it. Properties flow down:
 * updateProps picks the kind of inner input, gives it the default attributes and then the text,
 * which setAttributedString drops when the installed comparison calls it equal. Typing flows up:
 * the field's editing action or the text view's delegate ends in textInputDidChange, which stores
 * the shown text as the state and asks the enclosing root view for layout. finishInitialization
 * must run once a shared_ptr owns the component, because both kinds of input are wired through
 * weak_from_this.
 */
#include "platform/jshost/RCTTextInputComponentView.h"

#include "platform/jshost/RCTBackedTextInputDelegate.h"
#include "platform/jshost/RCTComponentViewRegistry.h"
#include "platform/jshost/RCTRootView.h"
#include "platform/jshost/RCTUITextView.h"
#include "platform/jshost/TextInputProps.h"
#include "platform/jshost/TextInputShadowNode.h"
#include "platform/uikit/NSTextStorage.h"
#include "platform/uikit/UITextField.h"

// What the multi-line input tells its component: its text changes; every other question is
// answered as an input with no limits of its own answers it.
class RCTTextInputComponentView::TextViewDelegate : public RCTBackedTextInputDelegate {
public:
    explicit TextViewDelegate(std::weak_ptr<RCTTextInputComponentView> component)
        : component_(std::move(component)) {}

    bool textInputShouldBeginEditing() override { return true; }
    void textInputDidBeginEditing() override {}
    bool textInputShouldEndEditing() override { return true; }
    void textInputDidEndEditing() override {}
    bool textInputShouldReturn() override { return true; }
    void textInputDidReturn() override {}
    bool textInputShouldSubmitOnReturn() override { return false; }
    // Handing the text back unchanged accepts the edit; the adapter in RCTUITextView refuses it
    // when another text or none comes back.
    std::optional<std::string> textInputShouldChangeText(const std::string& text, NSRange) override {
        return text;
    }
    void textInputDidChange() override {
        if (auto component = component_.lock()) component->textInputDidChange();
    }
    void textInputDidChangeSelection() override {}
    void textInputDidPaste(const std::string&, const std::string&) override {}

private:
    // Weak: a markdown decorator keeps this delegate as the input's earlier one, and whoever holds
    // the decorator's delegate keeps it too, beyond the component.
    std::weak_ptr<RCTTextInputComponentView> component_;
};

// The static is built on the first call, so code that installs its own comparison during program
// load already finds the host's one here to keep as its fallback.
RCTTextInputComponentView::TextComparison& RCTTextInputComponentView::textOfEquals() {
    static TextComparison comparison = &RCTTextInputComponentView::hostTextOfEquals;
    return comparison;
}

bool RCTTextInputComponentView::hostTextOfEquals(RCTTextInputComponentView&,
                                                 const NSMutableAttributedString& newText,
                                                 const NSMutableAttributedString& shownText) {
    return newText.isEqualToAttributedString(shownText);
}

RCTTextInputComponentView::RCTTextInputComponentView() {
    // While the base constructor runs, a virtual call cannot reach this class's defaultProps, so
    // the plain ViewProps stored there are replaced here.
    props_ = defaultProps();
}

RCTTextInputComponentView::~RCTTextInputComponentView() = default;

void RCTTextInputComponentView::finishInitialization() {
    makeBackedTextInputView(false);
}

RCTViewComponentView::SharedProps RCTTextInputComponentView::defaultProps() const {
    return std::make_shared<const TextInputProps>();
}

// Puts a new inner input of the asked kind in place of the current one, which leaves the view tree
// first so that the component keeps a single subview. Attributes and text are not carried over
// here.
void RCTTextInputComponentView::makeBackedTextInputView(bool multiline) {
    if (backedTextInputView_) backedTextInputView_->removeFromSuperview();
    multiline_ = multiline;
    if (multiline) {
        auto textView = std::make_shared<RCTUITextView>();
        if (!textViewDelegate_) {
            // Made once and shared by later text views. The cast is needed because weak_from_this
            // gives the base view type.
            textViewDelegate_ = std::make_shared<TextViewDelegate>(
                std::static_pointer_cast<RCTTextInputComponentView>(weak_from_this().lock()));
        }
        textView->setTextInputDelegate(textViewDelegate_);
        backedTextInputView_ = textView;
    } else {
        auto field = std::make_shared<UITextField>();
        // The action captures a plain this, so it may run only while the component lives; the weak
        // target passed with it lets the field tell.
        field->addTarget(
            weak_from_this(), [this] { textInputDidChange(); }, UIControlEventEditingChanged);
        backedTextInputView_ = field;
    }
    addSubview(backedTextInputView_);
    setNeedsLayout();
}

void RCTTextInputComponentView::textInputDidChange() {
    state_ = TextInputState{AttributedStringBox(shownAttributedText())};
    // The nearest root view above is marked and the walk stops there. A component that is not
    // under a root view only updates its state.
    for (auto view = superview(); view; view = view->superview()) {
        if (auto root = std::dynamic_pointer_cast<RCTRootView>(view)) {
            root->setNeedsLayout();
            break;
        }
    }
}

void RCTTextInputComponentView::layoutSubviews() {
    if (backedTextInputView_) backedTextInputView_->setFrame(bounds());
}

NSAttributes RCTTextInputComponentView::defaultTextAttributes() const {
    if (auto field = std::dynamic_pointer_cast<UITextField>(backedTextInputView_))
        return field->defaultTextAttributes();
    if (auto view = std::dynamic_pointer_cast<UITextView>(backedTextInputView_))
        return view->defaultTextAttributes();
    return {};
}

NSMutableAttributedString RCTTextInputComponentView::shownAttributedText() const {
    if (auto field = std::dynamic_pointer_cast<UITextField>(backedTextInputView_))
        return field->attributedText();
    if (auto view = std::dynamic_pointer_cast<UITextView>(backedTextInputView_))
        return NSMutableAttributedString(*view->textStorage());
    return {};
}

void RCTTextInputComponentView::setAttributedString(const NSMutableAttributedString& text) {
    // Compares with what is on screen, not with the last property, so a text the user has already
    // typed is not set again when the bundle sends it back with equal attributes.
    if (textOfEquals()(*this, text, shownAttributedText())) return;
    if (auto field = std::dynamic_pointer_cast<UITextField>(backedTextInputView_)) {
        field->setAttributedText(text);
    } else if (auto view = std::dynamic_pointer_cast<UITextView>(backedTextInputView_)) {
        view->setAttributedText(text);
    }
}

void RCTTextInputComponentView::updateProps(const SharedProps& props, const SharedProps& oldProps) {
    auto input = std::dynamic_pointer_cast<const TextInputProps>(props);
    // Runs before the type check, so properties of another type still become the held ones while
    // the inner input stays as it is.
    RCTViewComponentView::updateProps(props, oldProps);
    if (!input) return;
    const Value* multiline =
        input->rawProps.isDictionary() ? input->rawProps.asDictionary().find("multiline") : nullptr;
    // A missing key or a value that is not a boolean counts as false, so removing "multiline" goes
    // back to the single-line field.
    bool wantsMultiline = multiline && multiline->isBool() && multiline->asBool();
    if (wantsMultiline != multiline_ || !backedTextInputView_) makeBackedTextInputView(wantsMultiline);

    // Done on each update and before the text check, since the attributes can change while the
    // text stays the same.
    NSAttributes attributes = RCTNSTextAttributesFromTextAttributes(input->getEffectiveTextAttributes(1.0));
    if (auto field = std::dynamic_pointer_cast<UITextField>(backedTextInputView_)) {
        field->setDefaultTextAttributes(attributes);
    } else if (auto view = std::dynamic_pointer_cast<UITextView>(backedTextInputView_)) {
        view->setDefaultTextAttributes(attributes);
    }
    // The text is set when it changes.
    auto old = std::dynamic_pointer_cast<const TextInputProps>(oldProps);
    // This compares property with property: if the bundle repeats "a" after the user typed "ab",
    // the input keeps "ab". With no earlier text-input properties the text goes on to be set.
    if (old && old->text == input->text) return;
    setAttributedString(NSMutableAttributedString(input->text, attributes));
    // Read back from the input instead of copied from the property, because setAttributedString
    // may have kept the shown text.
    state_ = TextInputState{AttributedStringBox(shownAttributedText())};
}

void RCTTextInputComponentView::prepareForRecycle() {
    RCTViewComponentView::prepareForRecycle();
    state_.reset();
}

TALLYVANE_REGISTER_COMPONENT_VIEW(RCTTextInputComponentView, TextInputShadowNode::kComponentName);
