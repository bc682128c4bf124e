#pragma once

#include <memory>

#include "app/inbox/tasks/SubmitButtonImageTaskViewController.h"
#include "app/inbox/tasks/TaskWithTallyvaneCard.h"

// A picture card about the company card: the header picture at its height plus 24, then the
// card layout of TaskWithTallyvaneCard in the bottom area (button on top, disclosure under it).
// Each press submits 0. Main thread only.
class TallyvaneCardImageTaskViewController : public SubmitButtonImageTaskViewController,
                                             public TaskWithTallyvaneCard {
public:
    using SubmitButtonImageTaskViewController::SubmitButtonImageTaskViewController;

    std::shared_ptr<UIView> bottomView() const override;
    void setBottomView(std::shared_ptr<UIView> view) override;
    std::shared_ptr<TallyvaneSubmitButton> button() const override;
    void setButton(std::shared_ptr<TallyvaneSubmitButton> button) override;

    void setUpBottomView() override;
};
