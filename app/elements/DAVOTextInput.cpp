/*
 * Wraps a UITextField as a script element and forwards its editing events to script functions. The
 * type given to initWithType selects keyboard and behaviour; number fields also filter what is
 * typed, get a toolbar above the keyboard and, on phones, two keys laid over it. Beginning to edit
 * tells the element manager, which also decides where focus goes on Return or Next. The extra keys
 * live from the keyboard's appearance until editing ends. Most methods use textField_ directly, so
 * initWithType has to run first.
 */
#include "app/elements/DAVOTextInput.h"

#include <algorithm>
#include <cstdlib>

#include "app/elements/DAVOElementManager.h"
#include "app/elements/ElementStyle.h"
#include "app/elements/UIImageTools.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSLocale.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIKeyboardNotifications.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIToolbar.h"
#include "platform/uikit/UIWindow.h"

TALLYVANE_REGISTER_CLASS(DAVOTextInput);

namespace {
// The platform text field's font size when none was set.
constexpr double kDefaultFontSize = 17;
constexpr double kFontSizeOfHeight = 0.37;
constexpr double kExtraKeySize = 53;
constexpr double kDecimalKeyWidth = 51;
constexpr double kExtraKeyFontSize = 29;

// Length in UTF-16 units, as the platform counts text ranges.
std::size_t utf16Length(const std::string& text) {
    // Counts each UTF-8 lead byte and skips continuation bytes. Characters of four bytes need a
    // surrogate pair and count as 2, so "é" gives 1 and an emoji such as "😀" gives 2.
    std::size_t length = 0;
    for (unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80) length += byte >= 0xF0 ? 2 : 1;
    }
    return length;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string decimalSeparator() {
    // Read at each call, so a changed locale takes effect without rebuilding the field.
    return NSLocale::currentLocale().decimalSeparator();
}
}  // namespace

DAVOTextInput::~DAVOTextInput() {
    // Only number fields register an observer; for the others there is nothing to remove.
    if (keyboardObserver_) NSNotificationCenter::defaultCenter().removeObserver(*keyboardObserver_);
}

bool DAVOTextInput::initWithType(int type) {
    inputType_ = type;
    textField_ = std::make_shared<UITextField>();
    setView(textField_);
    // shared_from_this requires that a shared pointer already owns the element, so this cannot run
    // from a constructor.
    auto self = std::static_pointer_cast<DAVOTextInput>(shared_from_this());
    textField_->setDelegate(
        std::shared_ptr<UITextFieldDelegate>(self, static_cast<UITextFieldDelegate*>(this)));

    setBorderWidth(1, UIColor::blackColor());
    setBorderRadius(0);
    textField_->setBackgroundColor(UIColor::whiteColor());
    textField_->setTextAlignment(NSTextAlignment::Left);
    setPaddingTop(0, 10, 0, 10);
    marginFromKeyboard_ = 0;

    // The closures below are kept by objects the element itself holds. Capturing a strong pointer
    // would form a cycle and the element would never be freed.
    std::weak_ptr<DAVOTextInput> weak = self;
    switch (type) {
        case Number: {
            textField_->setKeyboardType(UIKeyboardType::DecimalPad);
            // Number fields alone watch the keyboard, because they alone get the extra keys.
            keyboardObserver_ = NSNotificationCenter::defaultCenter().addObserver(
                weak, UIKeyboardDidShowNotification, [weak](const NSNotification&) {
                    if (auto input = weak.lock()) input->keyboardDidShow();
                });
            auto toolbar = std::make_shared<UIToolbar>();
            toolbar->setTranslucent(false);
            toolbar->setBarStyle(UIBarStyle::BlackTranslucent);
            toolbar->sizeToFit();
            // Wraps a member function as a button action that does nothing once the element is
            // gone.
            auto action = [weak](void (DAVOTextInput::*press)()) {
                return [weak, press](const std::shared_ptr<UIBarButtonItem>&) {
                    if (auto input = weak.lock()) ((*input).*press)();
                };
            };
            auto next = std::make_shared<UIBarButtonItem>("Next", UIBarButtonItemStyle::Plain);
            next->setTarget(std::weak_ptr<void>(self), action(&DAVOTextInput::nextPressed));
            std::shared_ptr<UIBarButtonItem> first;
            // On an iPad a second flexible space takes the place of the sign button, so the
            // toolbar always has three items.
            if (DAVOUtils::isIpad()) {
                first = std::make_shared<UIBarButtonItem>(UIBarButtonSystemItem::FlexibleSpace);
            } else {
                first = std::make_shared<UIBarButtonItem>("Flip sign", UIBarButtonItemStyle::Plain);
                first->setTarget(std::weak_ptr<void>(self), action(&DAVOTextInput::flipSign));
            }
            // The flexible space in the middle pushes "Next" to the right edge and leaves the
            // first item at the left.
            toolbar->setItems(
                {first, std::make_shared<UIBarButtonItem>(UIBarButtonSystemItem::FlexibleSpace), next},
                false);
            textField_->setInputAccessoryView(toolbar);
            break;
        }
        case Password:
            textField_->setSecureTextEntry(true);
            break;
        case Email:
            textField_->setKeyboardType(UIKeyboardType::EmailAddress);
            textField_->setAutocorrectionType(UITextAutocorrectionType::No);
            textField_->setAutocapitalizationType(UITextAutocapitalizationType::None);
            textField_->setSpellCheckingType(UITextSpellCheckingType::No);
            break;
        default:
            break;
    }

    // This action is registered with the element itself. The blur and change actions below use
    // editingActionsOwner_ instead, which destroy() releases separately.
    textField_->addTarget(
        self,
        [weak] {
            if (auto input = weak.lock()) input->callOnClickHandler();
        },
        UIControlEventEditingDidBegin);
    textField_->addTarget(
        editingActionsOwner_,
        [weak] {
            if (auto input = weak.lock()) input->callOnBlurHandler();
        },
        UIControlEventEditingDidEnd);
    textField_->addTarget(
        editingActionsOwner_,
        [weak] {
            if (auto input = weak.lock()) input->callOnFieldChangedCallback();
        },
        UIControlEventEditingChanged);
    onDonePressCallback_ = VAVIVE::jsNull();
    return true;
}

