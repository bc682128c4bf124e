#pragma once

#include <memory>

#include "app/lists/ListViewControllerDelegate.h"
#include "platform/foundation/Value.h"

class ReportControllerHistoryCommentCell;
class ReportControllerHistoryDetailCell;
class ReportControllerHistoryListItem;

// The list delegate of the native report page. Each configure operation fills the whole cell
// from its row on every call (new and reused cells alike). The history rows get the page's link
// and attachment callbacks as they are when the row is configured.
class ReportListViewControllerDelegate : public ListViewControllerDelegate {
public:
    const Value& onLinkSelected() const { return onLinkSelected_; }
    const Value& onAttachmentTapped() const { return onAttachmentTapped_; }
    void setLinkClickedCallback(const Value& callback) override { onLinkSelected_ = callback; }
    void setAttachmentTappedCallback(const Value& callback) override { onAttachmentTapped_ = callback; }

    virtual void configureHistoryCell(const std::shared_ptr<ReportControllerHistoryDetailCell>& cell,
                                      const std::shared_ptr<ReportControllerHistoryListItem>& item);
    virtual void configureHistoryCommentCell(const std::shared_ptr<ReportControllerHistoryCommentCell>& cell,
                                             const std::shared_ptr<ReportControllerHistoryListItem>& item);

private:
    Value onLinkSelected_;
    Value onAttachmentTapped_;
};
