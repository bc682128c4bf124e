#pragma once

#include <memory>
#include <set>
#include <string>

#include "app/lists/ListViewControllerDelegate.h"

class CopySubmitPolicySettingsModel;
class CopySubmitPolicySettingsTableViewCell;

// The full list of workspaces whose submit settings can be copied
// ("CopySubmitPolicySettingsController" pages): every row is a workspace card with 10-point side
// margins, whatever its type, since the cell is registered under each row type met. Rows lacking
// a key are left out. Taps and refreshes are the list page's own. Main thread only.
class CopySubmitPolicySettingsListViewControllerDelegate : public ListViewControllerDelegate {
public:
    const std::string CELL_IDENTIFIER = "cell";
    static constexpr int CELL_HEIGHT = 175;

    // No banner; every row, whatever its type, is a workspace card estimated at 175.
    const ListRowKinds& rowKinds() const override;
    int sectionSpacing() override;
    // White, no bouncing, no separators, automatic heights estimated at 175.
    void didCreateTableView(const std::shared_ptr<UITableView>& tableView) override;
    // The table's cells, and the table kept to register the cell under each row type met.
    void registerCells(const std::shared_ptr<UITableView>& tableView) override;
    std::shared_ptr<BaseListItem> makeListItem(const Value& model) override;

    virtual void configureCopySubmitPolicySettingsCell(
        const std::shared_ptr<CopySubmitPolicySettingsTableViewCell>& cell,
        const CopySubmitPolicySettingsModel& model);

private:
    std::weak_ptr<UITableView> tableView_;
    std::set<std::string> registeredTypes_;
};
