#pragma once

#include <memory>

#include "app/uikit/PolicyListLooks.h"

// The policy lists' own looks that ListPagesStyler offers (PolicyListLooks): the policy card row
// and the policy name. This library sets them as the shared ones when it loads. The shared card
// styles stay in ListPagesStyler. Main thread only.
class PolicyStyler final : public PolicyListLooks {
public:
    // As ListPagesStyler's operations of the same names describe them.
    void stylePolicyCardRowCell(const std::shared_ptr<ListBaseViewCell>& cell) const override;
    void stylePolicyNameLabel(const std::shared_ptr<UILabel>& label, bool isActive) const override;
};
