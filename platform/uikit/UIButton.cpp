#include "platform/uikit/UIButton.h"

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UITouch.h"

namespace {
// The entry for the state, else the normal state's.
template <class T>
T forState(const std::map<unsigned, T>& entries, UIControlState state) {
    if (auto it = entries.find(state); it != entries.end()) return it->second;
    if (auto it = entries.find(UIControlStateNormal); it != entries.end()) return it->second;
    return T();
}
}  // namespace

std::shared_ptr<UIColor> UIButton::titleColorForState(UIControlState state) const {
    return forState(titleColors_, state);
}

std::shared_ptr<UIImage> UIButton::imageForState(UIControlState state) const {
    return forState(images_, state);
}

std::shared_ptr<UIImage> UIButton::backgroundImageForState(UIControlState state) const {
    return forState(backgroundImages_, state);
}

std::shared_ptr<UILabel> UIButton::titleLabel() const {
    if (!titleLabel_) titleLabel_ = std::make_shared<UILabel>();
    return titleLabel_;
}

std::string UIButton::titleForState(UIControlState state) const {
    return forState(titles_, state);
}

std::optional<std::string> UIButton::viewTreeDumpText() const {
    std::string title = titleForState(UIControlStateNormal);
    if (!title.empty()) return title;
    return std::nullopt;
}

bool UIButton::keepsTouchFromAncestorRecognizer(const UIGestureRecognizer& recognizer) const {
    auto tap = dynamic_cast<const UITapGestureRecognizer*>(&recognizer);
    return isEnabled() && tap && tap->numberOfTapsRequired() == 1 && recognizer.view().get() != this;
}

void UIButton::touchesBegan(const Touches&, const UIEvent*) {
    if (!isEnabled()) return;
    setHighlighted(true);
    sendActionsForControlEvents(UIControlEventTouchDown);
}

void UIButton::touchesEnded(const Touches& touches, const UIEvent*) {
    if (!isHighlighted()) return;
    setHighlighted(false);
    auto self = sharedFromThis<UIView>();
    bool inside =
        !touches.empty() && touches.front() && pointInside(touches.front()->locationInView(self), nullptr);
    if (inside) sendActionsForControlEvents(UIControlEventTouchUpInside);
}

void UIButton::touchesCancelled(const Touches&, const UIEvent*) {
    if (isHighlighted()) setHighlighted(false);
}