bool DAVOTextInput::answers(DAVOElementOperation operation) const {
    return isTextEntryOperation(operation) || operation == DAVOElementOperation::PageHasNewFirstResponder ||
           DAVOElement::answers(operation);
}

// Content and look

void DAVOTextInput::setText(const std::string& text) {
    // The element's text is the field's placeholder; the content is set through setValue.
    textField_->setPlaceholder(text);
}

void DAVOTextInput::setPlaceholderText(const std::string& text) {
    textField_->setPlaceholder(text);
}

void DAVOTextInput::setPlaceholderColor(std::shared_ptr<UIColor> color) {
    // The colour is attached to the placeholder text present now, over its whole length, so the
    // text should be set before the colour.
    NSMutableAttributedString placeholder(textField_->placeholder());
    placeholder.addAttribute(NSForegroundColorAttributeName, std::move(color),
                             NSRange{0, placeholder.length()});
    textField_->setAttributedPlaceholder(std::move(placeholder));
}

bool DAVOTextInput::setValue(const Value& value) {
    // Booleans become "1" or "0" and numbers their printed form. Null, arrays and dictionaries
    // clear the field, and the answer is true in every case.
    if (value.isString()) {
        textField_->setText(value.asString());
    } else if (value.isBool()) {
        textField_->setText(value.asBool() ? "1" : "0");
    } else if (value.isNumber()) {
        textField_->setText(value.description());
    } else {
        textField_->setText("");
    }
    return true;
}

Value DAVOTextInput::getValue() {
    if (!view()) return Value();
    std::string text = textField_->text();
    // Scripts receive a string with a decimal point whatever the locale: "3,5" typed where the
    // comma is the separator comes back as "3.5". Other types return their commas untouched.
    if (inputType_ == Number && decimalSeparator() == ",") std::replace(text.begin(), text.end(), ',', '.');
    return Value(std::move(text));
}

void DAVOTextInput::setFontSize(double size) {
    textField_->setFont(ElementStyle::callShared(&ElementStyle::appFontRegularOfSize, size));
}

