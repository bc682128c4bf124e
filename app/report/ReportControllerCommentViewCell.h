#pragma once

#include <memory>

#include "app/report/ChatReportCommentViewDelegate.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class ChatReportCommentView;

// The comment entry row (nib "ReportControllerCommentViewCell"): one composer on a card that
// closes the report's card. When the composer's text height changes, the row takes the new
// height at once and keeps itself scrolled into view at the bottom.
class ReportControllerCommentViewCell : public ListBaseViewCell, public ChatReportCommentViewDelegate {
public:
    using ListBaseViewCell::ListBaseViewCell;

    struct Outlets {
        std::weak_ptr<ChatReportCommentView> commentView;
    };
    std::shared_ptr<ChatReportCommentView> commentView() const { return outlets_.commentView.lock(); }

    void awakeFromNib() override;
    void commentViewHeightDidChange() override;
    // The margins and padding around the composer's text height.
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
