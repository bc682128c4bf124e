#pragma once

#include <memory>
#include <string>

#include "platform/uikit/UIView.h"

enum class UITableViewCellSelectionStyle { None, Blue, Gray, Default };

// One row of a table: a content view the cell's own views go in, and the selected and
// highlighted states the table sets while the user touches and chooses rows.
class UITableViewCell : public UIView {
public:
    UITableViewCell();

    // Cells made by a nib add their views to it; made on first use.
    std::shared_ptr<UIView> contentView();
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    UITableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(UITableViewCellSelectionStyle style) { selectionStyle_ = style; }

    // A cell taken for another row starts unselected and unhighlighted.
    virtual void prepareForReuse();

    void layoutSubviews() override;

protected:
    // The texts of the labels it shows, in reading order (the view tree's), joined with ", ".
    std::string defaultAccessibilityLabel() const override;

private:
    friend class UITableView;  // measures the content view when there is one
    std::shared_ptr<UIView> contentView_;
    std::string reuseIdentifier_;
    bool selected_ = false;
    bool highlighted_ = false;
    UITableViewCellSelectionStyle selectionStyle_ = UITableViewCellSelectionStyle::Default;
};
