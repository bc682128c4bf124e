#pragma once

#include <memory>

#include "platform/uikit/UIView.h"

class TallyvaneSubmitButton;
class UILabel;

// A bottom area of the scan feature with a button, a list container and two messages. It has
// no behaviour, no nib and no user yet; its outlets do not own their views.
class CapturelyBottomView : public UIView {
public:
    using UIView::UIView;

    std::shared_ptr<TallyvaneSubmitButton> button() const { return button_.lock(); }
    void setButton(const std::shared_ptr<TallyvaneSubmitButton>& button) { button_ = button; }
    std::shared_ptr<UIView> listItemContainerView() const { return listItemContainerView_.lock(); }
    void setListItemContainerView(const std::shared_ptr<UIView>& view) { listItemContainerView_ = view; }
    std::shared_ptr<UILabel> messageTop() const { return messageTop_.lock(); }
    void setMessageTop(const std::shared_ptr<UILabel>& label) { messageTop_ = label; }
    // The outlet's name is spelled so.
    std::shared_ptr<UILabel> messageBotton() const { return messageBotton_.lock(); }
    void setMessageBotton(const std::shared_ptr<UILabel>& label) { messageBotton_ = label; }

private:
    std::weak_ptr<TallyvaneSubmitButton> button_;
    std::weak_ptr<UIView> listItemContainerView_;
    std::weak_ptr<UILabel> messageTop_;
    std::weak_ptr<UILabel> messageBotton_;
};
