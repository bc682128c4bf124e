/*
 * Runs a text field whose title label doubles as its placeholder. buildNib() makes the view tree
 * and the outlets, loadFromNib() hands out the widget, and awakeFromNib() connects and styles it.
 * Two constraints take turns: the title centred on the field, or the field's top just below the
 * title. Raising and lowering swap them and show or hide the field, whose hidden flag thereby
 * records the state. Events of the field and of its keyboard toolbar go to the listeners through
 * weak wrappers. The widget must be owned by a shared_ptr, since most of these steps take one from
 * it.
 */
#include "app/uikit/TextFieldWithTitle.h"

#include <cstdlib>

#include "app/uikit/TextFieldWithTitleDelegate.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/ProgramFault.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIToolbar.h"

// Passes each report on to its listener while the listener lives.
class WeakTextFieldWithTitleDelegatWrapper : public TextFieldWithTitleDelegate {
public:
    // Only the listener is held weakly, so a listener that owns the field forms no cycle with it.
    // A null listener is accepted and hears nothing.
    explicit WeakTextFieldWithTitleDelegatWrapper(const std::shared_ptr<TextFieldWithTitleDelegate>& delegate)
        : delegate(delegate) {}

    void textFieldWithTitleShouldReturn(const std::shared_ptr<TextFieldWithTitle>& field) override {
        // The locked pointer keeps the listener alive until its call returns, even if it lets go
        // of itself meanwhile.
        if (auto listener = delegate.lock()) listener->textFieldWithTitleShouldReturn(field);
    }
    void textFieldWithTitleDidChange(const std::shared_ptr<TextFieldWithTitle>& field) override {
        if (auto listener = delegate.lock()) listener->textFieldWithTitleDidChange(field);
    }
    void textFieldWithTitleMoveFocus(const std::shared_ptr<TextFieldWithTitle>& to,
                                     const std::shared_ptr<TextFieldWithTitle>& from) override {
        if (auto listener = delegate.lock()) listener->textFieldWithTitleMoveFocus(to, from);
    }
    void textFieldWithTitleDidTapDone(const std::shared_ptr<TextFieldWithTitle>& field) override {
        if (auto listener = delegate.lock()) listener->textFieldWithTitleDidTapDone(field);
    }

    std::weak_ptr<TextFieldWithTitleDelegate> delegate;
};

TALLYVANE_REGISTER_NIB(TextFieldWithTitle);

namespace {
const std::string kNibName = "TextFieldWithTitle";

constexpr double kAnimationDuration = 0.15;
constexpr double kToolbarHeight = 35;
constexpr double kArrowSpacing = 16;

// The nib connects every outlet; a widget without one is a packaging fault.
template <class T>
std::shared_ptr<T> outlet(const std::shared_ptr<T>& object) {
    if (!object) ProgramFault::stop("TextFieldWithTitle outlet not connected");
    return object;
}

template <class T>
std::shared_ptr<T> outlet(const std::weak_ptr<T>& reference) {
    // An expired reference counts as an outlet that is not connected. The returned pointer keeps
    // the object alive while the caller uses it.
    return outlet(reference.lock());
}
}  // namespace

std::shared_ptr<TextFieldWithTitle> TextFieldWithTitle::loadFromNib() {
    UINib::Objects objects = UINib::loadNibNamed(kNibName, nullptr);
    // buildNib() returns the widget as its first object. An empty list and an object of another
    // class both end up as null and stop the program below.
    auto field = objects.empty() ? nullptr : std::dynamic_pointer_cast<TextFieldWithTitle>(objects.front());
    if (!field) ProgramFault::stop("Unable to instantiate TextFieldWithTitle");
    return field;
}

