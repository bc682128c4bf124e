#pragma once

#include <memory>

class ListBaseViewCell;
class UILabel;

// The policy lists' own looks: the policy card row and the policy name. The shared card styles
// stay in ListPagesStyler. No instances; main thread only.
class PolicyStyler {
public:
    PolicyStyler() = delete;

    // A card row with top margin 15.
    static void stylePolicyCardRowCell(const std::shared_ptr<ListBaseViewCell>& cell);
    // Bold 17 when active, else regular 17; textSupporting.
    static void stylePolicyNameLabel(const std::shared_ptr<UILabel>& label, bool isActive);
};
