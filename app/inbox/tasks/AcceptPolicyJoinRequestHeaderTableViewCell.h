#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

class UILabel;

// The band above one workspace's join requests (nib "AcceptPolicyJoinRequestHeaderTableViewCell"):
// the workspace's name.
class AcceptPolicyJoinRequestHeaderTableViewCell : public UITableViewCell {
public:
    std::shared_ptr<UILabel> policyNameLabel() const { return policyNameLabel_.lock(); }
    void setPolicyNameLabel(const std::shared_ptr<UILabel>& outlet) { policyNameLabel_ = outlet; }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UILabel> policyNameLabel_;
};
