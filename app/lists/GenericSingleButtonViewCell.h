#pragma once

#include <memory>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class UIButton;

// The single-button row (nib "GenericSingleButtonViewCell"): one outlined button in a middle
// card segment. A tap calls the callback the cell holds at that moment.
class GenericSingleButtonViewCell : public ListBaseViewCell {
public:
    struct Outlets {
        std::weak_ptr<UIButton> button;
    };
    std::shared_ptr<UIButton> button() const { return outlets_.button.lock(); }
    const ScriptValue& onButtonPressedCallback() const { return onButtonPressedCallback_; }
    void setOnButtonPressedCallback(ScriptValue callback) { onButtonPressedCallback_ = std::move(callback); }

    void awakeFromNib() override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
    ScriptValue onButtonPressedCallback_;
};
