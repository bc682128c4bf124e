#pragma once

#include <memory>
#include <string>

#include "app/lists/ListViewControllerDelegate.h"

// The list page delegate of the menu, header, contact and avatar row tests (page name
// "SettingsRowsController"). It fills each row the way its page does: menu and detailed header
// rows as the settings page, subicon rows as the workspace editor, menu section headers as the
// workspace list, contacts as the attendee picker and the avatar row as the profile form.
class SettingsRowsListViewControllerDelegate : public ListViewControllerDelegate {
public:
    void registerCells(const std::shared_ptr<UITableView>& tableView) override;
    std::shared_ptr<BaseListItem> makeListItem(const Value& model) override;
    int sectionSpacing() override { return 0; }
    int estimatedRowHeight(const std::string& type) override { return 56; }
    void configure(const std::shared_ptr<UITableViewCell>& cell, const std::shared_ptr<BaseListItem>& item,
                   bool isNewCell) override;
    int setupControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override { return 0; }
    int updateControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override { return 0; }
};