UINib::Objects TextFieldWithTitle::buildNib(const std::shared_ptr<NSObject>&) {
    auto widget = std::make_shared<TextFieldWithTitle>(CGRect(0, 0, 343, 56));
    auto title = std::make_shared<UILabel>();
    title->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto field = std::make_shared<UITextField>();
    field->setTranslatesAutoresizingMaskIntoConstraints(false);
    // A new widget starts lowered: the field is hidden and the title stands in its place, which
    // matches the active `centred` constraint below.
    field->setHidden(true);
    auto line = std::make_shared<UIView>();
    line->setTranslatesAutoresizingMaskIntoConstraints(false);
    widget->addSubview(field);
    // Added after the field, so the title lies above it where the two overlap.
    widget->addSubview(title);
    widget->addSubview(line);

    // These three are kept by name because later code changes them. `top` is created but not
    // activated: together with `centred` it would give the title two different vertical positions.
    auto trailing = field->trailingAnchor().constraintEqualToAnchor(widget->trailingAnchor());
    auto top = field->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 2);
    auto centred = title->centerYAnchor().constraintEqualToAnchor(field->centerYAnchor());
    // Activated after the views share a parent, which constraints between them need. From the
    // bottom up, at a height of 56: the line takes 55 to 56, the field 25 to 49, and the lowered
    // title is centred at 37. Once raised, the title's bottom edge sits at 23, 2 points above the
    // field.
    NSLayoutConstraint::activateConstraints({
        title->leadingAnchor().constraintEqualToAnchor(widget->leadingAnchor()),
        title->trailingAnchor().constraintEqualToAnchor(widget->trailingAnchor()),
        centred,
        field->leadingAnchor().constraintEqualToAnchor(widget->leadingAnchor()),
        trailing,
        field->heightAnchor().constraintEqualToConstant(24),
        field->bottomAnchor().constraintEqualToAnchor(line->topAnchor(), -6),
        line->leadingAnchor().constraintEqualToAnchor(widget->leadingAnchor()),
        line->trailingAnchor().constraintEqualToAnchor(widget->trailingAnchor()),
        line->bottomAnchor().constraintEqualToAnchor(widget->bottomAnchor()),
        line->heightAnchor().constraintEqualToConstant(1),
    });

    widget->outlets_ = {.staticPlaceholderLabel = title,
                        .textField = field,
                        .textFieldTrailingConstraint = trailing,
                        .textFieldTopToViewVerticalConstraint = top,
                        .staticPlaceholderVerticalCenteredToTextFieldConstraint = centred,
                        .bottomLine = line};
    return {widget};
}

void TextFieldWithTitle::awakeFromNib() {
    UIView::awakeFromNib();
    auto field = outlet(outlets_.textField);
    // Makes the widget receive the begin, end and return callbacks. It happens here and not in a
    // constructor because it needs a shared_ptr to the widget.
    field->setDelegate(sharedFromThis<TextFieldWithTitle>());
    styleTextField();
    // Matches the lowered state that buildNib() sets up.
    styleTitleAsPlaceholder();
    updateBottomLineColor();
    // One below the required priority of 1000, so the field's trailing edge can give way to a
    // required constraint instead of conflicting with it.
    outlet(outlets_.textFieldTrailingConstraint)->setPriority(999);
    // The widget owns the field and the field keeps this closure, so a strong pointer here would
    // be a cycle.
    std::weak_ptr<TextFieldWithTitle> weak = sharedFromThis<TextFieldWithTitle>();
    field->addTarget(
        weak,
        [weak] {
            if (auto self = weak.lock()) self->textFieldDidChange();
        },
        UIControlEventEditingChanged);
}

TextFieldWithTitle::TextFieldType TextFieldWithTitle::textFieldType() const {
    // The type is not stored but read back from the keyboard, so a keyboard without a type of its
    // own reads as generic.
    switch (outlet(outlets_.textField)->keyboardType()) {
        case UIKeyboardType::PhonePad:
            return TextFieldType::phonePad;
        case UIKeyboardType::EmailAddress:
            return TextFieldType::emailAddress;
        case UIKeyboardType::DecimalPad:
            return TextFieldType::decimalPad;
        default:
            return TextFieldType::generic;
    }
}

void TextFieldWithTitle::setTextFieldType(TextFieldType type) {
    auto field = outlet(outlets_.textField);
    // Puts back the platform's defaults, so a field can return from one of the special types to
    // plain text.
    if (type == TextFieldType::generic) {
        field->setKeyboardType(UIKeyboardType::Default);
        field->setAutocorrectionType(UITextAutocorrectionType::Default);
        field->setAutocapitalizationType(UITextAutocapitalizationType::Sentences);
        field->setSpellCheckingType(UITextSpellCheckingType::Default);
        return;
    }
    // The last arm stands for decimalPad, the one type left at this point; a new enumerator would
    // land there as well.
    field->setKeyboardType(type == TextFieldType::emailAddress ? UIKeyboardType::EmailAddress
                           : type == TextFieldType::phonePad   ? UIKeyboardType::PhonePad
                                                               : UIKeyboardType::DecimalPad);
    // Correction, capitals and spell checking would alter or mark addresses and numbers, so the
    // three special types turn them off.
    field->setAutocorrectionType(UITextAutocorrectionType::No);
    field->setAutocapitalizationType(UITextAutocapitalizationType::None);
    field->setSpellCheckingType(UITextSpellCheckingType::No);
}

