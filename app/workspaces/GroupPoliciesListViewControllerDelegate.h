#pragma once

#include <memory>
#include <string>

#include "app/workspaces/PoliciesListViewControllerDelegate.h"

class PolicyPlanListItem;
class PolicyPlanViewCell;

// The group workspaces page ("GroupPoliciesController"): the workspace list's rows plus plan
// cards, which are recognised before the base types.
class GroupPoliciesListViewControllerDelegate : public PoliciesListViewControllerDelegate {
public:
    const std::string POLICY_PLAN_CELL_ID = "policy_plan";

    // The workspaces' rows, then the plan row (estimate 370).
    const ListRowKinds& rowKinds() const override;

    // The shared plan filling, then the bottom card style for a section footer and the body
    // style for every other card, a section header too.
    virtual void configurePlanCell(const std::shared_ptr<PolicyPlanViewCell>& cell,
                                   const std::shared_ptr<PolicyPlanListItem>& item);
};
