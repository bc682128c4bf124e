/*
 * Makes an action's button once, at construction, with its title and a height of 44 but no width,
 * so view() hands out the same button each time.
 */
#include "platform/components/pickers/DateSelectionAction.h"

#include "platform/uikit/UIButton.h"

namespace {
constexpr double kButtonHeight = 44;
}  // namespace

DateSelectionAction::DateSelectionAction(std::string title, DateSelectionActionStyle style, Handler handler)
    : title_(std::move(title)),
      style_(style),
      handler_(std::move(handler)),
      button_(std::make_shared<UIButton>(CGRect(0, 0, 0, kButtonHeight))) {
    button_->setTitle(title_, UIControlStateNormal);
}

std::shared_ptr<UIView> DateSelectionAction::view() const {
    return button_;
}
