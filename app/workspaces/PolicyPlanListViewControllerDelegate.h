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
    // No banner. Estimates 80 plan, 10 otherwise.
    const ListRowKinds& rowKinds() const override;

    // The shared plan filling, then the card style: bottom for a section footer, else top for a
    // section header, else body.
    virtual void configurePlanCell(const std::shared_ptr<PolicyPlanViewCell>& cell,
                                   const std::shared_ptr<PolicyPlanListItem>& item);
};
