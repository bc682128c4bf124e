#pragma once

#include <memory>

#include "platform/coregraphics/CGGeometry.h"

class UIScrollView;

// One saved scroll position of the Inbox list, kept while the page is away and put back when it
// is shown again. The position is kept as the content shows it below the bars: a list backed up
// before its first appearance, when it has no safe area yet, is put back at its content's top
// under the bar's inset, not at offset 0 with its top hidden behind the bar.
// Main thread only.
class ScrollViewBackupValues {
public:
    CGPoint contentOffset() const { return contentOffset_; }
    CGSize contentSize() const { return contentSize_; }

    void backUp(const UIScrollView& scrollView);
    // Size first, so that the offset is not clamped to the smaller content of a fresh layout.
    void restore(const std::shared_ptr<UIScrollView>& scrollView) const;

private:
    CGPoint contentOffset_{0, 0};
    CGSize contentSize_{0, 0};
    // The adjusted inset's top and left when the offset was backed up.
    CGPoint adjustedInsetAtBackUp_{0, 0};
};
