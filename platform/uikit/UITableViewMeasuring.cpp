/*
 * Settles how tall the rows and section bands are and stacks them from top to bottom in content
 * coordinates. A negative height means that a source leaves the choice open, so the next source is
 * asked. freshSection starts a section from given heights or estimates, computeLayout turns
 * heights into offsets, and remeasureVisibleRows fits automatic rows again before
 * updateVisibleRows places them.
 */
#include <algorithm>

#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UITableViewHeaderFooterView.h"

// Measuring: the heights of rows and headers (given, estimated or fitted by their views), and
// where each section, row and band lies in the content.

namespace {
constexpr double kDefaultEstimatedRowHeight = 44;

// Searches the view and its whole subtree, stopping at the first constraint found, because
// constraints may be held by a descendant rather than by the content view itself.
bool hasConstraints(const UIView& view) {
    if (!view.constraints().empty()) return true;
    for (const auto& subview : view.subviews()) {
        if (hasConstraints(*subview)) return true;
    }
    return false;
}
}  // namespace

// A cell or header whose content view's constraints determine its height is as high as they
// make it at the table's width; one laid out by frames (no constraints, or none that reach the
// content view's height, which then fits at zero) keeps the height it says fits.
double UITableView::fittingHeight(UIView& view, double width) {
    // The view takes the table's width first, keeping its origin and height, so that anything
    // measured against its own bounds sees the width it will be shown at.
    if (view.bounds().width() != width) {
        CGRect frame = view.frame();
        view.setFrame(CGRect(frame.minX(), frame.minY(), width, frame.height()));
    }
    // The band's field is read directly because calling contentView() would create the view.
    // Without a content view, the view itself is measured.
    std::shared_ptr<UIView> content;
    if (auto* cell = dynamic_cast<UITableViewCell*>(&view))
        content = cell->contentView_;
    else if (auto* band = dynamic_cast<UITableViewHeaderFooterView*>(&view))
        content = band->contentView_;
    const UIView& measured = content ? *content : view;
    if (hasConstraints(measured)) {
        // The width is required while the height is only weakly pulled towards its compressed
        // size, so the result is the smallest height the constraints allow at this width.
        double height =
            measured
                .systemLayoutSizeFittingSize(CGSize{width, UILayoutFittingCompressedSize.height},
                                             UILayoutPriorityRequired, UILayoutPriorityFittingSizeLevel)
                .height;
        if (height > 0) return height;
    }
    return std::max(0.0, view.sizeThatFits(CGSize{width, 0}).height);
}

double UITableView::fixedRowHeight(const NSIndexPath& indexPath) const {
    auto delegate = delegate_.lock();
    double height =
        delegate ? delegate->tableViewHeightForRowAtIndexPath(const_cast<UITableView&>(*this), indexPath)
                 : UITableViewAutomaticDimension;
    // The result can still be negative when rowHeight_ is, and callers take that as an automatic
    // row. With -1 from the delegate and a rowHeight_ of 60, the row is fixed at 60.
    return height >= 0 ? height : rowHeight_;
}

double UITableView::estimatedRowHeightAt(const NSIndexPath& indexPath) const {
    auto delegate = delegate_.lock();
    double height = delegate ? delegate->tableViewEstimatedHeightForRowAtIndexPath(
                                   const_cast<UITableView&>(*this), indexPath)
                             : UITableViewAutomaticDimension;
    if (height >= 0) return height;
    // An estimate of 0 counts as given; only a negative one falls through to 44.
    return estimatedRowHeight_ >= 0 ? estimatedRowHeight_ : kDefaultEstimatedRowHeight;
}

