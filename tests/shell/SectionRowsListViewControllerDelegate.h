#pragma once

#include <memory>
#include <string>

#include "app/lists/ListViewControllerDelegate.h"

// The list page delegate of the section-row tests (page name "SectionRowsController"): rows of
// type "sectionHeader" show in a SectionHeaderViewCell, "loadingMore" in a
// LoadingListItemViewCell, filled and styled as the list pages do.
class SectionRowsListViewControllerDelegate : public ListViewControllerDelegate {
public:
    void registerCells(const std::shared_ptr<UITableView>& tableView) override;
    std::shared_ptr<BaseListItem> makeListItem(const Value& model) override;
    int sectionSpacing() override { return 0; }
    int estimatedRowHeight(const std::string& type) override { return 50; }
    void configure(const std::shared_ptr<UITableViewCell>& cell, const std::shared_ptr<BaseListItem>& item,
                   bool isNewCell) override;
    int setupControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override { return 0; }
    int updateControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override { return 0; }
};
