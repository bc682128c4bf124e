#pragma once

#include <memory>

class UIViewController;

// A container that can present an alert itself.
class AlertableViewController {
public:
    virtual ~AlertableViewController() = default;

    virtual void presentAlertController(const std::shared_ptr<UIViewController>& alertController) = 0;
};