UITableView::Section UITableView::freshSection(std::size_t section, std::size_t rows) const {
    auto& self = const_cast<UITableView&>(*this);
    auto delegate = delegate_.lock();
    auto source = dataSource_.lock();
    Section fresh;
    fresh.hasHeaderTitle = source && source->tableViewTitleForHeaderInSection(self, section).has_value();
    fresh.hasFooterTitle = source && source->tableViewTitleForFooterInSection(self, section).has_value();
    double footer =
        delegate ? delegate->tableViewHeightForFooterInSection(self, section) : UITableViewAutomaticDimension;
    // Footers have no estimate step: a given height wins, even 0 for a titled footer, then 28 with
    // a title and 0 without.
    fresh.footerHeight = footer >= 0 ? footer : fresh.hasFooterTitle ? UITableViewHeaderFooterTitleHeight : 0;
    double header =
        delegate ? delegate->tableViewHeightForHeaderInSection(self, section) : UITableViewAutomaticDimension;
    // Only when both the delegate and sectionHeaderHeight_ leave the height open is an estimate
    // used. headerMeasured then stays unset, which tells updateVisibleRows to fit the header's
    // view.
    if (header < 0) header = sectionHeaderHeight_;
    if (header >= 0) {
        fresh.headerHeight = header;
        fresh.headerMeasured = true;
    } else {
        double estimate = delegate ? delegate->tableViewEstimatedHeightForHeaderInSection(self, section)
                                   : UITableViewAutomaticDimension;
        if (estimate < 0) estimate = estimatedSectionHeaderHeight_;
        fresh.headerHeight = std::max(0.0, estimate);
    }
    // These arrays run in parallel, one entry per row. The tops stay 0 until computeLayout fills
    // them in.
    fresh.rowTop.assign(rows, 0);
    fresh.rowHeight.assign(rows, 0);
    fresh.rowFixed.assign(rows, 0);
    for (std::size_t row = 0; row < rows; ++row) {
        NSIndexPath indexPath{section, row};
        double height = fixedRowHeight(indexPath);
        if (height >= 0) {
            fresh.rowHeight[row] = height;
            // The mark keeps updateVisibleRows from replacing a given height with a fitted one.
            fresh.rowFixed[row] = 1;
        } else {
            fresh.rowHeight[row] = estimatedRowHeightAt(indexPath);
        }
    }
    return fresh;
}

void UITableView::computeLayout() {
    double padding = sectionHeaderTopPadding();
    double y = 0;
    for (auto& section : sections_) {
        // Padding is added only above a header that takes a place. With padding 10, a header of 28
        // and two rows of 44, the header starts at 10, the rows at 38 and 82, and the footer at
        // 126.
        if (section.hasHeaderView || section.headerHeight > 0) y += padding;
        section.headerTop = y;
        y += section.headerHeight;
        for (std::size_t row = 0; row < section.rowHeight.size(); ++row) {
            section.rowTop[row] = y;
            y += section.rowHeight[row];
        }
        section.footerTop = y;
        y += section.footerHeight;
    }
    double width = bounds().width();
    // The table's footer view follows the last section and keeps its own height, which counts
    // towards the content size.
    if (tableFooterView_) {
        double height = tableFooterView_->frame().height();
        tableFooterView_->setFrame(CGRect(0, y, width, height));
        y += height;
    }
    setContentSize(CGSize{width, y});
}

void UITableView::remeasureVisibleRows() {
    if (!loaded_) return;
    double width = bounds().width();
    auto remeasure = [&](const NSIndexPath& indexPath, UITableViewCell& cell) {
        // The row is checked before its section is indexed, as a kept cell's index path may no
        // longer name a row.
        if (!hasRow(indexPath) || fixedRowHeight(indexPath) >= 0) return;
        Section& section = sections_[indexPath.section];
        section.rowHeight[indexPath.row] = fittingHeight(cell, width);
    };
    for (const auto& [indexPath, cell] : visible_) remeasure(indexPath, *cell);
    // The row being edited out of sight grows with its text too.
    if (editingCell_) remeasure(editingRow_, *editingCell_);
    // Only heights have changed so far; updateVisibleRows derives the new offsets from them.
    updateVisibleRows();
}
