#pragma once

#include <memory>
#include <string>

#include "app/report/ReportListViewControllerDelegate.h"

// The report page's history rows on a list page of the tests (page name
// "ReportHistoryTestController"): "report_history" and "report_history_comment" rows, configured
// by the report delegate's own operations.
class ReportHistoryTestListViewControllerDelegate : public ReportListViewControllerDelegate {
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
