#include "platform/uikit/UITableView.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/CATransaction.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UITableViewHeaderFooterView.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIWindow.h"

namespace {
// Automatic heights settle within a few passes: each pass measures the rows it newly shows.
constexpr int kMaxLayoutPasses = 4;
constexpr double kDefaultEstimatedRowHeight = 44;

bool hasConstraints(const UIView& view) {
    if (!view.constraints().empty()) return true;
    for (const auto& subview : view.subviews()) {
        if (hasConstraints(*subview)) return true;
    }
    return false;
}

std::shared_ptr<UIView> titleBand(const std::optional<std::string>& title) {
    auto band = std::make_shared<UITableViewHeaderFooterView>();
    band->textLabel()->setText(title.value_or(""));
    return band;
}
}  // namespace

UITableView::~UITableView() = default;

// A cell or header whose content view's constraints determine its height is as high as they
// make it at the table's width; one laid out by frames (no constraints, or none that reach the
// content view's height, which then fits at zero) keeps the height it says fits.
double UITableView::fittingHeight(UIView& view, double width) {
    if (view.bounds().width() != width) {
        CGRect frame = view.frame();
        view.setFrame(CGRect(frame.minX(), frame.minY(), width, frame.height()));
    }
    std::shared_ptr<UIView> content;
    if (auto* cell = dynamic_cast<UITableViewCell*>(&view))
        content = cell->contentView_;
    else if (auto* band = dynamic_cast<UITableViewHeaderFooterView*>(&view))
        content = band->contentView_;
    const UIView& measured = content ? *content : view;
    if (hasConstraints(measured)) {
        double height =
            measured
                .systemLayoutSizeFittingSize(CGSize{width, UILayoutFittingCompressedSize.height},
                                             UILayoutPriorityRequired, UILayoutPriorityFittingSizeLevel)
                .height;
        if (height > 0) return height;
    }
    return std::max(0.0, view.sizeThatFits(CGSize{width, 0}).height);
}

UITableView::Appearance& UITableView::appearance() {
    static Appearance shared;
    return shared;
}

void UITableView::setDataSource(const std::shared_ptr<UITableViewDataSource>& dataSource) {
    bool changed = dataSource_.lock() != dataSource;
    dataSource_ = dataSource;
    if (!changed || !loaded_) return;
    loaded_ = false;
    setNeedsLayout();
}

void UITableView::setDelegate(const std::shared_ptr<UITableViewDelegate>& delegate) {
    delegate_ = delegate;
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
    if (tableFooterView_ && tableFooterView_->superview().get() == this)
        tableFooterView_->removeFromSuperview();
    tableFooterView_ = view;
    if (view) addSubview(view);
    if (loaded_) computeLayout();
}

void UITableView::registerNib(const std::shared_ptr<UINib>& nib, const std::string& identifier) {
    nibs_[identifier] = nib;
}

std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCellWithIdentifier(const std::string& identifier,
                                                                                const NSIndexPath&) {
    auto& pool = reusable_[identifier];
    if (!pool.empty()) {
        auto cell = pool.back();
        pool.pop_back();
        cell->prepareForReuse();
        return cell;
    }
    auto nib = nibs_.find(identifier);
    if (nib == nibs_.end() || !nib->second) return nullptr;
    for (const auto& object : nib->second->instantiateWithOwner(nullptr)) {
        if (auto cell = std::dynamic_pointer_cast<UITableViewCell>(object)) {
            cell->setReuseIdentifier(identifier);
            return cell;
        }
    }
    return nullptr;
}

void UITableView::enqueue(const std::shared_ptr<UITableViewCell>& cell) {
    cell->removeFromSuperview();
    reusable_[cell->reuseIdentifier()].push_back(cell);
}

bool UITableView::holdsFirstResponder(const UITableViewCell& cell) const {
    auto win = window();
    auto responder = win ? std::dynamic_pointer_cast<UIView>(win->firstResponder()) : nullptr;
    return responder && responder->isDescendantOfView(&cell);
}

void UITableView::releaseEditingCell() {
    if (auto cell = std::exchange(editingCell_, nullptr)) enqueue(cell);
}

void UITableView::firstResponderDidResign() {
    if (editingCell_ && !holdsFirstResponder(*editingCell_)) setNeedsLayout();
}

