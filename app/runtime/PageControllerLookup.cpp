#include "app/runtime/PageControllerLookup.h"

#include <utility>

namespace {
const PageControllerLookup*& current() {
    static const PageControllerLookup* lookup = nullptr;
    return lookup;
}
}  // namespace

std::shared_ptr<UIViewController> PageControllerLookup::root() {
    return current() ? current()->rootViewController() : nullptr;
}

std::shared_ptr<UIViewController> PageControllerLookup::active() {
    return current() ? current()->activeViewController() : nullptr;
}

const PageControllerLookup* PageControllerLookup::shared() {
    return current();
}

const PageControllerLookup* PageControllerLookup::setShared(const PageControllerLookup* lookup) {
    return std::exchange(current(), lookup);
}
