/*
 * Records the icon's name and whether its last change was animated.
 */
#include "platform/uikit/MorphingIconButton.h"

void MorphingIconButton::setIcon(std::string name, bool animated) {
    iconName_ = std::move(name);
    lastChangeAnimated_ = animated;
}
