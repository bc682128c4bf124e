#pragma once

#include <memory>

class TallyvaneRootViewController;

// The application delegate as the page lookups see it: the owner of the root view controller.
// The shell's application delegate implements it.
class RootViewControllerOwner {
public:
    virtual ~RootViewControllerOwner() = default;

    virtual std::shared_ptr<TallyvaneRootViewController> rootViewController() const = 0;
};
