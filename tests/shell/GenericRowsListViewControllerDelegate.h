#pragma once

#include <memory>
#include <string>

#include "app/lists/ListViewControllerDelegate.h"

// The list page delegate of the generic-row tests (page name "GenericRowsController"): the
// label, multi-line, picker, selector and single-line rows under their row types, each cell
// filled in the order its page relies on.
class GenericRowsListViewControllerDelegate : public ListViewControllerDelegate {
public:
    void registerCells(const std::shared_ptr<UITableView>& tableView) override;
    std::shared_ptr<BaseListItem> makeListItem(const Value& model) override;
    int sectionSpacing() override { return 0; }
    int estimatedRowHeight(const std::string& type) override { return 58; }
    void configure(const std::shared_ptr<UITableViewCell>& cell, const std::shared_ptr<BaseListItem>& item,
                   bool isNewCell) override;
    int setupControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override { return 0; }
    int updateControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override { return 0; }
};
