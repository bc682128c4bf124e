/*
 * Shows one of four alerts for a script: a plain notice, a yes/no question, a row of custom
 * buttons, or a prompt with a text input. The handler decodes the script arguments,
 * showPromptWithTitle picks the kind from which of them are usable, and each builder hands its
 * finished alert to showAlertController. Presentation is queued on the main queue, so the script
 * gets its answer before the alert appears, and results come later through the callback. The
 * button handlers keep their own copy of the callback, so prompts do not share state.
 */
#include "app/pagecore/davoShowPrompt.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "app/pagecore/AlertableViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/JSONText.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/alerts/AlertController.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIAlertController.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"

TALLYVANE_REGISTER_CLASS(davoShowPrompt);

namespace {
constexpr double kFocusDelay = 0.2;
constexpr double kMultilineInputHeight = 50;
// Codes a script may give for a button; any other number, 0 included, means the default style.
constexpr int kButtonTypeDestructive = 1;
constexpr int kButtonTypeCancel = 2;

// A dictionary from JSON text; anything else counts as missing.
std::optional<Value> dictionaryFromJSON(const std::string& text) {
    auto parsed = JSONText::kg_JSONObject(text);
    if (parsed && parsed->isDictionary()) return parsed;
    return std::nullopt;
}

// A non-empty JSON array of texts, or nothing.
std::optional<std::vector<std::string>> buttonTextsFromJSON(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    auto parsed = JSONText::kg_JSONObject(*text);
    // An empty array counts as missing, so callers that get a list can rely on at least one
    // button.
    if (!parsed || !parsed->isArray() || parsed->asArray().empty()) return std::nullopt;
    std::vector<std::string> texts;
    for (const Value& entry : parsed->asArray()) {
        // One entry that is not a text rejects the whole list: ["Yes", 3] gives nothing. Skipping
        // just that entry would shift the indexes of the buttons after it.
        if (!entry.isString()) return std::nullopt;
        texts.push_back(entry.asString());
    }
    return texts;
}

// A number, or a numeric text read as its leading integer.
int buttonTypeValue(const Value& value) {
    if (value.isNumber()) return static_cast<int>(value.asInt64());
    // "2" gives 2 and "2x" gives 2 as well, while a text without leading digits gives 0 and so the
    // default style.
    if (value.isString()) return std::atoi(value.asString().c_str());
    return 0;
}

// The types are keyed by the button's index written as text. With {"0": 2, "1": "1"} button 0 is a
// cancel button, button 1 is destructive, and button 2, which has no entry, gets the default
// style.
UIAlertActionStyle buttonStyle(const std::optional<Value>& buttonTypes, std::size_t index) {
    if (!buttonTypes) return UIAlertActionStyle::Default;
    const Value* type = buttonTypes->find(std::to_string(index));
    int code = type ? buttonTypeValue(*type) : 0;
    if (code == kButtonTypeDestructive) return UIAlertActionStyle::Destructive;
    if (code == kButtonTypeCancel) return UIAlertActionStyle::Cancel;
    return UIAlertActionStyle::Default;
}

}  // namespace

ScriptValue davoShowPrompt::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 6, "davoShowPrompt")) return VAVIVE::jsFalse();
    std::string title = VAVIVE::NSStringWithJSValue(arguments[1]);
    std::string message = VAVIVE::NSStringWithJSValue(arguments[2]);
    // An argument that is not a string, or whose text is not a JSON dictionary, leaves the options
    // empty. That matters beyond the input itself, because their presence decides which kind of
    // prompt is shown.
    std::optional<Value> textOptions;
    if (VAVIVE::jsValueIsString(arguments[4]))
        textOptions = dictionaryFromJSON(VAVIVE::NSStringWithJSValue(arguments[4]));
    // Kept as raw JSON text here; the builders parse it, and each has its own fallback for a list
    // that cannot be used.
    std::optional<std::string> buttonTexts;
    if (VAVIVE::jsValueIsString(arguments[5])) buttonTexts = VAVIVE::NSStringWithJSValue(arguments[5]);
    std::optional<Value> buttonTypes;
    if (VAVIVE::jsValueIsString(arguments[6]))
        buttonTypes = dictionaryFromJSON(VAVIVE::NSStringWithJSValue(arguments[6]));
    showPromptWithTitle(title, message, textOptions, buttonTexts, arguments[3], buttonTypes);
    return VAVIVE::jsTrue();
}

