#pragma once

#include <memory>
#include <string>

#include "app/lists/ListViewControllerDelegate.h"

class PolicyPlanListItem;
class PolicyPlanViewCell;

// The plan choice page ("PolicyPlanController"): one plan card per row. Choosing a plan is the
// tap on a card's button, which runs that row's function. Any other row type is logged and
// kept as an empty row of no height.
class PolicyPlanListViewControllerDelegate : public ListViewControllerDelegate {
public:
    const std::string POLICY_PLAN_CELL_ID = "policy_plan";

    int sectionSpacing() override;
    // No control banner: height 0.
    int setupControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override;
    int updateControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override;
    void registerCells(const std::shared_ptr<UITableView>& tableView) override;
    std::shared_ptr<BaseListItem> makeListItem(const Value& model) override;
    // 80 for plan cards, 10 otherwise.
    int estimatedRowHeight(const std::string& type) override;
    void configure(const std::shared_ptr<UITableViewCell>& cell, const std::shared_ptr<BaseListItem>& item,
                   bool isNewCell) override;

    // The shared plan filling, then the card style: bottom for a section footer, else top for a
    // section header, else body.
    virtual void configurePlanCell(const std::shared_ptr<PolicyPlanViewCell>& cell,
                                   const std::shared_ptr<PolicyPlanListItem>& item);
};
