#pragma once

#include <memory>
#include <optional>
#include <string>

class UIView;

// A page laid over others and what a tap outside its content does: it closes a dialog's card
// over its dimmed background or a drop-down menu under the navigation bar, and does nothing
// beside an alert, which only its buttons close. The driver's tap outside finds the front-most
// one shown and taps its view beside the content, through the view's own touch handling, or
// refuses the tap, so the driver needs to know none of their classes.
class OutsideTapTarget {
public:
    virtual ~OutsideTapTarget() = default;
    // The part a tap outside of closes the page (the card, the menu); none when it has none.
    virtual std::shared_ptr<UIView> outsideTapContent() const = 0;
    // Why a tap beside the content is refused, for a page that such a tap does not close;
    // nothing for one it closes.
    virtual std::optional<std::string> outsideTapRefusal() const { return std::nullopt; }
};
