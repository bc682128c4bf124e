/*
 * Saves a list's scroll position together with its insets, and puts it back corrected for the
 * insets in force at that time.
 */
#include "app/inbox/ScrollViewBackupValues.h"

#include "platform/uikit/UIScrollView.h"

void ScrollViewBackupValues::backUp(const UIScrollView& scrollView) {
    contentSize_ = scrollView.contentSize();
    contentOffset_ = scrollView.contentOffset();
    UIEdgeInsets inset = scrollView.adjustedContentInset();
    adjustedInsetAtBackUp_ = CGPoint{inset.left, inset.top};
}

void ScrollViewBackupValues::restore(const std::shared_ptr<UIScrollView>& scrollView) const {
    if (!scrollView) return;
    scrollView->setContentSize(contentSize_);
    UIEdgeInsets inset = scrollView->adjustedContentInset();
    // Saved at offset 0 with a top inset of 0 and restored under an inset of 88, y becomes 0 + 0 -
    // 88 = -88.
    scrollView->setContentOffset(CGPoint{contentOffset_.x + adjustedInsetAtBackUp_.x - inset.left,
                                         contentOffset_.y + adjustedInsetAtBackUp_.y - inset.top});
    scrollView->layoutIfNeeded();
}
