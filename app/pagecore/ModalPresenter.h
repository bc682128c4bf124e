#pragma once

#include <memory>

class UIViewController;

// A container that can present a view controller modally.
class ModalPresenter {
public:
    virtual ~ModalPresenter() = default;

    virtual void presentModalViewController(const std::shared_ptr<UIViewController>& controller) = 0;
};
