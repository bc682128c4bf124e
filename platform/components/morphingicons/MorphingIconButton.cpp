/*
 * Records the icon's name and whether its last change was animated.
 */
#include "platform/components/morphingicons/MorphingIconButton.h"

void MorphingIconButton::setIcon(std::string name, bool animated) {
    iconName_ = std::move(name);
    lastChangeAnimated_ = animated;
}
