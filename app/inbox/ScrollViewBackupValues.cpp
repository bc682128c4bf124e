#include "app/inbox/ScrollViewBackupValues.h"

#include "platform/uikit/UIScrollView.h"

void ScrollViewBackupValues::backUp(const UIScrollView& scrollView) {
    contentSize_ = scrollView.contentSize();
    contentOffset_ = scrollView.contentOffset();
}

void ScrollViewBackupValues::restore(const std::shared_ptr<UIScrollView>& scrollView) const {
    if (!scrollView) return;
    scrollView->setContentSize(contentSize_);
    scrollView->setContentOffset(contentOffset_);
    scrollView->layoutIfNeeded();
}