// Loading

void UITableView::reloadData() {
    UIKIT_ASSERT_MAIN_THREAD();
    loaded_ = true;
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

void UITableView::loadCounts() {
    sections_.clear();
    auto source = dataSource_.lock();
    if (!source) return;
    std::size_t count = source->numberOfSectionsInTableView(*this);
    sections_.reserve(count);
    for (std::size_t section = 0; section < count; ++section)
        sections_.push_back(freshSection(section, source->tableViewNumberOfRowsInSection(*this, section)));
}

double UITableView::fixedRowHeight(const NSIndexPath& indexPath) const {
    auto delegate = delegate_.lock();
    double height =
        delegate ? delegate->tableViewHeightForRowAtIndexPath(const_cast<UITableView&>(*this), indexPath)
                 : UITableViewAutomaticDimension;
    return height >= 0 ? height : rowHeight_;
}

double UITableView::estimatedRowHeightAt(const NSIndexPath& indexPath) const {
    auto delegate = delegate_.lock();
    double height = delegate ? delegate->tableViewEstimatedHeightForRowAtIndexPath(
                                   const_cast<UITableView&>(*this), indexPath)
                             : UITableViewAutomaticDimension;
    if (height >= 0) return height;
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
    fresh.footerHeight = footer >= 0 ? footer : fresh.hasFooterTitle ? UITableViewHeaderFooterTitleHeight : 0;
    double header =
        delegate ? delegate->tableViewHeightForHeaderInSection(self, section) : UITableViewAutomaticDimension;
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
    fresh.rowTop.assign(rows, 0);
    fresh.rowHeight.assign(rows, 0);
    fresh.rowFixed.assign(rows, 0);
    for (std::size_t row = 0; row < rows; ++row) {
        NSIndexPath indexPath{section, row};
        double height = fixedRowHeight(indexPath);
        if (height >= 0) {
            fresh.rowHeight[row] = height;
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
    if (tableFooterView_) {
        double height = tableFooterView_->frame().height();
        tableFooterView_->setFrame(CGRect(0, y, width, height));
        y += height;
    }
    setContentSize(CGSize{width, y});
}

void UITableView::updateVisibleRows() {
    if (updatingVisibleRows_) return;
    updatingVisibleRows_ = true;
    auto source = dataSource_.lock();
    auto delegate = delegate_.lock();
    double width = bounds().width();
    auto inWindow = [](double top, double height, double minY, double maxY) {
        return height > 0 ? top < maxY && top + height > minY : top >= minY && top < maxY;
    };
    if (editingCell_ && !holdsFirstResponder(*editingCell_)) releaseEditingCell();

    for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
        computeLayout();
        double minY = bounds().minY(), maxY = bounds().maxY();
        std::vector<NSIndexPath> wantedRows;
        std::vector<std::size_t> wantedHeaders;
        std::vector<std::size_t> wantedFooters;
        if (bounds().height() > 0) {
            for (std::size_t s = 0; s < sections_.size(); ++s) {
                const Section& section = sections_[s];
                if (section.headerTop > maxY) break;
                if ((section.hasHeaderView || section.headerHeight > 0 || section.rowHeight.empty() ||
                     section.hasHeaderTitle) &&
                    inWindow(section.headerTop, section.headerHeight, minY, maxY))
                    wantedHeaders.push_back(s);
                for (std::size_t row = 0; row < section.rowHeight.size(); ++row) {
                    if (inWindow(section.rowTop[row], section.rowHeight[row], minY, maxY))
                        wantedRows.push_back({s, row});
                }
                if ((section.footerHeight > 0 || section.hasFooterTitle) &&
                    inWindow(section.footerTop, section.footerHeight, minY, maxY))
                    wantedFooters.push_back(s);
            }
        }

        std::set<NSIndexPath> wantedRowSet(wantedRows.begin(), wantedRows.end());
        for (auto it = visible_.begin(); it != visible_.end();) {
            if (wantedRowSet.count(it->first)) {
                ++it;
                continue;
            }
            if (holdsFirstResponder(*it->second)) {
                releaseEditingCell();
                editingCell_ = it->second;
                editingRow_ = it->first;
            } else {
                enqueue(it->second);
            }
            it = visible_.erase(it);
        }
        std::set<std::size_t> wantedHeaderSet(wantedHeaders.begin(), wantedHeaders.end());
        for (auto it = visibleHeaders_.begin(); it != visibleHeaders_.end();) {
            if (wantedHeaderSet.count(it->first)) {
                ++it;
                continue;
            }
            it->second->removeFromSuperview();
            it = visibleHeaders_.erase(it);
        }
        std::set<std::size_t> wantedFooterSet(wantedFooters.begin(), wantedFooters.end());
        for (auto it = visibleFooters_.begin(); it != visibleFooters_.end();) {
            if (wantedFooterSet.count(it->first)) {
                ++it;
                continue;
            }
            it->second->removeFromSuperview();
            it = visibleFooters_.erase(it);
        }

        bool changed = false;
        for (std::size_t s : wantedHeaders) {
            if (visibleHeaders_.count(s) || s >= sections_.size()) continue;
            Section& section = sections_[s];
            auto header = delegate ? delegate->tableViewViewForHeaderInSection(*this, s) : nullptr;
            if (!header && (section.hasHeaderTitle || (section.headerMeasured && section.headerHeight > 0)))
                header =
                    titleBand(source ? source->tableViewTitleForHeaderInSection(*this, s) : std::nullopt);
            if (!header) continue;
            if (!section.hasHeaderView) changed = true;
            section.hasHeaderView = true;
            if (!section.headerMeasured) {
                double height = fittingHeight(*header, width);
                changed = changed || height != section.headerHeight;
                section.headerHeight = height;
                section.headerMeasured = true;
            }
            visibleHeaders_[s] = header;
            addSubview(header);
            header->setFrame(CGRect(0, section.headerTop, width, section.headerHeight));
            if (delegate) delegate->tableViewWillDisplayHeaderView(*this, header, s);
        }
        for (std::size_t s : wantedFooters) {
            if (visibleFooters_.count(s) || s >= sections_.size()) continue;
            auto footer =
                titleBand(source ? source->tableViewTitleForFooterInSection(*this, s) : std::nullopt);
            visibleFooters_[s] = footer;
            addSubview(footer);
            footer->setFrame(CGRect(0, sections_[s].footerTop, width, sections_[s].footerHeight));
            if (delegate) delegate->tableViewWillDisplayFooterView(*this, footer, s);
        }
        for (const auto& indexPath : wantedRows) {
            if (visible_.count(indexPath) || !hasRow(indexPath)) continue;
            std::shared_ptr<UITableViewCell> cell;
            bool filled = false;
            if (editingCell_ && editingRow_ == indexPath) {
                cell = std::exchange(editingCell_, nullptr);
            } else if (source) {
                cell = source->tableViewCellForRowAtIndexPath(*this, indexPath);
                filled = true;
            }
            if (!cell || !hasRow(indexPath)) continue;
            Section& section = sections_[indexPath.section];
            // A cell given the row's content is measured as it now is; the kept cell of the
            // first responder comes back as it was, already measured while out of sight.
            if (filled && !section.rowFixed[indexPath.row]) {
                double height = fittingHeight(*cell, width);
                changed = changed || height != section.rowHeight[indexPath.row];
                section.rowHeight[indexPath.row] = height;
            }
            visible_[indexPath] = cell;
            cell->setFrame(CGRect(0, section.rowTop[indexPath.row], width, section.rowHeight[indexPath.row]));
            addSubview(cell);
            if (delegate) delegate->tableViewWillDisplayCell(*this, cell, indexPath);
        }
        if (!changed) break;
    }

    computeLayout();
    for (auto& [indexPath, cell] : visible_) {
        if (!hasRow(indexPath)) continue;
        const Section& section = sections_[indexPath.section];
        cell->setFrame(CGRect(0, section.rowTop[indexPath.row], width, section.rowHeight[indexPath.row]));
    }
    if (editingCell_) editingCell_->setFrame(rectForRowAtIndexPath(editingRow_));
    for (auto& [s, header] : visibleHeaders_) {
        if (s < sections_.size())
            header->setFrame(CGRect(0, sections_[s].headerTop, width, sections_[s].headerHeight));
    }
    for (auto& [s, footer] : visibleFooters_) {
        if (s < sections_.size())
            footer->setFrame(CGRect(0, sections_[s].footerTop, width, sections_[s].footerHeight));
    }
    updatingVisibleRows_ = false;
}

// Reading

const UITableView::Section* UITableView::sectionAt(std::size_t section) const {
    return section < sections_.size() ? &sections_[section] : nullptr;
}

bool UITableView::hasRow(const NSIndexPath& indexPath) const {
    const Section* section = sectionAt(indexPath.section);
    return section && indexPath.row < section->rowHeight.size();
}

std::size_t UITableView::numberOfRowsInSection(std::size_t section) const {
    const Section* found = sectionAt(section);
    return found ? found->rowHeight.size() : 0;
}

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
    if (selectedRow_ && *selectedRow_ != indexPath) {
        if (auto cell = cellForRowAtIndexPath(*selectedRow_)) cell->setSelected(false);
    }
    selectedRow_ = indexPath;
    if (auto cell = cellForRowAtIndexPath(indexPath)) cell->setSelected(true);
}

void UITableView::deselectRowAtIndexPath(const NSIndexPath& indexPath, bool) {
    if (auto cell = cellForRowAtIndexPath(indexPath)) cell->setSelected(false);
    if (selectedRow_ == indexPath) selectedRow_.reset();
}

void UITableView::scrollToRowAtIndexPath(const NSIndexPath& indexPath, UITableViewScrollPosition position,
                                         bool animated) {
    if (!hasRow(indexPath)) return;
    computeLayout();
    CGRect rect = rectForRowAtIndexPath(indexPath);
    if (position == UITableViewScrollPosition::None) {
        scrollRectToVisible(rect, animated);
        return;
    }
    double height = bounds().height();
    double y = rect.minY() - adjustedContentInset().top;
    if (position == UITableViewScrollPosition::Middle) y = rect.midY() - height / 2;
    if (position == UITableViewScrollPosition::Bottom)
        y = rect.maxY() - height + adjustedContentInset().bottom;
    setContentOffset(clampedOffset({contentOffset().x, y}), animated);
}

void UITableView::setBounds(const CGRect& bounds) {
    UIScrollView::setBounds(bounds);
    if (loaded_) updateVisibleRows();
}

void UITableView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    if (!loaded_) {
        reloadData();
        return;
    }
    updateVisibleRows();
}

