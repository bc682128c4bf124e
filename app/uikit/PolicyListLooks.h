#pragma once

#include <memory>

#include "platform/foundation/SharedImplementation.h"

class ListBaseViewCell;
class UILabel;

// The looks ListPagesStyler offers that are the policy lists' own: the policy card row and the
// policy name. The workspaces library above implements them (PolicyStyler) and sets its looks
// as the shared ones when it loads. Until then each look leaves its views as they are (the first
// one asked for is reported as a fault). Main thread only.
class PolicyListLooks : public SharedImplementation<PolicyListLooks> {
public:
    virtual ~PolicyListLooks() = default;

    virtual void stylePolicyCardRowCell(const std::shared_ptr<ListBaseViewCell>& cell) const = 0;
    virtual void stylePolicyNameLabel(const std::shared_ptr<UILabel>& label, bool isActive) const = 0;
};