void davoShowPrompt::showPromptWithTitle(const std::string& title, const std::string& message,
                                         const std::optional<Value>& textOptions,
                                         const std::optional<std::string>& buttonTextsString,
                                         const ScriptValue& callback,
                                         const std::optional<Value>& buttonTypes) {
    // Script functions are objects, so this tells a real callback from null, undefined or a plain
    // value. Text options win over everything else and do not depend on this test. Button texts
    // without text options and without a callback object end in the plain Ok alert, and the texts
    // are ignored.
    bool callbackIsObject = VAVIVE::jsValueIsObject(callback);
    if (!textOptions && buttonTextsString && callbackIsObject) {
        showMultiButtonPrompt(title, message, *buttonTextsString, callback, buttonTypes);
    } else if (!textOptions && callbackIsObject) {
        showYesNoPrompt(title, message, callback);
    } else if (textOptions) {
        showConfirmPrompt(title, message, *textOptions, buttonTextsString, callback);
    } else {
        showOkPrompt(title, message);
    }
}

void davoShowPrompt::showOkPrompt(const std::string& title, const std::string& message) {
    auto alert = UIAlertController::alertControllerWithTitle(title, message, UIAlertControllerStyle::Alert);
    alert->addAction(UIAlertAction::actionWithTitle("Ok", UIAlertActionStyle::Default));
    showAlertController(alert);
}

void davoShowPrompt::showYesNoPrompt(const std::string& title, const std::string& message,
                                     const ScriptValue& callback) {
    auto alert = UIAlertController::alertControllerWithTitle(title, message, UIAlertControllerStyle::Alert);
    // "No" has no handler, so the script hears only of a "Yes", through a callback without
    // arguments.
    alert->addAction(UIAlertAction::actionWithTitle("No", UIAlertActionStyle::Cancel));
    alert->addAction(UIAlertAction::actionWithTitle(
        "Yes", UIAlertActionStyle::Default, [callback](const auto&) { VAVIVE::callFunction(callback); }));
    showAlertController(alert);
}

void davoShowPrompt::showMultiButtonPrompt(const std::string& title, const std::string& message,
                                           const std::string& buttonTextsString, const ScriptValue& callback,
                                           const std::optional<Value>& buttonTypes) {
    auto alert = UIAlertController::alertControllerWithTitle(title, message, UIAlertControllerStyle::Alert);
    auto texts = buttonTextsFromJSON(buttonTextsString);
    // In this fallback the button has no handler either, so the callback is not called.
    if (!texts) {
        // An alert without buttons could never be closed.
        alert->addAction(UIAlertAction::actionWithTitle("Ok", UIAlertActionStyle::Default));
    } else {
        for (std::size_t index = 0; index < texts->size(); ++index) {
            // The callback gets the zero-based position: with ["A", "B", "C"], tapping "C" passes
            // 2. Callback and index are captured by value because the handler runs long after this
            // loop has ended.
            alert->addAction(UIAlertAction::actionWithTitle(
                (*texts)[index], buttonStyle(buttonTypes, index), [callback, index](const auto&) {
                    VAVIVE::callFunction(callback, {Value(static_cast<long long>(index))});
                }));
        }
    }
    showAlertController(alert);
}

