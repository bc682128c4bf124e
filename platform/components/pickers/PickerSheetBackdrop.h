#pragma once

#include <functional>
#include <memory>
#include <string>

class UIView;

// What a picker sheet shows once presented over the whole screen: the page under it dimmed and out
// of reach, a tap there running `onDimmedTap`, and a white panel across the bottom that holds the
// sheet's buttons and wheel. The string sheet and the date sheet come up this one way.
struct PickerSheetBackdrop {
    // The presented page's view, the size of the screen.
    std::shared_ptr<UIView> view;
    // The sheet, `height` points tall, at the screen's bottom.
    std::shared_ptr<UIView> panel;

    // The views are named "<name>.dimming" and "<name>.sheet".
    static PickerSheetBackdrop make(const std::string& name, double height,
                                    std::function<void()> onDimmedTap);
};
