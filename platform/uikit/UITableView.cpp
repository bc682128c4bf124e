/*
 * Data flows from the data source through loadCounts into sections_, and the reading methods
 * answer from sections_ and visible_ without asking the source again. Loading is lazy: loaded_
 * stays false until the first layout or reload, and a new data source clears it so that the next
 * layout loads afresh. Touches run through highlightedRow_, and only a row still highlighted when
 * the finger lifts can lead to a selection. The data source and the delegate are held weakly and
 * locked for each use, so either may be absent.
 */
#include "platform/uikit/UITableView.h"

#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UITouch.h"

// The table's settings, loading, reading, selection, the swipe-delete driver and touches. Its
// other concerns each have a file beside this one: UITableViewMeasuring.cpp (row and header
// heights and where sections lie), UITableViewVisibleCells.cpp (the cells of the rows inside the
// bounds, their reuse and the kept cell of the first responder) and UITableViewBatchUpdates.cpp
// (batches of changes, their consistency check and how rows and cells move with them).

UITableView::~UITableView() = default;

// One object shared by all tables, made on first use. Changing it does not by itself lay out
// tables that already exist.
UITableView::Appearance& UITableView::appearance() {
    static Appearance shared;
    return shared;
}

void UITableView::setDataSource(const std::shared_ptr<UITableViewDataSource>& dataSource) {
    bool changed = dataSource_.lock() != dataSource;
    dataSource_ = dataSource;
    if (!changed || !loaded_) return;
    // The old rows stay and keep answering reads until the next layout runs reloadData. A table
    // not loaded yet needs nothing here, as its first layout loads anyway.
    loaded_ = false;
    setNeedsLayout();
}

void UITableView::setDelegate(const std::shared_ptr<UITableViewDelegate>& delegate) {
    delegate_ = delegate;
    // The table and the scroll view each keep a delegate, so both are set; otherwise scrolling
    // would go on reporting to the old one.
    UIScrollView::setDelegate(delegate);
}

void UITableView::setRowHeight(double height) {
    rowHeight_ = height;
    setNeedsLayout();
}

void UITableView::setEstimatedRowHeight(double height) {
    estimatedRowHeight_ = height;
}

void UITableView::setSectionHeaderHeight(double height) {
    sectionHeaderHeight_ = height;
    setNeedsLayout();
}

void UITableView::setEstimatedSectionHeaderHeight(double height) {
    estimatedSectionHeaderHeight_ = height;
}

double UITableView::sectionHeaderTopPadding() const {
    // The first value that is set wins: the table's, then the appearance's, then 22. Zero counts
    // as set, so an appearance of 0 removes the padding from tables without their own.
    if (sectionHeaderTopPadding_) return *sectionHeaderTopPadding_;
    if (appearance().sectionHeaderTopPadding) return *appearance().sectionHeaderTopPadding;
    return UITableViewAutomaticSectionHeaderTopPadding;
}

void UITableView::setSectionHeaderTopPadding(double padding) {
    sectionHeaderTopPadding_ = padding;
    setNeedsLayout();
}

void UITableView::setTableFooterView(const std::shared_ptr<UIView>& view) {
    if (tableFooterView_ == view) return;
    // The old footer is taken out only while it is still in this table, since it may have been
    // moved to another view meanwhile.
    if (tableFooterView_ && tableFooterView_->superview().get() == this)
        tableFooterView_->removeFromSuperview();
    tableFooterView_ = view;
    if (view) addSubview(view);
    if (loaded_) computeLayout();
}

void UITableView::registerNib(const std::shared_ptr<UINib>& nib, const std::string& identifier) {
    nibs_[identifier] = nib;
}

// Loading

void UITableView::reloadData() {
    UIKIT_ASSERT_MAIN_THREAD();
    // Set first, so that a layout set off by the calls below updates rows instead of starting a
    // second reload.
    loaded_ = true;
    // Runs while visible_ is still filled, because it looks there for the cell whose highlight it
    // turns off.
    unhighlight();
    releaseEditingCell();
    for (auto& [indexPath, cell] : visible_) enqueue(cell);
    visible_.clear();
    for (auto& [section, header] : visibleHeaders_) header->removeFromSuperview();
    visibleHeaders_.clear();
    for (auto& [section, footer] : visibleFooters_) footer->removeFromSuperview();
    visibleFooters_.clear();
    selectedRow_.reset();
    swipedRow_.reset();
    loadCounts();
    updateVisibleRows();
}

// Asks for the number of sections, then for each section's rows in turn, and builds a fresh
// Section from each answer. Without a data source the table is left with no sections.
void UITableView::loadCounts() {
    sections_.clear();
    auto source = dataSource_.lock();
    if (!source) return;
    std::size_t count = source->numberOfSectionsInTableView(*this);
    sections_.reserve(count);
    for (std::size_t section = 0; section < count; ++section)
        sections_.push_back(freshSection(section, source->tableViewNumberOfRowsInSection(*this, section)));
}

// Reading

const UITableView::Section* UITableView::sectionAt(std::size_t section) const {
    // The pointer goes stale when sections_ changes, so it must not be kept across a reload or a
    // batch.
    return section < sections_.size() ? &sections_[section] : nullptr;
}

