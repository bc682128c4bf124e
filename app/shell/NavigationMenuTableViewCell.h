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
    std::shared_ptr<UIImageView> iconImageView() const { return iconImageView_.lock(); }
    void setIconImageView(const std::shared_ptr<UIImageView>& view) { iconImageView_ = view; }
    std::shared_ptr<UILabel> label() const { return label_.lock(); }
    void setLabel(const std::shared_ptr<UILabel>& label) { label_ = label; }

    // The nib's builder: the cell with its icon and label in the content view.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    // Outlets: the cell's view tree owns the views.
    std::weak_ptr<UIImageView> iconImageView_;
    std::weak_ptr<UILabel> label_;
};
