#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/uikit/UIControlState.h"
#include "platform/uikit/UIView.h"

// Where a control places its content across its width.
enum class UIControlContentHorizontalAlignment { Center, Left, Right, Fill, Leading, Trailing };
// And across its height.
enum class UIControlContentVerticalAlignment { Center, Top, Bottom, Fill };

// Base of the views the user operates. A disabled control takes no focus and sends nothing.
class UIControl : public UIView {
public:
    using UIView::UIView;

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    // Recorded only: a button's title label fills its content rectangle whatever the alignment.
    UIControlContentHorizontalAlignment contentHorizontalAlignment() const {
        return contentHorizontalAlignment_;
    }
    void setContentHorizontalAlignment(UIControlContentHorizontalAlignment alignment) {
        contentHorizontalAlignment_ = alignment;
    }
    UIControlContentVerticalAlignment contentVerticalAlignment() const { return contentVerticalAlignment_; }
    void setContentVerticalAlignment(UIControlContentVerticalAlignment alignment) {
        contentVerticalAlignment_ = alignment;
    }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    // The state the control shows now: disabled before highlighted before selected.
    UIControlState state() const {
        if (!enabled_) return UIControlStateDisabled;
        if (highlighted_) return UIControlStateHighlighted;
        return selected_ ? UIControlStateSelected : UIControlStateNormal;
    }

    bool viewTreeDumpEnabled() const override { return enabled_; }

    // Target-action: the action runs for the events while the target exists (an empty target
    // always does). A disabled control sends nothing.
    void addTarget(std::weak_ptr<void> target, std::function<void()> action, unsigned events) {
        bool hasTarget = !target.expired();
        actions_.push_back({std::move(target), hasTarget, std::move(action), events});
    }
    // Drops the target's actions for those events.
    void removeTarget(const std::shared_ptr<void>& target, unsigned events) {
        std::erase_if(actions_, [&](TargetAction& entry) {
            bool same = !entry.target.owner_before(target) && !target.owner_before(entry.target);
            if (!same || !(entry.events & events)) return false;
            entry.events &= ~events;
            return entry.events == 0;
        });
    }
    void sendActionsForControlEvents(unsigned events) {
        if (!enabled_) return;
        auto actions = actions_;
        for (const auto& entry : actions) {
            if (!(entry.events & events) || !entry.action) continue;
            if (entry.hasTarget && entry.target.expired()) continue;
            entry.action();
        }
    }

protected:
    // While enabled, a single tap is the control's own: a single-tap recogniser of another view
    // (an ancestor's) does not begin on it. For controls that answer single taps themselves.
    bool keepsSingleTapFromAncestorRecognizer(const UIGestureRecognizer& recognizer) const;

private:
    struct TargetAction {
        std::weak_ptr<void> target;
        bool hasTarget;
        std::function<void()> action;
        unsigned events;
    };
    std::vector<TargetAction> actions_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    UIControlContentHorizontalAlignment contentHorizontalAlignment_ =
        UIControlContentHorizontalAlignment::Center;
    UIControlContentVerticalAlignment contentVerticalAlignment_ = UIControlContentVerticalAlignment::Center;
};
