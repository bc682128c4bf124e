#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UIView.h"

class UILabel;

// One numbered line of a task's body (nib "TaskOrderedListItemView"): its number and its text.
// The outlets do not own their labels.
class TaskOrderedListItemView : public UIView {
public:
    // The nib "TaskOrderedListItemView": the number beside the line's text.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    using UIView::UIView;

    struct Outlets {
        std::weak_ptr<UILabel> number;
        std::weak_ptr<UILabel> content;
    };
    std::shared_ptr<UILabel> number() const { return outlets_.number.lock(); }
    std::shared_ptr<UILabel> content() const { return outlets_.content.lock(); }

private:
    Outlets outlets_;
};
