/*
 * Stores the keyboard and entry preferences of a text input as plain values, to be mixed into
 * input classes as a second base. Setters only assign: they compare nothing and announce nothing,
 * so whoever uses a value has to read it when it is needed. UITextField reads the secure-entry
 * flag this way for its edit actions, accessibility text and tree dump.
 */
#pragma once

#include <string>

#include "platform/uikit/UIKeyboardType.h"

enum class UIReturnKeyType {
    Default,
    Go,
    Google,
    Join,
    Next,
    Route,
    Search,
    Send,
    Yahoo,
    Done,
    EmergencyCall,
    Continue
};
enum class UITextAutocorrectionType { Default, No, Yes };
enum class UITextAutocapitalizationType { None, Words, Sentences, AllCharacters };
enum class UITextSpellCheckingType { Default, No, Yes };

// What a text input asks of the keyboard. Recorded only: the headless keyboard types whatever
// the driver gives it.
class UITextInputTraits {
public:
    // Virtual so that destroying an input through a pointer to this base runs the derived
    // destructor too.
    virtual ~UITextInputTraits() = default;

    UIKeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(UIKeyboardType type) { keyboardType_ = type; }
    UIReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(UIReturnKeyType type) { returnKeyType_ = type; }
    UITextAutocorrectionType autocorrectionType() const { return autocorrectionType_; }
    void setAutocorrectionType(UITextAutocorrectionType type) { autocorrectionType_ = type; }
    UITextAutocapitalizationType autocapitalizationType() const { return autocapitalizationType_; }
    void setAutocapitalizationType(UITextAutocapitalizationType type) { autocapitalizationType_ = type; }
    UITextSpellCheckingType spellCheckingType() const { return spellCheckingType_; }
    void setSpellCheckingType(UITextSpellCheckingType type) { spellCheckingType_ = type; }
    bool isSecureTextEntry() const { return secureTextEntry_; }
    // Leaves the text itself alone; the flag matters the next time something asks for it.
    void setSecureTextEntry(bool secure) { secureTextEntry_ = secure; }
    // What the text is (an address, a one-time code…), for the keyboard's suggestions; any
    // string, kept as given. Empty: not said.
    const std::string& textContentType() const { return textContentType_; }
    void setTextContentType(std::string type) { textContentType_ = std::move(type); }

private:
    UIKeyboardType keyboardType_ = UIKeyboardType::Default;
    UIReturnKeyType returnKeyType_ = UIReturnKeyType::Default;
    UITextAutocorrectionType autocorrectionType_ = UITextAutocorrectionType::Default;
    // A fresh input asks for sentence capitals, whereas the other enum preferences start at their
    // Default value.
    UITextAutocapitalizationType autocapitalizationType_ = UITextAutocapitalizationType::Sentences;
    UITextSpellCheckingType spellCheckingType_ = UITextSpellCheckingType::Default;
    bool secureTextEntry_ = false;
    std::string textContentType_;
};
