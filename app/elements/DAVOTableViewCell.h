#pragma once

#include <cstdint>
#include <vector>

#include "platform/uikit/UITableViewCell.h"

// A row of the table element: it carries the identifiers of the elements it shows.
class DAVOTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;

    // In template order; set once when the cell is made.
    const std::vector<std::uint64_t>& elementIDs() const { return elementIDs_; }
    void setElementIDs(std::vector<std::uint64_t> elementIDs) { elementIDs_ = std::move(elementIDs); }

private:
    std::vector<std::uint64_t> elementIDs_;
};
