#pragma once

#include <memory>

class UIViewController;

// The page tree as the runtime and the elements see it, for keyboard avoidance, size-class
// checks and overlays. The page core sits above them, implements it and sets itself as the
// shared one when it loads; until then each lookup answers nothing.
class PageControllerLookup {
public:
    virtual ~PageControllerLookup() = default;

    // The application's root view controller.
    virtual std::shared_ptr<UIViewController> rootViewController() const = 0;
    // The controller on which new pages are shown.
    virtual std::shared_ptr<UIViewController> activeViewController() const = 0;

    static std::shared_ptr<UIViewController> root();
    static std::shared_ptr<UIViewController> active();

    // The lookup in use (nothing before the page core loads); setShared replaces it and answers
    // the one it replaced.
    static const PageControllerLookup* shared();
    static const PageControllerLookup* setShared(const PageControllerLookup* lookup);
};
