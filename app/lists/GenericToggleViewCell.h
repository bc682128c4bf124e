#pragma once

#include <memory>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UIGestureRecognizerDelegate.h"
#include "platform/uikit/UINib.h"

class UIGestureRecognizer;
class UILabel;
class UISwitch;

// The switch row (nib "GenericToggleViewCell"): a title and a switch. The user's change of the
// switch reaches `onToggleChangedCallback` with [isOn]; a tap elsewhere on the row reaches
// `onRowSelectedCallback`. The page fills everything else on each fill.
class GenericToggleViewCell : public ListBaseViewCell, public UIGestureRecognizerDelegate {
public:
    struct Outlets {
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UISwitch> toggleItem;
    };
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UISwitch> toggleItem() const { return outlets_.toggleItem.lock(); }
    const ScriptValue& onToggleChangedCallback() const { return onToggleChangedCallback_; }
    void setOnToggleChangedCallback(ScriptValue callback) { onToggleChangedCallback_ = std::move(callback); }
    const ScriptValue& onRowSelectedCallback() const { return onRowSelectedCallback_; }
    void setOnRowSelectedCallback(ScriptValue callback) { onRowSelectedCallback_ = std::move(callback); }
    bool hasViolation() const { return hasViolation_; }
    // Restyles the separator on every assignment, the same value included.
    void setHasViolation(bool hasViolation);

    void awakeFromNib() override;
    // Once per cell: the switch's action and colours, and the row's tap on the content view.
    virtual void setUpViews();
    // The switch's value-changed action: [isOn] to the scripts.
    virtual void toggleChanged();
    // The row's tap.
    virtual void onRowSelected(const std::shared_ptr<UIGestureRecognizer>& sender);
    // Moves the switch without animation and without an event.
    virtual void setToggleState(bool isOn);
    // The switch is enabled exactly when not read-only; the title takes the body style either
    // way. The row's tap stays.
    virtual void setReadonly(bool readonly);
    void updateViolationStyle();

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
    ScriptValue onToggleChangedCallback_;
    ScriptValue onRowSelectedCallback_;
    bool hasViolation_ = true;
};