// Batches

void UITableView::beginUpdates() {
    ++updateDepth_;
}

void UITableView::endUpdates() {
    if (updateDepth_ == 0) return;
    if (--updateDepth_ > 0) return;
    std::vector<Change> changes = std::move(pendingChanges_);
    pendingChanges_.clear();
    if (changes.empty())
        remeasureVisibleRows();
    else
        applyChanges(std::move(changes));
}

void UITableView::remeasureVisibleRows() {
    if (!loaded_) return;
    double width = bounds().width();
    auto remeasure = [&](const NSIndexPath& indexPath, UITableViewCell& cell) {
        if (!hasRow(indexPath) || fixedRowHeight(indexPath) >= 0) return;
        Section& section = sections_[indexPath.section];
        section.rowHeight[indexPath.row] = fittingHeight(cell, width);
    };
    for (const auto& [indexPath, cell] : visible_) remeasure(indexPath, *cell);
    // The row being edited out of sight grows with its text too.
    if (editingCell_) remeasure(editingRow_, *editingCell_);
    updateVisibleRows();
}

void UITableView::performBatchUpdates(const std::function<void()>& updates,
                                      std::function<void(bool)> completion) {
    beginUpdates();
    if (updates) updates();
    bool animated = std::any_of(pendingChanges_.begin(), pendingChanges_.end(), [](const Change& change) {
        return change.animation != UITableViewRowAnimation::None;
    });
    endUpdates();
    if (!completion) return;
    RunLoop::main().after(animated && updateDepth_ == 0 ? UITableViewRowAnimationDuration : 0,
                          [completion = std::move(completion)] { completion(true); });
}

