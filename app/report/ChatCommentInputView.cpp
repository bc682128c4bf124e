/*
 * Builds the chat report's input bar in code and ties its height to the text being typed. buildNib
 * makes the bar with a composer and a one-point separator and fills the weak outlets;
 * intrinsicContentSize then asks the composer for its fitted height at each query.
 */
#include "app/report/ChatCommentInputView.h"

#include "app/report/ChatReportCommentView.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"

TALLYVANE_REGISTER_CLASS(ChatCommentInputView);
TALLYVANE_REGISTER_NIB(ChatCommentInputView);

UINib::Objects ChatCommentInputView::buildNib(const std::shared_ptr<NSObject>&) {
    constexpr double kWidth = 390;
    auto bar =
        std::make_shared<ChatCommentInputView>(CGRect(0, 0, kWidth, ChatReportCommentView::minTextHeight));
    auto composer =
        ChatReportCommentView::loadFromCoder(CGRect(0, 0, kWidth, ChatReportCommentView::minTextHeight));
    auto separator = std::make_shared<UIView>(CGRect(0, 0, kWidth, 1));
    // The bar's subviews own the composer and the separator from here on, as the outlets are weak.
    // The separator comes last so that it draws over the composer's top edge.
    UIViewTallyvane::addSubviewsForAutoLayout(bar, {composer, separator});
    // No constraint ties the composer's bottom to the bar: the composer takes its height from its
    // own text height constraint.
    NSLayoutConstraint::activateConstraints({
        composer->leadingAnchor().constraintEqualToAnchor(bar->leadingAnchor()),
        composer->topAnchor().constraintEqualToAnchor(bar->topAnchor()),
        bar->trailingAnchor().constraintEqualToAnchor(composer->trailingAnchor()),
        separator->leadingAnchor().constraintEqualToAnchor(bar->leadingAnchor()),
        separator->topAnchor().constraintEqualToAnchor(bar->topAnchor()),
        bar->trailingAnchor().constraintEqualToAnchor(separator->trailingAnchor()),
        separator->heightAnchor().constraintEqualToConstant(1),
    });
    bar->outlets_ = {.commentView = composer, .separatorView = separator};
    return {bar};
}

void ChatCommentInputView::awakeFromNib() {
    UIView::awakeFromNib();
    if (auto separator = separatorView()) separator->setBackgroundColor(UIColorTallyvane::separator());
}

// The composer fits its text height without laying itself out: this runs inside a layout pass.
CGSize ChatCommentInputView::intrinsicContentSize() const {
    auto composer = commentView();
    // Without a composer the bar keeps the height of an empty one, 36.
    double height = composer ? composer->intrinsicContentSize().height : ChatReportCommentView::minTextHeight;
    return {bounds().width(), height};
}