TextFieldWithTitle::TextFieldReturnKeyType TextFieldWithTitle::returnKeyType() const {
    // Only two values are told apart: a return key other than Next reads as done, even if it was
    // never set.
    return outlet(outlets_.textField)->returnKeyType() == UIReturnKeyType::Next
               ? TextFieldReturnKeyType::next
               : TextFieldReturnKeyType::done;
}

void TextFieldWithTitle::setReturnKeyType(TextFieldReturnKeyType type) {
    outlet(outlets_.textField)
        ->setReturnKeyType(type == TextFieldReturnKeyType::next ? UIReturnKeyType::Next
                                                                : UIReturnKeyType::Done);
}

void TextFieldWithTitle::setIsReadOnly(bool readOnly) {
    isReadOnly_ = readOnly;
    // Stops touches on the field only. setText() does not look at the flag, so a read-only field
    // can still be filled from code.
    outlet(outlets_.textField)->setUserInteractionEnabled(!isReadOnly_);
}

void TextFieldWithTitle::setPreviousTextField(const std::shared_ptr<TextFieldWithTitle>& field) {
    previousTextField_ = field;
    // The arrows are enabled or disabled when the toolbar is built, so a changed neighbour needs a
    // new toolbar.
    updateInputAccessoryToolbar();
}

void TextFieldWithTitle::setNextTextField(const std::shared_ptr<TextFieldWithTitle>& field) {
    nextTextField_ = field;
    updateInputAccessoryToolbar();
}

void TextFieldWithTitle::setShowDoneButton(bool show) {
    showDoneButton_ = show;
    updateInputAccessoryToolbar();
}

void TextFieldWithTitle::setIsSecureTextField(bool secure) {
    isSecureTextField_ = secure;
    outlet(outlets_.textField)->setSecureTextEntry(isSecureTextField_);
}

bool TextFieldWithTitle::isTextFieldFirstResponder() const {
    return outlet(outlets_.textField)->isFirstResponder();
}

bool TextFieldWithTitle::isEmpty() const {
    return outlet(outlets_.textField)->text().empty();
}

void TextFieldWithTitle::addDelegate(const std::shared_ptr<TextFieldWithTitleDelegate>& delegate) {
    // Duplicates are not looked for: a listener added twice hears each report twice.
    delegates_.push_back(std::make_shared<WeakTextFieldWithTitleDelegatWrapper>(delegate));
}

void TextFieldWithTitle::activate() {
    raiseTitle();
}

bool TextFieldWithTitle::isTextFieldHidden() const {
    return outlet(outlets_.textField)->isHidden();
}

void TextFieldWithTitle::toggle() {
    // A hidden field means that the title is lowered.
    if (isTextFieldHidden()) {
        raiseTitle();
    } else {
        lowerTitle();
    }
}

std::optional<std::string> TextFieldWithTitle::text() const {
    // An empty field gives an empty string, not nullopt.
    return outlet(outlets_.textField)->text();
}

void TextFieldWithTitle::setText(std::optional<std::string> text) {
    auto self = sharedFromThis<TextFieldWithTitle>();
    // The change is queued, so text() read right after setText() on the main thread still gives
    // the old value. The strong pointer keeps the widget alive until the block has run.
    DispatchQueue::main().async([self, text = std::move(text)] {
        // The title is raised whatever the text is, so even an empty or absent text leaves the
        // field visible.
        self->styleTitleRaised();
        // The old constraint goes before the new one comes, so the two are not active together.
        outlet(self->outlets_.staticPlaceholderVerticalCenteredToTextFieldConstraint)->setActive(false);
        outlet(self->outlets_.textFieldTopToViewVerticalConstraint)->setActive(true);
        auto field = outlet(self->outlets_.textField);
        field->setHidden(false);
        // Settles the new positions at once, with no animation block around them, before the text
        // appears.
        self->layoutIfNeeded();
        field->setText(text.value_or(""));
    });
}

