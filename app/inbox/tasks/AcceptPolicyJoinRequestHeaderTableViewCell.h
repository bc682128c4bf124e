#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

class UILabel;

// The band above one workspace's join requests (nib "AcceptPolicyJoinRequestHeaderTableViewCell"):
// the workspace's name.
class AcceptPolicyJoinRequestHeaderTableViewCell : public UITableViewCell {
public:
    struct Outlets {
        std::weak_ptr<UILabel> policyNameLabel;
    };
    std::shared_ptr<UILabel> policyNameLabel() const { return outlets_.policyNameLabel.lock(); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
