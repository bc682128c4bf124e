#pragma once

#include <memory>
#include <string>

#include "platform/uikit/UITextField.h"

// A text field whose only edit-menu action copies its whole text, offered at every touch-down
// (optionally with the spaces taken out). Main thread only.
class UICopyOnlyTextField : public UITextField {
public:
    UICopyOnlyTextField();
    explicit UICopyOnlyTextField(const CGRect& frame);

    bool doesStripSpacesWhenCopying() const { return doesStripSpacesWhenCopying_; }
    void setDoesStripSpacesWhenCopying(bool strip) { doesStripSpacesWhenCopying_ = strip; }
    // The action the menu's "Copy" sends: "copyTextWithNoSpaces" or "copyText".
    std::string copySelector() const;

    void addSelectTextTarget();
    void copyText();
    // Takes out U+0020 only; tabs and no-break spaces stay.
    void copyTextWithNoSpaces();
    void selectText();

    bool canPerformAction(const std::string& action, const std::shared_ptr<NSObject>& sender) const override;
    bool performAction(const std::string& action, const std::shared_ptr<NSObject>& sender) override;

private:
    bool doesStripSpacesWhenCopying_ = false;
};
