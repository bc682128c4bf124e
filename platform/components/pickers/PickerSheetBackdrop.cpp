/*
 * Builds the two-layer page that a picker sheet is laid out on: a dimming view that fills the
 * screen and a white panel above it. The caller fills the panel and installs the view as its own.
 */
#include "platform/components/pickers/PickerSheetBackdrop.h"

#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UIView.h"

namespace {
constexpr double kDimmingAlpha = 0.4;
}  // namespace

PickerSheetBackdrop PickerSheetBackdrop::make(const std::string& name, double height,
                                              std::function<void()> onDimmedTap) {
    CGRect screen = UIScreen::mainScreen().bounds();
    auto view = std::make_shared<UIView>(screen);
    view->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);

    auto dimming = std::make_shared<UIView>(view->bounds());
    dimming->setAccessibilityIdentifier(name + ".dimming");
    dimming->setBackgroundColor(UIColor::colorWithWhite(0, kDimmingAlpha));
    dimming->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(std::weak_ptr<void>(), [onDimmedTap = std::move(onDimmedTap)](const auto&) {
        if (onDimmedTap) onDimmedTap();
    });
    dimming->addGestureRecognizer(tap);
    view->addSubview(dimming);

    // On a screen 800 tall with a height of 260, the panel starts at 540. The flexible top margin
    // keeps it at the bottom when the page is resized.
    auto panel = std::make_shared<UIView>(CGRect(0, screen.height() - height, screen.width(), height));
    panel->setAccessibilityIdentifier(name + ".sheet");
    panel->setBackgroundColor(UIColor::whiteColor());
    panel->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin);
    // Added after the dimming view and beside it, not inside it, so taps on the panel do not reach
    // the dimming view's recognizer.
    view->addSubview(panel);
    return {view, panel};
}
