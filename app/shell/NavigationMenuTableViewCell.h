#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

class UIImageView;
class UILabel;

// A row of the navigation menu: an icon and a label, laid out by the nib
// "NavigationMenuTableViewCell". The menu page fills and styles it.
class NavigationMenuTableViewCell : public UITableViewCell {
public:
    struct Outlets {
        std::weak_ptr<UIImageView> iconImageView;
        std::weak_ptr<UILabel> label;
    };
    std::shared_ptr<UIImageView> iconImageView() const { return outlets_.iconImageView.lock(); }
    std::shared_ptr<UILabel> label() const { return outlets_.label.lock(); }

    // The nib's builder: the cell with its icon and label in the content view.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
