#include "platform/uikit/UIButton.h"

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITouch.h"

std::shared_ptr<UIColor> UIButton::titleColorForState(UIControlState state) const {
    if (auto it = titleColors_.find(state); it != titleColors_.end()) return it->second;
    if (auto it = titleColors_.find(UIControlStateNormal); it != titleColors_.end()) return it->second;
    return nullptr;
}

std::shared_ptr<UILabel> UIButton::titleLabel() const {
    if (!titleLabel_) titleLabel_ = std::make_shared<UILabel>();
    return titleLabel_;
}

std::string UIButton::titleForState(UIControlState state) const {
    if (auto it = titles_.find(state); it != titles_.end()) return it->second;
    if (auto it = titles_.find(UIControlStateNormal); it != titles_.end()) return it->second;
    return {};
}

std::optional<std::string> UIButton::viewTreeDumpText() const {
    std::string title = titleForState(UIControlStateNormal);
    if (!title.empty()) return title;
    return std::nullopt;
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
    bool inside = !touches.empty() && touches.front() && pointInside(touches.front()->locationInView(self), nullptr);
    if (inside) sendActionsForControlEvents(UIControlEventTouchUpInside);
}

void UIButton::touchesCancelled(const Touches&, const UIEvent*) {
    if (isHighlighted()) setHighlighted(false);
}