void davoShowPrompt::showConfirmPrompt(const std::string& title, const std::string& message,
                                       const Value& textOptions,
                                       const std::optional<std::string>& buttonTextsString,
                                       const ScriptValue& callback) {
    // The component's own alert is used here because its content view can hold a multi-line text
    // view, which UIAlertController has no public place for.
    auto alert = std::make_shared<AlertController>(title, message, AlertControllerStyle::Alert);
    std::string text = ScriptDataReader::requiredString(textOptions, "text");
    std::string type = ScriptDataReader::requiredString(textOptions, "type");
    const Value* placeholder = textOptions.find("placeholderText");

    // The buttons report what the input holds once the alert has left the screen; they hold the
    // input itself, which holds nothing of the alert, so they make no cycle with it.
    std::function<std::string()> currentText;
    std::shared_ptr<UIView> input;
    // Only "type_multiline" gets a text view. Other types get a single-line field, masked for
    // "type_password", and the placeholder applies to that field alone.
    if (type == "type_multiline") {
        auto textView = std::make_shared<UITextView>();
        textView->setText(text);
        textView->setScrollEnabled(true);
        const auto& content = alert->contentView();
        // The text view must be in the content view before the constraints are activated, since
        // UIKit raises an exception for constraints between views without a common ancestor.
        UIViewTallyvane::addSubviewsForAutoLayout(content, {textView});
        // With all four edges pinned, the fixed height of the text view also determines the height
        // of the content view.
        NSLayoutConstraint::activateConstraints({
            textView->topAnchor().constraintEqualToAnchor(content->topAnchor()),
            textView->bottomAnchor().constraintEqualToAnchor(content->bottomAnchor()),
            textView->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor()),
            textView->trailingAnchor().constraintEqualToAnchor(content->trailingAnchor()),
            textView->heightAnchor().constraintEqualToConstant(kMultilineInputHeight),
        });
        currentText = [textView] { return textView->text(); };
        input = textView;
    } else {
        // The closure captures locals by reference, so it must run before this method returns and
        // must not be stored.
        alert->addTextField([&](const std::shared_ptr<UITextField>& field) {
            field->setText(text);
            field->setSecureTextEntry(type == "type_password");
            field->setReturnKeyType(UIReturnKeyType::Done);
            if (placeholder && placeholder->isString()) field->setPlaceholder(placeholder->asString());
        });
        // This branch adds a single field, so the first one is the field configured above.
        auto field = alert->textFields().front();
        currentText = [field] { return field->text(); };
        input = field;
    }

    // A missing, malformed or empty list falls back to these two buttons, so the prompt can still
    // be closed.
    auto texts = buttonTextsFromJSON(buttonTextsString).value_or(std::vector<std::string>{"Cancel", "Ok"});
    for (std::size_t index = 0; index < texts.size(); ++index) {
        // The first button acts as the cancel: it reports 0 and an empty text, whatever was typed.
        // Each later button reports 1 and the current text, not its index, so with ["Back",
        // "Save", "Send"] both "Save" and "Send" pass 1.
        if (index == 0) {
            alert->addAction(std::make_shared<AlertAction>(
                texts[index], AlertActionStyle::Destructive, [callback](const auto&) {
                    VAVIVE::callFunction(callback, {Value(0), Value("")});
                }));
        } else {
            alert->addAction(std::make_shared<AlertAction>(
                texts[index], AlertActionStyle::Normal, [callback, currentText](const auto&) {
                    VAVIVE::callFunction(callback, {Value(1), Value(currentText())});
                }));
        }
    }
    // Focus is requested before the alert is queued, and the delay gives the alert time to appear,
    // because a view outside a window cannot become first responder.
    focusTextInput(input);
    showAlertController(alert);
}

void davoShowPrompt::focusTextInput(const std::shared_ptr<UIView>& input) {
    // Held weakly so that the timer does not keep the input alive; if it is gone when the delay
    // ends, nothing happens.
    std::weak_ptr<UIView> weakInput = input;
    RunLoop::main().after(kFocusDelay, [weakInput] {
        if (auto shown = weakInput.lock()) shown->becomeFirstResponder();
    });
}

void davoShowPrompt::showAlertController(const std::shared_ptr<UIViewController>& alertController) {
    // The active controller is looked up when the block runs, not when the prompt was requested,
    // so a page change in between is respected. The captured pointer keeps the alert alive until
    // then.
    DispatchQueue::main().async([alertController] {
        auto active = ViewManager::getActiveViewController();
        if (!active) {
            DAVOLogManager::logAlert("Can't present an alert from a nil view controller");
            return;
        }
        // Such a controller takes over the presentation itself, so the duplicate check below does
        // not apply to it.
        if (auto alertable = std::dynamic_pointer_cast<AlertableViewController>(active)) {
            alertable->presentAlertController(alertController);
            return;
        }
        auto shownMessage = DAVOUtils::messageFromAlertViewController(active);
        // The first test is needed because two absent messages would compare equal, and an alert
        // without a message would then be dropped over a controller that shows none. When the same
        // message is already up, the new alert is discarded, so its callback is not called.
        if (shownMessage && shownMessage == DAVOUtils::messageFromAlertViewController(alertController)) {
            DAVOLogManager::logAlert(
                "Not presenting alert since another with the same message is already presented");
            return;
        }
        DAVOLogManager::logAlert(DAVOLogManager::logMessage("Presenting alert on view controller of type: %@",
                                                            {NSStringFromClassOf(*active)}));
        active->presentViewController(alertController, true, nullptr);
    });
}