void TextFieldWithTitle::moveTitle(bool raised) {
    auto self = sharedFromThis<TextFieldWithTitle>();
    // Moves and shows only; the callers set the title's font and colour. The strong pointer keeps
    // the widget alive for as long as the animation holds the block.
    UIView::animate(kAnimationDuration, [self, raised] {
        auto centred = outlet(self->outlets_.staticPlaceholderVerticalCenteredToTextFieldConstraint);
        auto top = outlet(self->outlets_.textFieldTopToViewVerticalConstraint);
        if (raised) {
            centred->setActive(false);
            top->setActive(true);
        } else {
            centred->setActive(true);
            top->setActive(false);
        }
        // This flag is also what toggle() reads to choose the next direction.
        outlet(self->outlets_.textField)->setHidden(!raised);
        // Has to be inside the block: constraint changes move nothing until layout runs, and a
        // later layout pass would jump instead of animating.
        self->layoutIfNeeded();
    });
}

void TextFieldWithTitle::raiseTitle() {
    auto field = outlet(outlets_.textField);
    // Text gets in by typing into the visible field or through setText(), which raises the title,
    // so here only the focus is left to move.
    if (!isEmpty()) {
        field->becomeFirstResponder();
        return;
    }
    styleTitleRaised();
    field->becomeFirstResponder();
    moveTitle(true);
}

void TextFieldWithTitle::lowerTitle() {
    auto field = outlet(outlets_.textField);
    // Lowering now would hide the text and put the title in its place, so a filled field keeps its
    // title raised and takes the focus instead.
    if (!isEmpty()) {
        field->becomeFirstResponder();
        return;
    }
    styleTitleAsPlaceholder();
    // Giving up the focus ends editing, and that callback turns the bottom line back to the border
    // colour.
    field->resignFirstResponder();
    moveTitle(false);
}

void TextFieldWithTitle::styleTextField() {
    outlet(outlets_.textField)->setFont(UIFontTallyvane::appFontRegularOfSize(15));
}

void TextFieldWithTitle::styleTitleRaised() {
    auto title = outlet(outlets_.staticPlaceholderLabel);
    title->setTextColor(UIColorTallyvane::brandGreen());
    title->setFont(UIFontTallyvane::appFontBoldOfSize(10));
}

void TextFieldWithTitle::updateBottomLineColor() {
    // The colour comes from the focus at the time of the call, so the begin and end callbacks can
    // share this method, and a new widget starts with the border colour.
    outlet(outlets_.bottomLine)
        ->setBackgroundColor(isTextFieldFirstResponder() ? UIColorTallyvane::brandGreen()
                                                         : UIColorTallyvane::border());
}

void TextFieldWithTitle::styleTitleAsPlaceholder() {
    auto title = outlet(outlets_.staticPlaceholderLabel);
    title->setTextColor(UIColorTallyvane::textSupporting());
    // The same font as styleTextField() uses, so the lowered title looks like text in the field.
    // The raised one shrinks from 15 to 10 points.
    title->setFont(UIFontTallyvane::appFontRegularOfSize(15));
}

void TextFieldWithTitle::textFieldDidBeginEditing(UITextField&) {
    updateBottomLineColor();
}

void TextFieldWithTitle::textFieldDidEndEditing(UITextField&) {
    updateBottomLineColor();
}

bool TextFieldWithTitle::textFieldShouldReturn(UITextField&) {
    // Owned for the length of the report, so the widget survives even if a listener drops its last
    // other pointer to it.
    auto self = sharedFromThis<TextFieldWithTitle>();
    tellDelegates(
        [&](WeakTextFieldWithTitleDelegatWrapper& wrapper) { wrapper.textFieldWithTitleShouldReturn(self); });
    // Refuses the platform's own handling of the return key; what happens next is left to the
    // listeners.
    return false;
}

void TextFieldWithTitle::setTitle(const std::string& title) {
    outlet(outlets_.staticPlaceholderLabel)->setText(title);
}

void TextFieldWithTitle::textFieldDidChange() {
    // Reached through the editing-changed target that awakeFromNib() adds. Listeners get the
    // widget, not the inner field.
    auto self = sharedFromThis<TextFieldWithTitle>();
    tellDelegates(
        [&](WeakTextFieldWithTitleDelegatWrapper& wrapper) { wrapper.textFieldWithTitleDidChange(self); });
}