bool UITableView::hasRow(const NSIndexPath& indexPath) const {
    const Section* section = sectionAt(indexPath.section);
    // A section has one rowHeight entry per row, so the size of that list is the row count.
    return section && indexPath.row < section->rowHeight.size();
}

std::size_t UITableView::numberOfRowsInSection(std::size_t section) const {
    const Section* found = sectionAt(section);
    return found ? found->rowHeight.size() : 0;
}

// Looks only among the visible rows, so a cell kept off screen for the first responder is not
// found.
std::shared_ptr<UITableViewCell> UITableView::cellForRowAtIndexPath(const NSIndexPath& indexPath) const {
    auto found = visible_.find(indexPath);
    return found == visible_.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells() const {
    std::vector<std::shared_ptr<UITableViewCell>> cells;
    for (const auto& [indexPath, cell] : visible_) cells.push_back(cell);
    return cells;
}

std::optional<NSIndexPath> UITableView::indexPathForCell(const std::shared_ptr<UITableViewCell>& cell) const {
    for (const auto& [indexPath, shown] : visible_) {
        if (shown == cell) return indexPath;
    }
    return std::nullopt;
}

std::vector<NSIndexPath> UITableView::indexPathsForVisibleRows() const {
    std::vector<NSIndexPath> indexPaths;
    for (const auto& [indexPath, cell] : visible_) indexPaths.push_back(indexPath);
    return indexPaths;
}

std::shared_ptr<UIView> UITableView::headerViewForSection(std::size_t section) const {
    auto found = visibleHeaders_.find(section);
    return found == visibleHeaders_.end() ? nullptr : found->second;
}

std::shared_ptr<UIView> UITableView::footerViewForSection(std::size_t section) const {
    auto found = visibleFooters_.find(section);
    return found == visibleFooters_.end() ? nullptr : found->second;
}

CGRect UITableView::rectForRowAtIndexPath(const NSIndexPath& indexPath) const {
    // This check keeps the direct indexing below in range; an unknown row gives an empty
    // rectangle.
    if (!hasRow(indexPath)) return CGRect();
    const Section& section = sections_[indexPath.section];
    return CGRect(0, section.rowTop[indexPath.row], bounds().width(), section.rowHeight[indexPath.row]);
}

CGRect UITableView::rectForHeaderInSection(std::size_t section) const {
    const Section* found = sectionAt(section);
    return found ? CGRect(0, found->headerTop, bounds().width(), found->headerHeight) : CGRect();
}

CGRect UITableView::rectForFooterInSection(std::size_t section) const {
    const Section* found = sectionAt(section);
    return found ? CGRect(0, found->footerTop, bounds().width(), found->footerHeight) : CGRect();
}

// Tries the row rectangles from the top, in content coordinates. A point on a header, a footer or
// the padding above a header belongs to no row.
std::optional<NSIndexPath> UITableView::indexPathForRowAtPoint(CGPoint point) const {
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const Section& section = sections_[s];
        for (std::size_t row = 0; row < section.rowHeight.size(); ++row) {
            if (CGRect(0, section.rowTop[row], bounds().width(), section.rowHeight[row]).contains(point))
                return NSIndexPath{s, row};
        }
    }
    return std::nullopt;
}

void UITableView::selectRowAtIndexPath(const NSIndexPath& indexPath, bool) {
    if (!hasRow(indexPath)) return;
    // At most one row is selected. When the old row has no visible cell, only selectedRow_
    // changes.
    if (selectedRow_ && *selectedRow_ != indexPath) {
        if (auto cell = cellForRowAtIndexPath(*selectedRow_)) cell->setSelected(false);
    }
    selectedRow_ = indexPath;
    if (auto cell = cellForRowAtIndexPath(indexPath)) cell->setSelected(true);
}

void UITableView::deselectRowAtIndexPath(const NSIndexPath& indexPath, bool) {
    if (auto cell = cellForRowAtIndexPath(indexPath)) cell->setSelected(false);
    // Deselecting some other row leaves the recorded selection alone.
    if (selectedRow_ == indexPath) selectedRow_.reset();
}

void UITableView::scrollToRowAtIndexPath(const NSIndexPath& indexPath, UITableViewScrollPosition position,
                                         bool animated) {
    if (!hasRow(indexPath)) return;
    // Row positions may be out of date, so they are worked out again before the rectangle is read.
    computeLayout();
    CGRect rect = rectForRowAtIndexPath(indexPath);
    if (position == UITableViewScrollPosition::None) {
        scrollRectToVisible(rect, animated);
        return;
    }
    double height = bounds().height();
    // For a row from 1000 to 1044 in a table 600 high, with insets of 50 above and 34 below, Top
    // gives 1000 - 50 = 950, Middle 1022 - 300 = 722 and Bottom 1044 - 600 + 34 = 478. Near the
    // ends of the content the clamp below has the last word.
    double y = rect.minY() - adjustedContentInset().top;
    if (position == UITableViewScrollPosition::Middle) y = rect.midY() - height / 2;
    if (position == UITableViewScrollPosition::Bottom)
        y = rect.maxY() - height + adjustedContentInset().bottom;
    setContentOffset(clampedOffset({contentOffset().x, y}), animated);
}