void UITableView::record(Change::Kind kind, const NSIndexPath& indexPath, UITableViewRowAnimation animation) {
    pendingChanges_.push_back({kind, indexPath, animation});
    if (updateDepth_ == 0) {
        applyChanges(std::move(pendingChanges_));
        pendingChanges_.clear();
    }
}

void UITableView::insertSections(const std::vector<std::size_t>& sections,
                                 UITableViewRowAnimation animation) {
    beginUpdates();
    for (std::size_t s : sections) record(Change::Kind::InsertSection, {s, 0}, animation);
    endUpdates();
}

void UITableView::deleteSections(const std::vector<std::size_t>& sections,
                                 UITableViewRowAnimation animation) {
    beginUpdates();
    for (std::size_t s : sections) record(Change::Kind::DeleteSection, {s, 0}, animation);
    endUpdates();
}

void UITableView::reloadSections(const std::vector<std::size_t>& sections,
                                 UITableViewRowAnimation animation) {
    beginUpdates();
    for (std::size_t s : sections) record(Change::Kind::ReloadSection, {s, 0}, animation);
    endUpdates();
}

void UITableView::insertRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths,
                                         UITableViewRowAnimation animation) {
    beginUpdates();
    for (const auto& indexPath : indexPaths) record(Change::Kind::InsertRow, indexPath, animation);
    endUpdates();
}

