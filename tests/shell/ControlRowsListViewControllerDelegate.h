#pragma once

#include <memory>
#include <string>

#include "app/lists/ListViewControllerDelegate.h"

// The list page delegate of the control-row tests (page name "ControlRowsController"): the
// toggle row as the expense page ("generic.toggle") and the settings page
// ("generic_toggle_menu_item") fill it, the single-button, two-button footer, placeholder,
// date-time and loading rows, each filled in the order its page follows.
class ControlRowsListViewControllerDelegate : public ListViewControllerDelegate {
public:
    void registerCells(const std::shared_ptr<UITableView>& tableView) override;
    std::shared_ptr<BaseListItem> makeListItem(const Value& model) override;
    int sectionSpacing() override { return 0; }
    int estimatedRowHeight(const std::string& type) override { return 60; }
    void configure(const std::shared_ptr<UITableViewCell>& cell, const std::shared_ptr<BaseListItem>& item,
                   bool isNewCell) override;
    int setupControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override { return 0; }
    int updateControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override { return 0; }
};