void UITableView::setBounds(const CGRect& bounds) {
    // The base call comes first, because the visible rows are worked out from the new bounds.
    // Updating here brings in cells during scrolling without waiting for a layout.
    UIScrollView::setBounds(bounds);
    if (loaded_) updateVisibleRows();
}

void UITableView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    if (!loaded_) {
        // reloadData ends by updating the visible rows itself, so the loading layout stops here.
        reloadData();
        return;
    }
    updateVisibleRows();
}

// Editing

void UITableView::setEditing(bool editing, bool) {
    editing_ = editing;
    if (!editing) swipedRow_.reset();
}

std::optional<std::string> UITableView::swipeRowAtIndexPath(const NSIndexPath& indexPath) {
    auto source = dataSource_.lock();
    if (!source || !hasRow(indexPath) || !source->tableViewCanEditRowAtIndexPath(*this, indexPath))
        return std::nullopt;
    auto delegate = delegate_.lock();
    // Without a delegate, any row the data source lets edit offers Delete. A delegate that answers
    // with another style blocks the swipe.
    auto style = delegate ? delegate->tableViewEditingStyleForRowAtIndexPath(*this, indexPath)
                          : UITableViewCellEditingStyle::Delete;
    if (style != UITableViewCellEditingStyle::Delete) return std::nullopt;
    // State changes only after the checks have passed, so a refused swipe leaves an earlier one
    // open.
    editing_ = true;
    swipedRow_ = indexPath;
    auto title = delegate
                     ? delegate->tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(*this, indexPath)
                     : std::nullopt;
    return title ? *title : std::string(UITableViewDefaultDeleteTitle);
}

bool UITableView::tapDeleteConfirmationButton() {
    auto source = dataSource_.lock();
    if (!source || !swipedRow_) return false;
    source->tableViewCommitEditingStyle(*this, UITableViewCellEditingStyle::Delete, *swipedRow_);
    // True says that the data source was asked to delete, not that the row is gone.
    return true;
}

// Touches

void UITableView::touchesBegan(const Touches& touches, const UIEvent*) {
    if (touches.empty()) return;
    auto indexPath = indexPathForRowAtPoint(touches.front()->locationInView(sharedFromThis<UIView>()));
    if (!indexPath) return;
    auto delegate = delegate_.lock();
    // A refused row is not recorded in highlightedRow_, so lifting the finger does not select it.
    if (delegate && !delegate->tableViewShouldHighlightRowAtIndexPath(*this, *indexPath)) return;
    highlightedRow_ = indexPath;
    if (auto cell = cellForRowAtIndexPath(*indexPath)) cell->setHighlighted(true);
    if (delegate) delegate->tableViewDidHighlightRowAtIndexPath(*this, *indexPath);
}

void UITableView::touchesMoved(const Touches& touches, const UIEvent*) {
    if (touches.empty() || !highlightedRow_) return;
    auto indexPath = indexPathForRowAtPoint(touches.front()->locationInView(sharedFromThis<UIView>()));
    // Leaving the row clears highlightedRow_, so coming back with the same finger does not
    // highlight it again.
    if (indexPath != highlightedRow_) unhighlight();
}

void UITableView::touchesEnded(const Touches& touches, const UIEvent*) {
    if (touches.empty() || !highlightedRow_) return;
    // Copied because unhighlight clears highlightedRow_ before the comparison below.
    NSIndexPath touched = *highlightedRow_;
    auto indexPath = indexPathForRowAtPoint(touches.front()->locationInView(sharedFromThis<UIView>()));
    unhighlight();
    if (indexPath != touched) return;
    auto delegate = delegate_.lock();
    // The delegate can refuse by returning nothing, or send the choice elsewhere: a tap on row 2
    // answered with row 5 selects and reports row 5. The answer is checked with hasRow, since it
    // may name a row that does not exist.
    std::optional<NSIndexPath> chosen = delegate ? delegate->tableViewWillSelectRowAtIndexPath(*this, touched)
                                                 : std::optional<NSIndexPath>(touched);
    if (!chosen || !hasRow(*chosen)) return;
    selectRowAtIndexPath(*chosen, false);
    if (delegate) delegate->tableViewDidSelectRowAtIndexPath(*this, *chosen);
}

void UITableView::touchesCancelled(const Touches&, const UIEvent*) {
    unhighlight();
}

void UITableView::unhighlight() {
    if (!highlightedRow_) return;
    NSIndexPath indexPath = *highlightedRow_;
    // Cleared before the delegate is told, so a delegate that reloads the table from that call
    // finds nothing left to unhighlight and is not told twice.
    highlightedRow_.reset();
    if (auto cell = cellForRowAtIndexPath(indexPath)) cell->setHighlighted(false);
    if (auto delegate = delegate_.lock()) delegate->tableViewDidUnhighlightRowAtIndexPath(*this, indexPath);
}