void UITableView::deleteRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths,
                                         UITableViewRowAnimation animation) {
    beginUpdates();
    for (const auto& indexPath : indexPaths) record(Change::Kind::DeleteRow, indexPath, animation);
    endUpdates();
}

void UITableView::reloadRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths,
                                         UITableViewRowAnimation animation) {
    beginUpdates();
    for (const auto& indexPath : indexPaths) record(Change::Kind::ReloadRow, indexPath, animation);
    endUpdates();
}

std::optional<std::string> UITableView::inconsistencyOf(const std::vector<Change>& changes,
                                                        const std::vector<std::size_t>& newCounts) const {
    using Kind = Change::Kind;
    std::size_t oldSections = sections_.size();
    std::set<std::size_t> inserted, deleted, reloaded;
    for (const auto& change : changes) {
        std::size_t s = change.indexPath.section;
        if (change.kind == Kind::InsertSection) inserted.insert(s);
        if (change.kind == Kind::DeleteSection || change.kind == Kind::ReloadSection) {
            if (s >= oldSections)
                return "attempt to delete or reload section " + std::to_string(s) + ", but there are only " +
                       std::to_string(oldSections) + " sections before the update";
            (change.kind == Kind::DeleteSection ? deleted : reloaded).insert(s);
        }
    }
    if (newCounts.size() != oldSections + inserted.size() - deleted.size())
        return "invalid number of sections. The number of sections contained in the table view after the "
               "update (" +
               std::to_string(newCounts.size()) +
               ") must be equal to the number of sections contained in the table view before the update (" +
               std::to_string(oldSections) + "), plus or minus the number of sections inserted or deleted (" +
               std::to_string(inserted.size()) + " inserted, " + std::to_string(deleted.size()) +
               " deleted).";
    for (std::size_t s : inserted) {
        if (s >= newCounts.size())
            return "attempt to insert section " + std::to_string(s) + ", but there are only " +
                   std::to_string(newCounts.size()) + " sections after the update";
    }
    // Surviving sections pair up in order: old ones not deleted with new ones not inserted.
    std::vector<std::size_t> newIndexes;
    for (std::size_t n = 0; n < newCounts.size(); ++n) {
        if (!inserted.count(n)) newIndexes.push_back(n);
    }
    std::size_t next = 0;
    for (std::size_t o = 0; o < oldSections; ++o) {
        if (deleted.count(o)) continue;
        std::size_t n = newIndexes[next++];
        if (reloaded.count(o)) continue;
        std::size_t oldRows = sections_[o].rowHeight.size();
        std::set<std::size_t> insertedRows, deletedRows;
        for (const auto& change : changes) {
            if (change.kind == Kind::InsertRow && change.indexPath.section == n)
                insertedRows.insert(change.indexPath.row);
            if ((change.kind == Kind::DeleteRow || change.kind == Kind::ReloadRow) &&
                change.indexPath.section == o) {
                if (change.indexPath.row >= oldRows)
                    return "attempt to delete or reload row " + std::to_string(change.indexPath.row) +
                           " from section " + std::to_string(o) + " which only contains " +
                           std::to_string(oldRows) + " rows before the update";
                if (change.kind == Kind::DeleteRow) deletedRows.insert(change.indexPath.row);
            }
        }
        if (newCounts[n] != oldRows + insertedRows.size() - deletedRows.size())
            return "invalid number of rows in section " + std::to_string(n) +
                   ". The number of rows contained in an existing section after the update (" +
                   std::to_string(newCounts[n]) +
                   ") must be equal to the number of rows contained in that section before the update (" +
                   std::to_string(oldRows) +
                   "), plus or minus the number of rows inserted or deleted from that section (" +
                   std::to_string(insertedRows.size()) + " inserted, " + std::to_string(deletedRows.size()) +
                   " deleted).";
        for (std::size_t row : insertedRows) {
            if (row >= newCounts[n])
                return "attempt to insert row " + std::to_string(row) + " into section " + std::to_string(n) +
                       ", but there are only " + std::to_string(newCounts[n]) + " rows in section " +
                       std::to_string(n) + " after the update";
        }
    }
    return std::nullopt;
}

