#pragma once

#include <memory>

#include "platform/uikit/UITableViewCell.h"

class UIShadowView;

// The base of the list pages' row cells. So far: the card that holds the row's content inside
// the content view, an outlet the cell's nib connects (held weakly: the view tree owns it).
class ListBaseViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;

    std::shared_ptr<UIShadowView> mainView() const { return mainView_.lock(); }
    void setMainView(const std::shared_ptr<UIShadowView>& view) { mainView_ = view; }

private:
    std::weak_ptr<UIShadowView> mainView_;
};
