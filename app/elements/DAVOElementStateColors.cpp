#include "app/elements/DAVOElementStateColors.h"

#include <utility>

namespace {
struct Providers {
    DAVOElementStateColors::Provider enabled;
    DAVOElementStateColors::Provider disabled;
};

// Made on first use: the UI kit installs from a static initialiser of its own.
Providers& providers() {
    static Providers installed;
    return installed;
}
}  // namespace

void DAVOElementStateColors::install(Provider enabledElementColor, Provider disabledElementColor) {
    providers() = {std::move(enabledElementColor), std::move(disabledElementColor)};
}

std::shared_ptr<UIColor> DAVOElementStateColors::enabledElementColor() {
    return providers().enabled ? providers().enabled() : nullptr;
}

std::shared_ptr<UIColor> DAVOElementStateColors::disabledElementColor() {
    return providers().disabled ? providers().disabled() : nullptr;
}