void UITableView::applyChanges(std::vector<Change> changes) {
    if (changes.empty()) return;
    if (!loaded_) {
        reloadData();
        return;
    }
    using Kind = Change::Kind;
    auto source = dataSource_.lock();
    std::vector<std::size_t> newCounts;
    if (source) {
        std::size_t count = source->numberOfSectionsInTableView(*this);
        for (std::size_t s = 0; s < count; ++s)
            newCounts.push_back(source->tableViewNumberOfRowsInSection(*this, s));
    }
    if (auto reason = inconsistencyOf(changes, newCounts)) {
        SystemLog::write("Invalid update: " + *reason);
        inconsistencies_.push_back(*reason);
        reloadData();
        return;
    }

    bool animated = false;
    std::set<std::size_t> inserted, deleted, reloaded;
    for (const auto& change : changes) {
        animated = animated || change.animation != UITableViewRowAnimation::None;
        if (change.kind == Kind::InsertSection) inserted.insert(change.indexPath.section);
        if (change.kind == Kind::DeleteSection) deleted.insert(change.indexPath.section);
        if (change.kind == Kind::ReloadSection) reloaded.insert(change.indexPath.section);
    }

    // Old section (or row) to new, or -1 when it goes.
    std::vector<long> sectionMap(sections_.size(), -1);
    std::vector<std::vector<long>> rowMaps(sections_.size());
    std::vector<Section> next(newCounts.size());
    std::vector<char> filled(newCounts.size(), 0);
    std::vector<std::size_t> newIndexes;
    for (std::size_t n = 0; n < newCounts.size(); ++n) {
        if (!inserted.count(n)) newIndexes.push_back(n);
    }
    std::size_t nextIndex = 0;
    for (std::size_t o = 0; o < sections_.size(); ++o) {
        if (deleted.count(o)) continue;
        std::size_t n = newIndexes[nextIndex++];
        if (reloaded.count(o)) continue;
        sectionMap[o] = static_cast<long>(n);
        Section& old = sections_[o];
        std::set<std::size_t> goneRows, reloadedRows, newRows;
        for (const auto& change : changes) {
            if (change.kind == Kind::DeleteRow && change.indexPath.section == o)
                goneRows.insert(change.indexPath.row);
            if (change.kind == Kind::ReloadRow && change.indexPath.section == o)
                reloadedRows.insert(change.indexPath.row);
            if (change.kind == Kind::InsertRow && change.indexPath.section == n)
                newRows.insert(change.indexPath.row);
        }
        Section fresh = freshSection(n, newCounts[n]);
        fresh.hasHeaderView = old.hasHeaderView;
        fresh.headerHeight = old.headerHeight;
        fresh.headerMeasured = old.headerMeasured;
        auto& rowMap = rowMaps[o];
        rowMap.assign(old.rowHeight.size(), -1);
        std::size_t newRow = 0;
        for (std::size_t row = 0; row < old.rowHeight.size(); ++row) {
            if (goneRows.count(row)) continue;
            while (newRows.count(newRow)) ++newRow;
            if (newRow >= fresh.rowHeight.size()) break;
            if (!reloadedRows.count(row)) {
                rowMap[row] = static_cast<long>(newRow);
                fresh.rowHeight[newRow] = old.rowHeight[row];
                fresh.rowFixed[newRow] = old.rowFixed[row];
            }
            ++newRow;
        }
        next[n] = std::move(fresh);
        filled[n] = 1;
    }
    for (std::size_t n = 0; n < newCounts.size(); ++n) {
        if (!filled[n]) next[n] = freshSection(n, newCounts[n]);
    }

    // Where a row goes, or nothing when it goes away.
    auto movedRow = [&](const NSIndexPath& indexPath) -> std::optional<NSIndexPath> {
        long s = indexPath.section < sectionMap.size() ? sectionMap[indexPath.section] : -1;
        long row = s >= 0 && indexPath.row < rowMaps[indexPath.section].size()
                       ? rowMaps[indexPath.section][indexPath.row]
                       : -1;
        if (row < 0) return std::nullopt;
        return NSIndexPath{static_cast<std::size_t>(s), static_cast<std::size_t>(row)};
    };
    std::map<NSIndexPath, std::shared_ptr<UITableViewCell>> moved;
    for (auto& [indexPath, cell] : visible_) {
        if (auto to = movedRow(indexPath))
            moved[*to] = cell;
        else
            enqueue(cell);
    }
    visible_ = std::move(moved);
    if (editingCell_) {
        if (auto to = movedRow(editingRow_))
            editingRow_ = *to;
        else
            releaseEditingCell();
    }
    std::map<std::size_t, std::shared_ptr<UIView>> movedHeaders;
    for (auto& [section, header] : visibleHeaders_) {
        long s = section < sectionMap.size() ? sectionMap[section] : -1;
        if (s < 0) {
            header->removeFromSuperview();
            continue;
        }
        movedHeaders[static_cast<std::size_t>(s)] = header;
    }
    visibleHeaders_ = std::move(movedHeaders);
    // Footer bands hold only the data source's titles: the next pass makes them afresh.
    for (auto& [section, footer] : visibleFooters_) footer->removeFromSuperview();
    visibleFooters_.clear();
    unhighlight();
    selectedRow_.reset();
    swipedRow_.reset();
    sections_ = std::move(next);
    updateVisibleRows();
    if (animated) CATransaction::noteAnimation(UITableViewRowAnimationDuration);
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
    auto style = delegate ? delegate->tableViewEditingStyleForRowAtIndexPath(*this, indexPath)
                          : UITableViewCellEditingStyle::Delete;
    if (style != UITableViewCellEditingStyle::Delete) return std::nullopt;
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
    return true;
}

