#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/UIViewController.h"

// The page that holds the new app's root view. While it or anything it shows is in the
// responder chain, it offers the shortcuts of HardwareShortcuts as key commands and hands a
// pressed one back to the registry.
class HardwareShortcutsViewController : public UIViewController {
public:
    std::vector<std::shared_ptr<UIKeyCommand>> keyCommands() const override;
    bool canPerformAction(const std::string& action, const std::shared_ptr<NSObject>& sender) const override;
    bool performAction(const std::string& action, const std::shared_ptr<NSObject>& sender) override;
};
