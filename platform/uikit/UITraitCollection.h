/*
 * Describes the display environment as plain values that compare member by member, with a light,
 * compact-width phone as the default.
 */
#pragma once

#include "platform/uikit/UIDevice.h"

enum class UIUserInterfaceSizeClass { Unspecified, Compact, Regular };
// Unspecified means no choice here: UIView::traitCollection then looks further up the tree.
enum class UIUserInterfaceStyle { Unspecified, Light, Dark };

// The environment a view or controller is shown in.
struct UITraitCollection {
    UIUserInterfaceIdiom userInterfaceIdiom = UIUserInterfaceIdiom::Phone;
    UIUserInterfaceSizeClass horizontalSizeClass = UIUserInterfaceSizeClass::Compact;
    UIUserInterfaceSizeClass verticalSizeClass = UIUserInterfaceSizeClass::Regular;
    double displayScale = 3;
    UIUserInterfaceStyle userInterfaceStyle = UIUserInterfaceStyle::Light;

    bool operator==(const UITraitCollection&) const = default;
};
