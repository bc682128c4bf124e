#pragma once

#include <memory>

class UIView;

// A page laid over others that a tap outside its content closes: a dialog's card over its
// dimmed background, a drop-down menu under the navigation bar. The driver's tap outside finds
// the front-most one shown and taps its view beside the content, through the view's own touch
// handling, so the driver needs to know none of their classes.
class OutsideTapTarget {
public:
    virtual ~OutsideTapTarget() = default;
    // The part a tap outside of closes the page (the card, the menu); none when it has none.
    virtual std::shared_ptr<UIView> outsideTapContent() const = 0;
};