// Touches

void UITableView::touchesBegan(const Touches& touches, const UIEvent*) {
    if (touches.empty()) return;
    auto indexPath = indexPathForRowAtPoint(touches.front()->locationInView(sharedFromThis<UIView>()));
    if (!indexPath) return;
    auto delegate = delegate_.lock();
    if (delegate && !delegate->tableViewShouldHighlightRowAtIndexPath(*this, *indexPath)) return;
    highlightedRow_ = indexPath;
    if (auto cell = cellForRowAtIndexPath(*indexPath)) cell->setHighlighted(true);
    if (delegate) delegate->tableViewDidHighlightRowAtIndexPath(*this, *indexPath);
}

void UITableView::touchesMoved(const Touches& touches, const UIEvent*) {
    if (touches.empty() || !highlightedRow_) return;
    auto indexPath = indexPathForRowAtPoint(touches.front()->locationInView(sharedFromThis<UIView>()));
    if (indexPath != highlightedRow_) unhighlight();
}

void UITableView::touchesEnded(const Touches& touches, const UIEvent*) {
    if (touches.empty() || !highlightedRow_) return;
    NSIndexPath touched = *highlightedRow_;
    auto indexPath = indexPathForRowAtPoint(touches.front()->locationInView(sharedFromThis<UIView>()));
    unhighlight();
    if (indexPath != touched) return;
    auto delegate = delegate_.lock();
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
    highlightedRow_.reset();
    if (auto cell = cellForRowAtIndexPath(indexPath)) cell->setHighlighted(false);
    if (auto delegate = delegate_.lock()) delegate->tableViewDidUnhighlightRowAtIndexPath(*this, indexPath);
}
