/*
 * Applies the opaque preset, replacing earlier background and shadow colours but leaving title
 * attributes alone.
 */
#include "platform/uikit/UINavigationBarAppearance.h"

#include "platform/uikit/UIColor.h"

void UINavigationBarAppearance::configureWithOpaqueBackground() {
    opaqueBackground_ = true;
    backgroundColor_ = UIColor::whiteColor();
    shadowColor_ = UIColor::colorWithWhite(0, 0.3);
}
