#pragma once

#include <memory>

#include "platform/foundation/SharedImplementation.h"

class UIViewController;

// The page tree as the runtime and the elements see it, for keyboard avoidance, size-class
// checks and overlays. The page core sits above them, implements it and sets it as the shared
// one when it loads.
class PageControllerLookup : public SharedImplementation<PageControllerLookup> {
public:
    virtual ~PageControllerLookup() = default;

    // The application's root view controller.
    virtual std::shared_ptr<UIViewController> rootViewController() const = 0;
    // The controller on which new pages are shown.
    virtual std::shared_ptr<UIViewController> activeViewController() const = 0;

    // The shared lookup's answers; nothing without one.
    static std::shared_ptr<UIViewController> root();
    static std::shared_ptr<UIViewController> active();
};
