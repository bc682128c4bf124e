#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UIView.h"

class ChatReportCommentView;

// The chat report's input bar above the keyboard (nib "ChatCommentInputView"): a composer under
// a separator line. Its height is the composer's text height, so the bar grows with the text.
class ChatCommentInputView : public UIView {
public:
    using UIView::UIView;

    struct Outlets {
        std::weak_ptr<ChatReportCommentView> commentView;
        std::weak_ptr<UIView> separatorView;
    };
    std::shared_ptr<ChatReportCommentView> commentView() const { return outlets_.commentView.lock(); }
    std::shared_ptr<UIView> separatorView() const { return outlets_.separatorView.lock(); }

    void awakeFromNib() override;
    // The bar's width by its composer's text height.
    CGSize intrinsicContentSize() const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
