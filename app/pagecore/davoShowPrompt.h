#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/runtime/DAVOCommandHandler.h"
#include "platform/foundation/Value.h"

class UIView;
class UIViewController;

// davoCall("davoShowPrompt", title, message, callback, textOptionsJSON, buttonTextsJSON,
// buttonTypesJSON): a modal alert, presented on a later turn on the active page. A notice with
// "Ok", a "No"/"Yes" question, a choice among buttons (the callback gets the button's index),
// or a question with a text input (the callback gets 0 and "" for the first button, 1 and the
// text for the others). Main thread only.
class davoShowPrompt : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;

    void showPromptWithTitle(const std::string& title, const std::string& message,
                             const std::optional<Value>& textOptions,
                             const std::optional<std::string>& buttonTextsString, const ScriptValue& callback,
                             const std::optional<Value>& buttonTypes);
    void showOkPrompt(const std::string& title, const std::string& message);
    void showYesNoPrompt(const std::string& title, const std::string& message, const ScriptValue& callback);
    void showMultiButtonPrompt(const std::string& title, const std::string& message,
                               const std::string& buttonTextsString, const ScriptValue& callback,
                               const std::optional<Value>& buttonTypes);
    void showConfirmPrompt(const std::string& title, const std::string& message, const Value& textOptions,
                           const std::optional<std::string>& buttonTextsString, const ScriptValue& callback);
    // Gives the input the keyboard focus 0.2 s later.
    void focusTextInput(const std::shared_ptr<UIView>& input);
    // On a later turn: on the active page, unless the same message shows already.
    void showAlertController(const std::shared_ptr<UIViewController>& alertController);
};
