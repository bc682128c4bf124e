#pragma once

#include <memory>

#include "platform/uikit/UIView.h"

class UILabel;

// The height of a title band whose height the table's delegate leaves automatic.
inline constexpr double UITableViewHeaderFooterTitleHeight = 28;

// The band a table shows above or below a section's rows when the data source gives the
// section a title (or the delegate a height) but no view of its own: a content view that fills
// the band and a text label with the title inside it.
class UITableViewHeaderFooterView : public UIView {
public:
    using UIView::UIView;

    // Both made on first use, the label inside the content view.
    std::shared_ptr<UIView> contentView();
    std::shared_ptr<UILabel> textLabel();

    // A title band's height with a title, none without.
    CGSize sizeThatFits(CGSize size) const override;
    void layoutSubviews() override;

private:
    friend class UITableView;  // measures the content view when there is one
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UILabel> textLabel_;
};
