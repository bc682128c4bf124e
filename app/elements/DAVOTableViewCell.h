#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/UIEdgeInsets.h"
#include "platform/uikit/UITableViewCell.h"

class UIColor;

// A row of the table element: it carries the identifiers of the elements it shows, in template
// order, and draws its own separator line along its bottom edge, inside the row's height.
class DAVOTableViewCell : public UITableViewCell {
public:
    DAVOTableViewCell() = default;
    // A cell with its separator view already in the content view.
    static std::shared_ptr<DAVOTableViewCell> cellWithReuseIdentifier(std::string reuseIdentifier);

    // In template order; set once when the cell is made.
    const std::vector<std::uint64_t>& elementIDs() const { return elementIDs_; }
    void setElementIDs(std::vector<std::uint64_t> elementIDs) {
        elementIDs_ = std::move(elementIDs);
        elementIDsString_.reset();
    }
    // The compact JSON of elementIDs ("[7,8]", "[]"), made once.
    const std::string& elementIDsString();

    const std::shared_ptr<UIView>& separatorView() const { return separatorView_; }
    double separatorHeight() const { return separatorHeight_; }
    void setSeparatorHeight(double height) { separatorHeight_ = height; }
    const UIEdgeInsets& separatorPadding() const { return separatorPadding_; }
    void setSeparatorPadding(const UIEdgeInsets& padding) { separatorPadding_ = padding; }
    std::shared_ptr<UIColor> separatorViewColor() const;
    void setSeparatorViewColor(std::shared_ptr<UIColor> color);

    // The separator spans the content view's width from the left inset, at its bottom, in front.
    void layoutSubviews() override;

private:
    std::vector<std::uint64_t> elementIDs_;
    std::optional<std::string> elementIDsString_;
    std::shared_ptr<UIView> separatorView_ = std::make_shared<UIView>();
    double separatorHeight_ = 0;
    UIEdgeInsets separatorPadding_{};
};
