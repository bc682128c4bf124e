#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engines/text/TextLayout.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UIView.h"

class HTMLTextContentViewDelegate;

// Shows attributed text (as the HTML renderer makes it) laid out in its width. Attachments and
// link runs get views of their own from the delegate, placed over the text when it is laid out:
// the delegate is asked once per attachment and per link run, later layouts move the views it
// gave, and a new text asks afresh. Main thread only.
class HTMLTextContentView : public UIView {
public:
    using UIView::UIView;

    // A new text is laid out at once.
    const NSMutableAttributedString& attributedString() const { return attributedString_; }
    void setAttributedString(NSMutableAttributedString text);

    std::shared_ptr<HTMLTextContentViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<HTMLTextContentViewDelegate>& delegate) { delegate_ = delegate; }

    // When off, attachments are left blank: the delegate's views show them.
    bool shouldDrawImages() const { return shouldDrawImages_; }
    void setShouldDrawImages(bool draws) { shouldDrawImages_ = draws; }

    // The layout in use (its frame and lines), if any.
    struct LayoutFrame {
        CGRect frame;
        AttributedTextLayout layout;
    };
    const std::optional<LayoutFrame>& layoutFrame() const { return layoutFrame_; }
    // Replaces the layout with an empty one of that frame, until the next layout.
    void setLayoutFrame(const CGRect& frame) { layoutFrame_ = LayoutFrame{frame, {}}; }
    // Forgets the layouter: the next layout starts afresh. The views shown stay until then.
    void resetLayouter() { layouterValid_ = false; }
    bool hasLayouter() const { return layouterValid_; }

    // Lays the text out in the bounds' width and places the delegate's views.
    void relayoutText();
    // The laid-out text's height at the current width (the width is kept): sizeToFit uses it.
    CGSize sizeThatFits(CGSize size) const override;

    // The views the delegate gave at the last layout, in text order.
    const std::vector<std::shared_ptr<UIView>>& customViews() const { return customViews_; }

    // A width other than the last layout's lays the text out again.
    void layoutSubviews() override;
    void drawRect(const CGRect& rect) override;
    std::optional<std::string> viewTreeDumpText() const override;

private:
    AttributedTextLayout layoutText(double width) const;

    NSMutableAttributedString attributedString_;
    std::weak_ptr<HTMLTextContentViewDelegate> delegate_;
    bool shouldDrawImages_ = true;
    bool layouterValid_ = false;
    std::optional<LayoutFrame> layoutFrame_;
    std::vector<std::shared_ptr<UIView>> customViews_;
    // What the delegate answered (none included) per attachment and per link run.
    std::map<const void*, std::shared_ptr<UIView>> attachmentViews_;
    std::map<std::pair<std::size_t, std::size_t>, std::shared_ptr<UIView>> linkViews_;
};