void TextFieldWithTitle::updateInputAccessoryToolbar() {
    auto field = outlet(outlets_.textField);
    auto previous = previousTextField();
    auto next = nextTextField();
    // With no neighbour and no wish for a done button the bar goes away, including one from an
    // earlier call. A single reason is enough for the full bar: the done item is there even when
    // showDoneButton_ is false and only a neighbour exists.
    if (!previous && !next && !showDoneButton_) {
        field->setInputAccessoryView(nullptr);
        return;
    }
    // The width is the widget's at this moment; this method runs again only when a neighbour or
    // the done setting changes.
    auto toolbar = std::make_shared<UIToolbar>(CGRect(0, 0, frame().size.width, kToolbarHeight));
    toolbar->sizeToFit();

    std::weak_ptr<TextFieldWithTitle> weak = sharedFromThis<TextFieldWithTitle>();
    // Turns a member function into a tap handler. The field keeps the toolbar and its items, so
    // the handlers hold the widget weakly to avoid a cycle.
    auto action = [weak](void (TextFieldWithTitle::*handler)()) {
        return [weak, handler](const std::shared_ptr<UIBarButtonItem>&) {
            if (auto self = weak.lock()) ((*self).*handler)();
        };
    };
    auto previousButton = std::make_shared<UIBarButtonItem>(UIImage::imageNamed("setting_caret_up"),
                                                            UIBarButtonItemStyle::Plain);
    previousButton->setTarget(weak, action(&TextFieldWithTitle::onBarButtonPreviousTextFieldTap));
    // A missing neighbour disables its arrow instead of removing it, so the items keep their
    // places.
    previousButton->setEnabled(previous != nullptr);
    auto space = std::make_shared<UIBarButtonItem>(UIBarButtonSystemItem::FixedSpace);
    space->setWidth(kArrowSpacing);
    auto nextButton = std::make_shared<UIBarButtonItem>(UIImage::imageNamed("setting_caret_down"),
                                                        UIBarButtonItemStyle::Plain);
    nextButton->setTarget(weak, action(&TextFieldWithTitle::onBarButtonNextTextFieldTap));
    nextButton->setEnabled(next != nullptr);
    // Takes up the free width and so pushes the done item to the far end.
    auto flexible = std::make_shared<UIBarButtonItem>(UIBarButtonSystemItem::FlexibleSpace);
    auto done = std::make_shared<UIBarButtonItem>(UIBarButtonSystemItem::Done);
    done->setTarget(weak, action(&TextFieldWithTitle::onBarButtonDoneTap));
    toolbar->setItems({previousButton, space, nextButton, flexible, done}, false);

    field->setInputAccessoryView(toolbar);
}

void TextFieldWithTitle::onBarButtonPreviousTextFieldTap() {
    // Looked up again at the tap, not remembered from when the toolbar was built; without a
    // neighbour nothing is reported.
    auto target = previousTextField();
    if (!target) return;
    auto self = sharedFromThis<TextFieldWithTitle>();
    tellDelegates([&](WeakTextFieldWithTitleDelegatWrapper& wrapper) {
        // The focus itself is not moved here. Listeners get the destination first and this widget
        // second, and carry out the move.
        wrapper.textFieldWithTitleMoveFocus(target, self);
    });
}

void TextFieldWithTitle::onBarButtonNextTextFieldTap() {
    // The mirror of the previous arrow, with the same order of arguments: destination, then
    // origin.
    auto target = nextTextField();
    if (!target) return;
    auto self = sharedFromThis<TextFieldWithTitle>();
    tellDelegates([&](WeakTextFieldWithTitleDelegatWrapper& wrapper) {
        wrapper.textFieldWithTitleMoveFocus(target, self);
    });
}

void TextFieldWithTitle::onBarButtonDoneTap() {
    auto self = sharedFromThis<TextFieldWithTitle>();
    tellDelegates(
        [&](WeakTextFieldWithTitleDelegatWrapper& wrapper) { wrapper.textFieldWithTitleDidTapDone(self); });
}

void TextFieldWithTitle::toggleIfEditing() {
    // Without focus nothing happens. With focus and the field showing, toggle() lowers the title:
    // an empty field turns back into a placeholder and gives up the focus, a filled one stays as
    // it is.
    if (isTextFieldFirstResponder()) toggle();
}

void TextFieldWithTitle::tellDelegates(
    const std::function<void(WeakTextFieldWithTitleDelegatWrapper&)>& report) {
    // A listener added while the report is delivered hears only later ones.
    auto wrappers = delegates_;
    // Listeners are called one after another in the order they were added, before the method
    // returns. Walking the copy keeps the loop valid when a report changes delegates_.
    for (const auto& wrapper : wrappers) report(*wrapper);
}
