#pragma once

#include <memory>

class PolicyPlanListItem;
class PolicyPlanViewCell;

// The part of a plan card's filling that every page showing plan cards shares: texts, icon,
// price, the button and its tap action, and the card's look. Each page adds its own card
// style afterwards. Every filling sets all of this, so nothing of a reused cell's earlier row
// shows through.
class PolicyPlanCellFiller {
public:
    PolicyPlanCellFiller() = delete;

    static void fill(const std::shared_ptr<PolicyPlanViewCell>& cell,
                     const std::shared_ptr<PolicyPlanListItem>& item);
};