void DAVOTextInput::setFontStyle(int) {
    // The style argument is ignored: any call gives the bold font in the current size, or in
    // kDefaultFontSize when the field has no font.
    auto font = textField_->font();
    textField_->setFont(ElementStyle::callShared(&ElementStyle::appFontBoldOfSize,
                                                 font ? font->pointSize() : kDefaultFontSize));
}

void DAVOTextInput::setFontColor(std::shared_ptr<UIColor> color) {
    textField_->setTextColor(std::move(color));
}

void DAVOTextInput::setBackgroundColor(std::shared_ptr<UIColor> color) {
    // The colour is copied here and moved only in the next statement; in the opposite order the
    // field would receive an emptied pointer.
    textField_->setBackgroundColor(color);
    setEnabledBackgroundColor(std::move(color));
}

void DAVOTextInput::setEnabled(bool enabled) {
    textField_->setEnabled(enabled);
    setControlEnabledColor(textField_, enabled);
}

void DAVOTextInput::setBorderWidth(float width, std::shared_ptr<UIColor> color) {
    // The platform's own border is switched off so that only the layer's border shows.
    textField_->setBorderStyle(UITextBorderStyle::None);
    textField_->layer()->setBorderWidth(width);
    textField_->layer()->setBorderColor(std::move(color));
}

void DAVOTextInput::setBorderRadius(float radius) {
    textField_->layer()->setCornerRadius(radius);
}

void DAVOTextInput::setPaddingTop(float, float right, float, float left) {
    // Padding is made from empty side views whose width is the inset. They take no touches, so a
    // tap on the padding reaches the field. The top and bottom values are unused, as the content
    // is centred vertically.
    auto sideView = [](float width) {
        auto view = std::make_shared<UIView>(CGRect(0, 0, width, 0));
        view->setUserInteractionEnabled(false);
        return view;
    };
    textField_->setLeftView(sideView(left));
    textField_->setLeftViewMode(UITextFieldViewMode::Always);
    textField_->setRightView(sideView(right));
    textField_->setRightViewMode(UITextFieldViewMode::Always);
    textField_->setContentVerticalAlignment(UIControlContentVerticalAlignment::Center);
}

void DAVOTextInput::setTextAlignment(int alignment) {
    // Vertical alignment codes are ignored and leave the current alignment in place.
    if (!DAVOUtils::alignmentIsHorizontal(alignment)) return;
    textField_->setTextAlignment(DAVOUtils::NSTextAlignmentFromDAVOTextAlignment(alignment));
}

void DAVOTextInput::setTextCapitalization(int capitalization) {
    switch (capitalization) {
        case 0:
            textField_->setAutocapitalizationType(UITextAutocapitalizationType::None);
            break;
        case 1:
            textField_->setAutocapitalizationType(UITextAutocapitalizationType::Words);
            break;
        case 2:
            textField_->setAutocapitalizationType(UITextAutocapitalizationType::Sentences);
            break;
        // An unknown code keeps the present setting.
        default:
            break;
    }
}

void DAVOTextInput::setAutocorrectionType(int type) {
    // The number is cast unchecked, so callers must pass a value of the platform's enumeration.
    textField_->setAutocorrectionType(static_cast<UITextAutocorrectionType>(type));
}

void DAVOTextInput::setLayoutWithX(double x, double y, double width, double height) {
    DAVOElement::setLayoutWithX(x, y, width, height);
    // The font follows the height: 50 points give 18.5. As setFontSize installs the regular font,
    // a size or bold style set earlier lasts only until the next layout.
    setFontSize(kFontSizeOfHeight * height);
}

// Focus

bool DAVOTextInput::simulateClick() {
    return textField_->becomeFirstResponder();
}

bool DAVOTextInput::canSetAsFirstResponder() {
    // Also answers false before initWithType has made the field.
    return textField_ && textField_->isEnabled();
}

void DAVOTextInput::setAsFirstResponder() {
    textField_->becomeFirstResponder();
}

void DAVOTextInput::pageHasNewFirstResponder(const std::shared_ptr<DAVOElement>& element) {
    // Nothing is resigned when the new element is a text input, this one included: UIKit moves
    // first responder status between fields itself, and the keyboard stays up. Any other element,
    // or null, ends editing here.
    if (textField_->isFirstResponder() && !std::dynamic_pointer_cast<DAVOTextInput>(element))
        textField_->resignFirstResponder();
}

