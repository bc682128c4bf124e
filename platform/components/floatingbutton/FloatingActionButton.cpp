/*
 * Places a square button in its superview's bottom right corner and passes finished touches to a
 * weakly held delegate.
 */
#include "platform/components/floatingbutton/FloatingActionButton.h"

#include "platform/components/floatingbutton/FloatingActionButtonDelegate.h"
#include "platform/uikit/UIColor.h"

FloatingActionButton::FloatingActionButton() : FloatingActionButton(56) {}

FloatingActionButton::FloatingActionButton(double size)
    : UIView(CGRect(0, 0, size, size)),
      size_(size),
      buttonColor_(UIColor::colorWithRed(73 / 255.0, 151 / 255.0, 241 / 255.0, 1)) {}

void FloatingActionButton::touchesEnded(const Touches&, const UIEvent*) {
    if (auto delegate = fabDelegate()) delegate->floatingActionButtonTapped(*this);
}

void FloatingActionButton::placeInSuperview() {
    auto parent = superview();
    // Call it after adding the button to a superview, and again after changing a padding, since
    // the setters move nothing.
    if (!parent) return;
    CGRect bounds = parent->bounds();
    // With the default size and paddings, a 320 by 480 superview gives x = 320 - 56 - 14 = 250 and
    // y = 410.
    setFrame(CGRect(bounds.width() - size_ - paddingX_, bounds.height() - size_ - paddingY_, size_, size_));
    setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleTopMargin);
}
