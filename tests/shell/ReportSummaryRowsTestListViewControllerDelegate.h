#pragma once

#include <memory>
#include <string>

#include "app/report/ReportListViewControllerDelegate.h"

// The list page delegate of the report summary row tests (page name
// "ReportSummaryRowsTestController"): the report page's expense, totals, loading and unread
// rows, filled by the report page's own configure operations. Other rows are plain test rows.
class ReportSummaryRowsTestListViewControllerDelegate : public ReportListViewControllerDelegate {
public:
    void registerCells(const std::shared_ptr<UITableView>& tableView) override;
    std::shared_ptr<BaseListItem> makeListItem(const Value& model) override;
    int sectionSpacing() override { return 0; }
    int estimatedRowHeight(const std::string& type) override { return 100; }
    void configure(const std::shared_ptr<UITableViewCell>& cell, const std::shared_ptr<BaseListItem>& item,
                   bool isNewCell) override;
    int setupControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override { return 0; }
    int updateControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override { return 0; }
};