void DAVOTextInput::destroy() {
    // Lets go of the owner under which the blur and change actions were registered before the base
    // class tears the element down.
    editingActionsOwner_.reset();
    DAVOElement::destroy();
}

void DAVOTextInput::callOnClickHandler(const std::optional<Value>& value) {
    // Without a click function this does nothing. With a value the function gets it as its single
    // argument, otherwise it is called with none.
    if (VAVIVE::jsValueIsNull(jsOnClickFunction())) return;
    if (value) {
        VAVIVE::callFunction(jsOnClickFunction(), {*value});
    } else {
        VAVIVE::callFunction(jsOnClickFunction());
    }
}

// Editing

bool DAVOTextInput::textFieldShouldBeginEditing(UITextField& textField) {
    auto self = shared_from_this();
    auto& manager = DAVOElementManager::instance();
    // Other elements hear of the focus change before editing starts, so they can give up their
    // focus first.
    manager.pageHasNewFirstResponder(self);
    // Chosen anew each time editing begins, because whether this is the last field depends on what
    // the page holds at that moment.
    textField.setReturnKeyType(manager.isLastFocussableControlOnPage(self) ? UIReturnKeyType::Done
                                                                           : UIReturnKeyType::Next);
    return true;
}

void DAVOTextInput::textFieldDidBeginEditing(UITextField& textField) {
    // With everything selected, the first key typed replaces the old content.
    textField.selectAll(nullptr);
}

bool DAVOTextInput::textFieldShouldEndEditing(UITextField&) {
    // The keys sit in the keyboard's view, not in the field, and would remain visible for the next
    // field if they were not removed here.
    removeExtraKeys();
    return true;
}

bool DAVOTextInput::textFieldShouldChangeCharactersInRange(UITextField& textField, NSRange range,
                                                           const std::string& string) {
    // Only number fields filter their input.
    if (inputType_ != Number) return true;
    return numberChangeIsAllowed(textField.text(), range.location, string, decimalSeparator());
}

bool DAVOTextInput::textFieldShouldReturn(UITextField&) {
    // Return acts exactly like the toolbar's "Next". The answer false stops the field from
    // handling the key itself.
    nextPressed();
    return false;
}

void DAVOTextInput::nextPressed() {
    auto self = shared_from_this();
    // When another element takes the focus, the done function is not called. It runs only after
    // the last field, once the keyboard has been asked to go.
    if (DAVOElementManager::instance().moveFocusToNextResponder(self)) return;
    textField_->resignFirstResponder();
    if (!VAVIVE::jsValueIsNull(onDonePressCallback_)) VAVIVE::callFunction(onDonePressCallback_);
}

void DAVOTextInput::flipSign() {
    std::string text = textField_->text();
    // "-12" becomes "12" and "12" becomes "-12"; an empty field becomes "-". Removal takes out
    // every minus in the text, not just the leading one.
    if (startsWith(text, "-")) {
        std::erase(text, '-');
    } else {
        text.insert(0, "-");
    }
    textField_->setText(std::move(text));
}

bool DAVOTextInput::numberChangeIsAllowed(const std::string& content, std::size_t location,
                                          const std::string& replacement, const std::string& separator) {
    // No more than three characters after a separator, with its position taken from the
    // replacement.
    if (auto found = replacement.find(separator); !separator.empty() && found != std::string::npos) {
        // Measured in UTF-16 units, because location counts in them too.
        std::size_t position = utf16Length(replacement.substr(0, found));
        if (utf16Length(content) > position + 3 && location > position && !replacement.empty()) return false;
    }
    // find_first_not_of finds nothing in digits alone and nothing in an empty string, so deletions
    // pass here as well.
    if (replacement.find_first_not_of("0123456789") == std::string::npos) return true;
    // A lone separator is accepted at the front or while the content has none: "1.2" refuses a
    // second "." at its end. Pasted text such as "1.5" equals neither the separator nor "-" and is
    // refused.
    if (replacement == separator && (location == 0 || content.find(separator) == std::string::npos))
        return true;
    // A minus is accepted only by itself and at the very front.
    return replacement == "-" && location == 0;
}

