#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"

class UILabel;

// The account header row of the settings page. So far the outlets its style touches.
class AccountHeaderViewCell : public ListBaseViewCell {
public:
    std::shared_ptr<UILabel> displayNameLabel() const { return displayNameLabel_.lock(); }
    void setDisplayNameLabel(const std::shared_ptr<UILabel>& outlet) { displayNameLabel_ = outlet; }
    std::shared_ptr<UILabel> emailLabel() const { return emailLabel_.lock(); }
    void setEmailLabel(const std::shared_ptr<UILabel>& outlet) { emailLabel_ = outlet; }

private:
    std::weak_ptr<UILabel> displayNameLabel_;
    std::weak_ptr<UILabel> emailLabel_;
};