// The phone's extra number keys

void DAVOTextInput::keyboardDidShow() {
    // Every number field hears the notification, but only the one being edited may add its keys.
    if (!textField_->isEditing()) return;
    auto windows = UIApplication::sharedApplication().windows();
    // The keyboard is looked for in the application's second window; with fewer windows there is
    // nowhere to search.
    if (windows.size() < 2) return;
    // strtod stops at the second dot, so "7.1.2" reads as 7.1.
    double version = std::strtod(UIDevice::currentDevice().systemVersion().c_str(), nullptr);
    for (const auto& subview : windows[1]->subviews()) {
        std::string description = subview->description();
        // The keyboard's host view has no public type, so it is recognised by the class name its
        // description starts with, which depends on the system version. The first match gets the
        // keys.
        bool found = (version >= 8 && startsWith(description, "<UIInputSetContainerView")) ||
                     startsWith(description, version >= 3.2 ? "<UIPeripheralHost" : "<UIKeyboard");
        if (!found) continue;
        addExtraKeys(subview);
        return;
    }
}

void DAVOTextInput::addExtraKeys(const std::shared_ptr<UIView>& keyboardView) {
    // The notification can come again while the keyboard is up; keys that already exist are not
    // added twice.
    if (DAVOUtils::isIpad() || negativeButton_ || decimalButton_) return;
    // One device pixel in points. At scale 2 it is 0.5: the minus key ends at 52.5 and the decimal
    // key runs from 53 to 104.5, which leaves a one pixel line between them.
    double pixel = 1 / UIScreen::mainScreen().scale();
    double y = keyboardView->frame().height() - kExtraKeySize;
    negativeButton_ = makeExtraKey("-", CGRect(0, y, kExtraKeySize - pixel, kExtraKeySize));
    decimalButton_ =
        makeExtraKey(decimalSeparator(), CGRect(kExtraKeySize, y, kDecimalKeyWidth + pixel, kExtraKeySize));
    keyboardView->addSubview(negativeButton_);
    keyboardView->addSubview(decimalButton_);
}

std::shared_ptr<UIButton> DAVOTextInput::makeExtraKey(const std::string& title, const CGRect& frame) {
    auto key = std::make_shared<UIButton>(frame);
    key->setAdjustsImageWhenHighlighted(false);
    key->titleLabel()->setFont(
        ElementStyle::callShared(&ElementStyle::appFontRegularOfSize, kExtraKeyFontSize));
    for (UIControlState state : {UIControlStateNormal, UIControlStateHighlighted}) {
        key->setTitle(title, state);
        key->setTitleColor(UIColor::blackColor(), state);
    }
    key->setBackgroundImage(UIImageTools::imageWithColor(UIColor::whiteColor()), UIControlStateNormal);
    key->setBackgroundImage(UIImageTools::imageWithColor(ElementStyle::callShared(&ElementStyle::textGray)),
                            UIControlStateHighlighted);
    std::weak_ptr<DAVOTextInput> weak = std::static_pointer_cast<DAVOTextInput>(shared_from_this());
    // The title is captured by value, so the key enters the text it shows. The element holds the
    // button, hence the weak pointer again.
    key->addTarget(
        weak,
        [weak, title] {
            if (auto input = weak.lock()) input->extraKeyPressed(title);
        },
        UIControlEventTouchUpInside);
    return key;
}

void DAVOTextInput::extraKeyPressed(const std::string& key) {
    std::string content = textField_->text();
    // Setting the text from code does not ask the delegate, so the rule is applied here. The key
    // counts as typed at the end, wherever the caret stands: "-" is accepted in an empty field and
    // refused after "12".
    if (!numberChangeIsAllowed(content, utf16Length(content), key, decimalSeparator())) return;
    textField_->setText(content + key);
}

void DAVOTextInput::removeExtraKeys() {
    if (negativeButton_) negativeButton_->removeFromSuperview();
    if (decimalButton_) decimalButton_->removeFromSuperview();
    // Cleared as well as removed, since addExtraKeys does nothing while either pointer is set and
    // the next keyboard would stay without keys.
    negativeButton_.reset();
    decimalButton_.reset();
}
